/*
 * Scales the splash smoothly to exactly 120 x 84, without alpha.
 */
#include "tools/Drawings.h"

namespace draw {

QImage groupPicture(const QImage& splash)
{
    return splash.scaled(120, 84, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

}  // namespace draw
