#pragma once
// The audio model: what should be heard, as a queue of requests that the platform drains each frame and
// plays, and a log that tests read. Nothing here makes a sound.
//     world.System<AudioSystem>().PlayOneShot("coin", 0.3f);
// Volumes are clamped to [0, 1] and pitches to [-3, 3]; a value that is not a number counts as the default.
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/core/RefList.h"
#include "engine/core/World.h"

namespace lumette {

class AudioSource;

struct AudioRequest {
    enum class Kind { oneShot, play, stop, update };
    Kind kind = Kind::oneShot;
    uint64_t sourceId = 0;  // the AudioSource's instance id; 0 for a free one-shot
    std::string clip;
    float volume = 1;  // final volume: the source's, times the master volume
    float pitch = 1;
    bool loop = false;
};

struct AudioLogEntry {
    int frame = 0;
    std::string source;  // object name, empty for a free one-shot
    std::string text;    // "one-shot coin 0.3 1", "play music 1 1 loop", "stop music"
};

class AudioSystem : public WorldSystem {
public:
    explicit AudioSystem(World& world) : world_(world) {}

    float masterVolume = 1;

    // A sound that plays once and overlaps whatever is playing.
    void PlayOneShot(const std::string& clip, float volume = 1, float pitch = 1);

    // Clip lengths in seconds, when known, let a non-looping source stop playing on its own; without
    // one a source plays until stopped or until the platform reports the end.
    void SetClipLength(const std::string& clip, float seconds);
    float ClipLength(const std::string& clip) const;  // -1 when unknown
    // The platform heard a source's clip end.
    void NotifyFinished(uint64_t sourceId);

    // The platform takes the requests made since it last asked, in order.
    std::vector<AudioRequest> TakeRequests();
    const std::vector<AudioRequest>& pendingRequests() const { return requests_; }

    const std::deque<AudioLogEntry>& log() const { return log_; }
    std::vector<std::string> LogTexts() const;
    // Plays of a clip (one-shots and source plays) since the log was cleared.
    int PlayCount(const std::string& clip) const;
    void ClearLog() { log_.clear(); }

    static float SafeVolume(float v);
    static float SafePitch(float p);

    // Used by AudioSource.
    void Request(const AudioRequest& r, const std::string& sourceName);
    void Add(AudioSource* s);
    void Remove(AudioSource* s);

    void EndFrame() override;

private:
    void Note(const std::string& source, std::string text);

    World& world_;
    std::vector<AudioRequest> requests_;
    std::deque<AudioLogEntry> log_;
    std::map<std::string, float> clipLengths_;
    RefList<AudioSource> sources_;
    static constexpr size_t kMaxRequests = 4096;
    static constexpr size_t kMaxLog = 256;
};

}  // namespace lumette
