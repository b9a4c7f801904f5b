/*
 * Turns drawn images into files on disk. BMP and PNG output goes through QImage::save, while an
 * icon is assembled byte by byte in memory and handed to writeBytes. For 8-bit BMPs, paletteFor
 * picks the colours before Qt maps the pixels onto them. For icons, iconImageData encodes both
 * sizes first, because the directory in front of them must state their lengths and offsets. The
 * public writers report a failed save by returning false.
 */
#include "tools/ImageFiles.h"

#include "tools/Palette16.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSaveFile>
#include <algorithm>
#include <utility>

namespace draw {
namespace {

constexpr int bmpColourTableSize = 256;

bool writeBytes(const QByteArray& bytes, const QString& path)
{
    // QSaveFile replaces the target only on commit, so an early return leaves an existing file
    // untouched.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size())
        return false;
    return file.commit();
}

int squaredDistance(QRgb a, QRgb b)
{
    const int dr = qRed(a) - qRed(b);
    const int dg = qGreen(a) - qGreen(b);
    const int db = qBlue(a) - qBlue(b);
    return dr * dr + dg * dg + db * db;
}

// Up to 256 colours for the image: its own colours when it has few enough, otherwise the
// most frequent ones, first keeping only colours that differ visibly so rare hues survive.
QList<QRgb> paletteFor(const QImage& rgb)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        // Forcing the top byte to 0xff makes equal colours share one key, whatever that byte held.
        for (int x = 0; x < rgb.width(); ++x)
            ++counts[line[x] | 0xff000000u];
    }
    QList<std::pair<int, QRgb>> byFrequency;
    byFrequency.reserve(counts.size());
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        byFrequency.append({it.value(), it.key()});
    // Equal counts are ordered by colour value, since QHash iteration order is not stable and the
    // palette must not depend on it.
    std::sort(byFrequency.begin(), byFrequency.end(),
              [](const auto& a, const auto& b) { return a.first != b.first ? a.first > b.first : a.second < b.second; });

    QList<QRgb> palette;
    if (byFrequency.size() <= bmpColourTableSize) {
        for (const auto& entry : std::as_const(byFrequency))
            palette.append(entry.second);
        return palette;
    }
    // Compared with squared distances: a difference of 23 in one channel gives 529 and is skipped,
    // 24 gives 576 and is kept.
    constexpr int distinctEnough = 24 * 24;
    for (const auto& entry : std::as_const(byFrequency)) {
        if (palette.size() == bmpColourTableSize)
            break;
        const bool close = std::any_of(palette.cbegin(), palette.cend(), [&](QRgb chosen) {
            return squaredDistance(chosen, entry.second) < distinctEnough;
        });
        if (!close)
            palette.append(entry.second);
    }
    // The first pass may leave slots free; the most frequent of the skipped colours fill them.
    for (const auto& entry : std::as_const(byFrequency)) {
        if (palette.size() == bmpColourTableSize)
            break;
        if (!palette.contains(entry.second))
            palette.append(entry.second);
    }
    return palette;
}

// Low byte first, as the icon format requires.
void putU16(QByteArray& out, int value)
{
    out.append(char(value & 0xff));
    out.append(char((value >> 8) & 0xff));
}

void putU32(QByteArray& out, qint64 value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.append(char((value >> shift) & 0xff));
}

// Rows are padded to whole 32-bit words: 16 pixels take 8 bytes at 4 bits and 4 bytes at 1 bit.
int rowBytes(int width, int bitsPerPixel)
{
    return ((width * bitsPerPixel + 31) / 32) * 4;
}

// One icon image as stored in an icon file: a DIB header whose height counts the colour
// bitmap and the mask, the 16-colour palette, the 4-bit colour rows and the 1-bit mask rows,
// both bottom-up. A set mask bit means transparent.
QByteArray iconImageData(const QImage& drawn)
{
    const QImage image = toClassicColours(drawn);
    const int width = image.width();
    const int height = image.height();
    const int colourRow = rowBytes(width, 4);
    const int maskRow = rowBytes(width, 1);

    QByteArray out;
    putU32(out, 40);
    putU32(out, width);
    putU32(out, height * 2);
    putU16(out, 1);
    putU16(out, 4);
    putU32(out, 0);
    // For 32 x 32 this is (16 + 4) * 32 = 640 bytes, header and palette not included.
    putU32(out, qint64(colourRow + maskRow) * height);
    putU32(out, 0);
    putU32(out, 0);
    putU32(out, int(classicColours.size()));
    putU32(out, 0);
    for (const QRgb colour : classicColours) {
        out.append(char(qBlue(colour)));
        out.append(char(qGreen(colour)));
        out.append(char(qRed(colour)));
        out.append('\0');
    }

    QByteArray colours(qsizetype(colourRow) * height, '\0');
    QByteArray mask(qsizetype(maskRow) * height, '\0');
    for (int y = 0; y < height; ++y) {
        // The top row of the drawing lands in the last stored row.
        const int storedRow = height - 1 - y;
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            if (qAlpha(line[x]) < opaqueAlpha) {
                // The leftmost pixel is the highest bit: x = 10 sets 0x20 in byte 1. The colour
                // index stays 0, black, which a masked pixel needs to leave the background
                // unchanged.
                mask[storedRow * maskRow + x / 8] = char(mask[storedRow * maskRow + x / 8] | (0x80 >> (x % 8)));
                continue;
            }
            const int index = nearestClassicIndex(line[x]);
            const int at = storedRow * colourRow + x / 2;
            // Two pixels share a byte, the even one in the high half: x = 5 goes into the low half
            // of byte 2.
            colours[at] = char(colours[at] | (x % 2 == 0 ? index << 4 : index));
        }
    }
    out.append(colours);
    out.append(mask);
    return out;
}

}  // namespace

bool writeBmp24(const QImage& image, const QString& path)
{
    return image.convertToFormat(QImage::Format_RGB888).save(path, "BMP");
}

bool writeBmp8(const QImage& image, const QString& path)
{
    // paletteFor reads scan lines as QRgb, so the image must have 32 bits per pixel first.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QList<QRgb> palette = paletteFor(rgb);
    QImage indexed = rgb.convertToFormat(QImage::Format_Indexed8, palette);
    // With 16 colours or fewer in its table Qt writes a 4-bit file: pad the table.
    palette = indexed.colorTable();
    while (palette.size() < bmpColourTableSize)
        palette.append(qRgb(0, 0, 0));
    // The padding goes after the existing entries, so the pixel indices keep their colours.
    indexed.setColorTable(palette);
    return indexed.save(path, "BMP");
}

bool writeIcon16(const IconImages& icon, const QString& path)
{
    const QImage* images[] = {&icon.large, &icon.small};
    QList<QByteArray> data;
    for (const QImage* image : images) {
        // A directory entry has one byte per dimension, so 256 is the largest size it can express.
        if (image->width() > 256 || image->height() > 256 || image->isNull())
            return false;
        data.append(iconImageData(*image));
    }

    constexpr int directorySize = 6;
    constexpr int entrySize = 16;
    QByteArray out;
    putU16(out, 0);
    putU16(out, 1);
    putU16(out, int(data.size()));
    // With two images the first starts at 6 + 16 * 2 = 38; a 32 x 32 one takes 40 + 64 + 640 = 744
    // bytes, so the second starts at 782.
    qint64 offset = directorySize + entrySize * data.size();
    for (qsizetype i = 0; i < data.size(); ++i) {
        // A size of 256 is stored as 0, which the format reads as 256.
        out.append(char(images[i]->width() & 0xff));
        out.append(char(images[i]->height() & 0xff));
        out.append(char(16));
        out.append('\0');
        putU16(out, 1);
        putU16(out, 4);
        putU32(out, data[i].size());
        putU32(out, offset);
        offset += data[i].size();
    }
    for (const QByteArray& image : std::as_const(data))
        out.append(image);
    return writeBytes(out, path);
}

bool writePng16(const QImage& image, const QString& path)
{
    return toClassicColours(image).save(path, "PNG");
}

}  // namespace draw
