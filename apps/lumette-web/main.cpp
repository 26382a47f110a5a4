// lumette-web: the game in a browser page. The page (platform/web/shell.html) downloads the content and the
// font, mounts the save folder on the browser's database, and passes the page address's query as
// arguments:   index.html?scene=NAME&seed=S&log=info&developer=1
// (developer=1 turns the developer switch on; two fingers held in the top corners open its panel)
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>
#include <string>

#include "apps/lumette-web/StateQuery.h"
#include "apps/lumette-web/WebPlays.h"
#include "engine/Engine.h"
#include "platform/web/WebApp.h"

using namespace lumette;

namespace {

std::unique_ptr<web::WebApp> g_app;
std::unique_ptr<web::WebPlays> g_plays;
std::string g_state;
std::string g_replayProblem;

// Scene names come from the page address: letters, digits, '_' and '-' only, so one can never reach
// outside the content's scene folder.
bool PlainName(const std::string& s) {
    return !s.empty() && s.size() <= 64 && std::all_of(s.begin(), s.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-';
    });
}

bool Digits(const std::string& s) {
    return !s.empty() && s.size() <= 19 &&
           std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

}  // namespace

// Tells the player on the page (not only in the console) that the game cannot start.
extern "C" void lumette_page_failed(const char* why);

// window.lumette.state() in the page.
extern "C" EMSCRIPTEN_KEEPALIVE const char* lumette_state() {
    World* world = g_plays ? g_plays->world() : nullptr;
    g_state = world ? StateJson(*world, g_app ? g_app->frames() : 0) : std::string("null");
    return g_state.c_str();
}

// window.lumette.recording(): the last recording made with the developer panel ("" before one).
extern "C" EMSCRIPTEN_KEEPALIVE const char* lumette_recording() {
    return g_plays ? g_plays->lastRecording().c_str() : "";
}

// window.lumette.replay(text): plays a recording from the next frame; "" or why it is not one.
extern "C" EMSCRIPTEN_KEEPALIVE const char* lumette_replay(const char* text) {
    g_replayProblem.clear();
    if (!g_plays || !text) return "the game has not started";
    if (!g_plays->Replay(text, g_replayProblem)) {
        Log::Warning(fmt("Web: not a replay: {0}", g_replayProblem));
        return g_replayProblem.c_str();
    }
    return "";
}

// window.lumette.replayVerdict(): how the last replay went, as JSON (null before one).
extern "C" EMSCRIPTEN_KEEPALIVE const char* lumette_replay_verdict() {
    return g_plays ? g_plays->verdict().c_str() : "null";
}

int main(int argc, char** argv) {
    std::string scene = "_index";
    bool developerOn = false;
    Log::SetEchoLevel(LogLevel::Warning);
    // Arguments come from the page address: anything unexpected is reported and left out, never fatal.
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string flag = argv[i], value = argv[i + 1];
        if (flag == "--scene" && PlainName(value))
            scene = value;
        else if (flag == "--seed" && Digits(value))
            Random::Global().Seed(std::strtoull(value.c_str(), nullptr, 10));
        else if (flag == "--log" && value == "info")
            Log::SetEchoLevel(LogLevel::Info);
        else if (flag == "--developer" && value == "1")
            developerOn = true;
        else
            Log::Warning(fmt("Web: ignoring the page argument {0}={1}", flag, value));
    }

    g_app = std::make_unique<web::WebApp>();
    if (!g_app->Open("/fonts", "/content/sounds")) {
        Log::Error(fmt("lumette: the game cannot start here: {0}", g_app->error()));
        lumette_page_failed(g_app->error().c_str());
        return 1;
    }
    g_plays = std::make_unique<web::WebPlays>(*g_app, scene);
    if (!g_plays->Start(developerOn)) {
        lumette_page_failed("the game's content could not be loaded");
        return 1;
    }
    return 0;
}
