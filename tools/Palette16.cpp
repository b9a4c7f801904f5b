/*
 * Reduces images to the fixed 16-colour table. toClassicColours sorts pixels by alpha into drawn
 * and transparent, and sends the drawn ones through nearestClassicIndex, whose result is a
 * position in classicColours. Reordering the table therefore changes the indices callers receive.
 */
#include "tools/Palette16.h"

namespace draw {

const std::array<QRgb, 16> classicColours = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),     qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128),   qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),     qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255),   qRgb(0, 255, 255), qRgb(255, 255, 255),
};

int nearestClassicIndex(QRgb rgb)
{
    int best = 0;
    int bestDistance = 0;
    for (int i = 0; i < int(classicColours.size()); ++i) {
        const QRgb c = classicColours[size_t(i)];
        const int dr = qRed(rgb) - qRed(c);
        const int dg = qGreen(rgb) - qGreen(c);
        const int db = qBlue(rgb) - qBlue(c);
        // Weighted towards green, as the eye is, so greys do not drift towards colours.
        const int distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        // Strict comparison lets the lower index win a tie: a grey of 160 is equally far from 192
        // and 128, and becomes index 7, silver.
        if (i == 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

QImage toClassicColours(const QImage& image)
{
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb pixel = line[x];
            if (qAlpha(pixel) < opaqueAlpha) {
                // Zero clears the colour along with the alpha.
                line[x] = 0;
                continue;
            }
            line[x] = classicColours[size_t(nearestClassicIndex(pixel))];
        }
    }
    return out;
}

QImage blankIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    // A new QImage has uninitialised pixels, so it must be filled before drawing.
    image.fill(Qt::transparent);
    return image;
}

}  // namespace draw
