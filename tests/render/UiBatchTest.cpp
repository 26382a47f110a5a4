/*
 * Draws a label, icons, a panel and a fill through the UI batch on a GL target, then reads the
 * picture back and judges its colours. Shapes are added between Begin and End, and the pixels and
 * the draw count are looked at only after End. Region checks measure the share of a rectangle that
 * differs from the cleared background, so zero means nothing visible landed there.
 */
#include "GlTestContext.h"
#include "render/UiBatch.h"

namespace lumette::render {
namespace {

class UiBatchTest : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        // A skip in the base SetUp only returns from that function; without this check the setup
        // below would carry on in a skipped test.
        if (IsSkipped()) return;
        if (!font_.Load(std::string(LUMETTE_FONT_DIR) + "/Comfortaa-Bold.ttf")) GTEST_SKIP() << "no font";
        ASSERT_TRUE(ui_.Init(font_));
        glClearColor(0.2f, 0.6f, 0.9f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    FontAtlas font_;
    UiBatch ui_;
    // Must equal the clear colour in SetUp, since untouched pixels are compared with it.
    const Color background_{0.2f, 0.6f, 0.9f, 1};
};

TEST_F(UiBatchTest, ALabelsTextIsDrawnInsideItsBoxOnly) {
    ui_.Begin(kWidth, kHeight);
    TextBox box{160, 60};
    auto layout =
        LayoutText(ParseRichText("<color=#ffffff>LEVEL 12</color>", 32, Color::White()), font_, box);
    ui_.Text(layout, Vec2(10, 100), 1.0f, 1.0f, 2.0f);
    ui_.End();
    RgbaImage image = Read();
    float inside = ShareDiffering(image, 10, 100, 170, 160, background_);
    EXPECT_GT(inside, 0.08f) << "the label's letters cover part of its box";
    EXPECT_LT(inside, 0.7f) << "letters, not a filled block";
    // The box covers rows 100 to 160; this strip and the next stay ten rows clear of it.
    EXPECT_EQ(ShareDiffering(image, 0, 0, kWidth, 90, background_), 0.0f);
    EXPECT_EQ(ShareDiffering(image, 0, 170, kWidth, kHeight, background_), 0.0f);
    EXPECT_EQ(ui_.drawCalls(), 1);
}

TEST_F(UiBatchTest, IconsPanelsAndFillsDrawWhereTheyArePlacedAndClipsCutThem) {
    ui_.Begin(kWidth, kHeight);
    ui_.Panel({10, 10, 160, 60}, Color(1, 0.5f, 0.8f, 1), 20);
    ui_.Sprite(0, {20, 100, 64, 64}, Color::White());
    // Half of 64 from x = 100 ends the fill at 132, so the check for an empty right half starts at
    // 134.
    ui_.Sprite(3, {100, 100, 64, 64}, Color::White(), 0.5f);  // the left half of a heart
    // Of the fill's rows 180 to 280, the clip lets only 200 to 240 through.
    ui_.PushClip({0, 200, kWidth, 40});
    ui_.Flat({0, 180, kWidth, 100}, Color(0, 0, 0, 1));
    ui_.PopClip();
    ui_.End();
    RgbaImage image = Read();

    EXPECT_GT(ShareDiffering(image, 30, 25, 150, 55, background_), 0.95f) << "the panel's middle is filled";
    // With a corner radius of 20 the curve is centred on (30, 30); even (13, 13) lies about 24
    // away, outside it.
    EXPECT_EQ(ShareDiffering(image, 10, 10, 13, 13, background_), 0.0f) << "its corners are round";
    Color coin = Average(image, 44, 124, 60, 140);
    EXPECT_GT(coin.r, 0.8f);
    EXPECT_LT(coin.b, 0.5f);
    EXPECT_GT(ShareDiffering(image, 105, 115, 130, 150, background_), 0.5f) << "left half of the heart shown";
    EXPECT_EQ(ShareDiffering(image, 134, 100, 164, 164, background_), 0.0f) << "right half cut by the fill";
    EXPECT_EQ(ShareDiffering(image, 0, 180, kWidth, 199, background_), 0.0f) << "clipped above";
    EXPECT_GT(ShareDiffering(image, 0, 201, kWidth, 239, background_), 0.99f);
    EXPECT_EQ(ShareDiffering(image, 0, 241, kWidth, 280, background_), 0.0f) << "clipped below";
    EXPECT_EQ(ui_.drawCalls(), 1) << "a clip travels with the quads and ends no draw";
}

}  // namespace
}  // namespace lumette::render
