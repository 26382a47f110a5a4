#pragma once
// An SDL2 window with a GL ES 3.0 context. With SDL_VIDEODRIVER=offscreen it makes a context without
// a display, for screenshots and render tests.
#include <string>

struct SDL_Window;

namespace lumette::desktop {

struct WindowOptions {
    std::string title = "Lumette Run";
    int width = 0;  // 0: a portrait 9:16 window that fits the display
    int height = 0;
    bool resizable = true;
    bool hidden = false;
    bool vsync = true;
};

// A hidden window that only holds a GL context for drawing offscreen (pictures, icons, tests, benchmarks).
// Unless the caller chose a video driver, it asks SDL for the offscreen one, so it never shows a window.
WindowOptions OffscreenContextOptions(int width = 64, int height = 64);

class GlWindow {
public:
    GlWindow() = default;
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    // False with error() set when SDL, the window or the context cannot be made.
    bool Open(const WindowOptions& options);
    void Close();
    bool open() const { return window_ != nullptr; }
    const std::string& error() const { return error_; }

    void Swap();
    // The drawable size in pixels (larger than the window size on high-density screens).
    void DrawableSize(int& width, int& height) const;
    void WindowSize(int& width, int& height) const;
    SDL_Window* sdl() const { return window_; }
    // The video driver SDL picked ("x11", "wayland", "offscreen", ...).
    std::string driver() const;
    // True when there is no real display behind the window.
    bool headless() const;

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool initialised_ = false;
    std::string error_;
};

}  // namespace lumette::desktop
