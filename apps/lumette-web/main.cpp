// lumette-web: the game in a browser page. The page (platform/web/shell.html) downloads the content and the
// font, mounts the save folder on the browser's database, and passes the page address's query as
// arguments:   index.html?scene=NAME&seed=S&log=info
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>
#include <string>

#include "apps/lumette-web/StateQuery.h"
#include "engine/Engine.h"
#include "game/devtools/DeveloperGesture.h"
#include "platform/web/WebApp.h"

using namespace lumette;

namespace {

std::unique_ptr<World> g_world;
std::unique_ptr<web::WebApp> g_app;
std::string g_state;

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
    g_state = g_world ? StateJson(*g_world, g_app ? g_app->frames() : 0) : std::string("null");
    return g_state.c_str();
}

int main(int argc, char** argv) {
    std::string scene = "_index";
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
        else
            Log::Warning(fmt("Web: ignoring the page argument {0}={1}", flag, value));
    }

    g_app = std::make_unique<web::WebApp>();
    if (!g_app->Open("/fonts", "/content/sounds")) {
        Log::Error(fmt("lumette: the game cannot start here: {0}", g_app->error()));
        lumette_page_failed(g_app->error().c_str());
        return 1;
    }
    g_world = std::make_unique<World>();
    g_world->content().SetRoot("/content");
    Storage::SetDataDir(web::WebApp::kDataDir);
    if (!g_world->scenes().LoadSceneNow(scene)) {
        Log::Error(fmt("lumette: scene \"{0}\" could not be loaded (see the log above)", scene));
        lumette_page_failed("the game's content could not be loaded");
        return 1;
    }
    // Two fingers held in the top corners for three seconds: the developer switch, then its panel.
    DeveloperGesture::Install(*g_world);
    g_app->Run(*g_world);
    return 0;
}
