// The values a generator builds an equation from: its coefficients and its roots.
#pragma once

#include <cstdint>

namespace quad {

// The values an equation is built from, besides its texts.
struct EquationParts {
    // Coefficients, each 0/1 until it is drawn.
    int32_t aNum = 0, aDen = 1;
    int32_t bNum = 0, bDen = 1;
    int32_t cNum = 0, cDen = 1;

    // Roots in the forms the generators need.
    int32_t root1 = 0, root2 = 0;
    int32_t rootNum = 0, rootDen = 0;
    int32_t sqrtOut = 0, sqrtIn = 0, sqrtDen = 0;
    double realRoot1 = 0.0, realRoot2 = 0.0;
};

}  // namespace quad
