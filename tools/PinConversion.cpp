// The pin-conversion picture: which pin of a 9-pin serial plug goes to which pin of a 25-pin one.
#include "tools/BitmapFont.h"
#include "tools/Drawings.h"

namespace draw {

namespace {

constexpr int pictureWidth = 163;
constexpr int pictureHeight = 151;
constexpr int textLeft = 3;
constexpr int textTop = 5;
constexpr int rightColumnCell = 16;  // the right-hand column begins at the seventeenth cell
constexpr QRgb textColour = qRgb(192, 192, 192);

struct Line {
    const char16_t* left;
    const char16_t* right;  // empty when the line has no right-hand column
};

// A left-hand text longer than the column simply runs on into the right-hand one.
constexpr Line lines[] = {
    {u"9 broches", u"25 broches"},
    {u"=========", u"=========="},
    {u"broche 5", u"broche 7"},
    {u"(Terre-Terre)", u""},
    {u"broche 3", u"broche 2"},
    {u"(Transmission-Réception)", u""},
    {u"broche 7", u"broche 4"},
    {u"(RTS - CTS)", u""},
    {u"broche 6", u"broche 6"},
    {u"(DSR - DTR)", u""},
    {u"broche 2", u"broche 3"},
    {u"(Réception-Transmission)", u""},
    {u"broche 8", u"broche 5"},
    {u"(CTS - RTS)", u""},
    {u"broche 4", u"broche 20"},
    {u"(DTR - DSR)", u""},
};

}  // namespace

QImage pinConversion()
{
    QImage image(pictureWidth, pictureHeight, QImage::Format_RGB32);
    image.fill(Qt::black);
    int top = textTop;
    for (const Line& line : lines) {
        bitmapfont::drawText(image, textLeft, top, QStringView(line.left), textColour);
        bitmapfont::drawText(image, textLeft + rightColumnCell * bitmapfont::cellWidth, top,
                             QStringView(line.right), textColour);
        top += bitmapfont::cellHeight;
    }
    return image;
}

}  // namespace draw
