// The sky, the earth's curved horizon and the deck of clouds below the fighter.
#include "tools/SplashParts.h"

#include <QLinearGradient>
#include <QList>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace draw::splashparts {
namespace {

// The camera banks a little, so the horizon rises towards the right.
constexpr double bankDegrees = -5.0;
constexpr double horizonTop = 150.0;     // the horizon's highest point, in the banked frame
constexpr double earthRadius = 1100.0;
const QPointF earthCentre(215.0, horizonTop + earthRadius);

// A fixed-seed generator, so the tool writes the same picture on every run.
class Random {
public:
    explicit Random(std::uint32_t seed) : state_(seed) {}
    double next()   // in [0, 1)
    {
        state_ = state_ * 1664525u + 1013904223u;
        return double(state_ >> 8) / double(1u << 24);
    }
    double between(double low, double high) { return low + (high - low) * next(); }

private:
    std::uint32_t state_;
};

QColor mix(const QColor& a, const QColor& b, double t)
{
    auto channel = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()), channel(a.blue(), b.blue()),
                  channel(a.alpha(), b.alpha()));
}

void paintSky(QPainter& painter)
{
    // Centred on the earth, so the bands of colour follow the curve of the horizon.
    QRadialGradient sky(earthCentre, earthRadius + 260.0);
    const double r = earthRadius / (earthRadius + 260.0);
    sky.setColorAt(0.0, QColor(230, 242, 252));
    sky.setColorAt(r, QColor(236, 245, 253));
    sky.setColorAt(r + (1.0 - r) * 0.08, QColor(168, 206, 240));
    sky.setColorAt(r + (1.0 - r) * 0.30, QColor(86, 148, 214));
    sky.setColorAt(r + (1.0 - r) * 0.65, QColor(36, 92, 172));
    sky.setColorAt(1.0, QColor(14, 48, 112));
    painter.fillRect(QRectF(-100, -100, width + 200, height + 200), sky);

    // The sun's glare, high up behind the fighter.
    QRadialGradient glare(QPointF(235, -30), 190);
    glare.setColorAt(0.0, QColor(255, 252, 236, 150));
    glare.setColorAt(0.35, QColor(220, 236, 255, 60));
    glare.setColorAt(1.0, QColor(200, 225, 255, 0));
    painter.fillRect(QRectF(-100, -100, width + 200, height + 200), glare);
}

struct Puff {
    QPointF centre;
    double radius;
    double flatness;
};

void softEllipse(QPainter& painter, QPointF centre, double rx, double ry, const QColor& colour, double solid)
{
    QRadialGradient blob(QPointF(0, 0), 1.0);
    QColor clear = colour;
    clear.setAlpha(0);
    blob.setColorAt(0.0, colour);
    blob.setColorAt(solid, colour);
    blob.setColorAt(1.0, clear);
    painter.save();
    painter.translate(centre);
    painter.scale(rx, ry);
    painter.setPen(Qt::NoPen);
    painter.setBrush(blob);
    painter.drawEllipse(QPointF(0, 0), 1.0, 1.0);
    painter.restore();
}

// One row of heaped cloud, painted in layers so neighbouring puffs merge into one mass:
// the shaded undersides first, then the bodies, then the sunlit tops (light from the upper left).
void paintCloudRow(QPainter& painter, const QList<Puff>& puffs, double distance)
{
    const QColor haze(196, 214, 236);
    const double fade = 0.7 * (1.0 - distance);   // far clouds melt into the haze
    const QColor shade = mix(QColor(104, 122, 162), haze, fade);
    const QColor body = mix(QColor(218, 226, 240), haze, fade);
    const QColor lit = mix(QColor(255, 255, 255), haze, fade * 0.6);
    for (const Puff& puff : puffs)
        softEllipse(painter, puff.centre + QPointF(puff.radius * 0.12, puff.radius * puff.flatness * 0.35),
                    puff.radius * 1.08, puff.radius * puff.flatness * 1.05, shade, 0.55);
    for (const Puff& puff : puffs)
        softEllipse(painter, puff.centre, puff.radius, puff.radius * puff.flatness, body, 0.6);
    for (const Puff& puff : puffs)
        softEllipse(painter, puff.centre - QPointF(puff.radius * 0.22, puff.radius * puff.flatness * 0.3),
                    puff.radius * 0.72, puff.radius * puff.flatness * 0.62, lit, 0.35);
}

// How thickly the clouds stand at a place of the deck: broad swells with gaps between them.
double coverage(double x, double distance)
{
    return 0.5 + 0.3 * std::sin(x * 0.021 + distance * 9.0) * std::sin(x * 0.0071 - distance * 5.0 + 1.0)
           + 0.2 * std::sin(x * 0.047 + distance * 23.0 + 2.0);
}

// A heaped cloud: broad puffs along its base, smaller ones piled on top.
void addCloudMound(QList<Puff>& puffs, Random& random, QPointF base, double radius, double height)
{
    const int count = 3 + int(height * 5.0);
    for (int i = 0; i < count; ++i) {
        const double level = double(i) / count;   // 0 at the base, towards 1 at the top
        const double spread = radius * (1.1 - 0.7 * level);
        const QPointF centre(base.x() + random.between(-spread, spread),
                             base.y() - level * height * radius * 1.1 + random.between(-0.1, 0.1) * radius);
        puffs.append({centre, radius * (0.8 - 0.35 * level) * random.between(0.85, 1.2), random.between(0.5, 0.7)});
    }
}

void paintCloudDeck(QPainter& painter)
{
    QPainterPath earth;
    earth.addEllipse(earthCentre, earthRadius, earthRadius);
    painter.save();
    painter.setClipPath(earth);

    // The lower layer, seen in the gaps between the heaps, in their shadow.
    QLinearGradient deck(0, horizonTop, 0, height + 40);
    deck.setColorAt(0.0, QColor(196, 212, 234));
    deck.setColorAt(0.15, QColor(150, 170, 202));
    deck.setColorAt(1.0, QColor(96, 116, 156));
    painter.fillRect(QRectF(-100, horizonTop - 5, width + 200, height + 100), deck);

    Random random(26955u);
    const double bottom = height + 70.0;
    for (double distance = 0.0; distance <= 1.0; distance += 0.03) {
        const double radius = 5.0 + 56.0 * distance * distance + 8.0 * distance;
        const double rowY = horizonTop + (bottom - horizonTop) * std::pow(distance, 1.45);
        QList<Puff> row;
        for (double x = -120.0 + random.between(0, radius); x < width + 120.0;
             x += radius * random.between(0.7, 1.3)) {
            const double cover = coverage(x, distance);
            if (cover < 0.3 + random.between(0.0, 0.12))
                continue;
            const double sag = std::sqrt(std::max(0.0, earthRadius * earthRadius
                                                       - (x - earthCentre.x()) * (x - earthCentre.x())));
            const QPointF base(x, rowY + 3.0 + random.between(-0.15, 0.15) * radius
                                      + (earthCentre.y() - sag - horizonTop));
            addCloudMound(row, random, base, radius * random.between(0.8, 1.2), cover * 0.9);
        }
        paintCloudRow(painter, row, distance);
    }
    painter.restore();

    // The bright rim of the atmosphere along the horizon.
    QPainterPath rim;
    rim.addEllipse(earthCentre, earthRadius + 1.0, earthRadius + 1.0);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255, 150), 2.0));
    painter.drawPath(rim);
    painter.setPen(QPen(QColor(255, 255, 255, 50), 6.0));
    painter.drawPath(rim);
}

}  // namespace

void paintSkyAndClouds(QPainter& painter)
{
    painter.save();
    painter.translate(width / 2.0, height / 2.0);
    painter.rotate(bankDegrees);
    painter.translate(-width / 2.0, -height / 2.0);
    paintSky(painter);
    paintCloudDeck(painter);
    painter.restore();
}

}  // namespace draw::splashparts
