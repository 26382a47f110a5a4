/*
 * Plays the game headless from a JSON scenario or a recorded replay and reports how the play ended
 * through the exit code. Both entry points point Storage at a fresh temporary folder, put the
 * starting files there, seed the global random generator and only then load the first scene, since
 * the game may read all of these as it starts. RunScenario steps the world while feeding in timed
 * touches, then compares the facts with the expected ones and can save a recording. RunReplay
 * steps until the replayer is finished and leaves the judgement to ReplayVerdict.
 */
#include "apps/lumette-sim/Scenario.h"

#include <filesystem>

#include "apps/common/PlaySession.h"
#include "engine/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/input/TouchScript.h"
#include "engine/services/VideoPlaceholder.h"
#include "game/devtools/DeveloperGesture.h"
#include "game/persistence/SaveCipherSettings.h"
#include "game/persistence/SaveDataManager.h"
#include "game/persistence/SaveFile.h"

namespace lumette::sim {

namespace {

// The upper limit in seconds for a scenario's play time, which also bounds the number of frames
// RunScenario can step.
constexpr float kLongestPlay = 3600;

// The initial values stand for fields the scenario leaves out. Only seconds has to be given, so
// its value here is always replaced.
struct Scenario {
    unsigned long long seed = 12345;
    int level = 0;  // 0: the save's
    Json save = Json::object();
    int width = 1080, height = 1920;
    float seconds = 10;
    bool unscaledClock = false;  // touches and seconds by the clock that runs on while the game's is slowed
    std::vector<TouchStep> touches;
    Json expect = Json::object();
};

// Checks each field before storing it and stops at the first bad one with a message. On false, s
// may be partly filled and must not be played.
bool ReadScenario(const std::string& path, Scenario& s, std::FILE* err) {
    auto text = ReadWholeFile(path);
    if (!text) {
        std::fprintf(err, "%s: cannot be read\n", path.c_str());
        return false;
    }
    // Parsing with exceptions turned off yields a discarded value for broken text, which the next
    // check catches.
    Json j = Json::parse(*text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        std::fprintf(err, "%s: not a JSON object\n", path.c_str());
        return false;
    }
    // Always returns false, so a check can report and leave in one statement.
    auto bad = [&](const char* field, const char* why) {
        std::fprintf(err, "%s: \"%s\" %s\n", path.c_str(), field, why);
        return false;
    };
    if (j.contains("seed")) {
        // A negative or fractional number is not unsigned and is refused here, so the conversion
        // below cannot wrap.
        if (!j["seed"].is_number_unsigned()) return bad("seed", "must be a whole number from 0");
        s.seed = j["seed"].get<unsigned long long>();
    }
    if (j.contains("level")) {
        if (!j["level"].is_number_integer() || j["level"].get<int>() < 1 || j["level"].get<int>() > 100000)
            return bad("level", "must be a level number from 1");
        s.level = j["level"].get<int>();
    }
    if (j.contains("save")) {
        if (!j["save"].is_object()) return bad("save", "must be an object of save record fields");
        s.save = j["save"];
    }
    if (j.contains("screen")) {
        const Json& sc = j["screen"];
        if (!sc.is_array() || sc.size() != 2 || !sc[0].is_number_integer() || !sc[1].is_number_integer() ||
            sc[0].get<int>() < 16 || sc[1].get<int>() < 16 || sc[0].get<int>() > 8192 ||
            sc[1].get<int>() > 8192)
            return bad("screen", "must be [width, height] in pixels");
        s.width = sc[0].get<int>();
        s.height = sc[1].get<int>();
    }
    if (!j.contains("seconds") || !j["seconds"].is_number() || !(j["seconds"].get<double>() > 0) ||
        j["seconds"].get<double>() > kLongestPlay)
        return bad("seconds", "must be the game time to play, from 0 to 3600");
    s.seconds = j["seconds"].get<float>();
    if (j.contains("clock")) {
        if (j["clock"] != "game" && j["clock"] != "unscaled")
            return bad("clock", "must be \"game\" or \"unscaled\"");
        s.unscaledClock = j["clock"] == "unscaled";
    }
    if (j.contains("touches")) {
        if (!j["touches"].is_array()) return bad("touches", "must be a list of touch-script lines");
        std::string lines;
        // Each entry is dumped without indentation and so fills exactly one line, the form the
        // touch-script parser reads. All of its errors are printed before the scenario is refused.
        for (const auto& t : j["touches"]) lines += t.dump() + "\n";
        std::vector<std::string> errors;
        s.touches = ParseTouchScript(lines, errors);
        for (const auto& e : errors) std::fprintf(err, "%s: touches: %s\n", path.c_str(), e.c_str());
        if (!errors.empty()) return false;
    }
    if (j.contains("expect")) {
        if (!j["expect"].is_object()) return bad("expect", "must be an object of facts");
        s.expect = j["expect"];
    }
    return true;
}

// The scenario's starting save, written as the game writes it.
bool WriteStartingSave(World& world, const Scenario& s, std::FILE* err) {
    // With neither a level nor save fields no file is written, and the game starts in an empty
    // data folder.
    if (s.level == 0 && s.save.empty()) return true;
    Json record = s.save;
    if (s.level > 0) {
        // Levels count from 1 in a scenario and from 0 in the save: level 5 is stored as 4. A
        // given level overrides the same fields in the scenario's save.
        record["current_level_index"] = s.level - 1;
        record["fake_current_level_index"] = s.level - 1;
    }
    // The record goes through SaveData and back to text, so a field that cannot be read fails here
    // with a reason instead of during the play.
    SaveData probe;
    std::string why;
    if (!save_file::FromJsonText(record.dump(), probe, &why)) {
        std::fprintf(err, "scenario: the starting save cannot be read: %s\n", why.c_str());
        return false;
    }
    auto settings = SaveCipherSettings::Load(world.content());
    if (!settings) {
        std::fprintf(err, "scenario: no save settings in the content folder\n");
        return false;
    }
    auto bytes = save_file::Encode(save_file::ToJsonText(probe), *settings);
    // Goes to the folder last given to Storage::SetDataDir, so the caller has to set that first.
    if (!bytes || !Storage::WriteAtomic(SaveDataManager::SAVE_GAME_DATA_FILE_NAME, *bytes, &why)) {
        std::fprintf(err, "scenario: the starting save could not be written: %s\n", why.c_str());
        return false;
    }
    return true;
}

}  // namespace

// Returns 0 when the expected facts hold, 2 when the scenario cannot be read, and 1 for any other
// failure, a missed expectation included.
int RunScenario(const ScenarioOptions& options, std::FILE* out, std::FILE* err) {
    Scenario s;
    if (!ReadScenario(options.path, s, err)) return 2;
    // Declared before the world, so it is destroyed after it and the folder object lasts as long
    // as the play.
    FreshFolder folder("lumette-scenario");
    if (folder.path.empty()) {
        std::fprintf(err, "scenario: no temporary folder for the save\n");
        return 1;
    }
    World world;
    world.content().SetRoot(options.contentDir);
    Storage::SetDataDir(folder.path.string());
    if (!WriteStartingSave(world, s, err)) return 1;
    Random::Global().Seed(s.seed);
    auto& input = world.System<InputSystem>();
    input.SetScreenSize(s.width, s.height);
    PlayFacts facts(world);
    auto& recorder = world.System<PlayRecorder>();
    // Recording begins once save, seed and screen size are in place but before the first scene
    // loads, so the opening frames are part of it.
    if (!options.record.empty()) recorder.Start(s.seed, [&facts] { return facts.Digest(); });
    if (!world.scenes().LoadSceneNow("_index")) {
        std::fprintf(err, "%s: the first scene could not be loaded\n", options.path.c_str());
        return 1;
    }
    // As in every front end: a recorded play may open the developer panel with its corner gesture.
    DeveloperGesture::Install(world);
    // Touches go by game time, as in a touch script, or by the unscaled clock, which runs on while an offer
    // holds the game's almost still; a game that stopped its clock still ends.
    const int mostFrames = static_cast<int>((s.seconds + 60) / kRecordedFrame);
    auto clock = [&] { return s.unscaledClock ? world.time().unscaledTime : world.time().time; };
    size_t next = 0;
    for (int frame = 0; clock() < static_cast<double>(s.seconds) && frame < mostFrames; ++frame) {
        // All touches due by now are applied before the step, so this frame sees them. They are
        // taken in list order, and one timed at or after the end of the play is never reached.
        while (next < s.touches.size() && static_cast<double>(s.touches[next].time) <= clock())
            ApplyTouchStep(input, s.touches[next++]);
        world.Step(kRecordedFrame);
    }
    // Printed whether or not the expectations hold, so the output can be used to see what a play
    // led to.
    Json now = facts.Facts();
    std::fprintf(out, "%s\n", now.dump().c_str());
    // Saved before the expectations are checked, so a play that misses them still leaves its
    // replay.
    if (!options.record.empty()) {
        Replay replay = recorder.Stop(now);
        replay.remake = options.remake;
        if (!WriteWholeFile(options.record, WriteReplay(replay))) {
            std::fprintf(err, "%s: the replay could not be written\n", options.record.c_str());
            return 1;
        }
    }
    std::vector<std::string> misses;
    if (FactsHold(s.expect, now, misses)) return 0;
    std::fprintf(err, "%s: the play did not end as expected\n", options.path.c_str());
    for (const auto& m : misses) std::fprintf(err, "  %s\n", m.c_str());
    return 1;
}

// Returns 2 when the replay cannot be read or parsed and 1 when the play cannot be set up;
// otherwise the verdict decides.
int RunReplay(const std::string& path, const std::string& contentDir, std::FILE* out, std::FILE* err) {
    auto text = ReadWholeFile(path);
    if (!text) {
        std::fprintf(err, "%s: cannot be read\n", path.c_str());
        return 2;
    }
    std::string why;
    auto replay = ReadReplay(*text, why);
    if (!replay) {
        std::fprintf(err, "%s: %s\n", path.c_str(), why.c_str());
        return 2;
    }
    FreshFolder folder("lumette-replay");
    if (folder.path.empty()) {
        std::fprintf(err, "replay: no temporary folder for the save\n");
        return 1;
    }
    Storage::SetDataDir(folder.path.string());
    // The replay's files must be in the data folder before the scene loads, just as the scenario's
    // starting save is.
    if (!WriteReplayFiles(*replay, why)) {
        std::fprintf(err, "%s: %s\n", path.c_str(), why.c_str());
        return 1;
    }
    World world;
    world.content().SetRoot(contentDir);
    Random::Global().Seed(replay->seed);
    if (replay->videoStandIn) VideoPlaceholder::Install(world);
    PlayFacts facts(world);
    auto& player = world.System<PlayReplayer>();
    // Copied first, because the next line moves the whole replay into the player while the name is
    // still needed for loading and for the message.
    const std::string scene = replay->scene;
    player.Start(std::move(*replay), [&facts] { return facts.Digest(); });
    // The scene name comes from the replay file, so it is looked up in the build before loading is
    // tried.
    if (!world.scenes().IsInBuild(scene) || !world.scenes().LoadSceneNow(scene)) {
        std::fprintf(err, "%s: the first scene, %s, could not be loaded\n", path.c_str(), scene.c_str());
        return 1;
    }
    // Installed after the scene has loaded, at the same point as in RunScenario, so a recorded
    // corner gesture finds the same setup.
    DeveloperGesture::Install(world);
    while (!player.finished()) world.Step(kRecordedFrame);
    return ReplayVerdict(player, facts.Facts(), world.content(), path, out, err);
}

}  // namespace lumette::sim
