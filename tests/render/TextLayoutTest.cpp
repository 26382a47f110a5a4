/*
 * Checks the path from marked-up text to placed glyphs, and the sheet of inline icons. A string
 * goes through ParseRichText and LayoutText, and the returned glyph rectangles, line count and
 * extents are compared with the box, mostly within tolerances. The layout tests share one lazily
 * loaded font and are skipped when it did not load. The sheet test stands outside their fixture,
 * so it runs without the font and reads pixels straight from the image.
 */
#include <gtest/gtest.h>

#include "render/FontAtlas.h"
#include "render/SpriteSheet.h"
#include "render/TextLayout.h"

namespace lumette::render {
namespace {

// Loads on the first call and hands the same atlas to later callers. The result of Load is dropped
// here, so loaded() is what tells whether the font can be used.
const FontAtlas& Font() {
    static FontAtlas font = [] {
        FontAtlas f;
        f.Load(std::string(LUMETTE_FONT_DIR) + "/Comfortaa-Bold.ttf");
        return f;
    }();
    return font;
}

class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!Font().loaded()) GTEST_SKIP() << "font not copied into the build folder";
    }
    TextLayoutResult Lay(const std::string& text, TextBox box, float size = 40) {
        return LayoutText(ParseRichText(text, size, Color::White()), Font(), box);
    }
};

TEST_F(TextLayoutTest, TheShippedFontKeepsEveryCharacterTheSystemFaceHas) {
    // The build trims the font to the characters the atlas bakes; none of them may be lost on the way.
    FontAtlas whole;
    if (!whole.Load("/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"))
        GTEST_SKIP() << "no system font";
    EXPECT_EQ(Font().glyphCount(), whole.glyphCount());
    EXPECT_GT(Font().glyphCount(), 180u);
    for (uint32_t cp : {uint32_t{'A'}, uint32_t{'z'}, uint32_t{'0'}, 0xE9u, 0x2026u}) {
        ASSERT_NE(Font().Find(cp), nullptr) << cp;
        ASSERT_NE(whole.Find(cp), nullptr) << cp;
        EXPECT_FLOAT_EQ(Font().Find(cp)->advance, whole.Find(cp)->advance) << cp;
    }
}

TEST_F(TextLayoutTest, WrapsAtSpacesAndBreaksAtBrWithinTheBox) {
    TextBox box;
    box.width = 200;
    auto one = Lay("Match", box);
    EXPECT_EQ(one.lines, 1);
    auto wrapped = Lay("Dress Up using the clothes that you like!", box);
    EXPECT_GE(wrapped.lines, 3);
    EXPECT_LE(wrapped.width, 200.5f);
    // A glyph's quad reaches past its visible shape by the field's spread, which is given in ems:
    // at size 40 the last quad may pass the box by 40 times that spread, plus one unit of slack.
    for (const auto& g : wrapped.glyphs) EXPECT_LE(g.x + g.w, 200 + 40 * Font().fieldSpreadEm() + 1);
    auto broken = Lay("Help<br>Little Girl ?", TextBox{400, 0});
    EXPECT_EQ(broken.lines, 2);
    EXPECT_GT(broken.height, one.height * 1.9f);
    // A single word longer than the box stays whole on its own line.
    auto longWord = Lay("Supercalifragilistic", TextBox{60, 0});
    EXPECT_EQ(longWord.lines, 1);
}

TEST_F(TextLayoutTest, AlignsLinesAndPlacesSpritesInline) {
    TextBox box;
    box.width = 400;
    box.height = 100;
    box.align = TextAlign::Left;
    auto left = Lay("<sprite=0>1234", box);
    box.align = TextAlign::Right;
    auto right = Lay("<sprite=0>1234", box);
    ASSERT_FALSE(left.glyphs.empty());
    ASSERT_EQ(left.glyphs.size(), right.glyphs.size());
    EXPECT_EQ(left.glyphs[0].sprite, 0);
    EXPECT_LT(left.glyphs[0].x, 10);
    EXPECT_GT(right.glyphs.back().x + right.glyphs.back().w, 380);
    // The coin sits on the line of the digits, before them.
    const auto& coin = left.glyphs[0];
    const auto& digit = left.glyphs[1];
    EXPECT_LT(coin.x + coin.w, digit.x + digit.w);
    EXPECT_LT(std::abs((coin.y + coin.h) - (digit.y + digit.h)), 25);
    // Middle alignment centres the block in the box height.
    box.verticalAlign = TextVerticalAlign::Middle;
    auto middle = Lay("x", box);
    ASSERT_EQ(middle.glyphs.size(), 1u);
    // The box is 100 high, so its middle is 50; the slack of 20 allows for a lowercase x not
    // filling the height of its line.
    float centre = middle.glyphs[0].y + middle.glyphs[0].h * 0.5f;
    EXPECT_NEAR(centre, 50, 20);
}

TEST_F(TextLayoutTest, SizeTagsScaleGlyphsAndUnknownCharactersFallBack) {
    TextBox box;
    auto big = Lay("<size=200%>A</size>", box, 20);
    auto small = Lay("A", box, 20);
    ASSERT_EQ(big.glyphs.size(), 1u);
    ASSERT_EQ(small.glyphs.size(), 1u);
    EXPECT_NEAR(big.glyphs[0].h, small.glyphs[0].h * 2, 1);
    // The first three bytes form one UTF-8 character and 0xFF can never be part of one, so these
    // four bytes must give exactly two glyphs.
    auto odd = Lay("\xE4\xB8\x80\xFF", box, 20);  // a CJK character and a stray byte
    EXPECT_EQ(odd.glyphs.size(), 2u) << "each shows as '?' rather than vanishing";
}

TEST(SpriteSheet, EveryIconIsDrawnInItsOwnCellAndTheyDiffer) {
    RgbaImage sheet = DrawSpriteSheet(64);
    std::vector<std::vector<uint8_t>> cells;
    for (int i = 0; i < kSpriteCount; ++i) {
        Vec2 uv0, uv1;
        ASSERT_TRUE(SpriteCellUv(i, uv0, uv1));
        // The cell corner's UV times the sheet size gives its first pixel; the loops then walk 64
        // x 64 pixels, the size passed to DrawSpriteSheet.
        int x0 = int(uv0.x * sheet.width), y0 = int(uv0.y * sheet.height);
        int covered = 0;
        std::vector<uint8_t> cell;
        for (int y = y0; y < y0 + 64; ++y)
            for (int x = x0; x < x0 + 64; ++x) {
                Color c = sheet.At(x, y);
                covered += c.a > 0.5f;
                // Only red and alpha enter the comparison, two bytes a pixel, so icons differing
                // in green or blue alone would count as repeats.
                cell.push_back(static_cast<uint8_t>(c.r * 255));
                cell.push_back(static_cast<uint8_t>(c.a * 255));
            }
        EXPECT_GT(covered, 64 * 64 / 8) << "icon " << i << " is nearly empty";
        // The border row of a cell stays clear so neighbours never bleed into each other.
        for (int x = x0; x < x0 + 64; ++x) EXPECT_LT(sheet.At(x, y0).a, 0.3f) << "icon " << i;
        // Runs before this cell is stored, or each icon would be found equal to itself.
        for (const auto& other : cells) EXPECT_NE(other, cell) << "icon " << i << " repeats another";
        cells.push_back(cell);
    }
    Vec2 a, b;
    EXPECT_FALSE(SpriteCellUv(kSpriteCount, a, b));
    EXPECT_FALSE(SpriteCellUv(-1, a, b));
    EXPECT_EQ(SpriteIndexByName("key"), 5);
    EXPECT_EQ(SpriteIndexByName("nope"), -1);
    // The coin is gold in the middle, the heart pink.
    Color coin = sheet.At(32, 32 + 10);
    EXPECT_GT(coin.r, 0.8f);
    EXPECT_GT(coin.g, 0.5f);
    EXPECT_LT(coin.b, 0.4f);
}

}  // namespace
}  // namespace lumette::render
