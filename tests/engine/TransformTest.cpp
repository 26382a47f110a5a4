/*
 * Checks that the world values of a Transform agree with the local values along its parent chain,
 * whatever was changed last: a field, a parent link or the life of another object. Small
 * hierarchies are built with Make, edited through local fields or setters, and read back as
 * positions, directions and matrices. Other tests cover LookAt, the Euler conversion and the
 * refusal of parent cycles.
 */
#include <gtest/gtest.h>

#include <functional>

#include "support/TestWorld.h"

namespace lumette {
namespace {

using TransformTest = TestWorld;

void ExpectTransformNear(const Vec3& a, const Vec3& b) {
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
    // The child's offset (0, 0, 1) is scaled to (0, 0, 2), turned by the yaw to (2, 0, 0), then
    // moved by the parent's 10 to x = 12.
    ExpectTransformNear(child->transform().position(), {12, 0, 0});
    ExpectTransformNear(child->transform().forward(), {1, 0, 0});
    child->transform().SetPosition({10, 4, 0});
    // The new world offset from the parent is (0, 4, 0). It lies along the yaw axis, so only the
    // scale counts: 4 / 2 = 2.
    ExpectTransformNear(child->transform().localPosition, {0, 2, 0});

    // Re-parenting keeps the world pose by default.
    child->SetParent(nullptr);
    ExpectTransformNear(child->transform().position(), {10, 4, 0});
    // The parent's scale of 2 has to move into the detached child, whose own scale was 1.
    ExpectTransformNear(child->transform().lossyScale(), {2, 2, 2});
}

TEST_F(TransformTest, WorldValuesFollowEveryChangeUpTheChain) {
    GameObject* top = Make("top");
    GameObject* mid = Make("mid", top);
    GameObject* leaf = Make("leaf", mid);
    GameObject* other = Make("other");
    other->transform().localPosition = {0, 100, 0};
    leaf->transform().localPosition = {0, 0, 1};
    Transform& t = leaf->transform();
    // Reads the position before the first change, so that a value cached here would show up as
    // stale in the cases below.
    ExpectTransformNear(t.position(), {0, 0, 1});
    struct Case {
        const char* change;
        std::function<void()> apply;
        Vec3 expected;
    };
    // The cases share one hierarchy and build on each other, so their order matters. With top at x
    // = 5 and mid stretched by 3, the leaf's z of 1 becomes 3; top's turn sends that along x,
    // giving 8; moving the leaf to z = 2 gives 5 + 6 = 11.
    const Case cases[] = {
        {"top moves", [&] { top->transform().localPosition.x = 5; }, {5, 0, 1}},
        {"mid scales",
         [&] {
             mid->transform().localScale = {1, 1, 3};
         },
         {5, 0, 3}},
        {"top turns",
         [&] {
             top->transform().SetLocalEulerAngles({0, 90, 0});
         },
         {8, 0, 0}},
        {"leaf moves", [&] { t.localPosition.z = 2; }, {11, 0, 0}},
        {"mid moves under other", [&] { mid->SetParent(other, false); }, {0, 100, 6}},
        {"other's parent is cleared", [&] { mid->SetParent(nullptr, false); }, {0, 0, 6}},
        {"a new object under mid moves nothing", [&] { Make("late", mid); }, {0, 0, 6}},
        {"other moves once mid is under it again",
         [&] {
             mid->SetParent(other, false);
             // This read settles the world position under other, so the move that follows is the
             // only change since the last read.
             t.position();
             other->transform().localPosition.y = 50;
         },
         {0, 50, 6}},
        {"mid goes back under top, then other is destroyed",
         [&] {
             // Mid leaves other first, so the leaf is outside the hierarchy that is destroyed
             // next.
             mid->SetParent(top, false);
             world().DestroyImmediate(other);
         },
         {11, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        c.apply();
        ExpectTransformNear(t.position(), c.expected);
        // Column 3 of the matrix holds the translation, so it must equal position(), and the
        // inverse must bring that point back to the leaf's origin.
        ExpectTransformNear(Vec3(t.localToWorldMatrix()[3]), c.expected);
        ExpectTransformNear(t.InverseTransformPoint(c.expected), {0, 0, 0});
    }
}

TEST_F(TransformTest, LookAtPointsForwardAtTheTarget) {
    GameObject* cam = Make("cam");
    cam->transform().localPosition = {0, 5, -10};
    cam->transform().LookAt({0, 5, 0});
    ExpectTransformNear(cam->transform().forward(), {0, 0, 1});
    cam->transform().LookAt({10, 5, -10});
    ExpectTransformNear(cam->transform().forward(), {1, 0, 0});
    ExpectTransformNear(cam->transform().up(), {0, 1, 0});
}

TEST_F(TransformTest, EulerAnglesRoundTrip) {
    for (Vec3 e : {Vec3(10, 20, 30), Vec3(-45, 170, 5), Vec3(0, -90, 0)}) {
        Quat q = math::Euler(e);
        Quat back = math::Euler(math::EulerAngles(q));
        // q and -q are the same rotation, so the dot product may be 1 or -1. Comparing rotations
        // also allows the angles to come back as a different triple.
        EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.0f, 1e-4f);
    }
}

TEST_F(TransformTest, SetParentRefusesACycle) {
    GameObject* a = Make("a");
    GameObject* b = Make("b", a);
    // b already hangs under a, so accepting this would close the parent chain into a loop. The
    // refused call must leave both links as they were.
    a->SetParent(b);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(b->parent(), a);
    EXPECT_TRUE(log.ContainsPart("cannot become a child of its own descendant"));
}

}  // namespace
}  // namespace lumette
