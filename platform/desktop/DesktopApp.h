#pragma once
// The window front end's frame loop: SDL events become touches, the world steps at the real frame time
// (not while the window is in the background), sounds play and the renderer draws, about 60 times a second.
#include <memory>
#include <string>

#include "platform/desktop/GlWindow.h"
#include "platform/desktop/PointerEvents.h"
#include "platform/desktop/SdlAudio.h"
#include "render/WorldRenderer.h"

namespace lumette {
class World;
}

namespace lumette::desktop {

class DesktopApp {
public:
    DesktopApp() = default;
    ~DesktopApp();
    DesktopApp(const DesktopApp&) = delete;
    DesktopApp& operator=(const DesktopApp&) = delete;
    // Opens the window, the renderer and (with a sound folder) the sound; false with error() set if there
    // is no way to draw. An empty soundFolder runs silent.
    bool Open(const WindowOptions& window, const std::string& soundFolder);
    const std::string& error() const { return error_; }
    GlWindow& window() { return window_; }
    render::WorldRenderer& renderer() { return renderer_; }

    // Runs until the window is closed.
    void Run(World& world);
    // Offscreen: steps and draws frames of 1/60 s into a width × height picture and writes the last one
    // as a PNG. False (and logged) if it could not.
    bool Screenshot(World& world, const std::string& path, int frames, int width, int height);
    // The parts of a scripted offscreen run: size the world's screen, then after stepping it as the
    // caller likes, draw one picture and write it as a PNG (false, and logged, if it could not).
    void PrepareOffscreen(World& world, int width, int height);
    bool WritePicture(World& world, const std::string& path, int width, int height);
    void PumpAudio(World& world);

    bool paused() const { return paused_; }

private:
    void HandleEvents(World& world, bool& quit);
    void SetPaused(World& world, bool paused);
    void SyncSizes(World& world);
    void Feed(World& world, const std::vector<PointerEvent>& events);

    GlWindow window_;
    render::WorldRenderer renderer_;
    SdlAudio audio_;
    PointerEvents pointers_;
    bool paused_ = false;
    std::string error_;
};

}  // namespace lumette::desktop
