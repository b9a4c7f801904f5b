#include "log/Windows1252.h"

#include <array>

namespace logbook {

namespace {

// 0x80 to 0x9F; the rest of the code page is Latin-1. The five bytes the code page leaves
// undefined stand for the control characters of the same value, so they survive a round trip.
constexpr std::array<char16_t, 32> Characters80To9F = {
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178',
};

constexpr char Unrepresentable = '?';

char toByte(char16_t c)
{
    const bool sameAsLatin1 = c < 0x80 || (c >= 0xA0 && c <= 0xFF);
    if (sameAsLatin1)
        return static_cast<char>(c);
    for (std::size_t i = 0; i < Characters80To9F.size(); ++i) {
        if (Characters80To9F[i] == c)
            return static_cast<char>(0x80 + i);
    }
    return Unrepresentable;
}

}  // namespace

QString fromWindows1252(const QByteArray& bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        const char16_t c = (b >= 0x80 && b <= 0x9F) ? Characters80To9F[b - 0x80u] : char16_t{b};
        text[i] = QChar(c);
    }
    return text;
}

QByteArray toWindows1252(const QString& text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        bytes[i] = toByte(text[i].unicode());
    return bytes;
}

}  // namespace logbook
