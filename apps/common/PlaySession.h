#pragma once
// The pieces the front ends share to record a play and to replay one: a save folder of its own, whole
// files in and out, and the verdict on a finished replay.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "engine/content/Content.h"
#include "engine/input/PlayRecording.h"
#include "game/core/PlayFacts.h"

namespace lumette {

// Every recorded and replayed frame is this long, so a play steps the same in every front end.
constexpr float kRecordedFrame = 1.0f / 60.0f;

// A save folder of its own, removed when it goes away.
struct FreshFolder {
    std::filesystem::path path;
    explicit FreshFolder(const char* prefix = "lumette-play") {
        namespace fs = std::filesystem;
        std::error_code ec;
        fs::path base = fs::temp_directory_path(ec);
        if (ec) base = ".";
        std::string pattern = (base / (std::string(prefix) + "-XXXXXX")).string();
        if (char* made = mkdtemp(pattern.data())) path = made;
    }
    ~FreshFolder() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
    FreshFolder(const FreshFolder&) = delete;
    FreshFolder& operator=(const FreshFolder&) = delete;
};

inline std::optional<std::string> ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline bool WriteWholeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    return static_cast<bool>(out);
}

// Says whether a finished replay went as recorded (0) or where it first differed (1), with what changed
// in the content it read and how to record it anew.
inline int ReplayVerdict(const PlayReplayer& player, const Json& factsNow, Content& content,
                         const std::string& file, std::FILE* out, std::FILE* err) {
    const Replay& r = player.replay();
    std::vector<std::string> misses;
    FactsHold(r.facts, factsNow, misses);
    if (!player.firstDifference() && misses.empty() && player.frame() == r.frames) {
        std::fprintf(out, "%s: replayed as recorded, %d frames; %s\n", file.c_str(), r.frames,
                     factsNow.dump().c_str());
        return 0;
    }
    std::fprintf(err, "%s: the replay no longer plays as recorded\n", file.c_str());
    if (auto f = player.firstDifference())
        std::fprintf(err, "  first differs at frame %d of %d (%.2f s in)\n", *f, r.frames,
                     static_cast<double>(*f) * kRecordedFrame);
    for (const auto& m : misses) std::fprintf(err, "  at the end, %s\n", m.c_str());
    auto changed = ChangedContent(r, content);
    if (changed.empty()) {
        std::fprintf(err,
                     "  the content files it read are unchanged: the game's code plays differently now\n");
    } else {
        std::fprintf(err, "  content it read has changed since it was recorded:\n");
        for (size_t i = 0; i < changed.size() && i < 12; ++i)
            std::fprintf(err, "    %s\n", changed[i].c_str());
        if (changed.size() > 12) std::fprintf(err, "    ... and %zu more\n", changed.size() - 12);
    }
    if (!r.remake.empty())
        std::fprintf(err, "  if the change is meant, record it anew: %s\n", r.remake.c_str());
    return 1;
}

}  // namespace lumette
