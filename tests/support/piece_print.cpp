// Failures name the pieces of a line instead of dumping their bytes.
#include "support/piece_print.h"

namespace quad {

void PrintTo(const NotationPiece& piece, std::ostream* os) {
    static constexpr const char* kNames[] = {"T", "Two", "F", "R", "RF"};
    *os << kNames[static_cast<int>(piece.kind)] << (piece.grouped ? "(grouped)" : "") << "(\"" << piece.text
        << "\", \"" << piece.radicand << "\", \"" << piece.denominator << "\")";
}

}  // namespace quad
