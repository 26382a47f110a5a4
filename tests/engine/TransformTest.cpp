#include <gtest/gtest.h>

#include "support/TestWorld.h"

namespace lumette {
namespace {

using TransformTest = TestWorld;

void ExpectNear(const Vec3& a, const Vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(TransformTest, WorldValuesComposeThroughTheHierarchy) {
    GameObject* parent = Make("parent");
    GameObject* child = Make("child", parent);
    parent->transform().localPosition = {10, 0, 0};
    parent->transform().SetLocalEulerAngles({0, 90, 0});  // yaw: +Z turns to +X
    parent->transform().localScale = {2, 2, 2};
    child->transform().localPosition = {0, 0, 1};
    ExpectNear(child->transform().position(), {12, 0, 0});
    ExpectNear(child->transform().forward(), {1, 0, 0});
    child->transform().SetPosition({10, 4, 0});
    ExpectNear(child->transform().localPosition, {0, 2, 0});

    // Re-parenting keeps the world pose by default.
    child->SetParent(nullptr);
    ExpectNear(child->transform().position(), {10, 4, 0});
    ExpectNear(child->transform().lossyScale(), {2, 2, 2});
}

TEST_F(TransformTest, LookAtPointsForwardAtTheTarget) {
    GameObject* cam = Make("cam");
    cam->transform().localPosition = {0, 5, -10};
    cam->transform().LookAt({0, 5, 0});
    ExpectNear(cam->transform().forward(), {0, 0, 1});
    cam->transform().LookAt({10, 5, -10});
    ExpectNear(cam->transform().forward(), {1, 0, 0});
    ExpectNear(cam->transform().up(), {0, 1, 0});
}

TEST_F(TransformTest, EulerAnglesRoundTrip) {
    for (Vec3 e : {Vec3(10, 20, 30), Vec3(-45, 170, 5), Vec3(0, -90, 0)}) {
        Quat q = math::Euler(e);
        Quat back = math::Euler(math::EulerAngles(q));
        EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.0f, 1e-4f);
    }
}

TEST_F(TransformTest, SetParentRefusesACycle) {
    GameObject* a = Make("a");
    GameObject* b = Make("b", a);
    a->SetParent(b);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(b->parent(), a);
    EXPECT_TRUE(log.ContainsPart("cannot become a child of its own descendant"));
}

}  // namespace
}  // namespace lumette
