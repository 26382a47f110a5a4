/*
 * Checks the arithmetic that turns a list of elements into distances along the track, a total, a
 * running time and a clamped position on the spline.
 */
#include <gtest/gtest.h>

#include "game/track/TrackSpacing.h"

namespace lumette {
namespace {

TEST(TrackSpacing, GapsBelongToTheElementBeforeThem) {
    using E = TrackSpacingEntry;
    // With a default gap of 2.5, an own length of 6 puts the elements at 0, 6 and 8.5. The last
    // gap counts too, so the total is 11.
    struct Case {
        const char* name;
        std::vector<E> entries;
        std::vector<std::optional<float>> distances;
        float total;
    } cases[] = {
        {"three plain", {E{}, E{}, E{}}, {0.f, 2.5f, 5.f}, 7.5f},
        {"own section length", {E{true, 6.f}, E{}, E{}}, {0.f, 6.f, 8.5f}, 11.f},
        {"inactive takes no room", {E{}, E{false, 9.f}, E{}}, {0.f, std::nullopt, 2.5f}, 5.f},
        {"empty", {}, {}, 0.f},
    };
    for (auto& c : cases) {
        auto s = LayOutDistances(c.entries, 2.5f);
        EXPECT_EQ(s.distances, c.distances) << c.name;
        EXPECT_FLOAT_EQ(s.totalDistance, c.total) << c.name;
    }
    EXPECT_FLOAT_EQ(EstimatedTime(7.5f, 2.5f), 3.f);
    // No speed gives zero, not a division by zero.
    EXPECT_FLOAT_EQ(EstimatedTime(7.5f, 0.f), 0.f);
}

TEST(TrackSpacing, PercentsAreClampedToTheSpline) {
    EXPECT_DOUBLE_EQ(TrackPercentAt(5, 0, 20), 0.25);
    // The offset is added first: (5 + 5) / 20.
    EXPECT_DOUBLE_EQ(TrackPercentAt(5, 5, 20), 0.5);
    EXPECT_DOUBLE_EQ(TrackPercentAt(30, 0, 20), 1.0);  // past the end stands at the end
    EXPECT_DOUBLE_EQ(TrackPercentAt(-3, 0, 20), 0.0);
    // A spline of no length gives the start.
    EXPECT_DOUBLE_EQ(TrackPercentAt(3, 0, 0), 0.0);
}

}  // namespace
}  // namespace lumette
