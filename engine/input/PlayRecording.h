#pragma once
// Recording a play and playing it back, frame for frame. Both count the frames they have seen end since
// they started; a touch is kept with the count at the moment it was queued (between two frames, or
// during one) and is queued again before that frame's input system reads it. Both ask the game for one
// digest of its state at the same point, the very end of each frame, after every other system's end of
// frame: the replayer compares them and remembers the first frame that differs.
// A play replays exactly only when its frames are of one fixed length (the front ends step 1/60 s while
// they record or replay) and it starts from the same save folder and seed.
#include <functional>
#include <map>
#include <optional>

#include "engine/core/World.h"
#include "engine/input/Replay.h"

namespace lumette {

using StateDigest = std::function<uint32_t()>;

// Where the recorder and the replayer stand among the world's systems: after every other system's end of
// frame, so that the state they digest is the frame's last.
inline constexpr int kFrameEndOrder = 1000000;

class PlayRecorder : public WorldSystem {
public:
    // Systems end only with their world, after it has stopped delivering input: the input system's
    // listener never outlives a recorder in use.
    explicit PlayRecorder(World& world) : world_(world) {}

    // Keeps the save folder's files as they are now and starts listening to touches and content reads.
    // Call it before the first scene loads.
    void Start(unsigned long long seed, StateDigest digest);
    bool recording() const { return recording_; }
    int frames() const { return static_cast<int>(replay_.digests.size()); }
    // Ends the recording; the facts are what the play is checked against at its end.
    Replay Stop(Json facts);
    // Ends it at the end of this frame, once the frame's digest is kept, so that the recording holds
    // whole frames and its facts are those of its last one (a Stop button pressed mid-frame uses this).
    void StopAtFrameEnd(std::function<Json()> facts, std::function<void(Replay)> done);

    void EndFrame() override;
    int Order() const override { return kFrameEndOrder; }

private:
    World& world_;
    bool recording_ = false;
    StateDigest digest_;
    Replay replay_;
    std::map<int, Vec2> lastPlace_;  // by finger
    std::function<Json()> stopFacts_;
    std::function<void(Replay)> stopped_;
};

class PlayReplayer : public WorldSystem {
public:
    explicit PlayReplayer(World& world) : world_(world) {}

    // The save folder must already hold the replay's files (WriteReplayFiles) and the random generator
    // its seed; call it before the first scene loads.
    void Start(Replay replay, StateDigest digest);
    bool playing() const { return playing_; }
    bool finished() const { return frame_ >= replay_.frames; }
    int frame() const { return frame_; }
    // The first frame whose digest was not the recorded one.
    std::optional<int> firstDifference() const { return firstDifference_; }
    const Replay& replay() const { return replay_; }

    // Checks this frame's digest, then queues the next frame's touches: they are in the input system's
    // queue before that frame begins, as the recorded ones were.
    void EndFrame() override;
    int Order() const override { return kFrameEndOrder; }

private:
    void QueueFrame();

    World& world_;
    bool playing_ = false;
    StateDigest digest_;
    Replay replay_;
    size_t nextTouch_ = 0;
    size_t nextScreen_ = 0;
    int frame_ = 0;
    std::optional<int> firstDifference_;
};

// Writes a replay's save files into the current save folder; false (with why) if one could not be written.
bool WriteReplayFiles(const Replay& replay, std::string& why);
// The content files the replay read that now differ or are gone, as "path (changed)" / "path (gone)".
std::vector<std::string> ChangedContent(const Replay& replay, Content& content);

}  // namespace lumette
