// The converter's character view of UTF-8: "±" and Cyrillic are one character each, and any
// bytes at all come back exactly as they were.
#include "text/utf8_text.h"

#include <gtest/gtest.h>

namespace quad {
namespace {

struct Utf8Case {
    std::string bytes;
    std::u32string characters;
};

class Utf8Text : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Text, CharactersAndBytesRoundTrip) {
    EXPECT_EQ(DecodeUtf8(GetParam().bytes), GetParam().characters);
    EXPECT_EQ(EncodeUtf8(GetParam().characters), GetParam().bytes);
}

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
        EXPECT_EQ(FoldedWord(c.typed), c.folded) << c.typed;
    }
}

}  // namespace
}  // namespace quad
