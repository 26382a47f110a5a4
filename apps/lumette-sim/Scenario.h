#pragma once
// lumette-sim --scenario FILE: a whole play written as data. A scenario is a JSON object:
//   {"about": "what it shows",
//    "seed": 7,                                  (default 12345)
//    "level": 2,                                 (start at this level number; default the save's)
//    "save": {"coin_count": 500},                (fields of the save record to start with; optional)
//    "screen": [1080, 1920],                     (pixels; default 1080 x 1920)
//    "seconds": 40,                              (game time to play)
//    "clock": "unscaled",                        (touch times and seconds by the clock that runs on while
//                                                 an offer holds the game's clock almost still; default
//                                                 "game")
//    "touches": [{"t": 1.5, "action": "tap", "x": 0.5, "y": 0.5}, ...],
//    "expect": {"level_number": 3, "coin_count": {"min": 120}}}
// The touches are touch-script lines (engine/input/TouchScript.h). The play starts from a save folder of
// its own; at the end its facts (game/core/PlayFacts.h) are printed as one JSON line and checked against
// "expect". With a recording file the play is also written as a replay (engine/input/Replay.h).
#include <cstdio>
#include <string>

namespace lumette::sim {

struct ScenarioOptions {
    std::string path;
    std::string contentDir;
    std::string record;  // a replay file to write; empty: none
    std::string remake;  // the command that records it anew, kept in the replay
};

// 0: every expected fact held; 1: one did not, or the play failed; 2: the scenario cannot be read.
int RunScenario(const ScenarioOptions& options, std::FILE* out, std::FILE* err);

// lumette-sim --replay FILE: plays a replay headless; 0 when it went as recorded, 1 where it differed,
// 2 when the file cannot be read.
int RunReplay(const std::string& path, const std::string& contentDir, std::FILE* out, std::FILE* err);

}  // namespace lumette::sim
