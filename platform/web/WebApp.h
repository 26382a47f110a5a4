#pragma once
// The browser front end: a WebGL 2 canvas filling the page at the screen's pixel density, touch and mouse
// events as the engine's touches, Web Audio, vibration, and the persistent folder in the browser's
// storage. The browser calls Frame about 60 times a second (requestAnimationFrame); the world steps at
// the real frame time, except while the page is hidden.
#include <functional>
#include <string>
#include <vector>

#include "platform/web/CanvasSize.h"
#include "platform/web/PointerMap.h"
#include "platform/web/SyncQueue.h"
#include "platform/web/WebAudio.h"
#include "render/WorldRenderer.h"

namespace lumette {
class World;
}

namespace lumette::web {

class WebApp {
public:
    static constexpr const char* kCanvas = "#canvas";
    static constexpr const char* kDataDir = "/data";  // mounted on the browser's database before main

    WebApp() = default;
    WebApp(const WebApp&) = delete;
    WebApp& operator=(const WebApp&) = delete;
    ~WebApp();

    // Makes the WebGL 2 context and the renderer, hooks the page's events and (with a sound folder)
    // opens the sound; false with error() set if nothing can be drawn.
    bool Open(const std::string& fontFolder, const std::string& soundFolder);
    const std::string& error() const { return error_; }

    // Hands the world to the browser's frame loop; returns at once.
    void Run(World& world);
    // Shows another world from the next frame (the old one may then go).
    void Replace(World& world);
    // Called at the start of every frame, outside the world's step: the place to end a world and make
    // a new one.
    void SetBetweenFrames(std::function<void()> call) { betweenFrames_ = std::move(call); }
    // Steps every frame by exactly this many seconds (0: the real frame time), as recording needs.
    void SetFixedFrame(float seconds) { fixedFrame_ = seconds; }
    // Off while a replay plays: the page's touches and canvas size no longer reach the world, which
    // keeps the recorded screen and takes only the recorded touches; the canvas takes that screen's shape.
    void SetPageInput(bool on) { pageInput_ = on; }
    // The last frame's own time (the step and the drawing), and the renderer's counts.
    double frameMilliseconds() const { return frameMs_; }
    const render::WorldRenderer& renderer() const { return renderer_; }
    // Starts a sync of the persistent folder to the browser's database (after each save).
    void SyncStorage();
    void StorageSynced(bool ok);

    World* world() { return world_; }
    bool paused() const { return paused_; }
    int frames() const { return frames_; }

    void Frame();
    void SyncCanvasSize();
    void SetPaused(bool paused);
    // The browser took the GPU away (a driver reset, too many pages): nothing more is drawn.
    void ContextLost();
    PointerMap& pointers() { return pointers_; }
    void Feed(const std::vector<PointerEvent>& events);

private:
    void HookEvents();
    // The world's screen while a replay plays (the canvas is fitted to it); 0 by 0 otherwise.
    PixelSize ReplayedShape() const;

    World* world_ = nullptr;
    std::function<void()> betweenFrames_;
    float fixedFrame_ = 0;
    bool pageInput_ = true;
    double frameMs_ = 0;
    render::WorldRenderer renderer_;
    WebAudio audio_;
    PointerMap pointers_;
    SyncQueue sync_;
    int width_ = 1, height_ = 1;
    PixelSize fitted_{0, 0};
    double lastTime_ = 0;
    int frames_ = 0;
    bool paused_ = false;
    bool contextLost_ = false;
    std::string error_;
};

}  // namespace lumette::web
