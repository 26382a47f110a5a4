/*
 * Feeds touch scripts, one JSON object per line, to ParseTouchScript and checks the flat list of
 * timed steps it returns and the messages it adds to the caller's error vector. A parsed step then
 * goes through TouchPixels, which turns screen shares into pixels. Bad lines must each leave one
 * numbered message and no steps, without costing the good lines theirs.
 */
#include <gtest/gtest.h>

#include "engine/input/TouchScript.h"

namespace lumette {
namespace {

using Kind = TouchStep::Kind;

TEST(TouchScript, LinesBecomeTimedStepsInOrder) {
    std::vector<std::string> errors;
    // The drag stands before the tap but starts later, so the kinds expected below hold only if
    // steps are ordered by time, not by line. The comment and the blank line add neither a step
    // nor an error.
    auto steps = ParseTouchScript(
        "# start the run\n"
        "\n"
        "{\"t\": 2.0, \"action\": \"drag\", \"x\": 0.2, \"y\": 0.6, \"toX\": 0.8, \"seconds\": 0.05}\n"
        "{\"t\": 1.0, \"action\": \"tap\", \"x\": 0.5, \"y\": 0.9}\n"
        "{\"t\": 3, \"action\": \"down\", \"x\": 1.5, \"y\": -1, \"finger\": 2}\n",
        errors);
    EXPECT_TRUE(errors.empty());
    // tap: down, up a frame later; drag of three frames: down, three moves, up; a down clamped to the screen.
    std::vector<Kind> kinds;
    for (const auto& s : steps) kinds.push_back(s.kind);
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::down, Kind::up, Kind::down, Kind::move, Kind::move, Kind::move,
                                        Kind::up, Kind::down}));
    ASSERT_EQ(steps.size(), 8u);
    EXPECT_FLOAT_EQ(steps[0].time, 1.0f);
    // A frame is 1/60 s here, so the drag's 0.05 s is 3 frames, hence its three moves.
    EXPECT_NEAR(steps[1].time, 1.0f + 1.0f / 60.0f, 1e-6f);
    // Index 5 is the third move: the tap takes 0 and 1, the drag's down 2.
    EXPECT_NEAR(steps[5].share.x, 0.8f, 1e-6f) << "the last move reaches the drag's end";
    EXPECT_NEAR(steps[5].share.y, 0.6f, 1e-6f) << "toY defaults to y";
    EXPECT_EQ(steps[7].finger, 2);
    EXPECT_EQ(steps[7].share, Vec2(1, 0));

    // Shares from the top-left become pixels from the bottom-left.
    Vec2 px = TouchPixels(steps[0], 720, 1280);
    // x is 0.5 * 720 = 360; y flips, so (1 - 0.9) * 1280 = 128.
    EXPECT_NEAR(px.x, 360, 1e-3f);
    EXPECT_NEAR(px.y, 128, 1e-3f);
}

TEST(TouchScript, BadLinesAreReportedByNumberAndSkipped) {
    const struct {
        const char* line;
        const char* error;
    } cases[] = {
        {"tap at one second", "line 1: not a JSON object"},
        {"[1, 2]", "line 1: not a JSON object"},
        {"{\"t\": 1, \"action\": \"poke\"}", "line 1: unknown action \"poke\" (down, move, up, tap or drag)"},
        {"{\"action\": \"tap\"}", "line 1: \"t\" must be a time in seconds from 0"},
        {"{\"t\": -2, \"action\": \"tap\"}", "line 1: \"t\" must be a time in seconds from 0"},
        {"{\"t\": \"soon\", \"action\": \"tap\"}", "line 1: \"t\" must be a number"},
        {"{\"t\": 1, \"action\": \"tap\", \"x\": null}", "line 1: \"x\" must be a number"},
        {"{\"t\": 1, \"action\": \"tap\", \"finger\": 1.5}",
         "line 1: \"finger\" must be a whole number from 0 to 9"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> errors;
        auto steps = ParseTouchScript(c.line, errors);
        EXPECT_TRUE(steps.empty()) << c.line;
        // Stops the test when no message came, since errors[0] is read next.
        ASSERT_EQ(errors.size(), 1u) << c.line;
        EXPECT_EQ(errors[0], c.error);
    }
    std::vector<std::string> errors;
    auto steps = ParseTouchScript("{\"t\": 1, \"action\": \"up\"}\nnope\n", errors);
    EXPECT_EQ(steps.size(), 1u) << "good lines around a bad one are kept";
    EXPECT_EQ(errors, std::vector<std::string>{"line 2: not a JSON object"});
}

}  // namespace
}  // namespace lumette
