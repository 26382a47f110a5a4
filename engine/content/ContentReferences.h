#pragma once
// Which content files nothing names. A file is named by its path under its kind's folder without the
// extension ("materials/world/gift" for data/materials/world/gift.json, "hub/popup" for a template,
// "coin_sound" for sounds/coin_sound.ogg); a scene also by a build-list path ending in its name. A file
// that no other file names is dead weight the game never loads, so the content check reports it.
#include <optional>
#include <string>
#include <vector>

#include "engine/content/FieldVisitors.h"

namespace lumette {

struct ContentFile {
    std::string path;          // relative to the content folder, e.g. "data/materials/world/gift.json"
    std::optional<Json> json;  // its parsed text, for JSON files that parse
};

// The folders whose files must be named by some other file; files elsewhere (build.json,
// settings.json) are where the naming starts.
bool IsNamedContent(const std::string& path);
// The name other files use for this file ("" for files outside the named folders).
std::string ContentName(const std::string& path);

// The paths of the files under the named folders that no other file names, sorted.
std::vector<std::string> UnreferencedContent(const std::vector<ContentFile>& files);

}  // namespace lumette
