/*
 * Builds road pieces, joined roads and rings of copies in a test world and checks where their
 * points and objects land. Most tests fill in a widget's fields, call its update or set-up method
 * directly and read the positions back. The level-load test instead only places objects and lets
 * one step both build the road and lay the track on it. Lengths are round numbers, so the expected
 * positions can be added up by hand.
 */
#include <gtest/gtest.h>

#include "engine/spline/Spline.h"
#include "game/track/CircularPositioningWidget.h"
#include "game/track/LayoutWidget.h"
#include "game/track/PathBuilderDataWidget.h"
#include "game/track/PathBuilderWidget.h"
#include "support/TestWorld.h"

namespace lumette {
namespace {

class PathBuildingTest : public TestWorld {
protected:
    // Leaves the piece's resolution at its default of ten points, which the totals of 30 and 20
    // points in the tests below rest on. Without a curve the piece runs straight along z.
    PathBuilderDataWidget* Piece(GameObject* builder, float length, AnimationCurve x = {}) {
        auto* piece = Make("Piece", builder)->AddComponent<PathBuilderDataWidget>();
        piece->splineBuilderDataType = SplineBuilderDataType::stright_line;
        piece->distance = length;
        piece->x_curve = std::move(x);
        return piece;
    }
};

TEST_F(PathBuildingTest, StraightPieceLaysItsPointsFromStartToEnd) {
    struct Case {
        const char* name;
        int resolution;
        int points;
    };
    for (const Case& c : {Case{"default", 10, 10}, Case{"two", 2, 2}, Case{"too few becomes two", 1, 2}}) {
        SCOPED_TRACE(c.name);
        auto* piece = Make("Piece")->AddComponent<PathBuilderDataWidget>();
        piece->splineBuilderDataType = SplineBuilderDataType::stright_line;
        piece->distance = 9;
        piece->curve_extraction_resolution = c.resolution;
        // The curve rises from 0 to 2 while t goes from 0 to 1, so the last point moves 2 along x,
        // and the distance of 9 is still measured along z alone.
        piece->x_curve = AnimationCurve::Linear(0, 0, 1, 2);
        piece->UpdateSpline();
        Spline& s = piece->spline();
        ASSERT_EQ(s.PointCount(), c.points);
        EXPECT_NEAR(glm::length(s.GetPoint(0).position), 0, 1e-5);
        Vec3 last = s.GetPoint(c.points - 1).position;
        EXPECT_NEAR(last.z, 9, 1e-4);  // t = 1 is included
        EXPECT_NEAR(last.x, 2, 1e-4);  // bent by the sideways curve at its end
        EXPECT_EQ(s.splineType, SplineType::linear);
    }
}

TEST_F(PathBuildingTest, CustomPiecesKeepTheirAuthoredPoints) {
    auto* piece = Make("Piece")->AddComponent<PathBuilderDataWidget>();
    piece->splineBuilderDataType = SplineBuilderDataType::curve;
    piece->spline().SetPointPositions({Vec3(0, 0, 0), Vec3(3, 0, 4)}, SplineSpace::local);
    piece->UpdateSpline();
    ASSERT_EQ(piece->spline().PointCount(), 2);
    EXPECT_NEAR(piece->GetEndConnectionSample().position.x, 3, 1e-4);
}

TEST_F(PathBuildingTest, BuilderPutsPiecesEndToEndAndJoinsTheirPoints) {
    GameObject* road = Make("Road");
    auto* builder = road->AddComponent<PathBuilderWidget>();
    // The test calls the two build steps itself, so the pieces can first be moved and switched
    // off.
    builder->BUILD_AT_LOAD = false;
    PathBuilderDataWidget* pieces[3] = {Piece(road, 5), Piece(road, 5), Piece(road, 5)};
    GameObject* skipped = Piece(road, 50)->gameObject();
    skipped->SetActive(false);
    pieces[0]->transform().SetPosition(Vec3(7, 0, 7));  // wherever authored, the first starts at the origin
    builder->AlignPaths();
    builder->BuildPath();
    // Each starts one unit past the end of the one before.
    EXPECT_NEAR(glm::length(pieces[0]->transform().position()), 0, 1e-5);
    // Start plus length plus the gap of one: 0 + 5 + 1 = 6, then 6 + 5 + 1 = 12.
    EXPECT_NEAR(pieces[1]->transform().position().z, 6, 1e-4);
    EXPECT_NEAR(pieces[2]->transform().position().z, 12, 1e-4);
    ASSERT_EQ(builder->splines_to_connect.size(), 3u);  // the inactive piece takes no part
    Spline& joined = builder->splineComputer();
    // Three pieces of ten points each; the gap keeps neighbouring ends apart, so no point is
    // merged away.
    ASSERT_EQ(joined.PointCount(), 30);
    EXPECT_NEAR(joined.GetPoint(29).position.z, 17, 1e-4);
    // The gaps count as road once the points are joined: 3 * 5 + 2 * 1 = 17.
    EXPECT_NEAR(joined.CalculateLength(), 17, 0.05);
}

TEST_F(PathBuildingTest, TrackIsLaidOnARoadBuiltWhenTheLevelLoads) {
    GameObject* road = Make("Road");
    road->AddComponent<PathBuilderWidget>();
    Piece(road, 20);
    Piece(road, 20, AnimationCurve::EaseInOut(0, 0, 1, 4));  // swings four units to the right
    GameObject* track = Make("Track");
    auto* layout = track->AddComponent<LayoutWidget>();
    // The layout is given the road object, not its spline, so it can be set up before the road has
    // been built.
    layout->splineComputer = road;
    layout->section_space = 8;
    for (int i = 0; i < 5; ++i) Make("E", track);
    Step(1);
    Spline* spline = road->GetComponent<Spline>();
    ASSERT_NE(spline, nullptr);
    EXPECT_EQ(spline->PointCount(), 20);
    EXPECT_NEAR(layout->TrackLength(), spline->CalculateLength(), 1e-3);
    // The last element stands 32 along the road: on the bent piece, to the right of the straight one.
    Vec3 last = track->children()[4]->transform().position();
    // The bent piece starts at z = 21, so 32 falls near the middle of its swing, where x is about
    // 2; the bound of 1 leaves room for the bend's extra length.
    EXPECT_GT(last.x, 1.0f);
    EXPECT_NEAR(track->children()[1]->transform().position().z, 8, 0.05);
}

TEST_F(PathBuildingTest, RingLaysCopiesOnItsCircleAndRemakesThemOnSetUp) {
    GameObject* ring = Make("Ring");
    auto* positioning = ring->AddComponent<CircularPositioningWidget>();
    positioning->SetUp();
    EXPECT_TRUE(log.Contains("thing_to_instantiate == null"));
    GameObject* petal = Make("Petal", ring);
    petal->SetActive(false);
    positioning->thing_to_instantiate = petal;
    positioning->radius = 2;
    positioning->scale = 0.5f;
    positioning->SetUp();
    positioning->SetUp();  // the first ring's copies go
    ASSERT_EQ(positioning->instantiated.size(), 12u);
    // Read without a step in between, so the old copies must leave the child list within SetUp
    // itself; otherwise 25 children would be counted.
    EXPECT_EQ(ring->children().size(), 13u);  // the template and twelve copies
    struct Case {
        int i;
        Vec3 at;
        float yaw;
    };
    // Copy i stands 30 * i degrees round the circle, at x = 2 cos and z = 2 sin, turned by the
    // same angle the other way. Each copy also sits 0.0001 lower than the one before: copy 3 is at
    // -0.0003, which the tolerance of 1e-4 can still tell from zero.
    for (const Case& c : {Case{0, {2, 0, 0}, 0}, Case{3, {0, -0.0003f, 2}, -90},
                          Case{6, {-2, -0.0006f, 0}, -180}, Case{11, {1.7320508f, -0.0011f, -1}, -330}}) {
        SCOPED_TRACE(c.i);
        Transform& t = *positioning->instantiated[c.i];
        EXPECT_TRUE(t.gameObject()->activeSelf());
        EXPECT_NEAR(glm::length(t.localPosition - c.at), 0, 1e-4);
        EXPECT_NEAR(t.localScale.x, 0.5f, 1e-6);
        Vec3 along = t.localRotation * Vec3(0, 0, 1);
        float yaw = glm::degrees(std::atan2(along.x, along.z));
        // atan2 gives angles between -180 and 180, so copy 11 reads as 30 and not -330. The
        // remainder drops the full turn between them: 30 + 330 = 360 gives 0.
        EXPECT_NEAR(std::remainder(yaw - c.yaw, 360.f), 0, 1e-2);
    }
}

}  // namespace
}  // namespace lumette
