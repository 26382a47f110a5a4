/*
 * Records a play into a Replay and plays one back, checking it frame by frame. The recorder copies
 * the save files, listens to the input system and adds one digest at each frame end, so the digest
 * count doubles as the current frame's number and stamps touches and screen changes. The replayer
 * counts the same way: it queues frame 0 when it starts and each later frame at the end of the one
 * before.
 */
#include "engine/input/PlayRecording.h"

#include <algorithm>
#include <filesystem>

#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Storage.h"
#include "engine/services/VideoPlaceholder.h"

namespace lumette {

namespace {
constexpr uintmax_t kMostKeptFileBytes = 4u << 20;  // a photo or two; anything bigger is not a save
}

void PlayRecorder::Start(unsigned long long seed, StateDigest digest) {
    replay_ = Replay{};
    lastPlace_.clear();
    stopFacts_ = nullptr;
    stopped_ = nullptr;
    replay_.seed = seed;
    replay_.videoStandIn = world_.FindSystem<VideoPlaceholder>() != nullptr;
    auto& input = world_.System<InputSystem>();
    replay_.width = input.screenWidth();
    replay_.height = input.screenHeight();
    namespace fs = std::filesystem;
    // Opening the folder with an error code does not throw: a folder that cannot be opened gives
    // an end iterator, and the replay holds no files.
    std::error_code ec;
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(Storage::DataDir(), ec)) {
        std::string name = entry.path().filename().string();
        std::error_code sizeError;
        if (!entry.is_regular_file(sizeError) || name.ends_with(".tmp")) continue;
        if (entry.file_size(sizeError) > kMostKeptFileBytes) {
            Log::Warning("Recording: " + name + " is too big to keep; the replay starts without it");
            continue;
        }
        names.push_back(name);
    }
    // Directory order is unspecified, so sorting makes the same folder give the same list.
    std::sort(names.begin(), names.end());
    for (const auto& name : names)
        if (auto bytes = Storage::Read(name)) replay_.files.emplace_back(name, std::move(*bytes));
    digest_ = std::move(digest);
    world_.content().TrackReads(true);
    input.Listen(
        [this](const InputSystem::Event& e) {
            // A move to where the finger's last event left it changes nothing when the frame takes it
            // (a finger held still reports such moves every frame): it is left out of the file.
            auto last = lastPlace_.find(e.fingerId);
            // Worked out before the new place is stored below; the other way round, every move
            // with a position would look still and be dropped.
            bool still =
                e.kind == InputSystem::Kind::move && last != lastPlace_.end() && last->second == e.position;
            if (e.hasPosition) lastPlace_[e.fingerId] = e.position;
            // The digest count is the number of the frame still to end: after 12 ended frames a
            // touch gets frame 12.
            if (!still) replay_.touches.push_back({static_cast<int>(replay_.digests.size()), e});
        },
        [this](int w, int h) {
            replay_.screens.push_back({static_cast<int>(replay_.digests.size()), w, h});
        });
    recording_ = true;
}

void PlayRecorder::EndFrame() {
    if (!recording_) return;
    // Without a digest function 0 is kept, so that the frame count still grows.
    replay_.digests.push_back(digest_ ? digest_() : 0);
    if (!stopped_) return;
    // Both callbacks move to locals because Stop clears the members; the facts are gathered only
    // after the frame's digest.
    auto facts = std::move(stopFacts_);
    auto done = std::move(stopped_);
    stopFacts_ = nullptr;
    stopped_ = nullptr;
    done(Stop(facts ? facts() : Json::object()));
}

// Ignored when nothing is recording, so done is then not called; a second request before the frame
// ends replaces the first.
void PlayRecorder::StopAtFrameEnd(std::function<Json()> facts, std::function<void(Replay)> done) {
    if (!recording_) return;
    stopFacts_ = std::move(facts);
    stopped_ = std::move(done);
}

Replay PlayRecorder::Stop(Json facts) {
    stopFacts_ = nullptr;
    stopped_ = nullptr;
    if (recording_) world_.System<InputSystem>().Listen(nullptr, nullptr);
    recording_ = false;
    world_.content().TrackReads(false);
    // With 3 digests the frames are 0 to 2, so entries stamped 3 are dropped below.
    replay_.frames = static_cast<int>(replay_.digests.size());
    for (const auto& [path, hash] : world_.content().reads()) replay_.content.emplace_back(path, hash);
    replay_.facts = std::move(facts);
    // A touch queued after the last frame ended belongs to no frame of the play.
    std::erase_if(replay_.touches, [&](const ReplayTouch& t) { return t.frame >= replay_.frames; });
    std::erase_if(replay_.screens, [&](const ReplayScreen& s) { return s.frame >= replay_.frames; });
    return std::move(replay_);
}

void PlayReplayer::Start(Replay replay, StateDigest digest) {
    replay_ = std::move(replay);
    digest_ = std::move(digest);
    nextTouch_ = nextScreen_ = 0;
    frame_ = 0;
    firstDifference_.reset();
    world_.System<InputSystem>().SetScreenSize(replay_.width, replay_.height);
    playing_ = !finished();
    if (playing_) QueueFrame();
}

void PlayReplayer::QueueFrame() {
    auto& input = world_.System<InputSystem>();
    // Each list is walked once and stops at the first later entry, so it has to be in frame order.
    while (nextScreen_ < replay_.screens.size() && replay_.screens[nextScreen_].frame <= frame_) {
        const auto& s = replay_.screens[nextScreen_++];
        input.SetScreenSize(s.width, s.height);
    }
    while (nextTouch_ < replay_.touches.size() && replay_.touches[nextTouch_].frame <= frame_)
        input.Queue(replay_.touches[nextTouch_++].event);
}

void PlayReplayer::EndFrame() {
    if (!playing_) return;
    // A replay may hold fewer digests than frames; the remaining frames then play without a check.
    if (static_cast<size_t>(frame_) < replay_.digests.size() && !firstDifference_) {
        uint32_t now = digest_ ? digest_() : 0;
        if (now != replay_.digests[static_cast<size_t>(frame_)]) firstDifference_ = frame_;
    }
    ++frame_;
    if (finished())
        playing_ = false;
    else
        QueueFrame();
}

bool WriteReplayFiles(const Replay& replay, std::string& why) {
    for (const auto& [name, bytes] : replay.files) {
        // Files written before the one that fails stay in the folder.
        if (!Storage::WriteAtomic(name, bytes, &why)) {
            why = name + ": " + why;
            return false;
        }
    }
    return true;
}

std::vector<std::string> ChangedContent(const Replay& replay, Content& content) {
    std::vector<std::string> changed;
    for (const auto& [path, hash] : replay.content) {
        auto text = content.ReadText(path, false);
        if (!text)
            changed.push_back(path + " (gone)");
        else if (Content::Hash(*text) != hash)
            changed.push_back(path + " (changed)");
    }
    return changed;
}

}  // namespace lumette
