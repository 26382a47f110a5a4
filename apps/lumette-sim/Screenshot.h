#pragma once
// lumette-sim --screenshot: the game run offscreen for a stretch of game time, with scripted touches,
// and the last frame written as a PNG. The touch script format is described in
// engine/input/TouchScript.h.
#include <string>

namespace lumette::sim {

struct ScreenshotOptions {
    std::string path;
    float seconds = 3;
    std::string touchScript;  // a file; empty: no touches
    int width = 720;
    int height = 1280;
    std::string contentDir;
    std::string dataDir;  // empty: a fresh save folder, removed afterwards
    unsigned long long seed = 12345;
    // Above 0: a picture every this many seconds of game time, the path's "%d" (or a number before
    // ".png") counting them from 1; the last frame is written too.
    float every = 0;
    // The seconds, the pictures and the touch script's times by the clock that runs on while an offer holds
    // the game's almost still (the continue offer after a death), not by game time; a play that answers
    // that offer can then be filmed past it.
    bool unscaledClock = false;
    bool developer = false;  // the developer switch on and its panel open once the level is up
};

// Whether this build can draw (it has the renderer and SDL).
bool ScreenshotAvailable();
// The process exit code: 0 written, 1 failed (with a message on stderr), 2 a bad touch script.
int RunScreenshot(const ScreenshotOptions& options);

}  // namespace lumette::sim
