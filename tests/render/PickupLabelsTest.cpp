// The names over the pick-ups of one row never run into each other: every level of the content is
// loaded, and each label's text is laid out with the game's font at the size it draws at (it shrinks to
// its box), then placed where it stands in the row.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/track/DualBodyPartsItemChoiceWidget.h"
#include "game/track/GateSign.h"
#include "render/FontAtlas.h"
#include "render/TextLayout.h"

namespace lumette {
namespace {

const render::FontAtlas& LabelFont() {
    static render::FontAtlas font = [] {
        render::FontAtlas f;
        f.Load(std::string(LUMETTE_FONT_DIR) + "/Comfortaa-Bold.ttf");
        return f;
    }();
    return font;
}

// Where a label's drawn text stands, in its row's own frame (x across the road, y up).
struct Extent {
    std::string text;
    float left = std::numeric_limits<float>::max(), right = -std::numeric_limits<float>::max();
    float bottom = std::numeric_limits<float>::max(), top = -std::numeric_limits<float>::max();
    float depth = 0;  // along the road, where the label stands
};

Extent DrawnExtent(const TextLabel& label, const Transform& row) {
    Extent out;
    out.text = label.text;
    const Transform* canvas = label.transform().parent();
    const auto* canvasRect = canvas ? canvas->gameObject()->GetComponent<RectTransform>() : nullptr;
    const auto* labelRect = label.GetComponent<RectTransform>();
    if (!canvasRect || !labelRect || label.text.empty()) return out;
    const Vec2 size = canvasRect->sizeDelta;
    const Rect box = labelRect->RectIn(Rect(0, 0, size.x, size.y));
    render::TextBox tb;
    tb.width = box.width;
    tb.height = box.height;
    tb.wrap = label.wordWrap;
    auto runs = [&](float s) { return render::ParseRichText(label.text, s, Color::White()); };
    const render::TextLayoutResult laid =
        label.autoSize ? render::FitText(runs, LabelFont(), tb, label.fontSizeMin, label.fontSizeMax).laid
                       : render::LayoutText(runs(label.fontSize), LabelFont(), tb);
    out.depth = row.InverseTransformPoint(canvas->position()).z;
    for (const render::LaidGlyph& g : laid.glyphs)
        for (Vec2 corner : {Vec2(g.x, g.y), Vec2(g.x + g.w, g.y + g.h)}) {
            // Glyphs run down from the box's top; the canvas runs up from its lower left, about its pivot.
            const Vec2 local(box.x + corner.x - canvasRect->pivot.x * size.x,
                             box.yMax() - corner.y - canvasRect->pivot.y * size.y);
            const Vec3 p = row.InverseTransformPoint(canvas->TransformPoint(Vec3(local, 0)));
            out.left = std::min(out.left, p.x);
            out.right = std::max(out.right, p.x);
            out.bottom = std::min(out.bottom, p.y);
            out.top = std::max(out.top, p.y);
        }
    return out;
}

// Two names side by side in a row, too close to read as two. Labels at other depths (a turntable carrying
// its pick-ups round) pass in front of one another by design and are not a row's.
bool Overlap(const Extent& a, const Extent& b, float gap) {
    if (std::abs(a.depth - b.depth) > 0.3f) return false;
    return a.left < b.right + gap && b.left < a.right + gap && a.bottom < b.top && b.bottom < a.top;
}

TEST(PickupLabels, ThePickUpsOfOneRowNeverShowTheirNamesOverEachOther) {
    if (!LabelFont().loaded()) GTEST_SKIP() << "font not copied into the build folder";
    namespace fs = std::filesystem;
    const std::string root = LUMETTE_CONTENT_DIR;
    std::vector<std::string> levels;
    for (const auto& entry : fs::directory_iterator(root + "/scenes")) {
        const std::string name = entry.path().stem().string();
        if (name.rfind("lvl_", 0) == 0) levels.push_back(name);
    }
    std::sort(levels.begin(), levels.end());
    ASSERT_GT(levels.size(), 40u);
    const std::string data = testing::TempDir() + "pickup_labels";
    fs::create_directories(data);
    Storage::SetDataDir(data);
    // Air between two names (the width of a letter or two), so they read as two from the runner's camera,
    // where the drawn boxes lean in perspective and the letters carry an outline.
    constexpr float kGap = 0.25f;
    int rows = 0;
    for (const std::string& level : levels) {
        SCOPED_TRACE(level);
        World world;
        world.content().SetRoot(root);
        Log::SetEchoLevel(LogLevel::Error);
        ASSERT_TRUE(world.scenes().LoadSceneNow(level));
        world.StepFrames(2);
        for (DualBodyPartsItemChoiceWidget* row : world.FindObjectsOfType<DualBodyPartsItemChoiceWidget>()) {
            std::vector<Extent> labels;
            for (const auto& item : row->partsItemWidgets) {
                const auto* sign = item ? item->GetComponent<PickupSign>() : nullptr;
                if (sign && sign->label && item->gameObject()->activeInHierarchy())
                    labels.push_back(DrawnExtent(*sign->label, row->transform()));
            }
            rows += labels.size() > 1;
            for (size_t i = 0; i < labels.size(); ++i)
                for (size_t j = i + 1; j < labels.size(); ++j)
                    EXPECT_FALSE(Overlap(labels[i], labels[j], kGap))
                        << row->gameObject()->name << ": \"" << labels[i].text << "\" [" << labels[i].left
                        << ", " << labels[i].right << "] and \"" << labels[j].text << "\" [" << labels[j].left
                        << ", " << labels[j].right << "]";
        }
    }
    EXPECT_GT(rows, 50);  // the levels' pick-up rows were found and measured
}

}  // namespace
}  // namespace lumette
