/*
 * Tests the spline curve on shapes whose answers can be worked out by hand, then the scene
 * components built on it. SplineCurve takes points and answers by percent, a share of the arc
 * length from 0 to 1. Spline keeps its points relative to its object, and SplineFollower places
 * its own object on that curve as frames run.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "support/TestWorld.h"

namespace lumette {
namespace {

std::vector<SplinePoint> Points(std::initializer_list<Vec3> positions) {
    std::vector<SplinePoint> out;
    for (const Vec3& p : positions) out.push_back(SplinePoint{p});
    return out;
}

void ExpectSplineNear(const Vec3& actual, const Vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(glm::length(actual - expected), 0, tolerance)
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

// Legs of 6 and 4: half its length is 1 short of the corner, not at it.
SplineCurve LShape(SplineType type) {
    SplineCurve c;
    c.SetType(type);
    c.SetPoints(Points({{0, 0, 0}, {0, 0, 6}, {4, 0, 6}}));
    return c;
}

TEST(SplineCurve, PercentIsNormalisedArcLengthOnAnLShape) {
    SplineCurve c = LShape(SplineType::linear);
    EXPECT_DOUBLE_EQ(c.length(), 10);
    SplineSample half = c.Evaluate(0.5);
    ExpectSplineNear(half.position, {0, 0, 5});
    ExpectSplineNear(half.forward, {0, 0, 1});
    ExpectSplineNear(half.right, {1, 0, 0});
    ExpectSplineNear(half.up, {0, 1, 0});
    // 0.8 of 10 is 8: the first leg uses up 6, and the 2 that remain on the second give (2, 0, 6).
    SplineSample late = c.Evaluate(0.8);
    ExpectSplineNear(late.position, {2, 0, 6});
    ExpectSplineNear(late.forward, {1, 0, 0});
    ExpectSplineNear(late.right, {0, 0, -1});
    // The nearest point on the curve is (3, 0, 6), which lies 6 + 3 = 9 along it.
    EXPECT_NEAR(c.Project(Vec3(3, 5, 7)), 0.9, 1e-6);
    EXPECT_NEAR(c.Project(Vec3(-1, 0, 2)), 0.2, 1e-6);

    // Smooth: the point at 0.5 splits the measured curve into two equal halves.
    SplineCurve s = LShape(SplineType::smooth);
    double total = 0, toHalf = 0;
    Vec3 prev = s.EvaluatePosition(0);
    // 2000 short chords approximate the true length. toHalf stops growing at step 1000, so it
    // keeps the length reached at percent 0.5, which must be half the total.
    for (int i = 1; i <= 2000; ++i) {
        Vec3 p = s.EvaluatePosition(i / 2000.0);
        total += glm::length(p - prev);
        if (i <= 1000) toHalf = total;
        prev = p;
    }
    EXPECT_NEAR(toHalf / total, 0.5, 0.005);
    EXPECT_NEAR(s.length(), total, total * 0.005);
    EXPECT_GT(s.length(), 9.0);  // cuts the corner a little, but not much
}

TEST(SplineCurve, TravelClampsToTheEndsAndWrapsWhenClosed) {
    SplineCurve c = LShape(SplineType::linear);
    struct Case {
        double from, distance, expected;
    };
    // A distance counts as a share of the length 10, so 0.5 and 2.5 give 0.75. A start outside the
    // range is clamped before the move: 2.0 counts as 1, and one unit back gives 0.9.
    for (Case k : {Case{0, 5, 0.5}, Case{0.5, 2.5, 0.75}, Case{0.9, 5, 1}, Case{1, 1, 1}, Case{0.2, -5, 0},
                   Case{0.6, -1, 0.5}, Case{2.0, -1, 0.9}}) {
        EXPECT_NEAR(c.Travel(k.from, k.distance), k.expected, 1e-9) << k.from << " + " << k.distance;
    }
    EXPECT_EQ(c.Evaluate(3).percent, 1);
    ExpectSplineNear(c.Evaluate(-1).position, {0, 0, 0});

    SplineCurve ring;
    ring.SetType(SplineType::linear);
    ring.SetClosed(true);
    ring.SetPoints(Points({{0, 0, 0}, {0, 0, 2}, {2, 0, 2}, {2, 0, 0}}));
    EXPECT_DOUBLE_EQ(ring.length(), 8);
    // The closing leg brings the length to 8, so 4 is half a round: 0.75 + 0.5 = 1.25 wraps to
    // 0.25, and 0.25 - 0.5 wraps to 0.75.
    EXPECT_NEAR(ring.Travel(0.75, 4), 0.25, 1e-9);
    EXPECT_NEAR(ring.Travel(0.25, -4), 0.75, 1e-9);
}

TEST(SplineCurve, DegenerateSplinesAnswerWithoutDividingByZero) {
    std::vector<std::vector<SplinePoint>> cases = {
        {}, Points({{1, 2, 3}}), Points({{1, 2, 3}, {1, 2, 3}, {1, 2, 3}})};
    for (SplineType type : {SplineType::linear, SplineType::smooth})
        for (auto& points : cases) {
            SCOPED_TRACE(testing::Message() << points.size() << " points");
            SplineCurve c;
            c.SetType(type);
            c.SetPoints(points);
            EXPECT_EQ(c.length(), 0);
            SplineSample s = c.Evaluate(0.5);
            ExpectSplineNear(s.position, points.empty() ? Vec3(0) : Vec3(1, 2, 3));
            ExpectSplineNear(s.forward, {0, 0, 1});
            // Normalising a direction of length zero would give NaN here. Travel has no length to
            // divide by either and returns its start unchanged.
            EXPECT_FALSE(std::isnan(s.rotation.w));
            EXPECT_EQ(c.Travel(0.3, 10), 0.3);
            EXPECT_EQ(c.Project(Vec3(5, 5, 5)), 0);
        }
    // A repeated point in the middle keeps a usable direction at the corner.
    SplineCurve c;
    c.SetType(SplineType::smooth);
    c.SetPoints(Points({{0, 0, 0}, {0, 0, 4}, {0, 0, 4}, {0, 0, 8}}));
    EXPECT_NEAR(c.length(), 8, 1e-3);
    // Half of 8 is 4, right on the repeated point, where the piece between the two equal points
    // has no direction of its own.
    ExpectSplineNear(c.Evaluate(0.5).forward, {0, 0, 1}, 1e-3f);
}

class SplineScene : public TestWorld {};

TEST_F(SplineScene, PointsFollowTheirObjectAndFollowersFollowThePoints) {
    GameObject* track = Make("Track");
    track->transform().localPosition = Vec3(10, 0, 0);
    auto* spline = track->AddComponent<Spline>();
    spline->SetType(SplineType::linear);
    spline->SetPointPositions({{10, 0, 0}, {10, 0, 10}});  // world space
    // The points were given in world space but are stored relative to the object at x 10, so the
    // stored x is 0 and GetPoint brings the 10 back.
    ExpectSplineNear(spline->points[1].position, {0, 0, 10});
    ExpectSplineNear(spline->GetPoint(1).position, {10, 0, 10});
    EXPECT_DOUBLE_EQ(spline->CalculateLength(), 10);

    GameObject* runner = Make("Follower");
    auto* follower = runner->AddComponent<SplineFollower>();
    follower->lateralOffset = -1;
    follower->SetSpline(spline, 0.3);
    ExpectSplineNear(runner->transform().position(), {9, 0, 3});

    // Turning the track turns the curve and whoever follows it.
    track->transform().SetLocalEulerAngles(Vec3(0, 90, 0));
    Step();
    // The curve now runs along +x from (10, 0, 0), so 3 units along it is x 13. Its right is now
    // -z, which turns the offset of -1 into z 1.
    ExpectSplineNear(runner->transform().position(), {13, 0, 1});
    ExpectSplineNear(runner->transform().forward(), {1, 0, 0});

    follower->followSpeed = 6;
    Advance(0.5f);
    // 6 units a second for half a second are 3 of 10, which takes 0.3 to 0.6; the tolerance leaves
    // room for whole frames.
    EXPECT_NEAR(follower->percent, 0.6, 0.02);
    Advance(2);
    EXPECT_EQ(follower->percent, 1);

    follower->Detach();
    Vec3 left = runner->transform().position();
    track->transform().localPosition = Vec3(50, 0, 0);
    Step(3);
    ExpectSplineNear(runner->transform().position(), left);
}

TEST_F(SplineScene, ContentDeclaresSplinesAndFollowers) {
    WriteFile("scenes/track.json", R"({"objects": [
        {"name": "Track", "components": [{"type": "Spline", "splineType": "linear", "closed": false,
            "points": [{"position": [0, 0, 0]}, {"position": [0, 0, 4], "size": 2}]}]},
        {"name": "Runner", "components": [{"type": "SplineFollower", "spline": "Track", "percent": 0.5,
                                           "lateralOffset": 1}]}]})");
    UseContent(tempDir());
    ASSERT_TRUE(LoadScene("track"));
    EXPECT_TRUE(world().content().errors().empty());
    Step();
    ExpectSplineNear(world().FindByName("Runner")->transform().position(), {1, 0, 2});
    // The first point gives no size and counts as 1, so halfway to size 2 is 1.5.
    EXPECT_FLOAT_EQ(world().FindByName("Track")->GetComponent<Spline>()->Evaluate(0.5).size, 1.5f);
}

}  // namespace
}  // namespace lumette
