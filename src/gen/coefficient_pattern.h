// How the coefficients of a x² + c = 0 and a x² + bx = 0 are written, in turn from equation to
// equation.
#pragma once

#include <cstdint>

namespace quad {

// A selector's remainder mod 7 picks how the two coefficients are written, so that a card
// shows each kind of number. Which of the two takes which form may alternate with the card's
// number; where a generator has only whole coefficients to draw (a rational or an irrational
// root of a x² + bx = 0, say), UnitLead and WholeLead are drawn alike.
enum class CoefficientPattern : uint8_t {
    // A common fraction beside a whole number.
    CommonAndWhole,
    // a = 1 and a whole number beside it.
    UnitLead,
    // Two common fractions.
    TwoCommon,
    // A decimal fraction beside a whole number.
    DecimalAndWhole,
    // A common and a decimal fraction.
    CommonAndDecimal,
    // A whole a other than 1 and a whole number beside it.
    WholeLead,
    // Two decimal fractions.
    TwoDecimal,
};

// The pattern of a selector; the selector is not negative.
constexpr CoefficientPattern CoefficientPatternOf(int32_t selector) {
    return static_cast<CoefficientPattern>(selector % 7);
}

}  // namespace quad
