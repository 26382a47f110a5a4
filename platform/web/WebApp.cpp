#include "platform/web/WebApp.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Format.h"
#include "engine/core/Haptics.h"
#include "engine/core/Log.h"
#include "engine/core/Storage.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderBackend.h"
#include "engine/services/VideoPlaceholder.h"
#include "platform/web/CanvasSize.h"
#include "render/gl/GlTexture.h"

extern "C" {
void lumette_vibrate(int milliseconds);
void lumette_storage_sync();
void lumette_fit_canvas(int width, int height);
}

namespace lumette::web {

namespace {

WebApp* g_app = nullptr;  // the page has one app; the JavaScript callbacks find it here

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* data) {
    auto* app = static_cast<WebApp*>(data);
    std::vector<PointerEvent> events;
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        if (!t.isChanged) continue;
        double x = t.targetX, y = t.targetY;
        switch (type) {
            case EMSCRIPTEN_EVENT_TOUCHSTART:
                app->pointers().TouchStart(t.identifier, x, y, events);
                break;
            case EMSCRIPTEN_EVENT_TOUCHMOVE:
                app->pointers().TouchMove(t.identifier, x, y, events);
                break;
            case EMSCRIPTEN_EVENT_TOUCHEND:
                app->pointers().TouchEnd(t.identifier, x, y, events);
                break;
            default:
                app->pointers().TouchCancel(t.identifier, events);
                break;
        }
    }
    app->Feed(events);
    return EM_TRUE;  // no scrolling, zooming or mouse copies of the touch
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* data) {
    auto* app = static_cast<WebApp*>(data);
    std::vector<PointerEvent> events;
    double x = e->targetX, y = e->targetY;
    switch (type) {
        case EMSCRIPTEN_EVENT_MOUSEDOWN:
            app->pointers().MouseDown(e->button, x, y, events);
            break;
        case EMSCRIPTEN_EVENT_MOUSEMOVE:
            app->pointers().MouseMove(x, y, events);
            break;
        default:  // up, or the pointer left the page
            app->pointers().MouseUp(0, x, y, events);
            break;
    }
    app->Feed(events);
    return EM_TRUE;
}

EM_BOOL OnResize(int, const EmscriptenUiEvent*, void* data) {
    static_cast<WebApp*>(data)->SyncCanvasSize();
    return EM_FALSE;
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* data) {
    static_cast<WebApp*>(data)->SetPaused(e->hidden);
    return EM_FALSE;
}

EM_BOOL OnContextLost(int, const void*, void* data) {
    static_cast<WebApp*>(data)->ContextLost();
    return EM_TRUE;
}

void FrameThunk(void* data) {
    static_cast<WebApp*>(data)->Frame();
}

}  // namespace

bool WebApp::Open(const std::string& fontFolder, const std::string& soundFolder) {
    g_app = this;
    EmscriptenWebGLContextAttributes attrs;
    emscripten_webgl_init_context_attributes(&attrs);
    attrs.majorVersion = 2;
    attrs.minorVersion = 0;
    attrs.alpha = EM_FALSE;
    attrs.depth = EM_TRUE;
    attrs.stencil = EM_FALSE;
    attrs.antialias = EM_TRUE;
    attrs.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(kCanvas, &attrs);
    if (context <= 0) {
        error_ = "this browser cannot make a WebGL 2 context";
        return false;
    }
    emscripten_webgl_make_context_current(context);
    SyncCanvasSize();
    if (!renderer_.Init(fontFolder)) {
        error_ = "the renderer could not start (see the log above)";
        return false;
    }
    // Photos and render targets are made by the same renderer that draws the page.
    Graphics::SetBackend(&renderer_);
    if (!soundFolder.empty()) audio_.Open(soundFolder);
    Haptics::SetHandler([](int ms) { lumette_vibrate(ms); });
    Storage::SetAfterWriteHook([this] { SyncStorage(); });
    HookEvents();
    return true;
}

void WebApp::HookEvents() {
    emscripten_set_touchstart_callback(kCanvas, this, EM_TRUE, OnTouch);
    emscripten_set_touchmove_callback(kCanvas, this, EM_TRUE, OnTouch);
    emscripten_set_touchend_callback(kCanvas, this, EM_TRUE, OnTouch);
    emscripten_set_touchcancel_callback(kCanvas, this, EM_TRUE, OnTouch);
    emscripten_set_mousedown_callback(kCanvas, this, EM_TRUE, OnMouse);
    emscripten_set_mousemove_callback(kCanvas, this, EM_TRUE, OnMouse);
    emscripten_set_mouseup_callback(kCanvas, this, EM_TRUE, OnMouse);
    emscripten_set_mouseleave_callback(kCanvas, this, EM_TRUE, OnMouse);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnResize);
    emscripten_set_visibilitychange_callback(this, EM_FALSE, OnVisibility);
    emscripten_set_webglcontextlost_callback(kCanvas, this, EM_FALSE,
                                             reinterpret_cast<em_webgl_context_callback>(OnContextLost));
}

PixelSize WebApp::ReplayedShape() const {
    if (pageInput_ || !world_) return {0, 0};
    const auto& input = world_->System<InputSystem>();
    return {input.screenWidth(), input.screenHeight()};
}

void WebApp::SyncCanvasSize() {
    // While a replay plays, the canvas takes the recorded screen's shape, centred in the page: the play is
    // seen as it was recorded, neither stretched nor cut, whatever the page's shape now.
    fitted_ = ReplayedShape();
    lumette_fit_canvas(fitted_.width, fitted_.height);
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
    PixelSize size = CanvasPixels(cssWidth, cssHeight, emscripten_get_device_pixel_ratio());
    if (size.width != width_ || size.height != height_) {
        width_ = size.width;
        height_ = size.height;
        emscripten_set_canvas_element_size(kCanvas, width_, height_);
    }
    pointers_.SetCanvas(cssWidth, cssHeight, width_, height_);
    if (world_ && pageInput_) world_->System<InputSystem>().SetScreenSize(width_, height_);
}

void WebApp::Feed(const std::vector<PointerEvent>& events) {
    if (world_ && !paused_ && pageInput_) FeedPointerEvents(world_->System<InputSystem>(), events);
}

void WebApp::SetPaused(bool paused) {
    if (paused == paused_) return;
    if (paused) {
        // A finger held when the page went to the background is lifted for the game, never stuck down.
        std::vector<PointerEvent> cancelled;
        pointers_.CancelAll(cancelled);
        Feed(cancelled);
        // A hidden tab may be closed without warning: its saves go to the browser storage now, and those
        // waiting to be tried again after a failure are tried at once.
        Storage::RetryWaitingNow();
        Storage::Flush();
    }
    paused_ = paused;
    audio_.SetPaused(paused);
    lastTime_ = 0;  // the time away is not one long frame
    Log::Info(paused ? "Paused: the page is hidden" : "Resumed");
}

void WebApp::ContextLost() {
    if (contextLost_) return;
    contextLost_ = true;
    Log::Error("Web: the WebGL context was lost; reload the page to play on");
}

WebApp::~WebApp() {
    if (Graphics::backend() == &renderer_) Graphics::SetBackend(nullptr);
}

void WebApp::Run(World& world) {
    Replace(world);
    emscripten_set_main_loop_arg(FrameThunk, this, 0, EM_FALSE);
}

void WebApp::Replace(World& world) {
    // Fingers down on the old world are lifted; the new one starts with none.
    std::vector<PointerEvent> cancelled;
    pointers_.CancelAll(cancelled);
    world_ = &world;
    VideoPlaceholder::Install(world);
    SyncCanvasSize();
    lastTime_ = 0;
}

void WebApp::Frame() {
    if (betweenFrames_) betweenFrames_();
    if (!world_) return;
    double now = emscripten_get_now() / 1000.0;
    double elapsed = lastTime_ > 0 ? now - lastTime_ : 1.0 / 60.0;
    lastTime_ = now;
    if (paused_) return;
    if (const PixelSize shape = ReplayedShape();
        shape.width != fitted_.width || shape.height != fitted_.height)
        SyncCanvasSize();
    if (fixedFrame_ > 0) elapsed = fixedFrame_;
    // A long stall (a busy tab, a debugger) counts as one slow frame, not a jump.
    world_->Step(static_cast<float>(std::clamp(elapsed, 0.0, 0.1)));
    ++frames_;
    audio_.Pump(world_->System<AudioSystem>());
    if (contextLost_) return;
    render::GlRenderTarget::BindDefault(width_, height_);
    renderer_.Draw(*world_, width_, height_);
    frameMs_ = (emscripten_get_now() / 1000.0 - now) * 1000.0;
}

void WebApp::SyncStorage() {
    if (sync_.Request()) lumette_storage_sync();
}

void WebApp::StorageSynced(bool ok) {
    if (!ok)
        Log::Warning("Storage: the browser storage did not take the last save; the next save tries again");
    if (sync_.Finished(ok)) lumette_storage_sync();
}

}  // namespace lumette::web

extern "C" EMSCRIPTEN_KEEPALIVE void lumette_storage_synced(int ok) {
    if (lumette::web::g_app) lumette::web::g_app->StorageSynced(ok != 0);
}
