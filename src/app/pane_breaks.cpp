// Where a pane's line may wrap.
#include "app/pane_breaks.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "notation/notation.h"
#include "text/utf8_text.h"

namespace quad {

namespace {

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A letter or digit of the notation: Qt never breaks between two of them. A "^" is shown as a
// raised "2", and Cyrillic letters (two bytes from 0xD0 to 0xD3) are letters of words.
constexpr bool JoinsUnbroken(std::string_view text, size_t at) {
    const auto c = static_cast<unsigned char>(text[at]);
    if (c < 0x80) {
        return IsDigit(static_cast<char>(c)) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '^';
    }
    return c >= 0xD0 && c <= 0xD3;
}

// For each ASCII character: it joins its neighbours unbroken (as JoinsUnbroken), and how it
// changes the depth of parentheses.
struct AsciiClass {
    bool joins = false;
    int8_t depth = 0;
};

constexpr std::array<AsciiClass, 128> kAsciiClasses = [] {
    std::array<AsciiClass, 128> classes{};
    for (size_t c = 0; c < classes.size(); ++c) {
        const char one[] = {static_cast<char>(c)};
        classes[c].joins = JoinsUnbroken(std::string_view(one, 1), 0);
    }
    classes['('].depth = 1;
    classes[')'].depth = -1;
    return classes;
}();

// The end of the token at from (the next blank or the end of line), adding the token's
// changes of depth to depth.
size_t TokenEnd(std::string_view line, size_t from, int& depth) {
    size_t end = from;
    for (; end < line.size() && line[end] != ' '; ++end) {
        const auto c = static_cast<unsigned char>(line[end]);
        depth += c < 0x80 ? kAsciiClasses[c].depth : 0;
    }
    return end;
}

size_t CharLength(std::string_view text, size_t at) {
    const auto c = static_cast<unsigned char>(text[at]);
    const size_t length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    return std::min(length, text.size() - at);
}

// The last word of the answer "корней нет", which stays with the word before it.
std::string_view NoRootsTail() {
    const std::string_view words = kNoRealRoots;
    return words.substr(words.rfind(' ') + 1);
}

// A sign or relation that belongs with the term after it.
bool IsSign(std::string_view token) {
    // Looked up by length first: most tokens are longer than any sign.
    switch (token.size()) {
        case 1:
            return token == "-" || token == "+" || token == "=" || token == ":";
        case 2:
            return token == kPlusMinus || token == "·";
        case 3:
            return token == "−" || token == "—";
        default:
            return false;
    }
}

// The number of an equation: "1)" before each equation and before each answer.
bool IsLabel(std::string_view token) {
    return token.size() >= 2 && token.back() == ')' && std::all_of(token.begin(), token.end() - 1, IsDigit);
}

// "2", "-2" or "±2" before "1/6x": the whole part of a mixed number.
bool IsWholeNumber(std::string_view token) {
    for (const std::string_view sign : {std::string_view("-"), std::string_view(kPlusMinus)}) {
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
    return depth > 0 || IsSign(left) || IsLabel(left) || right == kPlusMinus || right.starts_with(NoRootsTail()) ||
           (left.ends_with(';') && !IsLabel(right)) || (IsWholeNumber(left) && StartsFraction(right)) ||
           right.starts_with(kRootOpen);
}

// Decodes the character at utf8[at] with the one decoder of UTF-8 into out, as one or two
// UTF-16 units; says how many bytes it took, or none for a byte that is no character, which Qt's
// decoder then shows as Qt does.
size_t DecodeCharacter(std::string_view utf8, size_t at, QChar*& out) {
    size_t next = at;
    const char32_t c = DecodeNext(utf8, next);
    if (RawByte(c) >= 0) {
        return 0;
    }
    if (QChar::requiresSurrogates(c)) {
        *out++ = QChar(QChar::highSurrogate(c));
        *out++ = QChar(QChar::lowSurrogate(c));
    } else {
        *out++ = QChar(static_cast<char16_t>(c));
    }
    return next - at;
}

// Decodes utf8[at, end) with Qt's own decoder, replacement characters and all; Qt gives no more
// UTF-16 units than bytes.
void DecodeByQt(std::string_view utf8, size_t at, size_t end, QChar*& out) {
    const QString decoded = QString::fromUtf8(utf8.data() + at, static_cast<qsizetype>(end - at));
    out = std::copy(decoded.begin(), decoded.end(), out);
}

}  // namespace

void AppendGluedLine(QString& text, std::string_view line, std::vector<int>* raised) {
    const qsizetype start = text.size();
    // A byte gives at most one UTF-16 unit and a joiner after it, a blank a space and a
    // zero-width space: never more than two units a byte.
    text.resize(start + 2 * static_cast<qsizetype>(line.size()));
    QChar* const base = text.data();
    QChar* out = base + start;
    int depth = 0;
    int nextDepth = 0;
    size_t at = 0;
    size_t tokenEnd = TokenEnd(line, 0, nextDepth);
    while (at < line.size()) {
        depth += nextDepth;
        nextDepth = 0;
        const std::string_view token = line.substr(at, tokenEnd - at);
        const size_t next = tokenEnd + 1;
        const size_t nextEnd = next < line.size() ? TokenEnd(line, next, nextDepth) : line.size();
        const bool glued =
            tokenEnd < line.size() && HoldsTogether(token, line.substr(next, nextEnd - next), depth);
        for (size_t k = at; k < tokenEnd;) {
            const auto c = static_cast<unsigned char>(line[k]);
            if (c < 0x80) {
                // Qt may break after any other character; the joiner forbids it within a term.
                // It is written in any case and kept only where it is needed: the room is there.
                const bool followed = k + 1 < tokenEnd || glued;
                if (c == '^' && raised != nullptr) {
                    raised->push_back(static_cast<int>(out - base));
                    out[0] = QLatin1Char('2');
                } else {
                    out[0] = QChar(static_cast<char16_t>(c));
                }
                out[1] = QChar(kWordJoiner);
                out += followed && !kAsciiClasses[c].joins ? 2 : 1;
                ++k;
                continue;
            }
            size_t length = DecodeCharacter(line, k, out);
            if (length == 0) {
                length = std::min(CharLength(line, k), tokenEnd - k);
                DecodeByQt(line, k, k + length, out);
            }
            const bool followed = k + length < tokenEnd || glued;
            if (followed && !JoinsUnbroken(line, k)) {
                *out++ = QChar(kWordJoiner);
            }
            k += length;
        }
        if (tokenEnd < line.size()) {
            // Qt keeps a number together with what follows a blank after it ("76 = 0",
            // "-2; 1/23"); the zero-width space after the blank makes the break Qt's own.
            if (glued) {
                *out++ = QChar(kNoBreakSpace);
            } else {
                *out++ = QLatin1Char(' ');
                *out++ = QChar(kZeroWidthSpace);
            }
        }
        at = next;
        tokenEnd = nextEnd;
    }
    text.resize(out - base);
}

QString GluedLine(std::string_view line) {
    QString shown;
    AppendGluedLine(shown, line, nullptr);
    return shown;
}

// A run converts every header: a temporary string for each cost more than the conversion. The
// characters are decoded here; bytes that are no character go through Qt's decoder up to the
// next ASCII character, which no sequence of UTF-8 contains.
void AppendUtf8(QString& text, std::string_view utf8) {
    const qsizetype start = text.size();
    // No character takes more UTF-16 units than UTF-8 bytes.
    text.resize(start + static_cast<qsizetype>(utf8.size()));
    QChar* out = text.data() + start;
    size_t at = 0;
    while (at < utf8.size()) {
        const auto c = static_cast<unsigned char>(utf8[at]);
        if (c < 0x80) {
            *out++ = QChar(static_cast<char16_t>(c));
            ++at;
        } else if (const size_t length = DecodeCharacter(utf8, at, out); length > 0) {
            at += length;
        } else {
            size_t end = at + 1;
            while (end < utf8.size() && static_cast<unsigned char>(utf8[end]) >= 0x80) {
                ++end;
            }
            DecodeByQt(utf8, at, end, out);
            at = end;
        }
    }
    text.resize(out - text.constData());
}

}  // namespace quad
