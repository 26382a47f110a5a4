#include "apps/lumette-web/WebPlays.h"

#include <emscripten/emscripten.h>

#include <cstdio>
#include <ctime>

#include "engine/Engine.h"
#include "game/devtools/DeveloperControls.h"
#include "game/devtools/DeveloperGesture.h"
#include "game/devtools/DeveloperPanel.h"

extern "C" {
// Offers text to the player as a file to save (the page's download).
void lumette_download(const char* name, const char* text);
}

namespace lumette::web {

WebPlays::~WebPlays() {
    End();
}

void WebPlays::End() {
    facts_.reset();
    world_.reset();
    // What the old world saved is on disk before the next one reads it.
    Storage::Flush();
}

bool WebPlays::Start(bool developerOn) {
    app_.SetBetweenFrames([this] { BetweenFrames(); });
    if (!Build(Next::none)) return false;
    if (developerOn && !developer::SetSwitch(true))
        Log::Warning("Web: the developer switch could not be turned on (no save record)");
    app_.Run(*world_);
    return true;
}

bool WebPlays::Build(Next mode) {
    const bool wasRunning = world_ != nullptr;
    End();
    if (mode == Next::replay) {
        // The replay's own save folder in the page's memory; the player's stays as it was.
        replayFolder_ = std::make_unique<FreshFolder>("lumette-replay");
        Storage::SetDataDir(replayFolder_->path.string());
        std::string why;
        if (!WriteReplayFiles(*pending_, why)) {
            Log::Error(fmt("Web: the replay's save could not be written: {0}", why));
            Storage::SetDataDir(WebApp::kDataDir);
            pending_.reset();
            mode = Next::none;
        }
    } else {
        Storage::SetDataDir(WebApp::kDataDir);
        replayFolder_.reset();
    }
    world_ = std::make_unique<World>();
    world_->content().SetRoot("/content");
    // A replay starts where its recording did; the page's own scene otherwise.
    std::string scene = mode == Next::replay ? pending_->scene : scene_;
    facts_ = std::make_unique<PlayFacts>(*world_);
    auto digest = [facts = facts_.get()] { return facts->Digest(); };
    replaying_ = false;
    app_.SetFixedFrame(0);
    app_.SetPageInput(mode != Next::replay);
    if (wasRunning) app_.Replace(*world_);
    if (mode == Next::record) {
        const auto seed = static_cast<unsigned long long>(std::time(nullptr));
        Random::Global().Seed(seed);
        world_->System<PlayRecorder>().Start(seed, digest);
        app_.SetFixedFrame(kRecordedFrame);
        Log::Info("Web: recording the play from the save as it is");
    } else if (mode == Next::replay) {
        Random::Global().Seed(pending_->seed);
        world_->System<PlayReplayer>().Start(std::move(*pending_), digest);
        pending_.reset();
        app_.SetFixedFrame(kRecordedFrame);
        replaying_ = true;
        verdict_ = R"({"replaying": true})";
    }

    auto& panel = DeveloperPanel::Of(*world_);
    panel.frameStats = [this] {
        return fmt("{0} ms, {1} draw calls", static_cast<int>(app_.frameMilliseconds() + 0.5),
                   app_.renderer().stats().drawCalls);
    };
    panel.recording = [this] { return world_ && world_->System<PlayRecorder>().recording(); };
    panel.toggleRecording = [this] {
        if (world_->System<PlayRecorder>().recording())
            FinishRecording();
        else if (!replaying_)
            next_ = Next::record;  // a world ends only between frames
    };
    panel.downloadRecording = [this] {
        if (recording_.empty())
            Log::Warning("Web: nothing recorded yet; the panel's Record starts a recording");
        else
            lumette_download("lumette-recording.replay", recording_.c_str());
    };

    if (!world_->scenes().IsInBuild(scene) || !world_->scenes().LoadSceneNow(scene)) {
        Log::Error(fmt("lumette: scene \"{0}\" could not be loaded (see the log above)", scene));
        return false;
    }
    // Two fingers held in the top corners for three seconds: the developer switch, then its panel. In a
    // replay too, where the recorded touches open it and press its buttons as they did.
    DeveloperGesture::Install(*world_);
    return true;
}

void WebPlays::FinishRecording() {
    // At the frame's end: the recording then holds whole frames and its facts are those of its last one.
    world_->System<PlayRecorder>().StopAtFrameEnd([facts = facts_.get()] { return facts->Facts(); },
                                                  [this](lumette::Replay made) {
                                                      made.scene = scene_;
                                                      app_.SetFixedFrame(0);
                                                      recording_ = WriteReplay(made);
                                                      Log::Info(
                                                          fmt("Web: the play was recorded ({0} frames); "
                                                              "the panel's Download saves it",
                                                              made.frames));
                                                  });
}

void WebPlays::CheckReplay() {
    if (!replaying_ || !world_) return;
    auto& player = world_->System<PlayReplayer>();
    if (!player.finished()) return;
    replaying_ = false;
    app_.SetFixedFrame(0);
    app_.SetPageInput(true);
    app_.SyncCanvasSize();
    const int result =
        lumette::ReplayVerdict(player, facts_->Facts(), world_->content(), "replay", stdout, stderr);
    Json verdict = {{"replayed", result == 0}, {"frames", player.replay().frames}};
    verdict["first_difference"] = player.firstDifference() ? Json(*player.firstDifference()) : Json(nullptr);
    verdict_ = verdict.dump();
}

void WebPlays::BetweenFrames() {
    CheckReplay();
    Next next = next_;
    next_ = Next::none;
    if (next == Next::none) return;
    if (!Build(next)) Build(Next::none);
}

bool WebPlays::Replay(const std::string& text, std::string& why) {
    auto replay = ReadReplay(text, why);
    if (!replay) return false;
    pending_ = std::move(*replay);
    next_ = Next::replay;
    return true;
}

}  // namespace lumette::web
