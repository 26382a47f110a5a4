#include "platform/desktop/DesktopApp.h"

#include "engine/input/PointerEvent.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Storage.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderWorld.h"
#include "engine/services/VideoPlaceholder.h"
#include "platform/desktop/Letterbox.h"
#include "render/Capture.h"
#include "render/gl/GlTexture.h"

namespace lumette::desktop {

DesktopApp::~DesktopApp() {
    if (Graphics::backend() == &renderer_) Graphics::SetBackend(nullptr);
}

bool DesktopApp::Open(const WindowOptions& window, const std::string& soundFolder) {
    // Touches arrive once, as touches: SDL's mouse copies of them would double every tap.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (!window_.Open(window)) {
        error_ = window_.error();
        return false;
    }
    // A visible window on a driver that shows nothing is no window: say so before the sound starts.
    if (!window.hidden && window_.headless()) {
        error_ = "only the " + window_.driver() + " video driver is present";
        return false;
    }
    std::string base;
    if (char* p = SDL_GetBasePath()) {
        base = p;
        SDL_free(p);
    }
    if (!renderer_.Init(render::FindFontFolder(base))) {
        error_ = "the renderer could not start (see the log above)";
        return false;
    }
    if (!soundFolder.empty()) audio_.Open(soundFolder);
    Graphics::SetBackend(&renderer_);
    return true;
}

void DesktopApp::SyncSizes(World& world) {
    int ww = 0, wh = 0, dw = 0, dh = 0;
    window_.WindowSize(ww, wh);
    window_.DrawableSize(dw, dh);
    pointers_.SetSizes(ww, wh, dw, dh);
    if (!screenFromWindow_) return;
    world.System<InputSystem>().SetScreenSize(dw, dh);
    RenderWorld::Of(world).SetScreenSize(Vec2(static_cast<float>(dw), static_cast<float>(dh)));
}

void DesktopApp::Feed(World& world, const std::vector<PointerEvent>& events) {
    if (!screenFromWindow_) return;
    FeedPointerEvents(world.System<InputSystem>(), events);
}

void DesktopApp::SetPaused(World& world, bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    if (paused) {
        // A finger held when the game went to the background is lifted for the game, never stuck down.
        std::vector<PointerEvent> cancelled;
        pointers_.CancelAll(cancelled);
        Feed(world, cancelled);
        // A phone may end a game in the background without warning: its saves go to disk now, and those
        // waiting to be tried again after a failure are tried at once.
        Storage::RetryWaitingNow();
        Storage::Flush();
    }
    audio_.SetPaused(paused);
    Log::Info(paused ? "Paused: the window lost focus" : "Resumed");
}

void DesktopApp::HandleEvents(World& world, bool& quit) {
    std::vector<PointerEvent> events;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                quit = true;
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                SetPaused(world, true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                SetPaused(world, false);
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                    case SDL_WINDOWEVENT_MINIMIZED:
                        SetPaused(world, true);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                    case SDL_WINDOWEVENT_RESTORED:
                        SetPaused(world, false);
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        SyncSizes(world);
                        break;
                    default:
                        break;
                }
                break;
            case SDL_KEYDOWN:
                if (!e.key.repeat) HandleKey(world, e);
                break;
            default:
                pointers_.Translate(e, events);
                break;
        }
    }
    if (!paused_) Feed(world, events);
}

void DesktopApp::HandleKey(World& world, const SDL_Event& e) {
    const SDL_Keycode key = e.key.keysym.sym;
    const Uint16 mod = e.key.keysym.mod;
    auto send = [&](Shortcut s) {
        if (onShortcut_) onShortcut_(s);
    };
    if ((mod & KMOD_CTRL) && (mod & KMOD_SHIFT)) {
        if (key == SDLK_d) send(Shortcut::developer_switch);
        return;
    }
    if (mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) return;
    switch (key) {
        case SDLK_F1:
            send(Shortcut::panel);
            break;
        case SDLK_p:
            heldByKey_ = !heldByKey_;
            Log::Info(heldByKey_ ? "Paused by the keyboard (P again resumes, . steps one frame)" : "Resumed");
            break;
        case SDLK_PERIOD:
            if (heldByKey_) stepOnce_ = true;
            break;
        case SDLK_F12:
            SaveScreenshot(world);
            break;
        case SDLK_r:
            send(Shortcut::restart_level);
            break;
        case SDLK_n:
            send(Shortcut::next_level);
            break;
        default:
            break;
    }
}

void DesktopApp::SaveScreenshot(World& world) {
    // Numbered in the working folder, never over an earlier one.
    std::string path;
    std::error_code ec;
    do {
        path = fmt("lumette-shot-{0}.png", ++shots_);
    } while (std::filesystem::exists(path, ec) && shots_ < 100000);
    int w = 0, h = 0;
    window_.DrawableSize(w, h);
    const PixelBox size = GamePictureSize(w, h, world);
    if (!WritePicture(world, path, size.width, size.height))
        Log::Warning(fmt("The screenshot {0} could not be written", path));
}

void DesktopApp::Run(World& world) {
    quit_ = false;
    VideoPlaceholder::Install(world);
    SyncSizes(world);
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    bool quit = false;
    while (!quit && !quit_) {
        HandleEvents(world, quit);
        Uint64 now = SDL_GetPerformanceCounter();
        double elapsed = static_cast<double>(now - last) / frequency;
        last = now;
        if (fixedFrame_ > 0) elapsed = fixedFrame_;
        if (!paused_ && (!heldByKey_ || stepOnce_)) {
            // A long stall (a dragged window, a debugger) counts as one slow frame, not a jump.
            world.Step(static_cast<float>(std::min(elapsed, 0.1)));
            stepOnce_ = false;
            if (stopWhen_ && stopWhen_()) quit_ = true;
        }
        audio_.Pump(world.System<AudioSystem>());
        int w = 0, h = 0;
        window_.DrawableSize(w, h);
        Draw(world, w, h);
        window_.Swap();
        // Without vsync (or while paused) keep to the target rate instead of spinning.
        int fps = world.time().targetFrameRate > 0 ? world.time().targetFrameRate : 60;
        double frame = 1.0 / fps;
        double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
        frameMs_ = spent * 1000.0;
        if (paused_) spent = 0;
        if (spent < frame) SDL_Delay(static_cast<Uint32>((frame - spent) * 1000.0));
    }
    // The last chance for writes that failed and wait for their next try.
    Storage::RetryWaitingNow();
    Storage::Flush();
}

PixelBox DesktopApp::GamePictureSize(int windowWidth, int windowHeight, World& world) const {
    const Vec2 screen = RenderWorld::Of(world).screenSize();
    return desktop::GamePictureSize(static_cast<int>(screen.x), static_cast<int>(screen.y), windowWidth,
                                    windowHeight, screenFromWindow_);
}

void DesktopApp::Draw(World& world, int windowWidth, int windowHeight) {
    const PixelBox size = GamePictureSize(windowWidth, windowHeight, world);
    const int sw = size.width, sh = size.height;
    if (sw <= 0 || sh <= 0 || (sw == windowWidth && sh == windowHeight)) {
        render::GlRenderTarget::BindDefault(windowWidth, windowHeight);
        renderer_.Draw(world, windowWidth, windowHeight);
        return;
    }
    // The game's screen is not the window's (a recording plays on the screen it was made on, whatever the
    // window's size): drawn at its own size, then shown as large as the window allows with its shape
    // kept and black bars beside or above it, never stretched.
    if (screenPicture_.width() != sw || screenPicture_.height() != sh) screenPicture_.Create(sw, sh, 4);
    screenPicture_.Bind();
    renderer_.Draw(world, sw, sh);
    const PixelBox box = Letterbox(sw, sh, windowWidth, windowHeight);
    screenPicture_.ShowInWindow(box.x, box.y, box.width, box.height, windowWidth, windowHeight);
}

void DesktopApp::PrepareOffscreen(World& world, int width, int height) {
    VideoPlaceholder::Install(world);
    pointers_.SetSizes(width, height, width, height);
    world.System<InputSystem>().SetScreenSize(width, height);
    RenderWorld::Of(world).SetScreenSize(Vec2(static_cast<float>(width), static_cast<float>(height)));
}

void DesktopApp::PumpAudio(World& world) {
    audio_.Pump(world.System<AudioSystem>());
}

bool DesktopApp::WritePicture(World& world, const std::string& path, int width, int height) {
    render::GlRenderTarget target;
    if (!target.Create(width, height, 4)) return false;
    target.Bind();
    renderer_.Draw(world, width, height);
    target.Resolve();
    bool ok = render::WritePng(path, render::ReadFramebuffer(width, height));
    render::GlRenderTarget::BindDefault(width, height);
    if (ok) Log::Info(fmt("Screenshot written to {0}", path));
    return ok;
}

bool DesktopApp::Screenshot(World& world, const std::string& path, int frames, int width, int height) {
    PrepareOffscreen(world, width, height);
    for (int i = 0; i < frames; ++i) {
        world.Step(1.0f / 60.0f);
        PumpAudio(world);
    }
    return WritePicture(world, path, width, height);
}

}  // namespace lumette::desktop
