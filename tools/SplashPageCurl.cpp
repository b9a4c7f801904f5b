// The picture's top-right corner folded over like a turned page, white behind it.
#include "tools/SplashParts.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <cmath>

namespace draw::splashparts {
namespace {

const QPointF foldTop(349.0, 0.0);
const QPointF foldRight(width, 56.0);

// The corner of the picture mirrored across the fold: the tip of the turned-over flap.
QPointF flapTip()
{
    const QPointF corner(width, 0.0);
    const QPointF along = foldRight - foldTop;
    const double length = std::hypot(along.x(), along.y());
    const QPointF unit = along / length;
    const QPointF fromTop = corner - foldTop;
    const double projected = fromTop.x() * unit.x() + fromTop.y() * unit.y();
    return foldTop + 2.0 * projected * unit - fromTop;
}

// The flap's free edges bow outwards, so it reads as paper rolling back rather than a flat fold.
QPainterPath flapPath(QPointF shift)
{
    const QPointF tip = flapTip() + shift;
    const QPointF top = foldTop + shift;
    const QPointF right = foldRight + shift;
    QPainterPath flap;
    flap.moveTo(top);
    flap.quadTo(QPointF(top.x() - 6.0, (top.y() + tip.y()) / 2.0 + 6.0), tip);
    flap.quadTo(QPointF((tip.x() + right.x()) / 2.0 + 4.0, right.y() + 10.0), right);
    flap.closeSubpath();
    return flap;
}

}  // namespace

void paintPageCurl(QPainter& painter)
{
    painter.save();
    QPainterPath behind;
    behind.moveTo(foldTop);
    behind.lineTo(width + 1.0, -1.0);
    behind.lineTo(foldRight);
    behind.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPath(behind);

    // A soft shadow under the flap, thinning outwards.
    for (int step = 5; step >= 1; --step) {
        painter.setBrush(QColor(0, 0, 0, 18));
        painter.drawPath(flapPath(QPointF(-1.2 * step, 1.4 * step)));
    }

    // Shaded like a roll of paper: dark at the fold, a bright band, grey towards the tip.
    const QPointF tip = flapTip();
    const QPointF foldMiddle = (foldTop + foldRight) / 2.0;
    QLinearGradient roll(foldMiddle, tip);
    roll.setColorAt(0.0, QColor(150, 150, 150));
    roll.setColorAt(0.18, QColor(226, 226, 226));
    roll.setColorAt(0.45, QColor(252, 252, 252));
    roll.setColorAt(1.0, QColor(196, 196, 196));
    painter.setBrush(roll);
    painter.setPen(QPen(QColor(120, 120, 120), 0.8));
    painter.drawPath(flapPath(QPointF(0, 0)));
    painter.restore();
}

}  // namespace draw::splashparts
