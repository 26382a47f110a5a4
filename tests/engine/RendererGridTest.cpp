#include <gtest/gtest.h>

#include "engine/render/Frustum.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"
#include "support/TestWorld.h"

namespace lumette {
namespace {

class RendererGridTest : public TestWorld {
protected:
    MeshRenderer* Box(const std::string& name, const Vec3& at) {
        GameObject* go = world().CreateGameObject(name);
        go->transform().localPosition = at;
        auto* r = go->AddComponent<MeshRenderer>();
        r->shape.kind = PrimitiveKind::box;
        return r;
    }
    RendererGrid& grid() { return RenderWorld::Of(world()).grid(); }
    // What a view that sees only boxes within reach of a point finds, by name, in the order returned.
    std::vector<std::string> Seen(const Vec3& near, float reach) {
        std::vector<RendererGrid::Candidate> out;
        grid().Collect([&](const Bounds& b) { return DistanceToBox(b, near) <= reach; }, out);
        std::vector<std::string> names;
        for (const auto& c : out)
            if (DistanceToBox(c.bounds, near) <= reach) names.push_back(c.renderer->gameObject()->name);
        return names;
    }
    void Settle() {
        for (int i = 0; i <= RendererGrid::kSettleFrames; ++i) grid().Refresh();
    }
};

TEST_F(RendererGridTest, AViewLooksOnlyAtTheColumnsItSeesAndFindsWhatIsThereInTheOrderAdded) {
    // A long row of still boxes, one every 4 units, 400 units long.
    for (int i = 0; i < 100; ++i) Box("Box" + std::to_string(i), Vec3(0, 0, i * 4.0f));
    Settle();
    EXPECT_EQ(grid().filed(), 100);
    grid().Refresh();
    const std::vector<std::string> seen = Seen(Vec3(0, 0, 200), 10);
    EXPECT_EQ(seen, (std::vector<std::string>{"Box48", "Box49", "Box50", "Box51", "Box52"}));
    EXPECT_LT(grid().walked(), 40) << "a view near the middle looks at a few columns, not the whole row";

    // A box that moves is taken out of the grid and found where it went.
    MeshRenderer* moved = world().FindByName("Box50")->GetComponent<MeshRenderer>();
    moved->transform().localPosition = Vec3(0, 0, 300);
    grid().Refresh();
    EXPECT_EQ(Seen(Vec3(0, 0, 200), 10), (std::vector<std::string>{"Box48", "Box49", "Box51", "Box52"}));
    grid().Refresh();
    const std::vector<std::string> far = Seen(Vec3(0, 0, 300), 1);
    EXPECT_EQ(far, (std::vector<std::string>{"Box50", "Box75"})) << "in the order the renderers were added";

    // A disabled renderer is never returned.
    moved->SetEnabled(false);
    EXPECT_EQ(Seen(Vec3(0, 0, 300), 1), (std::vector<std::string>{"Box75"}));
}

TEST_F(RendererGridTest, AFiledBoxThatMovesWhereNoViewLooksIsFoundWithinABoundedTime) {
    for (int i = 0; i < 100; ++i) Box("Box" + std::to_string(i), Vec3(0, 0, i * 4.0f));
    Settle();
    // Box0 is filed far from the view; it moves into the view while nothing looks at its column.
    world().FindByName("Box0")->transform().localPosition = Vec3(0, 0, 601);
    const int bound = 100 / RendererGrid::kRecheckedPerFrame + 1;
    bool found = false;
    for (int frame = 0; frame < bound && !found; ++frame) {
        grid().Refresh();
        const auto seen = Seen(Vec3(0, 0, 600), 2);
        found = seen == std::vector<std::string>{"Box0"};
    }
    EXPECT_TRUE(found) << "the turn of looks at filed boxes reaches every one within " << bound << " frames";
}

}  // namespace
}  // namespace lumette
