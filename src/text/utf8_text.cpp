// Lossless conversion between UTF-8 text and code points, for scans that count characters.
#include "text/utf8_text.h"

#include <cstdint>

namespace quad {

// Reads UTF-8 bytes as code points and writes them back, and builds the checks and rewrites of
// single texts on that. DecodeNext is the one decoder: the loops of DecodeUtf8, OneLineTextProblem
// and OneLine run on the index it moves forward, and it reads text[i] unchecked, so i must be
// below the size. A byte that does not decode becomes a value in the low surrogate range, which no
// decoded sequence yields, so EncodeUtf8 can tell it apart and restore it. MarkOf sorts a code
// point into a class, on which both the refusal message and the escaping depend.
char32_t DecodeNext(std::string_view text, size_t& i) {
    const auto b0 = static_cast<uint8_t>(text[i]);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    size_t len = 0;
    char32_t cp = 0;
    // The smallest value that needs this length: the bytes C0 80 give 0, below 0x80, and are
    // refused as an overlong form.
    char32_t min = 0;
    if ((b0 & 0xE0) == 0xC0) {
        len = 2, cp = b0 & 0x1Fu, min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3, cp = b0 & 0x0Fu, min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4, cp = b0 & 0x07u, min = 0x10000;
    }
    // A stray continuation byte or a lead such as 0xFF leaves len at 0, and a sequence cut off by
    // the end of the text fails here, before the loop could read past it.
    bool ok = len != 0 && i + len <= text.size();
    for (size_t k = 1; ok && k < len; ++k) {
        const auto b = static_cast<uint8_t>(text[i + k]);
        ok = (b & 0xC0) == 0x80;
        cp = (cp << 6) | (b & 0x3Fu);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters: keep the byte.
    ok = ok && cp >= min && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
    if (!ok) {
        // Only the first byte is given up, so that a character right after a broken sequence is
        // still found: E2 82 41 gives 0xDCE2, 0xDC82 and "A".
        ++i;
        return kRawByteBase + b0;
    }
    i += len;
    return cp;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        out.push_back(DecodeNext(text, i));
    }
    return out;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char32_t c : text) {
        // Raw bytes must be sorted out first: 0xDCFF would otherwise fall into the three-byte
        // branch and come back as three bytes instead of FF.
        const int raw = RawByte(c);
        if (raw >= 0) {
            out.push_back(static_cast<char>(raw));
        } else if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

}  // namespace quad

namespace quad {

namespace {

enum class Mark { None, NotUtf8, Control, LineBreak, Direction, Invisible, Noncharacter };

Mark MarkOf(char32_t c) {
    if (RawByte(c) >= 0) {
        return Mark::NotUtf8;
    }
    // U+0085 also lies in the C1 range tested next, so it counts as a line break only because this
    // test comes first. "\n" and "\r" are Control.
    if (c == 0x2028 || c == 0x2029 || c == 0x85) {
        return Mark::LineBreak;
    }
    if (c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F)) {
        return Mark::Control;
    }
    const bool direction = c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
                           (c >= 0x2066 && c <= 0x2069);
    if (direction) {
        return Mark::Direction;
    }
    // Format characters that show nothing where they stand (a soft hyphen within a line, zero
    // widths, word joiners and invisible operators, the byte order mark, the interlinear
    // annotation marks, tags): a title holding one reads differently from how it looks. The
    // joiners that shape letters and emoji (U+200C, U+200D) stay.
    const bool invisible = c == 0x00AD || c == 0x180E || c == 0x200B || (c >= 0x2060 && c <= 0x2064) ||
                           c == 0xFEFF || (c >= 0xFFF9 && c <= 0xFFFB) || c == 0xE0001 ||
                           (c >= 0xE0020 && c <= 0xE007F);
    if (invisible) {
        return Mark::Invisible;
    }
    // The mask drops the plane and the lowest bit, so one comparison finds the last two code
    // points of each plane: U+1FFFE and U+1FFFF both give 0xFFFE.
    const bool noncharacter = (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE;
    return noncharacter ? Mark::Noncharacter : Mark::None;
}

}  // namespace

std::optional<std::string> OneLineTextProblem(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        switch (MarkOf(DecodeNext(text, i))) {
            case Mark::None:
                break;
            case Mark::NotUtf8:
                return "текст не в кодировке UTF-8";
            case Mark::Control:
                return "управляющий символ в тексте";
            case Mark::LineBreak:
                return "разрыв строки в тексте";
            case Mark::Direction:
                return "знак направления письма в тексте";
            case Mark::Invisible:
                return "невидимый знак в тексте";
            case Mark::Noncharacter:
                return "знак, которого нет в Юникоде, в тексте";
        }
    }
    return std::nullopt;
}

std::string OneLine(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const size_t from = i;
        const char32_t c = DecodeNext(text, i);
        if (MarkOf(c) == Mark::None) {
            out.append(text, from, i - from);
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            out += "\\r";
        } else if (const int raw = RawByte(c); raw >= 0 || c < 0x80) {
            const auto byte = static_cast<unsigned>(raw >= 0 ? raw : static_cast<int>(c));
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        } else {
            // Four hex digits, or eight after "\\U" beyond the first plane.
            const bool wide = c > 0xFFFF;
            out += wide ? "\\U" : "\\u";
            for (int shift = wide ? 28 : 12; shift >= 0; shift -= 4) {
                out += kHex[(c >> shift) & 0xF];
            }
        }
    }
    return out;
}

std::string FoldedWord(std::string_view text) {
    std::u32string folded = DecodeUtf8(text);
    for (char32_t& c : folded) {
        if (c >= U'A' && c <= U'Z') {
            c += U'a' - U'A';
        } else if (c >= U'А' && c <= U'Я') {
            // А to Я lie in one unbroken run, 0x20 below their small letters; Ё stands outside it
            // and needs a branch of its own.
            c += U'а' - U'А';
        } else if (c == U'Ё' || c == U'ё') {
            c = U'е';
        }
    }
    return EncodeUtf8(folded);
}

}  // namespace quad
