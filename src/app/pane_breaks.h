// Where a pane's line may wrap: only at the blanks between terms, never inside a number, a
// fraction, a root or a sign and what it applies to.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quad {

// Qt wraps a pane's lines by the general rules of text, which break after "/" ("5/" | "13"),
// after a decimal comma and after a minus. The line as shown keeps every character of the
// notation; the blanks that hold a term together become no-break spaces and a word joiner
// (U+2060) follows each sign inside a term, so Qt finds no break there; a zero-width space
// (U+200B) follows each blank where the line may wrap. A blank is such a place when it stands
// between two terms at the outer level: not after a sign, a relation or an equation's "N)",
// not before "±", not between a whole number and its fraction ("2 1/6") or a coefficient and
// its root ("2 KK(3)"), not inside "корней нет" or between the roots of one answer, and not
// inside parentheses.
// carets holds the offsets of the "^"s of line and is moved with them.
std::string GluedLine(std::string_view line, std::vector<size_t>& carets);
// The same appended to shown, the carets moved to their offsets in shown: a run glues every
// line into one buffer.
void AppendGluedLine(std::string& shown, std::string_view line, std::vector<size_t>& carets);

// The UTF-8 of what the shown lines have instead of blanks, and of the joiner they add.
inline constexpr std::string_view kNoBreakSpace = "\xC2\xA0";
inline constexpr std::string_view kBreak = " \xE2\x80\x8B";
inline constexpr std::string_view kWordJoiner = "\xE2\x81\xA0";

}  // namespace quad
