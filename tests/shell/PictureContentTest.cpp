// The stored schematic and pin-conversion pictures, as embedded in the program.
#include <QFile>
#include <QImage>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

// The zeros mark a header that could not be read. They match no expected size or depth, so the
// comparisons fail.
struct BmpHeader {
    qint32 width = 0;
    qint32 height = 0;
    quint16 bitsPerPixel = 0;
};

// Takes the values from the file's own bytes, because a decoded QImage need not keep the stored
// depth. The height is made positive, since a bitmap stored from the top row down has a negative
// one.
BmpHeader readBmpHeader(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The last field needed is the two-byte depth at offset 28, so 28 + 2 = 30 bytes are enough. A
    // shorter file gives the zero header.
    const QByteArray head = file.read(30);
    if (head.size() < 30 || !head.startsWith("BM"))
        return {};
    const auto* bytes = reinterpret_cast<const uchar*>(head.constData());
    return {qFromLittleEndian<qint32>(bytes + 18), qAbs(qFromLittleEndian<qint32>(bytes + 22)),
            qFromLittleEndian<quint16>(bytes + 28)};
}

const QString schematicPath = QStringLiteral(":/pictures/schematic.bmp");
const QString pinsPath = QStringLiteral(":/pictures/pins.bmp");

}  // namespace

TEST(PictureContent, BothPicturesAreStoredAt256ColoursAndTheirOwnSize)
{
    struct Case {
        QString path;
        int width;
        int height;
    };
    for (const Case& c : {Case{schematicPath, 444, 346}, Case{pinsPath, 163, 151}}) {
        const BmpHeader header = readBmpHeader(c.path);
        EXPECT_EQ(header.width, c.width) << qPrintable(c.path);
        EXPECT_EQ(header.height, c.height) << qPrintable(c.path);
        EXPECT_EQ(header.bitsPerPixel, 8) << qPrintable(c.path);
        // Decoding the picture as well shows that the whole file can be read, which the header
        // alone does not prove.
        const QImage image(c.path);
        EXPECT_EQ(image.size(), QSize(c.width, c.height)) << qPrintable(c.path);
    }
}

TEST(PictureContent, SchematicIsBlackAndBlueOnWhite)
{
    const QImage image(schematicPath);
    ASSERT_FALSE(image.isNull());
    const QRgb white = qRgb(255, 255, 255);
    // The last column and row are one less than the size: 444 - 1 = 443 and 346 - 1 = 345.
    for (const QPoint corner : {QPoint(0, 0), QPoint(443, 0), QPoint(0, 345), QPoint(443, 345)})
        EXPECT_EQ(image.pixel(corner), white);
    int whitePixels = 0;
    int bluePixels = 0;
    int blackPixels = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Each comparison adds 1 or 0. Pixels of other colours are counted nowhere, so the
            // three sums need not reach the total.
            whitePixels += pixel == white;
            bluePixels += pixel == qRgb(0, 0, 255);
            blackPixels += pixel == qRgb(0, 0, 0);
        }
    }
    // 444 * 346 = 153624 pixels, so more than 115218 of them must be white.
    EXPECT_GT(whitePixels, image.width() * image.height() * 3 / 4);
    EXPECT_GT(bluePixels, 500);   // the names and values
    EXPECT_GT(blackPixels, 2000); // the wires and parts
}

TEST(PictureContent, PinPictureIsGreyTextInCellsOnBlack)
{
    const QImage image(pinsPath);
    ASSERT_FALSE(image.isNull());
    const QRgb black = qRgb(0, 0, 0);
    const QRgb grey = qRgb(192, 192, 192);
    // The text stands on a grid of cells 6 pixels wide and 8 high, starting at (3, 5). Sixteen
    // lines end before row 5 + 128 = 133.
    const int textLeft = 3;
    const int textTop = 5;
    const int textBottom = textTop + 16 * 8;  // first row below the last line

    QPoint firstLit(-1, -1);
    // The break leaves only the inner loop, so the outer condition has to stop the search once a
    // pixel is found. An x that is still -1 afterwards means that the picture is all black.
    for (int y = 0; y < image.height() && firstLit.x() < 0; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != black) {
                firstLit = QPoint(x, y);
                break;
            }
        }
    }
    ASSERT_GE(firstLit.x(), 0) << "no text at all";
    // The first lit pixel must lie in the first cell, columns 3 to 8 and rows 5 to 12.
    EXPECT_TRUE(QRect(3, 5, 6, 8).contains(firstLit)) << firstLit.x() << "," << firstLit.y();
    EXPECT_EQ(image.pixel(firstLit), grey);

    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // The last column of each cell stays black to separate the characters: x = 8 gives (8
            // - 3) % 6 = 5, and so do 14 and 20.
            const bool cellGap = x >= textLeft && (x - textLeft) % 6 == 5;
            const bool blank = y < textTop || y >= textBottom || x < textLeft || cellGap;
            if (blank)
                ASSERT_EQ(pixel, black) << x << "," << y;
            else
                ASSERT_TRUE(pixel == black || pixel == grey) << x << "," << y;
        }
    }
}
