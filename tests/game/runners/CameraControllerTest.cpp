#include <gtest/gtest.h>

#include "engine/render/RenderWorld.h"
#include "game/runners/CameraController.h"
#include "support/TestWorld.h"

namespace lumette {
namespace {

using CameraSky = TestWorld;

// The level's tint reaches the sky the renderer draws, not only the camera's own field.
TEST_F(CameraSky, TheLevelsTintColoursTheSky) {
    const Color pink{1.0f, 0.84f, 0.93f, 1};
    GameObject* rig = Make("Rig");
    rig->SetActive(false);
    auto* camera = rig->AddComponent<CameraController>();
    camera->background_colors = {pink};
    rig->SetActive(true);
    const Color top = RenderWorld::Of(world()).settings.skyTopColor;
    EXPECT_EQ(camera->sky_tint, pink);
    EXPECT_FLOAT_EQ(top.r, SkyTopFor(pink).r);
    EXPECT_FLOAT_EQ(top.b, SkyTopFor(pink).b);
    EXPECT_LT(top.g, pink.g);  // deepened, so it reads as sky above the paler horizon
}

}  // namespace
}  // namespace lumette
