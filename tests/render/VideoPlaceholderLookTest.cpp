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

TEST_F(VideoPlaceholderLook, TheCountdownAndCloseReadOverADarkScreen) {
    world_->services().publisher().ShowRewardedVideo("Revive_RV");
    world_->StepFrames(2);
    target_->Bind();
    renderer_.Draw(*world_, kWidth, kHeight);
    RgbaImage image = Read();

    const Color backdrop = Average(image, 2, 2, 12, 12);
    EXPECT_LT(backdrop.r + backdrop.g + backdrop.b, 0.9f) << "the game is dimmed away behind the video";
    struct Case {
        const char* what;
        const char* path;
        float least;  // share of the box's pixels that must stand out of the backdrop
    };
    for (const Case& c : {Case{"the countdown's text", "Backdrop/Countdown", 0.04f},
                          Case{"the title", "Backdrop/Title", 0.04f},
                          Case{"the close button", "Backdrop/CloseButton", 0.6f}}) {
        SCOPED_TRACE(c.what);
        glm::ivec4 box = PixelsOf(c.path);
        ASSERT_GE(box.x, 0);
        ASSERT_GE(box.y, 0);
        ASSERT_LE(box.z, kWidth);
        ASSERT_LE(box.w, kHeight);
        EXPECT_GT(ShareDiffering(image, box.x, box.y, box.z, box.w, backdrop, 0.3f), c.least);
    }
    glm::ivec4 countdown = PixelsOf("Backdrop/Countdown"), close = PixelsOf("Backdrop/CloseButton");
    EXPECT_LE(countdown.w, close.y) << "the countdown sits clear above the close button";
}

}  // namespace
}  // namespace lumette::render
