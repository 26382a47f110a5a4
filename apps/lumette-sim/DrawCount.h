#pragma once
// lumette-sim --autoplay --draw-stats FILE: autoplay draws every frame offscreen with the real renderer
// and keeps the renderer's own draw-call counter per level, split into the run (from the first step to
// the finish) and the screens around it. The world's screen and everything autoplay does stay as they are
// headless: the picture is drawn at its own size, and photos still come from the headless stand-in.
#include <memory>
#include <string>

namespace lumette {
class World;
}

namespace lumette::sim {

class DrawCounter {
public:
    DrawCounter();
    ~DrawCounter();
    DrawCounter(const DrawCounter&) = delete;
    DrawCounter& operator=(const DrawCounter&) = delete;

    // Opens the offscreen context and hooks the world's frame end; false (with a message on stderr) if
    // this build or this machine cannot draw.
    bool Start(World& world, int width, int height);
    // Writes one JSON object (per level and phase: frames, median, max and the frame of the maximum) to
    // path and a line per level to stderr; false if the file could not be written.
    bool Write(const std::string& path) const;

    struct State;

private:
    std::unique_ptr<State> state_;
};

}  // namespace lumette::sim
