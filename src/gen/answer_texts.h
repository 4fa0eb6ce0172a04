// The fixed pieces of answer lines, defined once for every generator.
#pragma once

#include <cstdint>
#include <string>

namespace quad {

// The answer of an equation without real roots.
inline constexpr const char* kNoRealRoots = "корней нет";
// In front of a value v, the two roots -v and v; two bytes in UTF-8.
inline constexpr const char* kPlusMinus = "±";

// out·√in / den in the line notation: "KK(13)", "KK(14)/3", "2 KK(3)", "2 KK(3)/3"; a factor or
// denominator of 1 is left out.
std::string RadicalText(int32_t out, int32_t in, int32_t den);

}  // namespace quad
