// Twips, colours, fonts and the classic look as the program's windows use them.
#include "platform/Fonts.h"
#include "platform/Geometry.h"

#include <QApplication>
#include <QFontInfo>
#include <QPalette>
#include <QStyle>
#include <gtest/gtest.h>

namespace {

// Checks conversions and settings against known values: stored twip rectangles to pixels, stored
// colour numbers to QColor, font specs to QFont, and the look of the running application. The
// tests share no data of their own. The last one sets nothing up itself and so needs a
// QApplication that already has the look.
TEST(Geometry, TwipsBecomeLogicalPixelsAtFifteenEach)
{
    struct Case {
        platform::Twips twips;
        QRect pixels;
    };
    // The division by 15 drops the remainder: 14 twips give 0 pixels and 29 give 1, not 2.
    const Case cases[] = {
        {{0, 0, 0, 0}, {0, 0, 0, 0}},
        {{1560, 1155, 6165, 4320}, {104, 77, 411, 288}},
        {{15, 30, 45, 60}, {1, 2, 3, 4}},
        {{2535, 14, 29, 7}, {169, 0, 1, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::toPixels(c.twips), c.pixels) << c.twips.left << "," << c.twips.top;
    }
}

TEST(Geometry, ColoursKeepBlueInTheHighByte)
{
    struct Case {
        std::uint32_t bbggrr;
        QColor colour;
    };
    // The lowest byte is red: 0x00123456 gives red 0x56, green 0x34 and blue 0x12. The grey alone
    // would not show swapped channels.
    const Case cases[] = {
        {0x00C0C0C0, QColor(192, 192, 192)}, {0x00800000, QColor(0, 0, 128)}, {0x000000FF, QColor(255, 0, 0)},
        {0x00FFFF00, QColor(0, 255, 255)},   {0x00000000, QColor(0, 0, 0)},   {0x00123456, QColor(0x56, 0x34, 0x12)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::bgrColor(c.bbggrr), c.colour) << std::hex << c.bbggrr;
    }
}

TEST(Fonts, DesignFacesMapToLiberationAndKeepFractionalSizes)
{
    struct Case {
        platform::FontSpec stored;
        const char* shownFamily;
    };
    const Case cases[] = {
        {{"Times New Roman", 8.25, true, false, false}, "Liberation Serif"},
        {{"MS Sans Serif", 9.75, false, true, true}, "Liberation Sans"},
    };
    for (const Case& c : cases) {
        const QFont font = platform::makeFont(c.stored);
        EXPECT_DOUBLE_EQ(font.pointSizeF(), c.stored.points);
        EXPECT_EQ(font.bold(), c.stored.bold);
        EXPECT_EQ(font.italic(), c.stored.italic);
        EXPECT_EQ(font.underline(), c.stored.underline);
        // QFontInfo names the font really found, not the one asked for, so the Liberation fonts
        // must be available to Qt.
        EXPECT_EQ(QFontInfo(font).family(), QString::fromLatin1(c.shownFamily)) << c.stored.face.toStdString();
    }
}

TEST(Look, ClassicStyleWithLightGreyFaces)
{
    EXPECT_EQ(QApplication::style()->name().toLower(), QStringLiteral("windows"));
    const QPalette palette = QApplication::palette();
    EXPECT_EQ(palette.color(QPalette::Window), QColor(192, 192, 192));
    EXPECT_EQ(palette.color(QPalette::Button), QColor(192, 192, 192));
    // With this setting off, closing the last window does not make Qt quit by itself.
    EXPECT_FALSE(QApplication::quitOnLastWindowClosed());
}

}  // namespace
