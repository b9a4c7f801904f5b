// What is drawn over the photograph: the group's name, the town's and the region's logos,
// the number and short name at the right, the slogan and the French flag.
#include "tools/SplashParts.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QString>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace draw::splashparts {
namespace {

QFont font(const char* family, int pixelSize, bool bold, bool italic = false)
{
    QFont f(QString::fromLatin1(family));
    // Sizes are in pixels, so the fixed baselines below hold whatever the display's resolution.
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setItalic(italic);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// Centred on centreX, or starting at left when centreX is NaN.
QPainterPath textPath(const QString& text, const QFont& f, double centreX, double left, double baseline)
{
    QPainterPath path;
    // NaN equals nothing, itself included, hence isnan rather than a comparison. A text 60 wide
    // centred on 380 starts at 350; callers that centre pass 0 for left, which is then ignored.
    const double x = std::isnan(centreX) ? left : centreX - QFontMetricsF(f).horizontalAdvance(text) / 2.0;
    path.addText(QPointF(x, baseline), f, text);
    return path;
}

// Black letters with a pale halo, so they stay readable over sky and cloud alike.
void blackText(QPainter& painter, const QPainterPath& path)
{
    // The 3.0 pen straddles the outline, 1.5 to each side; the black fill must follow, as it
    // covers the inner half and leaves the letters their full shape.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255, 110), 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPath(path);
}

void paintGroupName(QPainter& painter)
{
    const QFont f = font("Liberation Serif", 42, true, true);
    const QPainterPath name = textPath(QStringLiteral("Torvane"), f, NAN, 12, 44);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 110));
    painter.drawPath(name.translated(2.5, 2.5));
    // Spans the letters' height above and just below the baseline at 44, so it has to move with
    // the baseline.
    QLinearGradient gold(0, 14, 0, 46);
    gold.setColorAt(0.0, QColor(255, 250, 150));
    gold.setColorAt(0.5, QColor(255, 226, 30));
    gold.setColorAt(1.0, QColor(232, 178, 0));
    painter.setBrush(gold);
    painter.setPen(QPen(QColor(70, 48, 0), 1.2));
    painter.drawPath(name);
}

void paintTownLogo(QPainter& painter)
{
    const QRectF badge(292, 5, 48, 37);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 70));
    painter.drawRoundedRect(badge.translated(1.5, 1.5), 5, 5);
    painter.setBrush(Qt::white);
    painter.setPen(QPen(QColor(150, 160, 175), 0.8));
    painter.drawRoundedRect(badge, 5, 5);

    // Confines the clip to the stripes; left in force, it would cut away the town's name, which
    // lies below the badge.
    painter.save();
    QPainterPath inside;
    inside.addRoundedRect(badge.adjusted(1, 1, -1, -1), 4, 4);
    painter.setClipPath(inside);
    // Fields: green and white stripes rising to the right.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 150, 70));
    for (int stripe = 0; stripe < 4; ++stripe) {
        // y runs 39, 33, 27, 21, so each stripe climbs more steeply than the last, and the shift
        // of 7 per stripe spreads their feet. The ends overshoot the badge and the clip trims
        // them.
        const double y = badge.bottom() - 3.0 - stripe * 6.0;
        QPainterPath band;
        band.moveTo(badge.left() + 10, badge.bottom() + 2);
        band.lineTo(badge.right() + 2, y - 8);
        band.lineTo(badge.right() + 2, y - 5);
        band.lineTo(badge.left() + 10 + 8, badge.bottom() + 2);
        band.closeSubpath();
        painter.drawPath(band.translated(stripe * 7.0, 0));
    }
    painter.restore();

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(214, 26, 32));
    painter.drawEllipse(QPointF(badge.left() + 14, badge.top() + 12), 6.5, 6.5);

    QPainterPath curve;
    curve.moveTo(badge.left() + 4, badge.bottom() - 5);
    curve.cubicTo(badge.left() + 14, badge.top() - 2, badge.left() + 36, badge.top() + 2, badge.right() - 3,
                  badge.top() + 20);
    // Without this the red brush of the disc would fill the area between the curve and its chord.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(16, 34, 110), 4.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(curve);

    const QPainterPath name =
        textPath(QStringLiteral("VALBRUNE"), font("Liberation Sans", 10, true), badge.center().x(), 0, 54);
    painter.setPen(QPen(QColor(10, 26, 70), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The brush is still off from the curve, so this strokes only the dark rim; the white fill
    // then covers the rim's inner half.
    painter.drawPath(name);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPath(name);
}

void paintNumber(QPainter& painter)
{
    blackText(painter, textPath(QStringLiteral("14"), font("Liberation Sans", 36, true), 380, 0, 122));
    blackText(painter, textPath(QStringLiteral("VEK..."), font("Liberation Sans", 15, true), 380, 0, 140));
}

void paintRegionLogo(QPainter& painter)
{
    const QRectF square(27, 218, 34, 34);
    blackText(painter, textPath(QStringLiteral("RÉGION"), font("Liberation Sans", 10, true), square.center().x(), 0,
                                214));
    painter.setPen(QPen(QColor(90, 100, 120), 0.8));
    painter.setBrush(Qt::white);
    painter.drawRect(square);

    // Three bands sweeping across the square: blue sky, green land, yellow fields.
    struct Band {
        QColor colour;
        double offset;
    };
    const Band bands[] = {
        {QColor(0, 84, 170), 7.0},
        {QColor(0, 150, 64), 15.0},
        {QColor(250, 204, 0), 23.0},
    };
    painter.save();
    painter.setClipRect(square.adjusted(2, 2, -2, -2));
    painter.setBrush(Qt::NoBrush);
    for (const Band& band : bands) {
        QPainterPath wave;
        // The curve starts and ends 2 outside the square, so the clip hides its flat ends. The
        // blue band goes from y 231 at the left to 223 at the right.
        wave.moveTo(square.left() - 2, square.top() + band.offset + 6);
        wave.cubicTo(square.left() + 10, square.top() + band.offset - 6, square.left() + 22,
                     square.top() + band.offset + 10, square.right() + 2, square.top() + band.offset - 2);
        painter.setPen(QPen(band.colour, 5.0, Qt::SolidLine, Qt::FlatCap));
        painter.drawPath(wave);
    }
    painter.restore();

    blackText(painter, textPath(QStringLiteral("HAUTE-VARENNE"), font("Liberation Sans", 9, true),
                                square.center().x(), 0, 264));
}

void paintSlogan(QPainter& painter)
{
    blackText(painter, textPath(QStringLiteral("\"WE STANDING BY ON 26.955\""), font("Liberation Sans", 13, true),
                                208, 0, 279));
}

void paintFlag(QPainter& painter)
{
    const QRectF cloth(356, 240, 45, 30);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(90, 90, 96));
    // The pole runs from y 237 to 289, one past the picture's bottom edge, so its foot does not
    // show.
    painter.drawRect(QRectF(cloth.left() - 3, cloth.top() - 3, 2.2, cloth.height() + 22));
    painter.setBrush(QColor(230, 200, 90));
    painter.drawEllipse(QPointF(cloth.left() - 1.9, cloth.top() - 3.5), 2.0, 2.0);

    // Column by column, so the cloth waves and its folds catch the light.
    const QColor bands[] = {QColor(0, 50, 160), QColor(248, 248, 248), QColor(226, 30, 42)};
    const int columns = int(cloth.width());
    for (int i = 0; i < columns; ++i) {
        const double phase = i / cloth.width() * 2.0 * std::numbers::pi * 1.1;
        // Zero at the pole, where the sine is zero, and swinging wider towards the free edge: the
        // factor grows from 0.66 to about 2.8 pixels.
        const double lift = 2.2 * std::sin(phase) * (i / cloth.width() + 0.3);
        const double light = 1.0 + 0.16 * std::cos(phase);
        // Integer division gives thirds of 15 columns: i 14 is still blue, 15 is white, 30 is red.
        const QColor base = bands[std::min(2, i * 3 / columns)];
        // The added term lets channels near 0 change as well: at light 1.16 a 0 becomes 9, and 248
        // reaches 297, which is clamped because QColor accepts only 0 to 255.
        auto lit = [light](int c) { return std::clamp(int(c * light + (light - 1.0) * 60), 0, 255); };
        painter.setBrush(QColor(lit(base.red()), lit(base.green()), lit(base.blue())));
        // Slightly wider than the step of 1, so antialiasing leaves no seams between columns.
        painter.drawRect(QRectF(cloth.left() + i, cloth.top() + lift, 1.05, cloth.height()));
    }
}

}  // namespace

// The helpers leave their pen and brush on the painter, so each sets its own before drawing.
void paintOverlays(QPainter& painter)
{
    paintGroupName(painter);
    paintTownLogo(painter);
    paintNumber(painter);
    paintRegionLogo(painter);
    paintSlogan(painter);
    paintFlag(painter);
}

}  // namespace draw::splashparts
