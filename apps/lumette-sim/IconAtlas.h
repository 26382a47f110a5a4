#pragma once
// lumette-sim --make-icons: renders the game's own models (every body part of the parts database, and
// the boyfriends, items, chests, keys and speakers content/icons/subjects.json lists) offscreen, one
// square cell each, into content/icons/atlas.png with its index content/icons/index.json. The UI then
// draws those pictures by name; a new part gets its picture on the next run of tools/gen_icons.sh.
#include <string>

namespace lumette::sim {

struct IconAtlasOptions {
    std::string contentDir;
    int cell = 96;  // pixels per icon
    int columns = 16;
};

// The process exit code: 0 written, 1 failed (with a message on stderr).
int MakeIconAtlas(const IconAtlasOptions& options);

}  // namespace lumette::sim
