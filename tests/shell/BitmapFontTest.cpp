// The pin-conversion picture's bitmap font: every glyph fits its cell and the characters the
// picture needs are all there.
#include "tools/BitmapFont.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace bf = draw::bitmapfont;

TEST(BitmapFont, EveryGlyphIsFiveColumnsOfEightRowsInASixByEightCell)
{
    EXPECT_EQ(bf::cellWidth, 6);
    EXPECT_EQ(bf::cellHeight, 8);
    EXPECT_LT(bf::glyphWidth, bf::cellWidth);  // a blank column parts the letters
    for (const bf::Glyph& glyph : bf::glyphs) {
        for (const std::string_view row : glyph.rows) {
            EXPECT_EQ(row.size(), std::size_t(bf::glyphWidth)) << char(glyph.character);
            EXPECT_EQ(row.find_first_not_of(".#"), std::string_view::npos)
                << char(glyph.character);
        }
    }
}

TEST(BitmapFont, CoversLettersDigitsAndThePictureSigns)
{
    std::u16string wanted = u"()-= é";
    for (char16_t c = u'A'; c <= u'Z'; ++c)
        wanted += c;
    for (char16_t c = u'a'; c <= u'z'; ++c)
        wanted += c;
    for (char16_t c = u'0'; c <= u'9'; ++c)
        wanted += c;
    for (const char16_t c : wanted)
        EXPECT_NE(bf::glyphFor(c), nullptr) << int(c);
    EXPECT_EQ(bf::glyphFor(u'#'), nullptr);
}

// Catches a glyph copied and not redrawn, or a character listed twice.
TEST(BitmapFont, GlyphsAreDistinctAndOnlyTheBlankIsEmpty)
{
    std::set<char16_t> characters;
    std::set<std::string> shapes;
    for (const bf::Glyph& glyph : bf::glyphs) {
        EXPECT_TRUE(characters.insert(glyph.character).second) << int(glyph.character);
        std::string shape;
        for (const std::string_view row : glyph.rows)
            shape += row;
        EXPECT_TRUE(shapes.insert(shape).second) << int(glyph.character);
        const bool empty = std::count(shape.begin(), shape.end(), '#') == 0;
        EXPECT_EQ(empty, glyph.character == u' ') << int(glyph.character);
    }
}
