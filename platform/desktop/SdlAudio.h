#pragma once
// Plays the engine's audio model through an SDL audio device: Ogg Vorbis clips from content/sounds/<id>.ogg,
// mixed in software. Without a device (no sound card, a test machine) the game runs silent.
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/desktop/AudioMixer.h"

namespace lumette {
class AudioSystem;
}

namespace lumette::desktop {

class SdlAudio {
public:
    SdlAudio() = default;
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Opens the device and loads every clip in the folder; false (logged once) if there is no device.
    bool Open(const std::string& audioFolder);
    void Close();
    bool open() const { return device_ != 0; }

    // Plays the requests made since the last frame and reports clips that came to their end.
    void Pump(AudioSystem& audio);
    // Focus lost: the device stops and resumes where it was.
    void SetPaused(bool paused);

    // Reads a sound file as float stereo at the given rate; empty on failure (logged).
    static AudioClip LoadClip(const std::string& path, int rate);

private:
    static void Callback(void* self, uint8_t* stream, int length);

    uint32_t device_ = 0;
    int rate_ = 48000;
    std::string folder_;
    AudioMixer mixer_;
    std::set<std::string> missing_;                       // clips already reported missing
    std::vector<std::pair<std::string, float>> lengths_;  // told to the audio model on the first pump
};

}  // namespace lumette::desktop
