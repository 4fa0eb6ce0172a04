// Where a pane's line may wrap.
#include "app/pane_breaks.h"

#include <algorithm>

namespace quad {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A letter or digit of the notation: Qt never breaks between two of them. A "^" is shown as a
// raised "2", and Cyrillic letters (two bytes from 0xD0 to 0xD3) are letters of words.
bool JoinsUnbroken(std::string_view text, size_t at) {
    const auto c = static_cast<unsigned char>(text[at]);
    if (c < 0x80) {
        return IsDigit(static_cast<char>(c)) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '^';
    }
    return c >= 0xD0 && c <= 0xD3;
}

size_t CharLength(std::string_view text, size_t at) {
    const auto c = static_cast<unsigned char>(text[at]);
    const size_t length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    return std::min(length, text.size() - at);
}

// A sign or relation that belongs with the term after it.
bool IsSign(std::string_view token) {
    static constexpr std::string_view kSigns[] = {"-", "+", "=", "±", "−", "·", ":", "—"};
    return std::find(std::begin(kSigns), std::end(kSigns), token) != std::end(kSigns);
}

// The number of an equation: "1)" before each equation and before each answer.
bool IsLabel(std::string_view token) {
    return token.size() >= 2 && token.back() == ')' && std::all_of(token.begin(), token.end() - 1, IsDigit);
}

// "2", "-2" or "±2" before "1/6x": the whole part of a mixed number.
bool IsWholeNumber(std::string_view token) {
    for (const std::string_view sign : {std::string_view("-"), std::string_view("±")}) {
        if (token.starts_with(sign)) {
            token.remove_prefix(sign.size());
        }
    }
    return !token.empty() && std::all_of(token.begin(), token.end(), IsDigit);
}

bool StartsFraction(std::string_view token) {
    const size_t digits = std::find_if_not(token.begin(), token.end(), IsDigit) - token.begin();
    return digits > 0 && digits < token.size() && token[digits] == '/';
}

bool HoldsTogether(std::string_view left, std::string_view right, int depth) {
    // "корней нет" is an answer: its words stand together like a number's parts. So do the
    // roots of one answer ("-2; 1/23"): a line of answers wraps before an equation's number.
    return depth > 0 || IsSign(left) || IsLabel(left) || right == "±" || right.starts_with("нет") ||
           (left.ends_with(';') && !IsLabel(right)) ||
           (IsWholeNumber(left) && StartsFraction(right)) || right.starts_with("KK(");
}

}  // namespace

std::string GluedLine(std::string_view line, std::vector<size_t>& carets) {
    std::string shown;
    AppendGluedLine(shown, line, carets);
    return shown;
}

void AppendGluedLine(std::string& shown, std::string_view line, std::vector<size_t>& carets) {
    shown.reserve(shown.size() + line.size() + line.size() / 2);
    auto caret = carets.begin();
    int depth = 0;
    size_t at = 0;
    while (at < line.size()) {
        const size_t tokenEnd = std::min(line.find(' ', at), line.size());
        const std::string_view token = line.substr(at, tokenEnd - at);
        const size_t next = tokenEnd + 1;
        const size_t nextEnd = next < line.size() ? std::min(line.find(' ', next), line.size()) : line.size();
        for (const char c : token) {
            depth += c == '(' ? 1 : c == ')' ? -1 : 0;
        }
        const bool glued = tokenEnd < line.size() &&
                           HoldsTogether(token, line.substr(next, nextEnd - next), depth);
        for (size_t k = at; k < tokenEnd;) {
            const size_t length = CharLength(line, k);
            if (caret != carets.end() && *caret == k) {
                *caret++ = shown.size();
            }
            shown.append(line, k, length);
            // Qt may break after any other character; the joiner forbids it within a term.
            const bool followed = k + length < tokenEnd || glued;
            if (followed && !JoinsUnbroken(line, k)) {
                shown += kWordJoiner;
            }
            k += length;
        }
        if (tokenEnd < line.size()) {
            // Qt keeps a number together with what follows a blank after it ("76 = 0",
            // "-2; 1/23"); the zero-width space after the blank makes the break Qt's own.
            shown += glued ? kNoBreakSpace : kBreak;
        }
        at = next;
    }
}

}  // namespace quad
