#pragma once
// Where the game keeps its save and photos on a desktop: the user's data folder
// (~/.local/share/lumette-run/ on Linux, from SDL's preference path or XDG_DATA_HOME).
#include <string>

namespace lumette::desktop {

// The folder, created if needed; empty (and logged) when none can be made.
std::string UserDataFolder();

}  // namespace lumette::desktop
