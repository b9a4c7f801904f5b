#pragma once
// Writers for the stored formats: uncompressed BMP (24-bit, 8-bit) and 16-colour icon files.
#include "tools/Drawings.h"

#include <QString>

namespace draw {

bool writeBmp24(const QImage& image, const QString& path);
// Reduces to at most 256 colours and writes an 8-bit BMP.
bool writeBmp8(const QImage& image, const QString& path);
// One .ico with a 32 x 32 and a 16 x 16 image, 4 bits per pixel (the 16 classic colours),
// transparent where the drawing is.
bool writeIcon16(const IconImages& icon, const QString& path);
// The icon reduced to the 16 colours, as a PNG (for the desktop's icon theme).
bool writePng16(const QImage& image, const QString& path);

}  // namespace draw
