#pragma once
// The world the page shows, and the developer's recordings and replays in the browser. A recording holds
// a whole play from the save as it was, so the panel's Record ends the world and starts a new one from
// the save with the recorder listening; Stop recording keeps the text for the panel's Download (and for
// window.lumette.recording()). A replay handed to the page (a .replay file dropped on it, or
// window.lumette.replay(text)) plays on a save folder of its own in memory, never on the player's, and
// says in the console at its end whether it went as recorded.
#include <memory>
#include <optional>
#include <string>

#include "apps/common/PlaySession.h"
#include "engine/core/World.h"
#include "platform/web/WebApp.h"

namespace lumette::web {

class WebPlays {
public:
    WebPlays(WebApp& app, std::string scene) : app_(app), scene_(std::move(scene)) {}
    ~WebPlays();
    WebPlays(const WebPlays&) = delete;
    WebPlays& operator=(const WebPlays&) = delete;

    // The first world, on the player's save; false when its scene cannot be loaded.
    bool Start(bool developerOn);
    World* world() { return world_.get(); }

    // From the page. A replay starts at the next frame; false (with why) when the text is not one.
    bool Replay(const std::string& text, std::string& why);
    // The last recording made in this page ("" before the first), and the last replay's verdict as
    // JSON ({"replaying": true} while it plays, null before any).
    const std::string& lastRecording() const { return recording_; }
    const std::string& verdict() const { return verdict_; }

private:
    enum class Next { none, record, replay };
    bool Build(Next mode);
    void BetweenFrames();
    void FinishRecording();
    void CheckReplay();
    void End();

    WebApp& app_;
    std::string scene_;
    std::unique_ptr<World> world_;
    std::unique_ptr<PlayFacts> facts_;  // watches world_'s scene loads: goes before it
    Next next_ = Next::none;
    std::optional<lumette::Replay> pending_;
    std::unique_ptr<FreshFolder> replayFolder_;
    bool replaying_ = false;
    std::string recording_;
    std::string verdict_ = "null";
};

}  // namespace lumette::web
