// The small pictures of the save and print buttons, drawn rather than shipped as files.
#pragma once

#include <QIcon>

namespace quad {

QIcon SaveGlyph();
QIcon PrintGlyph();

}  // namespace quad
