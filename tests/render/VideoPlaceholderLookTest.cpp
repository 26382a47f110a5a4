// The stand-in rewarded video as a player sees it, drawn by the real renderer over a game scene.
#include "GlTestContext.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"
#include "engine/services/LocalServices.h"
#include "engine/services/Services.h"
#include "engine/services/VideoPlaceholder.h"
#include "engine/ui/RectTransform.h"
#include "render/WorldRenderer.h"

namespace lumette::render {
namespace {

class VideoPlaceholderLook : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        if (IsSkipped()) return;
        ASSERT_TRUE(renderer_.Init(FindFontFolder("")));
        world_ = std::make_unique<World>();
        RenderWorld::Of(*world_).SetScreenSize(Vec2(kWidth, kHeight));
        world_->CreateGameObject("Camera")->AddComponent<Camera>();
        VideoPlaceholder::Install(*world_);
        world_->services().localPublisher()->script.videoSeconds = 3;
    }
    void TearDown() override {
        world_.reset();
        GlTest::TearDown();
    }
    // A rectangle of the placeholder in picture pixels, rows from the top.
    glm::ivec4 PixelsOf(const std::string& path) {
        GameObject* go = world_->FindByName("RewardedVideoPlaceholder")->Find(path);
        Rect r = go->GetComponent<RectTransform>()->ScreenRect(Vec2(kWidth, kHeight));
        return {int(r.x), int(kHeight - r.y - r.height), int(r.x + r.width), int(kHeight - r.y)};
    }

    WorldRenderer renderer_;
    std::unique_ptr<World> world_;
};

TEST_F(VideoPlaceholderLook, TheCountdownAndCloseReadOverTheDimmedGame) {
    world_->services().publisher().ShowRewardedVideo("Revive_RV");
    world_->StepFrames(2);
    target_->Bind();
    renderer_.Draw(*world_, kWidth, kHeight);
    RgbaImage image = Read();

    const Color corner = Average(image, 1, 1, 6, 6);
    EXPECT_LT(corner.r + corner.g + corner.b, 0.9f) << "the game is dimmed away behind the video";
    struct Case {
        const char* what;
        const char* path;
        float least;  // share of the box's pixels that stand out of what is behind them
    };
    for (const Case& c :
         {Case{"the countdown", "Backdrop/Countdown", 0.05f}, Case{"the title", "Backdrop/Title", 0.05f},
          Case{"the close label", "Backdrop/CloseButton/Label", 0.05f}}) {
        SCOPED_TRACE(c.what);
        glm::ivec4 box = PixelsOf(c.path);
        ASSERT_GE(box.x, 0);
        ASSERT_GE(box.y, 0);
        ASSERT_LE(box.z, kWidth);
        ASSERT_LE(box.w, kHeight);
        // Centred text never reaches the ends of its box: the left end shows what the words sit on.
        int mid = (box.y + box.w) / 2;
        Color behind = Average(image, box.x + 1, mid - 1, box.x + 4, mid + 2);
        EXPECT_GT(ShareDiffering(image, box.x, box.y, box.z, box.w, behind, 0.45f), c.least);
    }
    glm::ivec4 countdown = PixelsOf("Backdrop/Countdown"), close = PixelsOf("Backdrop/CloseButton");
    EXPECT_LE(countdown.w, close.y) << "the countdown sits clear above the close button";
}

}  // namespace
}  // namespace lumette::render
