/*
 * Owns an SDL window and the OpenGL ES context that draws into it. Open starts SDL video, creates
 * both and makes the context current; when creating either one fails, it stores the reason in
 * error_ and lets Close undo what was done so far. Close also runs from the destructor and at the
 * start of Open, so the same object can be opened again. Without a window, the size queries give
 * zero and Swap does nothing.
 */
#include "platform/desktop/GlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

namespace lumette::desktop {

GlWindow::~GlWindow() {
    Close();
}

WindowOptions OffscreenContextOptions(int width, int height) {
    // The final 0 keeps a driver already set in the environment. SDL reads the variable when video
    // starts, so this has to run before GlWindow::Open.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    WindowOptions options;
    options.width = width;
    options.height = height;
    options.hidden = true;
    options.vsync = false;
    return options;
}

bool GlWindow::Open(const WindowOptions& options) {
    Close();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error_ = std::string("no video: ") + SDL_GetError();
        return false;
    }
    // Set as soon as video has started, so that Close gives back this one start after a later
    // failure too.
    initialised_ = true;
    // SDL reads these attributes while it creates the window and context, so they are set first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);

    int width = options.width, height = options.height;
    // One missing side replaces both. A usable height of 1080 gives 918 and a width of 516; 2000
    // gives 1700, held to 1280 by 720.
    if (width <= 0 || height <= 0) {
        // Portrait 9:16 using most of the display's height.
        height = 1280;
        SDL_Rect usable;
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 200) height = usable.h * 85 / 100;
        height = std::clamp(height, 480, 1280);
        width = height * 9 / 16;
    }
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
    // Smooth edges where the display offers multisampling; plain pixels where it does not.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 1);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 4);
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, flags);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    // The window was created with multisampling asked for, so the retry without it needs a new
    // window, not just a new context.
    if (window_ && !context_) {
        SDL_DestroyWindow(window_);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
        window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   width, height, flags);
    }
    if (!window_) {
        error_ = std::string("no window: ") + SDL_GetError();
        Close();
        return false;
    }
    if (!context_) context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        error_ = std::string("no OpenGL ES 3.0 context: ") + SDL_GetError();
        Close();
        return false;
    }
    SDL_GL_MakeCurrent(window_, context_);
    if (options.vsync) SDL_GL_SetSwapInterval(1);
    return true;
}

void GlWindow::Close() {
    // The context goes before its window, and both before SDL video. Clearing the fields makes a
    // second call do nothing.
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    context_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (initialised_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    initialised_ = false;
}

void GlWindow::Swap() {
    if (window_) SDL_GL_SwapWindow(window_);
}

void GlWindow::DrawableSize(int& width, int& height) const {
    width = height = 0;
    if (window_) SDL_GL_GetDrawableSize(window_, &width, &height);
}

void GlWindow::WindowSize(int& width, int& height) const {
    width = height = 0;
    if (window_) SDL_GetWindowSize(window_, &width, &height);
}

std::string GlWindow::driver() const {
    // SDL gives null while video is not running, and a std::string cannot be built from null.
    const char* d = SDL_GetCurrentVideoDriver();
    return d ? d : "";
}

bool GlWindow::headless() const {
    std::string d = driver();
    return d == "offscreen" || d == "dummy" || d.empty();
}

}  // namespace lumette::desktop
