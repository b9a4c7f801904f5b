/*
 * Stamps text onto an image pixel by pixel from glyph rows, leaving the background visible
 * wherever a glyph has no '#'.
 */
#include "tools/BitmapFont.h"

namespace draw::bitmapfont {

void drawText(QImage& image, int left, int top, QStringView text, QRgb colour)
{
    int cellLeft = left;
    for (const QChar character : text) {
        if (const Glyph* glyph = glyphFor(character.unicode())) {
            for (int row = 0; row < cellHeight; ++row) {
                for (int column = 0; column < glyphWidth; ++column) {
                    const int x = cellLeft + column;
                    const int y = top + row;
                    // Clipping is per pixel, so text may run over any edge.
                    if (glyph->rows[row][column] == '#' && image.rect().contains(x, y))
                        image.setPixel(x, y, colour);
                }
            }
        }
        // Characters without a glyph still advance, keeping columns aligned.
        cellLeft += cellWidth;
    }
}

}  // namespace draw::bitmapfont
