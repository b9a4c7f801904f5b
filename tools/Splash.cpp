/*
 * Paints the splash picture into one opaque image, handing a single painter through the layers
 * from back to front.
 */
#include "tools/Drawings.h"
#include "tools/SplashParts.h"

namespace draw {

QImage splash()
{
    QImage image(splashparts::width, splashparts::height, QImage::Format_RGB32);
    // A new QImage starts with undefined pixels.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    splashparts::paintSkyAndClouds(painter);
    splashparts::paintFighter(painter);
    splashparts::paintPageCurl(painter);
    splashparts::paintOverlays(painter);
    return image;
}

}  // namespace draw
