// The EQ field codes the export writes, read back into a formula an RTF reader can show.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quad {

// One piece of a formula: text, a fraction (first over second) or a root (degree, radicand;
// an empty degree is a square root).
struct EqNode {
    enum class Kind { Text, Fraction, Root };
    Kind kind = Kind::Text;
    std::string text;
    std::vector<EqNode> first;
    std::vector<EqNode> second;
};

// Reads "EQ" followed by text, \F(a;b) and \R(;r) or \R(n;r), nested; switch letters in
// either case. Returns nothing for any other code, which is then shown as its own text.
std::optional<std::vector<EqNode>> ParseEqField(std::string_view code);

}  // namespace quad
