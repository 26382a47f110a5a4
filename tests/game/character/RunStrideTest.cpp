#include <cmath>

#include "engine/animation/Animator.h"
#include "game/character/RunStride.h"
#include "support/TestWorld.h"

namespace lumette {
namespace {

class RunStrideWorld : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        body = Make("Body");
        animator = body->AddComponent<Animator>();
        stride = body->AddComponent<RunStride>();
        stride->animator = animator;
        leg = &Make("LegL", body)->transform();
        stride->left_leg = leg;
        Step();
    }
    // Frames at a ground speed in m/s along +z.
    void Run(float speed, int frames) {
        for (int i = 0; i < frames; ++i) {
            Vec3 p = body->transform().position();
            body->transform().SetPosition(p + Vec3(0, 0, speed / 60.f));
            Step();
        }
    }

    GameObject* body = nullptr;
    Animator* animator = nullptr;
    RunStride* stride = nullptr;
    Transform* leg = nullptr;
};

TEST_F(RunStrideWorld, StridesOnlyWhileTheAnimatorSaysRunAndTheBodyCoversGround) {
    animator->SetInteger("state", 0);
    animator->SetFloat("move_blend", 1);
    Run(6, 60);
    EXPECT_GT(stride->weight(), 0.95f);

    // Halted by a script with the move blend left at full: the legs must come to rest.
    Run(0, 60);
    EXPECT_LT(stride->weight(), 0.02f);
    EXPECT_GT(std::abs(leg->localRotation.w), 0.9999f);  // within about 1.6 degrees of rest

    Run(6, 60);
    EXPECT_GT(stride->weight(), 0.95f);
    animator->SetFloat("move_blend", 0);  // moving, but the animator stands (carried, riding…)
    Run(6, 60);
    EXPECT_LT(stride->weight(), 0.02f);
}

}  // namespace
}  // namespace lumette
