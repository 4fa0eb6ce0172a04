// Integers read from typed text: what counts as a number, at the edges of each type.
#include "text/integer_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string_view>

namespace quad {
namespace {

// Runs a table of typed texts through ParseInteger for int32_t, int64_t and uint64_t, and once
// more for int32_t with a leading plus allowed. Every row states all four answers, so one text
// shows where the types part: 2147483648 is refused as int32_t but read by both 64-bit types. Rows
// with a sign alone, two signs, blanks, or characters after the digits expect nullopt in all four
// columns, because a text must be a number as a whole and its leading digits do not count.
TEST(ParseInteger, ReadsOnlyWholeDecimalNumbersWithinTheirType) {
    const struct {
        // A view carries its own length, which the row of 5 followed by a zero byte depends on:
        // built with length 2, it hands the parser both bytes, where a plain C string would end
        // after the 5 and be read as a number.
        std::string_view text;
        // An empty optional means the text is refused, which keeps refusal apart from a 0 that was
        // read. Leading zeros do not make a number octal or invalid: 007 is 7.
        std::optional<int32_t> int32;
        // Differs from the column above only for a single plus before digits: +5 gives 5 and
        // +2147483647 gives INT32_MAX, while +-5 and ++5 stay refused.
        std::optional<int32_t> int32WithPlus;
        // The negative edge lies one further out than the positive one: -9223372036854775808 is
        // INT64_MIN, while 9223372036854775808 is already too large.
        std::optional<int64_t> int64;
        // A minus is refused here instead of wrapping round to a large value, so -5 gives nullopt.
        // The last number that fits is 18446744073709551615, and one more is refused.
        std::optional<uint64_t> uint64;
    } cases[] = {
        {.text = "0", .int32 = 0, .int32WithPlus = 0, .int64 = 0, .uint64 = 0u},
        {.text = "9999", .int32 = 9999, .int32WithPlus = 9999, .int64 = 9999, .uint64 = 9999u},
        {.text = "007", .int32 = 7, .int32WithPlus = 7, .int64 = 7, .uint64 = 7u},
        {.text = "-5", .int32 = -5, .int32WithPlus = -5, .int64 = -5, .uint64 = std::nullopt},
        {.text = "+5",
         .int32 = std::nullopt,
         .int32WithPlus = 5,
         .int64 = std::nullopt,
         .uint64 = std::nullopt},
        {.text = "",
         .int32 = std::nullopt,
         .int32WithPlus = std::nullopt,
         .int64 = std::nullopt,
         .uint64 = std::nullopt},
        {.text = "-",
         .int32 = std::nullopt,
         .int32WithPlus = std::nullopt,
         .int64 = std::nullopt,
         .uint64 = std::nullopt},
        {.text = "+",
         .int32 = std::nullopt,
         .int32WithPlus = std::nullopt,
         .int64 = std::nullopt,
         .uint64 = std::nullopt},
        {.text = "+-5",
         .int32 = std::nullopt,
         .int32WithPlus = std::nullopt,
         .int64 = std::nullopt,
         .uint64 = std::nullopt},
        {.text = "++5",
         .int32 = std::nullopt,
         .int32WithPlus = std::nullopt,
         .int64 = std::nullopt,
         .uint64 = std::nullopt},
        {.text = "--5",
         .int32 = std::nullopt,
         .int32WithPlus = std::nullopt,
         .int64 = std::nullopt,
         .uint64 = std::nullopt},
        // Blanks are the callers' to trim.
        {.text = " 5",
         .int32 = std::nullopt,
         .int32WithPlus = std::nullopt,
         .int64 = std::nullopt,
         .uint64 = std::nullopt},
        {.text = "5 ",
         .int32 = std::nullopt,
         .int32WithPlus = std::nullopt,
         .int64 = std::nullopt,
         .uint64 = std::nullopt},
        {.text = "5x",
         .int32 = std::nullopt,
         .int32WithPlus = std::nullopt,
         .int64 = std::nullopt,
         .uint64 = std::nullopt},
        {.text = "1,5",
         .int32 = std::nullopt,
         .int32WithPlus = std::nullopt,
         .int64 = std::nullopt,
         .uint64 = std::nullopt},
        {.text = "1e3",
         .int32 = std::nullopt,
         .int32WithPlus = std::nullopt,
         .int64 = std::nullopt,
         .uint64 = std::nullopt},
        {.text = "0x10",
         .int32 = std::nullopt,
         .int32WithPlus = std::nullopt,
         .int64 = std::nullopt,
         .uint64 = std::nullopt},
        {.text = std::string_view("5\0", 2),
         .int32 = std::nullopt,
         .int32WithPlus = std::nullopt,
         .int64 = std::nullopt,
         .uint64 = std::nullopt},
        {.text = "2147483647",
         .int32 = INT32_MAX,
         .int32WithPlus = INT32_MAX,
         .int64 = INT32_MAX,
         .uint64 = 2147483647u},
        {.text = "+2147483647",
         .int32 = std::nullopt,
         .int32WithPlus = INT32_MAX,
         .int64 = std::nullopt,
         .uint64 = std::nullopt},
        {.text = "2147483648",
         .int32 = std::nullopt,
         .int32WithPlus = std::nullopt,
         .int64 = 2147483648,
         .uint64 = 2147483648u},
        {.text = "-2147483648",
         .int32 = INT32_MIN,
         .int32WithPlus = INT32_MIN,
         .int64 = INT32_MIN,
         .uint64 = std::nullopt},
        {.text = "-2147483649",
         .int32 = std::nullopt,
         .int32WithPlus = std::nullopt,
         .int64 = -2147483649,
         .uint64 = std::nullopt},
        {.text = "9223372036854775807",
         .int32 = std::nullopt,
         .int32WithPlus = std::nullopt,
         .int64 = INT64_MAX,
         .uint64 = 9223372036854775807u},
        {.text = "9223372036854775808",
         .int32 = std::nullopt,
         .int32WithPlus = std::nullopt,
         .int64 = std::nullopt,
         .uint64 = 9223372036854775808u},
        {.text = "-9223372036854775808",
         .int32 = std::nullopt,
         .int32WithPlus = std::nullopt,
         .int64 = INT64_MIN,
         .uint64 = std::nullopt},
        {.text = "-9223372036854775809",
         .int32 = std::nullopt,
         .int32WithPlus = std::nullopt,
         .int64 = std::nullopt,
         .uint64 = std::nullopt},
        {.text = "18446744073709551615",
         .int32 = std::nullopt,
         .int32WithPlus = std::nullopt,
         .int64 = std::nullopt,
         .uint64 = UINT64_MAX},
        {.text = "18446744073709551616",
         .int32 = std::nullopt,
         .int32WithPlus = std::nullopt,
         .int64 = std::nullopt,
         .uint64 = std::nullopt},
    };
    for (const auto& c : cases) {
        // EXPECT keeps the loop going after a mismatch, and the text printed with it tells which
        // row failed.
        EXPECT_EQ(ParseInteger<int32_t>(c.text), c.int32) << c.text;
        EXPECT_EQ(ParseInteger<int32_t>(c.text, PlusSign::Allowed), c.int32WithPlus) << c.text;
        EXPECT_EQ(ParseInteger<int64_t>(c.text), c.int64) << c.text;
        EXPECT_EQ(ParseInteger<uint64_t>(c.text), c.uint64) << c.text;
    }
}

}  // namespace
}  // namespace quad
