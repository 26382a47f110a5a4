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
    // The counts so far are written to path as each level ends. With every > 1 only every so many frames
    // are drawn (a quicker look that can miss a peak of fewer frames).
    bool Start(World& world, int width, int height, const std::string& path, int every = 1);
    // Writes one JSON object (per level and phase: frames, median, max, the frame of the maximum and how
    // many of its calls drew pictures and the interface) to path and, with report, a line per level to
    // stderr; false if the file could not be written.
    bool Write(const std::string& path, bool report = true) const;

    struct State;

private:
    std::unique_ptr<State> state_;
};

}  // namespace lumette::sim
