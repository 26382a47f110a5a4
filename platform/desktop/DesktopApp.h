#pragma once
// The window front end's frame loop: SDL events become touches, the world steps at the real frame time
// (not while the window is in the background), sounds play and the renderer draws, about 60 times a second.
#include <functional>
#include <memory>
#include <string>

#include "platform/desktop/GlWindow.h"
#include "platform/desktop/Letterbox.h"
#include "platform/desktop/PointerEvents.h"
#include "platform/desktop/SdlAudio.h"
#include "render/WorldRenderer.h"

namespace lumette {
class World;
}

namespace lumette::desktop {

// The window's keyboard shortcuts. Pause, one-frame step and screenshot are the window's own; the others
// go to the front end's handler.
//   F1 panel · P pause · . one frame (while paused) · F12 screenshot · R restart level · N next level
//   Ctrl+Shift+D the developer switch (a chord no player presses by chance)
enum class Shortcut { panel, restart_level, next_level, developer_switch };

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
    // Frames of this many seconds whatever the clock says (recording and replaying a play need them);
    // 0 steps the real frame time.
    void SetFixedFrame(float seconds) { fixedFrame_ = seconds; }
    void SetShortcutHandler(std::function<void(Shortcut)> handler) { onShortcut_ = std::move(handler); }
    // Whether the window's size is the game's screen and its mouse and touches the game's fingers (off
    // while a recording plays back on its own screen with its own touches: a stray mouse move would
    // make it play differently).
    void SetScreenFromWindow(bool on) { screenFromWindow_ = on; }
    // Run ends after the first frame that makes this true.
    void SetStopWhen(std::function<bool()> stop) { stopWhen_ = std::move(stop); }
    // The real time the last frame took to step and draw, in milliseconds.
    double frameMilliseconds() const { return frameMs_; }
    // Ends Run after the frame being stepped.
    void Quit() { quit_ = true; }
    // The keyboard's pause (not the background's): the world stands still until P again.
    bool heldByKey() const { return heldByKey_; }

private:
    void HandleEvents(World& world, bool& quit);
    void SetPaused(World& world, bool paused);
    void SyncSizes(World& world);
    void Feed(World& world, const std::vector<PointerEvent>& events);
    void HandleKey(World& world, const SDL_Event& e);
    // F12: the game's picture at the size it draws it (a replay's own screen), numbered in the working
    // folder.
    void SaveScreenshot(World& world);
    PixelBox GamePictureSize(int windowWidth, int windowHeight, World& world) const;
    // One frame into the window: the game's screen fills it, or (while the screen is not the window's)
    // keeps its own shape in the middle of it.
    void Draw(World& world, int windowWidth, int windowHeight);

    GlWindow window_;
    render::WorldRenderer renderer_;
    render::GlRenderTarget screenPicture_;  // the game's screen, when it is not the window's
    SdlAudio audio_;
    PointerEvents pointers_;
    bool paused_ = false;
    bool heldByKey_ = false;
    bool stepOnce_ = false;
    bool quit_ = false;
    int shots_ = 0;
    float fixedFrame_ = 0;
    double frameMs_ = 0;
    bool screenFromWindow_ = true;
    std::function<bool()> stopWhen_;
    std::function<void(Shortcut)> onShortcut_;
    std::string error_;
};

}  // namespace lumette::desktop
