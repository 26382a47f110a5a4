// lumette-save: the save file's support tool.
//   lumette-save dump --data-dir DIR [--content DIR]            prints DIR/game_data.dat as JSON
//   lumette-save pack --data-dir DIR [--content DIR] [--as-is] FILE.json
//                                                 writes FILE.json as DIR/game_data.dat; it refuses a record
//                                                 the game would not load as written, unless --as-is (tests
//                                                 of how the game meets a bad record)
// The cipher settings come from the content folder's settings.json, as in the game.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Storage.h"
#include "game/persistence/SaveCipherSettings.h"
#include "game/persistence/SaveDataManager.h"
#include "game/persistence/SaveFile.h"

using namespace lumette;

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: lumette-save dump --data-dir DIR [--content DIR]\n"
                 "       lumette-save pack --data-dir DIR [--content DIR] [--as-is] FILE.json\n");
    return 2;
}

int Fail(const std::string& text) {
    std::fprintf(stderr, "lumette-save: %s\n", text.c_str());
    return 2;
}

std::optional<std::string> ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Members of the file's object that the record does not have (a misspelt name the game would skip).
std::vector<std::string> UnknownMembers(const std::string& text, SaveData& record) {
    std::vector<std::string> unknown;
    nlohmann::json given = nlohmann::json::parse(text, nullptr, false);
    nlohmann::json known = nlohmann::json::parse(save_file::ToJsonText(record), nullptr, false);
    if (!given.is_object() || !known.is_object()) return unknown;
    for (auto it = given.begin(); it != given.end(); ++it)
        if (!known.contains(it.key())) unknown.push_back(it.key());
    return unknown;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    std::string command = argv[1];
    std::string dataDir, contentDir = LUMETTE_CONTENT_DIR, input;
    bool asIs = false;
    for (int i = 2; i < argc; ++i) {
        std::string a = argv[i];
        if ((a == "--data-dir" || a == "--content") && i + 1 < argc) {
            (a == "--data-dir" ? dataDir : contentDir) = argv[++i];
        } else if (command == "pack" && a == "--as-is") {
            asIs = true;
        } else if (command == "pack" && input.empty() && a.rfind("--", 0) != 0) {
            input = a;
        } else {
            return Usage();
        }
    }
    if (dataDir.empty() || (command != "dump" && command != "pack") || (command == "pack" && input.empty()))
        return Usage();
    Log::SetEchoLevel(LogLevel::Error);

    auto settingsText = ReadWhole(contentDir + "/settings.json");
    if (!settingsText) return Fail("cannot read " + contentDir + "/settings.json");
    std::string why;
    auto settings = SaveCipherSettings::FromText(*settingsText, &why);
    if (!settings) return Fail(contentDir + "/settings.json: " + why);
    std::string file = dataDir + "/" + SaveDataManager::SAVE_GAME_DATA_FILE_NAME;

    if (command == "dump") {
        auto bytes = ReadWhole(file);
        if (!bytes) return Fail("cannot read " + file);
        auto text = save_file::Decode(*bytes, *settings);
        if (!text) return Fail(file + " does not decrypt with the key and IV of the settings");
        std::fwrite(text->data(), 1, text->size(), stdout);
        if (text->empty() || text->back() != '\n') std::fputc('\n', stdout);
        return 0;
    }

    auto json = ReadWhole(input);
    if (!json) return Fail("cannot read " + input);
    // The record is read as the game reads it: anything the game would drop or change is refused here,
    // so a packed file never replaces good progress with one that loses what it was meant to hold.
    SaveData probe;
    std::vector<std::string> rejected;
    if (!save_file::FromJsonText(*json, probe, &why, &rejected)) return Fail(input + ": " + why);
    for (const std::string& key : UnknownMembers(*json, probe))
        rejected.push_back("\"" + key + "\" is not a member of the save record");
    if (!rejected.empty() && !asIs) {
        for (const std::string& r : rejected)
            std::fprintf(stderr, "lumette-save: %s: %s\n", input.c_str(), r.c_str());
        return Fail(input + ": refused; nothing was written");
    }
    auto bytes = save_file::Encode(*json, *settings);
    if (!bytes) return Fail("cannot encrypt " + input);
    Storage::SetDataDir(dataDir);
    std::string error;
    if (!Storage::WriteAtomic(SaveDataManager::SAVE_GAME_DATA_FILE_NAME, *bytes, &error))
        return Fail("cannot write " + file + ": " + error);
    return 0;
}
