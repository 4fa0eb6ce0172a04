// Lossless conversion between UTF-8 text and code points, for scans that count characters.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quad {

// Bytes that are not valid UTF-8 become kRawByteBase + byte, so that EncodeUtf8 gives back
// exactly the bytes it was given, whatever they were.
inline constexpr char32_t kRawByteBase = 0xDC00;

std::u32string DecodeUtf8(std::string_view text);
// The code point that starts at text[i], moving i past it (one raw byte when not UTF-8).
char32_t DecodeNext(std::string_view text, size_t& i);
std::string EncodeUtf8(std::u32string_view text);

// The raw byte a code point stands for, or -1 when it is an ordinary character.
inline int RawByte(char32_t c) {
    return c >= kRawByteBase + 0x80 && c <= kRawByteBase + 0xFF ? static_cast<int>(c - kRawByteBase) : -1;
}

}  // namespace quad

namespace quad {

// Why a text cannot stand on one line of a card's header, or none when it can: it must be
// valid UTF-8 without control characters (C0, DEL and C1), line or paragraph separators, the
// invisible marks that turn the direction of the text, other invisible format characters
// (zero widths, the byte order mark, tags, ...) or noncharacters.
std::optional<std::string> OneLineTextProblem(std::string_view text);

// text with what OneLineTextProblem finds written as escapes (\n, \t, \x1b, \u2028, \U000e0001,
// and \xff for a byte that is not UTF-8), so that a message naming it stays one line of valid text.
std::string OneLine(std::string_view text);

// text with the Latin and Russian capitals in lower case and "ё" written as "е", as people
// type a word that names a choice; everything else as it was.
std::string FoldedWord(std::string_view text);

}  // namespace quad
