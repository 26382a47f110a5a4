/*
 * Finds content files that no other file names. UnreferencedContent indexes the strings of each
 * parsed file, keys included, by the files holding them, then looks up the name that ContentName
 * derives from each path. The field a string stands in does not matter, so an object's name that
 * happens to equal a template's name counts as a use.
 */
#include "engine/content/ContentReferences.h"

#include <algorithm>
#include <map>
#include <set>

namespace lumette {

namespace {
constexpr const char* kNamedFolders[] = {"data/", "templates/", "scenes/", "sounds/"};

std::string FolderOf(const std::string& path) {
    for (const char* folder : kNamedFolders)
        if (path.rfind(folder, 0) == 0) return folder;
    return "";
}

// Every string in a JSON value: the values, and the keys too (some tables are keyed by name).
void CollectStrings(const Json& node, std::set<std::string>& out) {
    if (node.is_string()) {
        out.insert(node.get<std::string>());
    } else if (node.is_object()) {
        for (auto it = node.begin(); it != node.end(); ++it) {
            out.insert(it.key());
            CollectStrings(it.value(), out);
        }
    } else if (node.is_array()) {
        for (const auto& item : node) CollectStrings(item, out);
    }
}

bool EndsWith(const std::string& text, const std::string& tail) {
    // The size test must come first: for a tail longer than the text the subtraction would wrap.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}
}  // namespace

bool IsNamedContent(const std::string& path) {
    return !FolderOf(path).empty();
}

std::string ContentName(const std::string& path) {
    std::string folder = FolderOf(path);
    if (folder.empty()) return "";
    std::string name = path.substr(folder.size());
    auto dot = name.rfind('.');
    auto slash = name.rfind('/');
    // Only a dot after the last slash starts an extension: "sounds/ui/click.wav" gives "ui/click",
    // while "data/v1.2/boss" keeps its folder's dot.
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) name.resize(dot);
    return name;
}

std::vector<std::string> UnreferencedContent(const std::vector<ContentFile>& files) {
    // Which files name each string; a file naming itself does not count.
    std::map<std::string, std::set<std::string>> namedBy;
    for (const auto& file : files) {
        if (!file.json) continue;
        std::set<std::string> strings;
        CollectStrings(*file.json, strings);
        for (const auto& text : strings) namedBy[text].insert(file.path);
    }
    auto namedElsewhere = [&](const std::string& text, const std::string& self) {
        auto it = namedBy.find(text);
        // Two or more files must include one other than self; a single one counts only if it is
        // not self.
        return it != namedBy.end() && (it->second.size() > 1 || !it->second.count(self));
    };

    std::vector<std::string> unreferenced;
    for (const auto& file : files) {
        std::string name = ContentName(file.path);
        // Files outside the named folders, such as build.json, have no name to look up and are not
        // listed.
        if (name.empty()) continue;
        bool named = namedElsewhere(name, file.path);
        // The build list names a scene by a path whose last segment is the scene's name.
        if (!named && FolderOf(file.path) == "scenes/")
            for (const auto& [text, by] : namedBy)
                if (EndsWith(text, "/" + name) && (by.size() > 1 || !by.count(file.path))) {
                    // The slash in the tail makes it match a whole segment: "scenes/big_intro"
                    // does not name "intro".
                    named = true;
                    break;
                }
        if (!named) unreferenced.push_back(file.path);
    }
    std::sort(unreferenced.begin(), unreferenced.end());
    return unreferenced;
}

}  // namespace lumette
