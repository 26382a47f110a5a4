/*
 * Tests how a CameraBrain picks one virtual camera by priority and turns its view into the pose of
 * the brain's own object, by a blend or a cut. Tests make cameras through Vcam and step the world,
 * because the choice is made during a frame. Those about switching first step with one camera
 * alone, so that a second one with a higher priority causes a change from a known view.
 */
#include <gtest/gtest.h>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/TargetGroup.h"
#include "engine/camera/VirtualCamera.h"
#include "support/TestWorld.h"

namespace lumette {
namespace {

class CameraRig : public TestWorld {
protected:
    CameraBrain* brain = nullptr;
    void SetUp() override {
        TestWorld::SetUp();
        brain = Make("Main Camera")->AddComponent<CameraBrain>();
    }
    // Setting the priority and lens after the component is added is early enough, since no frame
    // runs in between. The order of calls matters: among equal priorities the camera made last
    // wins.
    VirtualCamera* Vcam(const std::string& name, Vec3 at, int priority, float fov = 60) {
        GameObject* go = Make(name);
        go->transform().localPosition = at;
        auto* c = go->AddComponent<VirtualCamera>();
        c->priority = priority;
        c->fieldOfView = fov;
        return c;
    }
};

TEST_F(CameraRig, BlendIsHalfwayAtHalfItsTime) {
    Vcam("Run", {0, 0, 0}, 10, 60);
    Step();
    brain->defaultBlend = 0.5f;
    VirtualCamera* close = Vcam("CloseUp", {10, 0, 0}, 20, 30);
    // 0.25 s is half of the 0.5 s blend, so x is halfway from 0 to 10 and the field of view
    // halfway from 60 to 30. The default curve has to pass through one half there.
    Advance(0.25f);
    EXPECT_EQ(brain->ActiveVirtualCamera(), close);
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_NEAR(brain->pose().position.x, 5, 1e-3f);
    EXPECT_NEAR(brain->pose().fieldOfView, 45, 1e-2f);
    EXPECT_NEAR(brain->transform().position().x, 5, 1e-3f);
    Advance(0.25f);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_NEAR(brain->pose().position.x, 10, 1e-5f);
    EXPECT_FLOAT_EQ(brain->pose().fieldOfView, 30);
}

TEST_F(CameraRig, ZeroBlendCuts) {
    Vcam("Home", {0, 0, 0}, 10);
    Step();
    brain->defaultBlend = 0;
    Vcam("Focus", {4, 2, 0}, 20);
    Step();
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(brain->pose().position, Vec3(4, 2, 0));
}

TEST_F(CameraRig, HighestPriorityIsLiveAndTheLatestEnabledWinsTies) {
    VirtualCamera* a = Vcam("A", {0, 0, 0}, 10);
    VirtualCamera* b = Vcam("B", {1, 0, 0}, 10);
    std::vector<std::string> switches;
    brain->liveCameraChanged.Add(
        [&](VirtualCamera* now, VirtualCamera*) { switches.push_back(now ? now->name() : "none"); });
    // A and B both exist before the first frame, so the list of switches starts with B and never
    // shows A as a passing choice.
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), b);
    a->priority = 11;
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), a);
    a->SetEnabled(false);
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), b);
    a->priority = 10;
    a->SetEnabled(true);  // a tie again: a was enabled last
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), a);
    // Both cameras go before the next frame, so the list gets one "none" and no short return to B.
    a->gameObject()->SetActive(false);
    b->SetEnabled(false);
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);
    EXPECT_EQ(switches, (std::vector<std::string>{"B", "A", "B", "A", "none"}));
}

TEST_F(CameraRig, SwitchDuringABlendStartsFromTheCurrentView) {
    Vcam("A", {0, 0, 0}, 10);
    Step();
    brain->defaultBlend = 1;
    brain->blendCurve = BlendCurve::linear;
    Vcam("B", {10, 0, 0}, 20);
    Advance(0.5f);
    float before = brain->pose().position.x;
    ASSERT_NEAR(before, 5, 1e-3f);
    Vcam("C", {10, 10, 0}, 30);
    Step();
    // The tolerance leaves room for one frame of the new blend, in which x already moves from 5
    // towards 10.
    EXPECT_NEAR(brain->pose().position.x, before, 0.1f);  // no jump back to A
    Advance(1);
    EXPECT_NEAR(brain->pose().position.y, 10, 1e-4f);
}

TEST_F(CameraRig, CameraFollowsAndLooksAtATargetGroup) {
    GameObject* groupObject = Make("Framing");
    auto* group = groupObject->AddComponent<TargetGroup>();
    GameObject* heroine = Make("Heroine");
    GameObject* rival = Make("Rival");
    heroine->transform().localPosition = {-2, 0, 0};
    rival->transform().localPosition = {4, 0, 0};
    group->AddMember(&heroine->transform(), 1, 1);
    group->AddMember(&rival->transform(), 2, 1);
    // The centre is weighted: (-2 * 1 + 4 * 2) / 3 = 2. The radius reaches the farthest member's
    // edge: the heroine is 4 away with a radius of 1, giving 5, while the rival gives only 2 + 1 =
    // 3.
    EXPECT_EQ(group->Centre(), Vec3(2, 0, 0));
    EXPECT_FLOAT_EQ(group->BoundingRadius(), 5);

    VirtualCamera* cam = Vcam("FrameCharacters", {0, 0, 0}, 10);
    cam->follow = &groupObject->transform();
    cam->lookAt = &groupObject->transform();
    cam->followSpace = FollowSpace::world;
    cam->followOffset = {0, 0, -10};
    // The frame moves the group's own object to the centre, and that transform is what the camera
    // follows.
    Step();
    EXPECT_EQ(groupObject->transform().position(), Vec3(2, 0, 0));
    EXPECT_NEAR(glm::length(cam->transform().position() - Vec3(2, 0, -10)), 0, 1e-4f);
    EXPECT_NEAR(glm::length(cam->transform().forward() - Vec3(0, 0, 1)), 0, 1e-4f);

    group->RemoveMember(&rival->transform());
    Step();
    // Only the heroine at x -2 is left. The camera is there after a single frame, so the group has
    // to be updated before the camera that follows it.
    EXPECT_NEAR(cam->transform().position().x, -2, 1e-4f);
}

}  // namespace
}  // namespace lumette
