// Where a pane's line may wrap: only at the blanks between terms, never inside a number, a
// fraction, a root or a sign and what it applies to; and the panes' lines written as Qt's text.
#pragma once

#include <QString>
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
// The line is appended to text as shown; with raised, each "^" becomes a "2" whose position in
// text (UTF-16 units) is added to raised, without it a "^" stays. A run writes every line
// straight into its pane's text, so no line has a text of its own on the way.
void AppendGluedLine(QString& text, std::string_view line, std::vector<int>* raised);
// One line as shown, its "^"s kept.
QString GluedLine(std::string_view line);

// Appends UTF-8 to text as it is, for a line that wraps as words: a pane's header.
void AppendUtf8(QString& text, std::string_view utf8);

// What the shown lines have instead of blanks, and the joiner they add.
inline constexpr char16_t kNoBreakSpace = u'\u00A0';
inline constexpr char16_t kZeroWidthSpace = u'\u200B';
inline constexpr char16_t kWordJoiner = u'\u2060';

}  // namespace quad
