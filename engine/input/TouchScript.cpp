/*
 * Reads a script of JSON lines into timed touch steps and applies a step to the input system. Taps
 * and drags are expanded into plain down, move and up steps, and the whole list is then sorted by
 * time. A bad line adds an error and is skipped while the others still give steps, so callers
 * should look at the errors too. Steps hold shares of the screen, which become pixels only when a
 * step is applied, at the screen size of that moment.
 */
#include "engine/input/TouchScript.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/content/FieldVisitors.h"
#include "engine/core/Format.h"
#include "engine/input/InputSystem.h"

namespace lumette {

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kLongestScript = 24 * 3600;  // a day of game time; later steps are surely typos

// A missing key is no error and gives the fallback; a value that is present but not a finite
// number fails, with error set.
bool Number(const Json& line, const char* key, float fallback, float& out, std::string& error) {
    auto it = line.find(key);
    if (it == line.end()) {
        out = fallback;
        return true;
    }
    if (!it->is_number() || !std::isfinite(it->get<double>())) {
        error = fmt("\"{0}\" must be a number", key);
        return false;
    }
    out = it->get<float>();
    return true;
}

}  // namespace

std::vector<TouchStep> ParseTouchScript(const std::string& text, std::vector<std::string>& errors) {
    std::vector<TouchStep> steps;
    std::string_view rest = text;
    int lineNumber = 0;
    while (!rest.empty()) {
        size_t newline = rest.find('\n');
        std::string raw(rest.substr(0, newline));
        rest.remove_prefix(newline == std::string_view::npos ? rest.size() : newline + 1);
        ++lineNumber;
        auto first = raw.find_first_not_of(" \t\r");
        if (first == std::string::npos || raw[first] == '#') continue;
        auto fail = [&](const std::string& why) { errors.push_back(fmt("line {0}: {1}", lineNumber, why)); };
        Json line = Json::parse(raw, nullptr, false);
        if (line.is_discarded() || !line.is_object()) {
            fail("not a JSON object");
            continue;
        }
        std::string action = line.value("action", std::string());
        float t = 0, x = 0.5f, y = 0.5f, toX = 0.5f, toY = 0.5f, seconds = 0.5f, finger = 0;
        std::string error;
        // The order matters: toX and toY fall back on the x and y just read, so a drag without toX
        // keeps its column. A missing "t" becomes -1, which the range check below refuses.
        if (!Number(line, "t", -1, t, error) || !Number(line, "x", 0.5f, x, error) ||
            !Number(line, "y", 0.5f, y, error) || !Number(line, "toX", x, toX, error) ||
            !Number(line, "toY", y, toY, error) || !Number(line, "seconds", 0.5f, seconds, error) ||
            !Number(line, "finger", 0, finger, error)) {
            fail(error);
            continue;
        }
        if (t < 0 || t > kLongestScript) {
            fail("\"t\" must be a time in seconds from 0");
            continue;
        }
        // Comparing with the floor refuses fractions such as 2.5, which the cast to int would
        // silently cut to 2.
        if (finger < 0 || finger > 9 || finger != std::floor(finger)) {
            fail("\"finger\" must be a whole number from 0 to 9");
            continue;
        }
        auto step = [&](TouchStep::Kind kind, float at, float sx, float sy) {
            // Shares outside 0 to 1 are pulled to the screen's edge, not reported.
            steps.push_back({at, kind, static_cast<int>(finger),
                             Vec2(std::clamp(sx, 0.0f, 1.0f), std::clamp(sy, 0.0f, 1.0f))});
        };
        if (action == "down") {
            step(TouchStep::Kind::down, t, x, y);
        } else if (action == "move") {
            step(TouchStep::Kind::move, t, x, y);
        } else if (action == "up") {
            step(TouchStep::Kind::up, t, x, y);
        } else if (action == "tap") {
            step(TouchStep::Kind::down, t, x, y);
            // The finger lifts one frame after it lands: a tap at 2 s goes up at about 2.017 s.
            step(TouchStep::Kind::up, t + kFrame, x, y);
        } else if (action == "drag") {
            seconds = std::clamp(seconds, kFrame, 60.0f);
            // One move per frame: 0.5 s gives 30 moves, the last exactly at the target, and the up
            // follows one frame later.
            const int moves = std::max(1, static_cast<int>(std::round(seconds / kFrame)));
            step(TouchStep::Kind::down, t, x, y);
            for (int i = 1; i <= moves; ++i) {
                float k = static_cast<float>(i) / static_cast<float>(moves);
                step(TouchStep::Kind::move, t + seconds * k, x + (toX - x) * k, y + (toY - y) * k);
            }
            step(TouchStep::Kind::up, t + seconds + kFrame, toX, toY);
        } else {
            fail(fmt("unknown action \"{0}\" (down, move, up, tap or drag)", action));
        }
    }
    // Lines may overlap in time, hence the sort; it is stable so that steps at equal times keep
    // their script order, such as a down before a move.
    std::stable_sort(steps.begin(), steps.end(),
                     [](const TouchStep& a, const TouchStep& b) { return a.time < b.time; });
    return steps;
}

Vec2 TouchPixels(const TouchStep& step, int width, int height) {
    // Shares count y from the top and pixels from the bottom: (0.5, 0.25) on a 1080 by 1920 screen
    // gives (540, 1440).
    return {step.share.x * static_cast<float>(width), (1.0f - step.share.y) * static_cast<float>(height)};
}

void ApplyTouchStep(InputSystem& input, const TouchStep& step) {
    Vec2 at = TouchPixels(step, input.screenWidth(), input.screenHeight());
    switch (step.kind) {
        case TouchStep::Kind::down:
            input.BeginTouch(step.finger, at);
            break;
        case TouchStep::Kind::move:
            input.MoveTouch(step.finger, at);
            break;
        case TouchStep::Kind::up:
            input.EndTouch(step.finger, at);
            break;
    }
}

}  // namespace lumette
