#pragma once
// A recorded play as a small text file: the seed, the screen, the save folder's files as they were at
// the start, every touch with the frame it came before, one digest of the game's state per frame, the
// content files the play read (with their hashes) and the facts at the end. Line by line:
//   lumette-replay 1
//   seed 7
//   screen 1080 1920
//   frames 3600
//   scene level_1                                     (the first scene, when it is not _index)
//   remake bash tools/record_replays.sh level_won     (how to record it anew)
//   video-stand-in on                                 (the rewarded video's stand-in was on screen)
//   file game_data.dat <base64 bytes>
//   content data/levels/level_1.json 9f3c0a71d2e4b5c6
//   touch 12 begin 0 540 600                          (frame, kind, finger, pixels from the bottom-left)
//   screen-at 40 720 1280                             (the screen changed size before frame 40)
//   digest 0 1a2b3c4d 5e6f7a8b ...                    (from frame 0, up to 16 a line)
//   facts {"coin_count": 150, ...}
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/FieldVisitors.h"
#include "engine/input/InputSystem.h"

namespace lumette {

struct ReplayTouch {
    int frame = 0;
    InputSystem::Event event{};
};

struct ReplayScreen {
    int frame = 0;
    int width = 0;
    int height = 0;
};

struct Replay {
    unsigned long long seed = 0;
    int width = 1080;
    int height = 1920;
    int frames = 0;
    std::string scene = "_index";  // loaded first: a plain scene name, never a path
    std::string remake;
    bool videoStandIn = false;  // the play saw the local video stand-in's screen (and tapped its Close)
    std::vector<std::pair<std::string, std::string>> files;  // bare name, bytes
    std::vector<std::pair<std::string, uint64_t>> content;   // path under the content folder, hash
    std::vector<ReplayTouch> touches;                        // in frame order
    std::vector<ReplayScreen> screens;
    std::vector<uint32_t> digests;  // one a frame, from frame 0
    Json facts = Json::object();
};

std::string WriteReplay(const Replay& replay);
// Letters, digits, '_' and '-' only, so that a name read from a file never reaches outside the scenes.
bool PlainSceneName(const std::string& name);
// Nothing, with why set ("line 12: ..."), when the text is not a replay.
std::optional<Replay> ReadReplay(const std::string& text, std::string& why);

}  // namespace lumette
