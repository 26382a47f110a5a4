#pragma once
// Plays the engine's audio model through the browser's Web Audio: every sound in the sound folder is decoded
// by the game into a buffer, one-shots and sources play as buffer nodes. Without Web Audio the game runs
// silent.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace lumette {
class AudioSystem;
}

namespace lumette::web {

class WebAudio {
public:
    // Opens the audio context and decodes the folder's clips; false (logged) without Web Audio.
    bool Open(const std::string& soundFolder);
    bool open() const { return open_; }
    // Plays the requests made since the last frame and reports sources whose clip came to its end.
    void Pump(AudioSystem& audio);
    void SetPaused(bool paused);

private:
    bool open_ = false;
    bool lengthsTold_ = false;
    std::vector<std::pair<std::string, float>> lengths_;  // told to the audio model on the first pump
};

}  // namespace lumette::web
