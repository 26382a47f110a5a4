#pragma once
// The desktop's software mixer: clips as float stereo at the device's rate, voices that play them with
// volume, pitch and looping, summed and soft-limited. Pure: the audio device calls Mix from its thread,
// so the owner serialises calls (SdlAudio locks the device around every call but Mix).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace lumette::desktop {

struct AudioClip {
    std::vector<float> samples;  // interleaved stereo
    size_t frames() const { return samples.size() / 2; }
};

class AudioMixer {
public:
    static constexpr size_t kMaxVoices = 32;

    void AddClip(const std::string& id, std::shared_ptr<const AudioClip> clip);
    bool HasClip(const std::string& id) const { return clips_.count(id) > 0; }
    // A one-shot (sourceId 0 or the source it plays on) never replaces a source's own clip.
    bool PlayOneShot(const std::string& clip, float volume, float pitch, uint64_t sourceId = 0);
    // A source's own clip: replaces the one it was playing.
    bool Play(uint64_t sourceId, const std::string& clip, float volume, float pitch, bool loop);
    void Stop(uint64_t sourceId);
    void Update(uint64_t sourceId, float volume, float pitch);
    void StopAll();

    // Adds frames of stereo into out (which the caller cleared).
    void Mix(float* out, size_t frames);
    // Sources whose own clip came to its end since the last call.
    std::vector<uint64_t> TakeFinished();
    size_t voiceCount() const { return voices_.size(); }

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        double position = 0;  // in frames, fractional with pitch
        float volume = 1;
        float pitch = 1;
        bool loop = false;
        uint64_t sourceId = 0;
        bool sourceClip = false;  // the source's own clip, not a one-shot on it
    };
    bool Start(Voice voice);
    bool Start(const std::string& clip, float volume, float pitch, uint64_t sourceId, bool sourceClip,
               bool loop);

    std::map<std::string, std::shared_ptr<const AudioClip>> clips_;
    std::vector<Voice> voices_;
    std::vector<uint64_t> finished_;
};

}  // namespace lumette::desktop
