#pragma once
// The 16 classic Windows colours that icons are stored in, and the mapping onto them.
#include <QColor>
#include <QImage>
#include <QRgb>
#include <array>

namespace draw {

// In the order of the standard 16-colour palette: index 0 is black, 15 is white.
extern const std::array<QRgb, 16> classicColours;

// Index of the classic colour nearest to rgb.
int nearestClassicIndex(QRgb rgb);

// A pixel counts as drawn when its alpha is at least this.
constexpr int opaqueAlpha = 128;

// The image as ARGB32 with every drawn pixel replaced by its nearest classic colour (opaque)
// and every other pixel fully transparent.
QImage toClassicColours(const QImage& image);

// The classic colours the icons are drawn in, by name.
namespace classic {
inline const QColor black(0, 0, 0);
inline const QColor darkRed(128, 0, 0);
inline const QColor navy(0, 0, 128);
inline const QColor silver(192, 192, 192);
inline const QColor grey(128, 128, 128);
inline const QColor red(255, 0, 0);
inline const QColor yellow(255, 255, 0);
inline const QColor white(255, 255, 255);
}  // namespace classic

// An icon-sized image on a transparent ground.
QImage blankIcon(int size);

}  // namespace draw
