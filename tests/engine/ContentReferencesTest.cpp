/*
 * Tests two functions that work on paths and parsed JSON alone, so no world and no files on disk
 * are needed. ContentName turns a path into the name other content uses for it, and
 * UnreferencedContent lists the files that no other file names.
 */
#include <gtest/gtest.h>

#include "engine/content/ContentReferences.h"

namespace lumette {
namespace {

// Without json the entry is only a path, which stands for a sound or for a file that did not
// parse: it can be named but names nothing itself.
ContentFile File(const std::string& path, const char* json = nullptr) {
    ContentFile file{path, std::nullopt};
    if (json) file.json = Json::parse(json);
    return file;
}

TEST(ContentReferences, NamesAFileByItsPathUnderItsFolder) {
    struct Case {
        const char* path;
        const char* name;
    };
    const Case cases[] = {
        {"data/materials/world/gift.json", "materials/world/gift"},
        {"templates/hub/popup.json", "hub/popup"},
        {"scenes/level_1.json", "level_1"},
        {"sounds/coin_sound.ogg", "coin_sound"},
        {"data/v1.2/table", "v1.2/table"},  // a dot in a folder is not an extension
        {"build.json", ""},
        {"settings.json", ""},
        {"database/x.json", ""},  // only whole folder names count
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(ContentName(c.path), c.name);
        // An empty name in the table also means that the path is not named content.
        EXPECT_EQ(IsNamedContent(c.path), *c.name != '\0');
    }
}

TEST(ContentReferences, ReportsOnlyFilesNoOtherFileNames) {
    std::vector<ContentFile> files = {
        File("build.json", R"({"scenes": ["Assets/Scenes/level_1"]})"),
        File("settings.json", R"({"volumes": {"coin_sound": 0.5}})"),  // a key names a file too
        File("scenes/level_1.json", R"({"objects": [{"template": "hub/popup"}]})"),
        File("scenes/level_9.json", R"({"objects": []})"),
        File("templates/hub/popup.json", R"({"material": "materials/world/gift", "self": "hub/popup"})"),
        File("templates/lonely.json", R"({"name": "templates/lonely", "self": "lonely"})"),
        File("data/materials/world/gift.json", R"({"type": "Material"})"),
        File("data/materials/world/unused.json", R"({"type": "Material", "see": "materials/world/gift"})"),
        File("data/palette/ab12cd.json", R"({"type": "Material"})"),
        File("data/broken.json"),  // malformed: it names nothing, and nothing names it
        File("sounds/coin_sound.ogg"),
        File("sounds/silence.ogg"),
    };
    // The result is in path order, not in the order of the input. Nothing names build.json or
    // settings.json either, but they have no content name and are left out. A file that names
    // itself, as lonely does, still counts as unreferenced.
    std::vector<std::string> expected = {
        "data/broken.json",         "data/materials/world/unused.json",
        "data/palette/ab12cd.json", "scenes/level_9.json",
        "sounds/silence.ogg",       "templates/lonely.json",
    };
    EXPECT_EQ(UnreferencedContent(files), expected);
}

}  // namespace
}  // namespace lumette
