// The built-in pictures and icons as the program embeds them: sizes, colour depths, transparency.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// A file that cannot be opened gives no bytes, which the callers' size checks then report.
QByteArray resourceBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Starts from the highest byte and shifts it up: the bytes 24, 0 give 0, then 24. The cast keeps
// bytes above 127 from turning negative. The caller must make sure that at + size lies within the
// bytes.
int littleEndian(const QByteArray& bytes, int at, int size)
{
    int value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes.at(at + i));
    return value;
}

struct StoredBitmap {
    const char* path;
    int width;
    int height;
    qint64 fileSize;   // 0: not fixed
};

TEST(Pictures, TrueColourBitmapsHaveTheirSizesAndAreUncompressed24Bit)
{
    const StoredBitmap bitmaps[] = {
        {":/pictures/splash.bmp", 411, 288, 356022},
        {":/pictures/group.bmp", 120, 84, 0},
    };
    for (const StoredBitmap& bitmap : bitmaps) {
        SCOPED_TRACE(bitmap.path);
        const QByteArray bytes = resourceBytes(QString::fromLatin1(bitmap.path));
        // 54 bytes are the two headers of a plain bitmap, 14 + 40. Having them keeps the reads
        // below, up to offset 33, in range.
        ASSERT_GE(bytes.size(), 54);
        EXPECT_EQ(bytes.left(2), QByteArray("BM"));
        EXPECT_EQ(littleEndian(bytes, 28, 2), 24);   // bits per pixel
        EXPECT_EQ(littleEndian(bytes, 30, 4), 0);    // no compression
        // Rows are padded to a multiple of 4 bytes: 411 * 3 = 1233 becomes 1236, while 120 * 3 =
        // 360 stays as it is.
        const int rowBytes = (bitmap.width * 3 + 3) / 4 * 4;
        // Offset 10 holds where the pixels begin, and the file must end right after them. With a
        // start of 54 the splash gives 54 + 1236 * 288 = 356022.
        EXPECT_EQ(bytes.size(), littleEndian(bytes, 10, 4) + qint64(rowBytes) * bitmap.height);
        if (bitmap.fileSize != 0) {
            EXPECT_EQ(bytes.size(), bitmap.fileSize);
        }
        const QImage image = QImage::fromData(bytes, "BMP");
        EXPECT_EQ(image.size(), QSize(bitmap.width, bitmap.height));
    }
}

TEST(Pictures, EveryIconHoldsA32And16ImageIn16ColoursWithTransparency)
{
    const QStringList icons = QDir(QStringLiteral(":/icons")).entryList({QStringLiteral("*.ico")});
    // Names the icons that must exist. Without this an empty folder would pass, because the loop
    // below would have nothing to check.
    for (const char* expected : {"logbook.ico", "mainmenu.ico", "about.ico", "group.ico"})
        EXPECT_TRUE(icons.contains(QString::fromLatin1(expected))) << expected;

    for (const QString& name : icons) {
        SCOPED_TRACE(name.toStdString());
        QImageReader reader(QStringLiteral(":/icons/") + name, "ico");
        ASSERT_EQ(reader.imageCount(), 2);
        QSet<int> sizes;
        for (int index = 0; index < reader.imageCount(); ++index) {
            ASSERT_TRUE(reader.jumpToImage(index));
            // Brings the image to 32 bits with alpha, so transparency can be read from each pixel.
            // An image that failed to load stays null and is caught by the next check.
            const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
            ASSERT_FALSE(image.isNull());
            ASSERT_EQ(image.width(), image.height());
            sizes.insert(image.width());

            // Transparent pixels are counted apart, so they do not use up one of the 16 colours
            // allowed.
            QSet<QRgb> colours;
            int transparent = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const QRgb pixel = image.pixel(x, y);
                    if (qAlpha(pixel) == 0)
                        ++transparent;
                    else
                        colours.insert(pixel);
                }
            }
            EXPECT_GT(transparent, 0) << image.width();
            EXPECT_GE(colours.size(), 2) << image.width();
            EXPECT_LE(colours.size(), 16) << image.width();
        }
        // Being a set, it would hold only one size if both images were equally large, and the
        // comparison would fail.
        EXPECT_EQ(sizes, (QSet<int>{32, 16}));

        // The directory declares 4 bits per pixel for both images.
        const QByteArray bytes = resourceBytes(QStringLiteral(":/icons/") + name);
        // A header of 6 bytes is followed by two entries of 16. The depth stands 6 bytes into each
        // entry, at offsets 12 and 28.
        ASSERT_GE(bytes.size(), 6 + 2 * 16);
        for (int entry = 0; entry < 2; ++entry)
            EXPECT_EQ(littleEndian(bytes, 6 + entry * 16 + 6, 2), 4);
    }
}

}  // namespace
