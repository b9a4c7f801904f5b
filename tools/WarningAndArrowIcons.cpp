// The schematic window's warning triangle and the pin-conversion window's 3-D arrow. Each size is
// drawn on its own, without antialiasing and in the 16 classic colours, so the reduction to
// 16 colours leaves the drawing as it is.
#include "tools/Drawings.h"

#include "tools/Palette16.h"

#include <QPainter>
#include <QPolygon>
#include <QRegion>

namespace draw {

namespace {

using namespace classic;
const QColor& lightGrey = silver;
const QColor& darkBlue = navy;

// The triangle is drawn row by row, symmetric about the middle of the icon, so both halves
// come out alike at the small sizes.
struct WarningShape {
    int size;
    int top;         // the apex row
    int bottom;      // the base row
    int baseHalf;    // half the width of the base row
    int outline;     // the black border's width
    int shadow;      // how far the shadow lies to the right and below
    int barTop;      // the exclamation mark's bar, two pixels wide
    int barBottom;
    int dotTop;      // and its dot
    int dotBottom;
};

constexpr WarningShape warningLarge{32, 2, 27, 14, 2, 2, 10, 20, 23, 24};
constexpr WarningShape warningSmall{16, 1, 13, 7, 1, 1, 5, 9, 11, 11};

// Half the width of the triangle's row y, at least 1 (the apex is two pixels wide).
int warningHalf(const WarningShape& shape, int y)
{
    return 1 + (y - shape.top) * (shape.baseHalf - 1) / (shape.bottom - shape.top);
}

void centredSpan(QPainter& painter, const WarningShape& shape, int y, int half, int shift,
                 const QColor& colour)
{
    const int middleRight = shape.size / 2;  // the first column right of the middle
    painter.fillRect(QRect(QPoint(middleRight - half + shift, y + shift),
                           QPoint(middleRight - 1 + half + shift, y + shift)),
                     colour);
}

QImage warningTriangle(const WarningShape& shape)
{
    QImage image = blankIcon(shape.size);
    QPainter painter(&image);
    for (int y = shape.top; y <= shape.bottom; ++y)
        centredSpan(painter, shape, y, warningHalf(shape, y), shape.shadow, grey);
    for (int y = shape.top; y <= shape.bottom; ++y)
        centredSpan(painter, shape, y, warningHalf(shape, y), 0, black);
    for (int y = shape.top; y <= shape.bottom - shape.outline; ++y) {
        const int inner = warningHalf(shape, y) - shape.outline;
        if (inner >= 1)
            centredSpan(painter, shape, y, inner, 0, yellow);
    }
    for (int y = shape.barTop; y <= shape.barBottom; ++y)
        centredSpan(painter, shape, y, 1, 0, black);
    for (int y = shape.dotTop; y <= shape.dotBottom; ++y)
        centredSpan(painter, shape, y, 1, 0, black);
    return image;
}

struct ArrowShape {
    int size;
    QPolygon face;  // the arrow's front, pointing right
    int depth;      // how far its sides reach to the right and below
    int check;      // the side of one square of the chequered face
};

QImage arrow(const ArrowShape& shape)
{
    QImage image = blankIcon(shape.size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(darkBlue);
    painter.setBrush(darkBlue);
    for (int step = shape.depth; step >= 1; --step)
        painter.drawPolygon(shape.face.translated(step, step));

    painter.setClipRegion(QRegion(shape.face));
    for (int y = 0; y < shape.size; y += shape.check) {
        for (int x = 0; x < shape.size; x += shape.check) {
            const bool light = ((x + y) / shape.check) % 2 == 0;
            painter.fillRect(QRect(x, y, shape.check, shape.check), light ? white : lightGrey);
        }
    }
    painter.setClipping(false);
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(shape.face);
    return image;
}

}  // namespace

IconImages schematicIcon()
{
    return {warningTriangle(warningLarge), warningTriangle(warningSmall)};
}

IconImages pinsIcon()
{
    const ArrowShape large{32,
                           QPolygon({QPoint(2, 10), QPoint(16, 10), QPoint(16, 4), QPoint(27, 15),
                                     QPoint(16, 26), QPoint(16, 20), QPoint(2, 20)}),
                           3, 2};
    const ArrowShape small{16,
                           QPolygon({QPoint(1, 5), QPoint(8, 5), QPoint(8, 1), QPoint(14, 7),
                                     QPoint(8, 13), QPoint(8, 9), QPoint(1, 9)}),
                           1, 1};
    return {arrow(large), arrow(small)};
}

}  // namespace draw
