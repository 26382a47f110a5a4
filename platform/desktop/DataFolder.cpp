/*
 * Finds the user's folder for game data, asking SDL first and working it out from the environment
 * otherwise. A found path ends in a separator, so a file name can be appended directly.
 */
#include "platform/desktop/DataFolder.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace lumette::desktop {

std::string UserDataFolder() {
    if (char* pref = SDL_GetPrefPath("", "lumette-run")) {
        std::string path = pref;
        // SDL allocated this string, so it is released with SDL_free once copied.
        SDL_free(pref);
        return path;
    }
    // SDL could not say; fall back to the XDG rule by hand.
    std::filesystem::path base;
    // Only absolute paths count; a relative XDG_DATA_HOME falls through to HOME.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home == '/')
        base = std::filesystem::path(home) / ".local/share";
    if (base.empty()) {
        Log::Error("No data folder: neither XDG_DATA_HOME nor HOME is set");
        return "";
    }
    std::filesystem::path folder = base / "lumette-run";
    std::error_code ec;
    // An existing folder is no error, and failures arrive in ec instead of as an exception.
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        Log::Error(fmt("No data folder: {0} cannot be made ({1})", folder.string(), ec.message()));
        return "";
    }
    return folder.string() + "/";
}

}  // namespace lumette::desktop
