// Integers read from text that people type (settings files, command lines, the window's fields)
// and written into text.
#pragma once

#include <charconv>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quad {

// Whether a "+" may stand in front of a number.
enum class PlusSign { Refused, Allowed };

// The decimal integer that text is, and nothing else: digits, after one "-" for a signed T or
// one "+" where plus allows it. No blanks, no second sign; nullopt beyond the range of T.
template <std::integral T>
std::optional<T> ParseInteger(std::string_view text, PlusSign plus = PlusSign::Refused) {
    if (plus == PlusSign::Allowed && !text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') {
            return std::nullopt;
        }
    }
    T value = 0;
    const char* end = text.data() + text.size();
    const auto res = std::from_chars(text.data(), end, value);
    if (text.empty() || res.ec != std::errc() || res.ptr != end) {
        return std::nullopt;
    }
    return value;
}

// The digits of a whole number at the end of text, without a string of their own: the
// notation and the coefficients and roots of a long run are written by the hundred thousand.
inline void AppendWhole(std::string& text, int64_t number) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    text.append(digits, end);
}

}  // namespace quad
