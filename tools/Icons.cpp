// The window icons drawn at 32 x 32 and at 16 x 16, each size on its own so the small one stays
// readable. They are drawn in the 16 classic colours, pixel-aligned, on a transparent ground.
#include "tools/Drawings.h"

#include "tools/Palette16.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace draw {
namespace {

using namespace classic;

QPolygon polygon(std::initializer_list<QPoint> points)
{
    return QPolygon(QList<QPoint>(points));
}

void fillPolygon(QPainter& painter, const QPolygon& shape, const QColor& fill, const QColor& edge)
{
    painter.setPen(edge);
    painter.setBrush(fill);
    painter.drawPolygon(shape);
}

void dot(QPainter& painter, int x, int y, const QColor& colour)
{
    painter.fillRect(x, y, 1, 1, colour);
}

// Dotted lines of writing on a page whose top edge slants by slope pixels per pixel.
void writtenDots(QPainter& painter, int left, int right, int firstRow, int lastRow, int rowStep, double slope,
                 const QColor& colour)
{
    for (int row = firstRow; row <= lastRow; row += rowStep)
        for (int x = left; x <= right; x += 2)
            dot(painter, x, row + int(std::lround((x - left) * slope)), colour);
}

// An open book on a navy cover, its right-hand page lifted and being turned.
QImage logbookLarge()
{
    QImage image = blankIcon(32);
    QPainter p(&image);
    fillPolygon(p, polygon({{0, 12}, {15, 14}, {16, 14}, {31, 12}, {31, 28}, {16, 30}, {15, 30}, {0, 28}}), navy,
                black);
    fillPolygon(p, polygon({{2, 9}, {15, 11}, {15, 28}, {2, 26}}), white, black);
    fillPolygon(p, polygon({{16, 11}, {29, 9}, {29, 26}, {16, 28}}), white, black);
    writtenDots(p, 4, 13, 14, 24, 3, 2.0 / 13.0, grey);
    writtenDots(p, 24, 28, 11, 22, 3, -2.0 / 13.0, grey);
    p.fillRect(4, 10, 3, 2, red);

    // The turning page stands up from the spine and bows to the left.
    QPainterPath page;
    page.moveTo(16, 11);
    page.cubicTo(17, 6, 20, 3, 23, 2);
    page.cubicTo(23, 9, 23, 17, 23, 22);
    page.cubicTo(20, 23, 17, 26, 16, 28);
    page.closeSubpath();
    p.setPen(black);
    p.setBrush(white);
    p.drawPath(page);
    p.setPen(silver);
    p.drawLine(17, 13, 17, 26);
    writtenDots(p, 19, 21, 8, 20, 3, -0.5, grey);
    return image;
}

QImage logbookSmall()
{
    QImage image = blankIcon(16);
    QPainter p(&image);
    fillPolygon(p, polygon({{0, 6}, {15, 6}, {15, 14}, {0, 14}}), navy, black);
    fillPolygon(p, polygon({{1, 4}, {7, 5}, {7, 13}, {1, 12}}), white, black);
    fillPolygon(p, polygon({{8, 5}, {14, 4}, {14, 12}, {8, 13}}), white, black);
    for (const int row : {8, 10})
        for (int x = 3; x <= 5; x += 2)
            dot(p, x, row, grey);
    for (const int row : {7, 9})
        dot(p, 13, row, grey);
    p.fillRect(2, 6, 2, 1, red);
    fillPolygon(p, polygon({{8, 5}, {11, 1}, {11, 10}, {8, 13}}), white, black);
    dot(p, 10, 5, grey);
    dot(p, 10, 7, grey);
    return image;
}

// An open book on a grey cover, lines of text on white pages, a red ribbon from the spine.
QImage mainMenuLarge()
{
    QImage image = blankIcon(32);
    QPainter p(&image);
    fillPolygon(p, polygon({{0, 8}, {16, 10}, {31, 8}, {31, 27}, {16, 29}, {0, 27}}), grey, black);
    fillPolygon(p, polygon({{2, 5}, {15, 7}, {15, 26}, {2, 24}}), white, black);
    fillPolygon(p, polygon({{16, 7}, {29, 5}, {29, 24}, {16, 26}}), white, black);
    p.setPen(silver);
    p.drawLine(15, 8, 15, 25);
    // Lines of text of different lengths.
    const int lineEnds[] = {13, 11, 13, 9, 13, 12};
    p.setPen(black);
    for (int line = 0; line < 6; ++line) {
        const int row = 10 + line * 2 + line / 2;
        p.drawLine(4, row, lineEnds[line], row);
        p.drawLine(18, row, 14 + lineEnds[(line + 3) % 6], row);
    }
    // The ribbon hangs from the foot of the spine.
    fillPolygon(p, polygon({{15, 25}, {17, 25}, {18, 31}, {17, 30}, {16, 31}}), red, darkRed);
    return image;
}

QImage mainMenuSmall()
{
    QImage image = blankIcon(16);
    QPainter p(&image);
    fillPolygon(p, polygon({{0, 4}, {15, 4}, {15, 14}, {0, 14}}), grey, black);
    fillPolygon(p, polygon({{1, 2}, {7, 3}, {7, 13}, {1, 12}}), white, black);
    fillPolygon(p, polygon({{8, 3}, {14, 2}, {14, 12}, {8, 13}}), white, black);
    p.setPen(black);
    for (const int row : {5, 7, 9}) {
        p.drawLine(2, row, row == 7 ? 4 : 5, row);
        p.drawLine(9, row, row == 9 ? 11 : 12, row);
    }
    p.fillRect(7, 12, 2, 3, red);
    dot(p, 8, 15, red);
    return image;
}

// An open-ended spanner along the diagonal, its jaw at the top right, built pixel by pixel so
// the outline stays crisp at both sizes: a disc for the head with the jaw cut out of it, a bar
// for the handle, a black edge, lit on its upper-left side and shaded on its lower-right.
QImage spanner(int size)
{
    const double unit = size / 16.0;
    const double headX = 10.8 * unit;
    const double headY = 4.2 * unit;
    const double headRadius = 4.1 * unit;
    const double jawHalfWidth = 1.05 * unit;
    const double handleHalfWidth = (size >= 32 ? 1.35 : 1.6) * unit;
    const double handleEndX = 1.6 * unit;
    const double handleEndY = 14.4 * unit;

    auto solid = [&](int px, int py) {
        if (px < 0 || py < 0 || px >= size || py >= size)
            return false;
        const double x = px + 0.5 - headX;
        const double y = py + 0.5 - headY;
        // The jaw opens towards the top right, tilted a little off the handle's line.
        const double alongJaw = (x * 0.82 - y * 0.57);
        const double acrossJaw = (x * 0.57 + y * 0.82);
        if (alongJaw > -0.2 * unit && std::abs(acrossJaw) <= jawHalfWidth)
            return false;
        if (x * x + y * y <= headRadius * headRadius)
            return true;
        const double hx = handleEndX - headX;
        const double hy = handleEndY - headY;
        const double t = std::clamp((x * hx + y * hy) / (hx * hx + hy * hy), 0.0, 1.0);
        const double dx = x - t * hx;
        const double dy = y - t * hy;
        return dx * dx + dy * dy <= handleHalfWidth * handleHalfWidth;
    };

    QImage image = blankIcon(size);
    QPainter p(&image);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            if (!solid(x, y))
                continue;
            const bool edge = !solid(x - 1, y) || !solid(x + 1, y) || !solid(x, y - 1) || !solid(x, y + 1);
            // At 16 pixels a black edge all round would leave no metal: the lit side edges in grey.
            const bool litEdge = !solid(x - 1, y) || !solid(x, y - 1);
            QColor colour = silver;
            if (edge)
                colour = (size < 32 && litEdge) ? grey : black;
            else if (!solid(x - 1, y - 1) || (size >= 32 && !solid(x - 2, y - 2)))
                colour = white;
            else if (!solid(x + 1, y + 1) || (size >= 32 && !solid(x + 2, y + 2)))
                colour = grey;
            dot(p, x, y, colour);
        }
    }
    return image;
}

// A marbled notebook: black spine, grey-and-white marbled cover, a white label.
QImage notebook(int size)
{
    const bool large = size >= 32;
    QImage image = blankIcon(size);
    QPainter p(&image);
    const QRect book = large ? QRect(4, 1, 24, 30) : QRect(2, 0, 12, 16);
    const int spine = large ? 5 : 3;
    const QRect label = large ? QRect(12, 8, 12, 7) : QRect(7, 3, 5, 4);

    for (int y = book.top(); y <= book.bottom(); ++y) {
        for (int x = book.left() + spine; x <= book.right(); ++x) {
            // Veins that wander like marbled paper.
            const double u = x * (large ? 0.55 : 1.1);
            const double v = y * (large ? 0.42 : 0.84);
            const double vein = std::sin(u + 2.4 * std::sin(v * 0.9 + 0.7) + 1.3 * std::sin(u * 0.6 + v));
            dot(p, x, y, vein > 0.45 ? white : (vein > -0.55 ? silver : grey));
        }
    }
    p.fillRect(book.left(), book.top(), spine, book.height(), black);
    p.setPen(black);
    p.setBrush(Qt::NoBrush);
    p.drawRect(book.adjusted(0, 0, -1, -1));
    p.setBrush(white);
    p.drawRect(label.adjusted(0, 0, -1, -1));
    if (large) {
        p.setPen(grey);
        p.drawLine(label.left() + 2, label.top() + 3, label.right() - 2, label.top() + 3);
    }
    return image;
}

}  // namespace

IconImages logbookIcon()
{
    return {logbookLarge(), logbookSmall()};
}

IconImages mainMenuIcon()
{
    return {mainMenuLarge(), mainMenuSmall()};
}

IconImages aboutIcon()
{
    return {spanner(32), spanner(16)};
}

IconImages groupIcon()
{
    return {notebook(32), notebook(16)};
}

}  // namespace draw
