// Failures name the pieces of a line instead of dumping their bytes.
#pragma once

#include <ostream>

#include "notation/notation_read.h"

namespace quad {

void PrintTo(const NotationPiece& piece, std::ostream* os);

}  // namespace quad
