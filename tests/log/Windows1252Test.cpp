/*
 * Checks the conversion between text and Windows-1252 bytes in both directions. Every byte must
 * survive a round trip, and a table fixes which character chosen bytes stand for. Going from text
 * to bytes, each 16-bit unit gives exactly one byte, a question mark when the code page has no
 * place for it, so lengths never change.
 */
#include "log/Windows1252.h"

#include <gtest/gtest.h>

using logbook::fromWindows1252;
using logbook::toWindows1252;

namespace {

QByteArray everyByte()
{
    QByteArray bytes;
    // The counter is an int because an 8-bit one could never reach 256 and the loop would not end.
    for (int b = 0; b < 256; ++b)
        bytes += static_cast<char>(b);
    return bytes;
}

}  // namespace

TEST(Windows1252Test, EveryByteReadsAndWritesBackUnchanged)
{
    const QByteArray bytes = everyByte();
    const QString text = fromWindows1252(bytes);
    // One character per byte, the zero byte included: the conversion must not stop there as it
    // would for a C string.
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(toWindows1252(text), bytes);
}

TEST(Windows1252Test, KnownCharactersBothWays)
{
    struct Case {
        unsigned char byte;
        char16_t character;
    } const cases[] = {
        {0x00, 0x0000}, {0x0D, 0x000D}, {0x20, 0x0020}, {0x7F, 0x007F},
        {0x80, 0x20AC}, {0x82, 0x201A}, {0x8A, 0x0160}, {0x8C, 0x0152}, {0x8E, 0x017D},
        {0x92, 0x2019}, {0x96, 0x2013}, {0x99, 0x2122}, {0x9C, 0x0153}, {0x9F, 0x0178},
        // The five bytes the code page leaves undefined.
        {0x81, 0x0081}, {0x8D, 0x008D}, {0x8F, 0x008F}, {0x90, 0x0090}, {0x9D, 0x009D},
        {0xA0, 0x00A0}, {0xC9, 0x00C9}, {0xE9, 0x00E9}, {0xE8, 0x00E8}, {0xFF, 0x00FF},
    };
    for (const Case& c : cases) {
        // Built from a count and a value so that the zero byte, too, gives an array of length one.
        const QByteArray byte(1, static_cast<char>(c.byte));
        const QString character(QChar(c.character));
        EXPECT_EQ(fromWindows1252(byte), character) << int(c.byte);
        EXPECT_EQ(toWindows1252(character), byte) << int(c.byte);
    }
}

TEST(Windows1252Test, CharactersOutsideTheCodePageBecomeOneQuestionMarkEach)
{
    struct Case {
        QString text;
        QByteArray bytes;
    } const cases[] = {
        {QString::fromUtf8("Ωa"), "?a"},
        {QString(QChar(0x0080)), "?"},    // 0x80 is the euro sign, not U+0080
        {QString(QChar(0x009F)), "?"},
        {QString(QChar(0x0100)), "?"},
        {QString::fromUtf8("😀"), "??"},   // two 16-bit halves
        {QString(QChar(0xD800)) + "x", "?x"},
        {QString(QChar(0xFFFD)), "?"},
    };
    // The unit of conversion is the 16-bit half: a surrogate pair gives two question marks, and a
    // lone surrogate gives one without swallowing the x after it.
    for (const Case& c : cases)
        EXPECT_EQ(toWindows1252(c.text), c.bytes) << c.text.toStdString();
}

TEST(Windows1252Test, EveryCharacterWritesOneByteThatReadsBackAsItselfOrIsAQuestionMark)
{
    int held = 0;
    for (int u = 0; u <= 0xFFFF; ++u) {
        const QString character(QChar(static_cast<char16_t>(u)));
        const QByteArray byte = toWindows1252(character);
        ASSERT_EQ(byte.size(), 1) << u;
        // The question mark itself reads back as itself and so counts as held; only the other
        // characters that give this byte reach the else branch.
        if (fromWindows1252(byte) == character)
            ++held;
        else
            EXPECT_EQ(byte, "?") << u;
    }
    // One character for each of the 256 bytes, so no two characters share a byte except through
    // the question mark.
    EXPECT_EQ(held, 256);
}
