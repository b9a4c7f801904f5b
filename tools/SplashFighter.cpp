// The dark jet fighter: seen a little from above, nose to the left, near wing below the body.
#include "tools/SplashParts.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <initializer_list>

namespace draw::splashparts {
namespace {

// The fighter is drawn in its own frame: nose at x 0, nozzle at x 232, body axis on y 0.
constexpr double placeX = 86.0;
constexpr double placeY = 116.0;
// Pens are scaled too: the 0.7 edge line of fillShape comes out about 0.64 pixels wide.
constexpr double scale = 0.92;
// Qt's y axis points down, so a negative angle turns counter-clockwise, here about the nose. The
// nozzle at x 232 lands near (299, 110) while the nose stays at (86, 116), which dips the nose a
// little.
constexpr double pitchDegrees = -1.5;

QPolygonF polygon(std::initializer_list<QPointF> points)
{
    return QPolygonF(QList<QPointF>(points));
}

// Leaves its brush and pen set on the painter, so whatever is drawn next must choose its own.
void fillShape(QPainter& painter, const QPainterPath& shape, const QBrush& brush, const QColor& edge)
{
    painter.setBrush(brush);
    painter.setPen(QPen(edge, 0.7));
    painter.drawPath(shape);
}

QPainterPath pathOf(const QPolygonF& outline)
{
    QPainterPath path;
    path.addPolygon(outline);
    // addPolygon leaves the outline open; without this the edge from the last point back to the
    // first would be filled but not stroked.
    path.closeSubpath();
    return path;
}

// The gradient lives in the fighter's coordinates, not the shape's, so top and bottom must match
// the y range of the shape it fills; beyond them the end colours simply continue.
QLinearGradient verticalShade(double top, double bottom, QColor light, QColor dark)
{
    QLinearGradient shade(0, top, 0, bottom);
    shade.setColorAt(0.0, light);
    shade.setColorAt(1.0, dark);
    return shade;
}

const QColor edgeColour(18, 21, 26);

void paintFarSide(QPainter& painter)
{
    // The wing's root points, at y -7 and -8, lie inside the body's outline, so the body painted
    // later hides the joint.
    const QPainterPath farWing = pathOf(polygon({{100, -7}, {166, -31}, {181, -31}, {180, -8}}));
    fillShape(painter, farWing, verticalShade(-31, -7, QColor(70, 77, 88), QColor(38, 43, 50)), edgeColour);
    const QPainterPath farTailplane = pathOf(polygon({{196, -7}, {221, -22}, {231, -22}, {230, -6}}));
    fillShape(painter, farTailplane, verticalShade(-22, -6, QColor(66, 73, 84), QColor(36, 40, 47)), edgeColour);
}

QPainterPath bodyPath()
{
    QPainterPath body;
    body.moveTo(0, 1);
    body.cubicTo(14, -3, 30, -6, 45, -7);
    body.lineTo(100, -9);
    body.cubicTo(140, -10.5, 185, -10.5, 222, -8);
    body.lineTo(231, -7);
    body.lineTo(231, 6);
    body.lineTo(222, 7);
    body.cubicTo(180, 10, 120, 12.5, 84, 12.5);
    body.lineTo(62, 11.5);
    body.cubicTo(40, 10, 20, 6, 0, 1);
    body.closeSubpath();
    return body;
}

void paintBody(QPainter& painter)
{
    QLinearGradient shade(0, -11, 0, 13);
    shade.setColorAt(0.0, QColor(112, 121, 134));
    shade.setColorAt(0.35, QColor(72, 79, 90));
    shade.setColorAt(0.75, QColor(42, 47, 55));
    shade.setColorAt(1.0, QColor(24, 27, 33));
    fillShape(painter, bodyPath(), shade, edgeColour);

    // The air intake below the cockpit.
    const QPainterPath intake = pathOf(polygon({{64, 3}, {94, 2.5}, {98, 11.8}, {66, 11.2}}));
    fillShape(painter, intake, QColor(16, 18, 22), edgeColour);
    painter.setPen(QPen(QColor(120, 128, 140), 0.8));
    painter.drawLine(QPointF(64, 3), QPointF(66, 11.2));

    // Panel lines and the light along the spine.
    painter.setPen(QPen(QColor(30, 34, 40, 200), 0.6));
    // At x 178 and 206 the lower ends pass the belly; the near wing and tailplane, painted later,
    // cover them.
    for (const double x : {112.0, 146.0, 178.0, 206.0})
        painter.drawLine(QPointF(x, -9.5), QPointF(x, 11));
    painter.drawLine(QPointF(100, 1), QPointF(222, 0));
    painter.setPen(QPen(QColor(220, 230, 240, 110), 1.3));
    QPainterPath spine;
    spine.moveTo(30, -5.2);
    spine.cubicTo(90, -8, 170, -9.6, 220, -7.2);
    // drawPath also fills open curves, so the intake's dark brush would otherwise fill the sliver
    // between this curve and its chord.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(spine);

    // Pitot probe at the nose.
    painter.setPen(QPen(QColor(40, 44, 50), 0.9));
    painter.drawLine(QPointF(0, 1), QPointF(-9, 1.2));
}

void paintCanopy(QPainter& painter)
{
    QPainterPath canopy;
    canopy.moveTo(42, -6.8);
    canopy.cubicTo(50, -18, 70, -21.5, 86, -16);
    // The control points on either side of (86, -16) lie nearly in line with it, which keeps the
    // two curves from meeting in a kink.
    canopy.cubicTo(95, -13, 101, -10.5, 106, -9);
    canopy.closeSubpath();
    QLinearGradient glass(0, -21, 0, -7);
    glass.setColorAt(0.0, QColor(170, 214, 240));
    glass.setColorAt(0.45, QColor(58, 104, 142));
    glass.setColorAt(1.0, QColor(16, 34, 52));
    fillShape(painter, canopy, glass, edgeColour);
    painter.setPen(QPen(QColor(24, 28, 34), 1.0));
    painter.drawLine(QPointF(66, -19.5), QPointF(68, -8));
    QPainterPath glint;
    glint.moveTo(50, -12);
    glint.cubicTo(56, -17, 64, -18.5, 72, -18.5);
    painter.setPen(QPen(QColor(255, 255, 255, 210), 1.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(glint);
}

void paintFin(QPainter& painter)
{
    const QPainterPath fin = pathOf(polygon({{166, -9}, {203, -60}, {218, -60}, {225, -8}}));
    QLinearGradient shade(166, 0, 225, 0);
    shade.setColorAt(0.0, QColor(92, 100, 112));
    shade.setColorAt(1.0, QColor(44, 49, 57));
    fillShape(painter, fin, shade, edgeColour);
    painter.setPen(QPen(QColor(30, 34, 40, 200), 0.6));
    painter.drawLine(QPointF(210, -40), QPointF(222, -40));
}

void paintNearSide(QPainter& painter)
{
    const QPainterPath wing = pathOf(polygon({{90, 6}, {160, 54}, {180, 55}, {186, 9}}));
    QLinearGradient shade(120, 6, 170, 55);
    shade.setColorAt(0.0, QColor(98, 106, 118));
    shade.setColorAt(1.0, QColor(40, 45, 53));
    fillShape(painter, wing, shade, edgeColour);
    painter.setPen(QPen(QColor(170, 180, 192, 170), 1.0));
    painter.drawLine(QPointF(92, 7.3), QPointF(159, 53));

    // The cockade on the wing.
    const QPointF cockade(152, 34);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 56, 150));
    // Largest first: each smaller ellipse leaves a ring of the one before. They are wider than
    // high, like a disc on a wing seen at a slant.
    painter.drawEllipse(cockade, 6.5, 4.6);
    painter.setBrush(QColor(236, 236, 236));
    painter.drawEllipse(cockade, 4.3, 3.0);
    painter.setBrush(QColor(204, 30, 36));
    painter.drawEllipse(cockade, 2.1, 1.5);

    // A missile at the wing tip.
    QPainterPath missile;
    missile.moveTo(144, 57);
    missile.lineTo(150, 55.5);
    missile.lineTo(184, 55.5);
    missile.lineTo(184, 58.5);
    missile.lineTo(150, 58.5);
    missile.closeSubpath();
    fillShape(painter, missile, verticalShade(55.5, 58.5, QColor(220, 224, 228), QColor(130, 136, 144)), edgeColour);
    fillShape(painter, pathOf(polygon({{176, 55.5}, {182, 52}, {185, 52}, {184, 55.5}})), QColor(120, 126, 134),
              edgeColour);

    const QPainterPath tailplane = pathOf(polygon({{193, 7}, {220, 31}, {233, 31}, {230, 6}}));
    fillShape(painter, tailplane, verticalShade(6, 31, QColor(90, 98, 110), QColor(40, 45, 53)), edgeColour);
}

void paintNozzle(QPainter& painter)
{
    // Fades to nothing at x 252, 16 past its centre, while the ellipse below runs from 224 to 256,
    // so its right end shows no hard edge. The body later covers the part left of x 231.
    QRadialGradient glow(QPointF(236, -0.5), 16);
    glow.setColorAt(0.0, QColor(255, 236, 170, 230));
    glow.setColorAt(0.3, QColor(255, 150, 60, 150));
    glow.setColorAt(1.0, QColor(255, 120, 40, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(QPointF(240, -0.5), 16, 7);
    painter.setBrush(QColor(30, 30, 34));
    painter.setPen(QPen(edgeColour, 0.7));
    // Spans y -7 to 6, the same as the body's rear edge; the part beyond x 231 stays visible as
    // the rim.
    painter.drawEllipse(QPointF(231.5, -0.5), 2.5, 6.5);
}

}  // namespace

// Far parts go first so that nearer ones overlap them. Qt applies the transform calls to a point
// in reverse order: it is rotated about the nose, scaled, then moved into place.
void paintFighter(QPainter& painter)
{
    painter.save();
    painter.translate(placeX, placeY);
    painter.scale(scale, scale);
    painter.rotate(pitchDegrees);
    paintNozzle(painter);
    paintFarSide(painter);
    paintFin(painter);
    paintBody(painter);
    paintCanopy(painter);
    paintNearSide(painter);
    painter.restore();
}

}  // namespace draw::splashparts
