// The converter's character view of UTF-8: "±" and Cyrillic are one character each, and any
// bytes at all come back exactly as they were.
#include "text/utf8_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace quad {
namespace {

// Checks the text helpers in three tables: decoding to characters and encoding back, the one-line
// check with its escaped form, and the folding of words. Bytes that are not valid UTF-8 are not
// dropped or replaced: each becomes one character at kRawByteBase plus its value, and encoding
// turns it back into that byte. The other two tables hold such a byte as well, where it is
// reported and escaped as \xff or passes through the folding unchanged.
struct Utf8Case {
    std::string bytes;
    std::u32string characters;
};

class Utf8Text : public testing::TestWithParam<Utf8Case> {};

// Both directions are checked against fixed values, since a round trip alone would also pass if
// decoding and encoding were wrong in matching ways.
TEST_P(Utf8Text, CharactersAndBytesRoundTrip) {
    EXPECT_EQ(DecodeUtf8(GetParam().bytes), GetParam().characters);
    EXPECT_EQ(EncodeUtf8(GetParam().characters), GetParam().bytes);
}

// The four bytes F0 9D 91 A5 make the one character U+1D465, while the overlong C0 AF gives two
// raw bytes and the surrogate ED A0 80 three. The last case has an embedded zero, so both its
// strings are built with a length of 2.
INSTANTIATE_TEST_SUITE_P(
    Texts, Utf8Text,
    testing::Values(Utf8Case{"±KK(3)", U"±KK(3)"}, Utf8Case{"корней нет", U"корней нет"},
                    Utf8Case{"\xF0\x9D\x91\xA5", U"\U0001D465"},
                    // Not UTF-8: a lone cp1251 byte, a cut sequence, an overlong form, a surrogate.
                    Utf8Case{"a\xB1", std::u32string{U'a', kRawByteBase + 0xB1}},
                    Utf8Case{"\xC2", std::u32string{kRawByteBase + 0xC2}},
                    Utf8Case{"\xC0\xAF", std::u32string{kRawByteBase + 0xC0, kRawByteBase + 0xAF}},
                    Utf8Case{"\xED\xA0\x80",
                             std::u32string{kRawByteBase + 0xED, kRawByteBase + 0xA0, kRawByteBase + 0x80}},
                    Utf8Case{std::string("\0x", 2), std::u32string(U"\0x", 2)}));

// A title stands on one line and reads as it looks: what would break the line, turn its
// direction or hide in it is refused with its reason, and a message names it with escapes.
TEST(OneLineText, RefusesWhatDoesNotReadAsItLooksAndNamesItWithEscapes) {
    const struct {
        const char* name;
        std::string text;
        // Empty when the text is accepted; the row of joiners leaves it out and gets the same
        // empty value.
        std::optional<std::string> problem;
        std::string escaped;
    } cases[] = {
        {.name = "plain", .text = "8А класс — ± «КК»", .problem = std::nullopt, .escaped = "8А класс — ± «КК»"},
        {.name = "joiners that shape emoji stay", .text = "\u200d\u200c", .escaped = "\u200d\u200c"},
        {.name = "tab", .text = "a\tb", .problem = "управляющий символ в тексте", .escaped = "a\\tb"},
        {.name = "line separator", .text = "a\u2028b", .problem = "разрыв строки в тексте", .escaped = "a\\u2028b"},
        {.name = "right-to-left mark", .text = "\u200fa", .problem = "знак направления письма в тексте",
         .escaped = "\\u200fa"},
        {.name = "byte order mark", .text = "\ufeff8А", .problem = "невидимый знак в тексте", .escaped = "\\ufeff8А"},
        {.name = "zero width space", .text = "8\u200bА", .problem = "невидимый знак в тексте", .escaped = "8\\u200bА"},
        {.name = "word joiner", .text = "8\u2060А", .problem = "невидимый знак в тексте", .escaped = "8\\u2060А"},
        {.name = "soft hyphen", .text = "са\u00admo", .problem = "невидимый знак в тексте", .escaped = "са\\u00admo"},
        {.name = "interlinear annotation", .text = "\ufff9a", .problem = "невидимый знак в тексте",
         .escaped = "\\ufff9a"},
        {.name = "language tag", .text = "a\U000E0001", .problem = "невидимый знак в тексте",
         .escaped = "a\\U000e0001"},
        {.name = "tag letter", .text = "a\U000E0041", .problem = "невидимый знак в тексте",
         .escaped = "a\\U000e0041"},
        {.name = "noncharacter", .text = "a\ufffe", .problem = "знак, которого нет в Юникоде, в тексте",
         .escaped = "a\\ufffe"},
        {.name = "noncharacter of another plane", .text = "a\U0010FFFF",
         .problem = "знак, которого нет в Юникоде, в тексте", .escaped = "a\\U0010ffff"},
        {.name = "not UTF-8", .text = "a\xff", .problem = "текст не в кодировке UTF-8", .escaped = "a\\xff"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OneLineTextProblem(c.text), c.problem) << c.name;
        EXPECT_EQ(OneLine(c.text), c.escaped) << c.name;
    }
}

TEST(FoldedWord, CapitalsAndYoFoldWhateverElseStays) {
    const struct {
        const char* typed;
        const char* folded;
    } cases[] = {
        {.typed = "приведённые", .folded = "приведенные"},
        {.typed = "ПРИВЕДЁННЫЕ", .folded = "приведенные"},
        {.typed = "Все", .folded = "все"},
        {.typed = "Integer", .folded = "integer"},
        {.typed = "ЯЁЖ ±KK(3)", .folded = "яеж ±kk(3)"},
        {.typed = "a\xB1Z", .folded = "a\xB1z"},
    };
    for (const auto& c : cases) {
        // Ё changes both its case and its letter, so ЯЁЖ becomes яеж.
        EXPECT_EQ(FoldedWord(c.typed), c.folded) << c.typed;
    }
}

}  // namespace
}  // namespace quad
