// The wiring plan of the SSTV interface between the radio and the computer's serial port.
// Everything sits on a grid of named lines: the wires are drawn first, the parts over them
// (a part clears the wire inside its body), then the dots and the names.
#include "tools/Drawings.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

#include <cmath>

namespace draw {

namespace {

constexpr int pictureWidth = 444;
constexpr int pictureHeight = 346;
const QColor wireColour(0, 0, 0);
const QColor nameColour(0, 0, 255);
const QColor groundColour(255, 255, 255);
constexpr int namePixelSize = 11;       // small, yet every letter stays readable without smoothing
constexpr int pinNumberPixelSize = 12;

// Columns and rows the wires run along.
constexpr int radioX = 90;    // the radio's terminals
constexpr int plugX = 392;    // the serial plug's terminals
constexpr int topY = 24;      // transmit switching, PIN-7
constexpr int txMicY = 70;
constexpr int audioRecY = 115;
constexpr int pin6Y = 130;
constexpr int pin4Y = 180;
constexpr int groundY = 215;  // the ground line, MASSE REC-MIC to PIN-5
constexpr int filterY = 300;  // the transmit filter, AUDIO MIC to PIN-3-8

// The transistor, its base at the top; the collector leaves to the left, the emitter downwards.
constexpr QPoint transistorCentre(140, 60);
constexpr int transistorRadius = 16;
constexpr int baseBarY = 52;
constexpr int baseBarHalf = 8;
constexpr QPoint collectorEnd(128, txMicY);
constexpr QPoint emitterEnd(152, txMicY);

// The amplifier's triangle and the points where its pins leave it.
constexpr int ampLeft = 250;
constexpr int ampTop = 95;
constexpr int ampBottom = 165;
constexpr QPoint ampTip(320, pin6Y);
constexpr int ampPlusY = audioRecY;  // pin 3
constexpr int ampMinusY = 145;       // pin 2
constexpr int ampSupplyX = 270;      // pins 4 (top) and 7 (bottom)
constexpr int ampPin4Y = 105;
constexpr int ampPin7Y = 155;

constexpr int recNodeX = 185;    // AUDIO REC's capacitor, pin 3 and the 100 kOhm resistor
constexpr int pin2DownX = 235;   // pin 2's wire down to the ground line
constexpr int pin4WireY = 55;    // pin 4's wire up to PIN-7
constexpr int pin7JoinX = 345;
constexpr int filterNodes[] = {120, 205, 300};  // each goes up through a capacitor to ground
constexpr int masseX = 370;
constexpr int masseY = 320;

struct Segment {
    QPoint from;
    QPoint to;
};

constexpr Segment wires[] = {
    // Transmit switching.
    {{transistorCentre.x(), topY}, {plugX, topY}},
    {{transistorCentre.x(), topY}, {transistorCentre.x(), baseBarY}},
    {{radioX, txMicY}, collectorEnd},
    {emitterEnd, {emitterEnd.x(), groundY}},
    // Amplifier supply.
    {{ampSupplyX, ampPin4Y}, {ampSupplyX, pin4WireY}},
    {{ampSupplyX, pin4WireY}, {pin7JoinX, pin4WireY}},
    {{pin7JoinX, pin4WireY}, {pin7JoinX, topY}},
    {{ampSupplyX, ampPin7Y}, {ampSupplyX, pin4Y}},
    {{ampSupplyX, pin4Y}, {plugX, pin4Y}},
    // Receive path.
    {{radioX, audioRecY}, {ampLeft, ampPlusY}},
    {{recNodeX, audioRecY}, {recNodeX, groundY}},
    {{ampLeft, ampMinusY}, {pin2DownX, ampMinusY}},
    {{pin2DownX, ampMinusY}, {pin2DownX, groundY}},
    {ampTip, {plugX, pin6Y}},
    // Ground, and the ground symbol's wire crossing the filter.
    {{radioX, groundY}, {plugX, groundY}},
    {{masseX, groundY}, {masseX, masseY}},
    // Transmit filter.
    {{radioX, filterY}, {plugX, filterY}},
    {{filterNodes[0], groundY}, {filterNodes[0], filterY}},
    {{filterNodes[1], groundY}, {filterNodes[1], filterY}},
    {{filterNodes[2], groundY}, {filterNodes[2], filterY}},
};

constexpr QPoint junctions[] = {
    {pin7JoinX, topY},
    {recNodeX, audioRecY},
    {filterNodes[0], groundY}, {emitterEnd.x(), groundY}, {recNodeX, groundY},
    {filterNodes[1], groundY}, {pin2DownX, groundY}, {filterNodes[2], groundY}, {masseX, groundY},
    {filterNodes[0], filterY}, {filterNodes[1], filterY}, {filterNodes[2], filterY},
};

enum class Align { Left, Centre, Right };

struct Terminal {
    const char16_t* name;
    int x;
    int y;
    Align nameAlign;  // right-aligned names stand to the left of their dot
};

constexpr Terminal terminals[] = {
    {u"TX MIC", radioX, txMicY, Align::Right},
    {u"AUDIO REC", radioX, audioRecY, Align::Right},
    {u"MASSE REC-MIC", radioX, groundY, Align::Right},
    {u"AUDIO MIC", radioX, filterY, Align::Right},
    {u"PIN-7", plugX, topY, Align::Left},
    {u"PIN-6", plugX, pin6Y, Align::Left},
    {u"PIN-4", plugX, pin4Y, Align::Left},
    {u"PIN-5", plugX, groundY, Align::Left},
    {u"PIN-3-8", plugX, filterY, Align::Left},
};

// Every part's value stands beside it: below a horizontal resistor or diode, right of a vertical
// resistor or capacitor, above a horizontal capacitor.
struct Resistor {
    QPoint centre;
    bool vertical;
    const char16_t* value;
};

constexpr Resistor resistors[] = {
    {{194, topY}, false, u"1 kΩ"},  // the transistor's base
    {{recNodeX, 165}, true, u"100 kΩ"},
    {{162, filterY}, false, u"1 kΩ"},
    {{252, filterY}, false, u"1 kΩ"},
    {{335, filterY}, false, u"22 kΩ"},
};

struct Capacitor {
    QPoint centre;
    bool vertical;  // the wire runs up and down through it
};

constexpr Capacitor capacitors[] = {
    {{118, audioRecY}, false},
    {{filterNodes[0], 258}, true},
    {{filterNodes[1], 258}, true},
    {{filterNodes[2], 258}, true},
};
constexpr const char16_t* capacitorValue = u"100 nF";

struct Diode {
    QPoint centre;
    bool pointsRight;  // the triangle points towards the cathode's bar
};

constexpr Diode diodes[] = {
    {{268, topY}, false},       // anode on PIN-7's side
    {{307, pin4WireY}, true},   // anode on pin 4's side
    {{335, pin4Y}, false},      // anode on PIN-4's side
};
constexpr const char16_t* diodeValue = u"1N4148";

struct Name {
    const char16_t* text;
    int x;
    int baseline;
    Align align;
};

constexpr Name otherNames[] = {
    {u"2N2222", 161, 64, Align::Left},
    {u"LM741", 282, 134, Align::Centre},
    {u"Masse", masseX + 13, masseY + 7, Align::Left},
};

// Where a part's value goes, from its centre.
constexpr int valueBelow = 17;    // baseline below a horizontal part
constexpr int valueAbove = -11;   // baseline above a horizontal capacitor
constexpr int valueBeside = 3;    // baseline beside a vertical part
constexpr int resistorValueX = 7;
constexpr int capacitorValueX = 11;

constexpr Name pinNumbers[] = {
    {u"3", 242, ampPlusY - 3, Align::Centre},
    {u"2", 242, ampMinusY - 3, Align::Centre},
    {u"4", ampSupplyX + 4, ampPin4Y - 5, Align::Left},
    {u"7", ampSupplyX + 4, 173, Align::Left},
    {u"6", ampTip.x() + 4, pin6Y - 4, Align::Left},
};

// Crisp letters: no antialiasing, so the picture keeps a handful of pure colours.
QFont crispFont(const char* family, int pixelSize, bool bold)
{
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

void fillSpan(QPainter& painter, int left, int right, int y, const QColor& colour)
{
    painter.fillRect(QRect(QPoint(left, y), QPoint(right, y)), colour);
}

void disc(QPainter& painter, QPoint centre, int radius)
{
    for (int dy = -radius; dy <= radius; ++dy) {
        int half = 0;
        while ((half + 1) * (half + 1) + dy * dy <= radius * radius + radius)
            ++half;
        fillSpan(painter, centre.x() - half, centre.x() + half, centre.y() + dy, wireColour);
    }
}

void line(QPainter& painter, QPoint from, QPoint to)
{
    painter.setPen(QPen(wireColour, 1));
    painter.drawLine(from, to);
}

void resistor(QPainter& painter, const Resistor& part)
{
    const int along = 14;
    const int across = 5;
    const int halfWidth = part.vertical ? across : along;
    const int halfHeight = part.vertical ? along : across;
    const QPoint topLeft = part.centre - QPoint(halfWidth, halfHeight);
    const QPoint bottomRight = part.centre + QPoint(halfWidth, halfHeight);
    painter.fillRect(QRect(topLeft, bottomRight), groundColour);
    line(painter, topLeft, {bottomRight.x(), topLeft.y()});
    line(painter, {bottomRight.x(), topLeft.y()}, bottomRight);
    line(painter, bottomRight, {topLeft.x(), bottomRight.y()});
    line(painter, {topLeft.x(), bottomRight.y()}, topLeft);
}

// Two plates 2 pixels thick and 15 long, with the wire cleared in the 5 pixels between them.
void capacitor(QPainter& painter, const Capacitor& part)
{
    const QPoint c = part.centre;
    const QPoint gapHalf = part.vertical ? QPoint(0, 2) : QPoint(2, 0);
    painter.fillRect(QRect(c - gapHalf, c + gapHalf), groundColour);
    for (const int offset : {-4, -3, 3, 4}) {
        if (part.vertical)
            fillSpan(painter, c.x() - 7, c.x() + 7, c.y() + offset, wireColour);
        else
            painter.fillRect(QRect(QPoint(c.x() + offset, c.y() - 7),
                                   QPoint(c.x() + offset, c.y() + 7)),
                             wireColour);
    }
}

void diode(QPainter& painter, const Diode& part)
{
    const QPoint c = part.centre;
    const int half = 5;
    const int direction = part.pointsRight ? 1 : -1;
    const int baseX = c.x() - direction * half;
    const int tipX = c.x() + direction * half;
    painter.setPen(QPen(wireColour, 1));
    painter.setBrush(wireColour);
    painter.drawPolygon(QPolygon({QPoint(baseX, c.y() - half), QPoint(baseX, c.y() + half),
                                  QPoint(tipX, c.y())}));
    painter.setBrush(Qt::NoBrush);
    line(painter, {tipX, c.y() - half}, {tipX, c.y() + half});
}

void amplifier(QPainter& painter)
{
    painter.setPen(QPen(wireColour, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(
        QPolygon({QPoint(ampLeft, ampTop), QPoint(ampLeft, ampBottom), ampTip}));
    const int signX = ampLeft + 6;
    line(painter, {signX - 2, ampPlusY}, {signX + 2, ampPlusY});
    line(painter, {signX, ampPlusY - 2}, {signX, ampPlusY + 2});
    line(painter, {signX - 2, ampMinusY}, {signX + 2, ampMinusY});
}

void transistor(QPainter& painter)
{
    painter.setPen(QPen(wireColour, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(transistorCentre, transistorRadius, transistorRadius);
    const int barLeft = transistorCentre.x() - baseBarHalf;
    const int barRight = transistorCentre.x() + baseBarHalf;
    fillSpan(painter, barLeft, barRight, baseBarY, wireColour);
    fillSpan(painter, barLeft, barRight, baseBarY + 1, wireColour);
    const QPoint collectorStart(transistorCentre.x() - 4, baseBarY + 1);
    const QPoint emitterStart(transistorCentre.x() + 4, baseBarY + 1);
    line(painter, collectorStart, collectorEnd);
    line(painter, emitterStart, emitterEnd);

    // The emitter's arrow points away from the base, its tip at the end of the emitter.
    const QPointF along = QPointF(emitterEnd - emitterStart)
                          / std::hypot(double(emitterEnd.x() - emitterStart.x()),
                                       double(emitterEnd.y() - emitterStart.y()));
    const QPointF across(-along.y(), along.x());
    const QPointF tip(emitterEnd);
    const QPointF back = tip - along * 6.0;
    painter.setBrush(wireColour);
    painter.drawPolygon(QPolygon({tip.toPoint(), (back + across * 3.0).toPoint(),
                                  (back - across * 3.0).toPoint()}));
    painter.setBrush(Qt::NoBrush);
}

void groundSymbol(QPainter& painter)
{
    const int halfWidths[] = {8, 5, 2};
    int y = masseY;
    for (const int half : halfWidths) {
        fillSpan(painter, masseX - half, masseX + half, y, wireColour);
        y += 4;
    }
}

void name(QPainter& painter, const QFont& font, const QColor& colour, const char16_t* text,
          int x, int baseline, Align align)
{
    const QString string = QString::fromUtf16(text);
    const int width = QFontMetrics(font).horizontalAdvance(string);
    const int left = align == Align::Left ? x : align == Align::Centre ? x - width / 2 : x - width;
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(QPoint(left, baseline), string);
}

}  // namespace

QImage schematic()
{
    QImage image(pictureWidth, pictureHeight, QImage::Format_RGB32);
    image.fill(groundColour);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);

    for (const Segment& wire : wires)
        line(painter, wire.from, wire.to);
    for (const Resistor& part : resistors)
        resistor(painter, part);
    for (const Capacitor& part : capacitors)
        capacitor(painter, part);
    for (const Diode& part : diodes)
        diode(painter, part);
    amplifier(painter);
    transistor(painter);
    groundSymbol(painter);

    for (const QPoint& junction : junctions)
        disc(painter, junction, 2);

    const QFont sans = crispFont("Liberation Sans", namePixelSize, false);
    const QFont serifBold = crispFont("Liberation Serif", pinNumberPixelSize, true);
    for (const Terminal& terminal : terminals) {
        disc(painter, {terminal.x, terminal.y}, 3);
        const int nameX = terminal.nameAlign == Align::Right ? terminal.x - 6 : terminal.x + 6;
        name(painter, sans, nameColour, terminal.name, nameX, terminal.y + 3, terminal.nameAlign);
    }
    for (const Resistor& part : resistors) {
        const QPoint c = part.centre;
        if (part.vertical)
            name(painter, sans, nameColour, part.value, c.x() + resistorValueX,
                 c.y() + valueBeside, Align::Left);
        else
            name(painter, sans, nameColour, part.value, c.x(), c.y() + valueBelow, Align::Centre);
    }
    for (const Capacitor& part : capacitors) {
        const QPoint c = part.centre;
        if (part.vertical)
            name(painter, sans, nameColour, capacitorValue, c.x() + capacitorValueX,
                 c.y() + valueBeside, Align::Left);
        else
            name(painter, sans, nameColour, capacitorValue, c.x(), c.y() + valueAbove,
                 Align::Centre);
    }
    for (const Diode& part : diodes)
        name(painter, sans, nameColour, diodeValue, part.centre.x(), part.centre.y() + valueBelow,
             Align::Centre);
    for (const Name& other : otherNames)
        name(painter, sans, nameColour, other.text, other.x, other.baseline, other.align);
    for (const Name& pin : pinNumbers)
        name(painter, serifBold, wireColour, pin.text, pin.x, pin.baseline, pin.align);
    return image;
}

}  // namespace draw
