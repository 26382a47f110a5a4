#include "game/scenario/ScenarioLinks.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace lumette {

ScenarioLinks& ScenarioLinks::Get() {
    static ScenarioLinks links;
    return links;
}

void ScenarioLinks::Reset() {
    Get() = ScenarioLinks{};
}

void ScenarioLinks::LevelComplete(float fraction) const {
    if (levelComplete)
        levelComplete(fraction);
    else
        Log::Warning(fmt("No level-complete screen in this scene: result {0} not shown", fraction));
}

void ScenarioLinks::LevelFail() const {
    if (levelFail)
        levelFail();
    else
        Log::Warning("No level-failed screen in this scene");
}

void ScenarioLinks::LevelUI(const LevelUIState& state) const {
    if (levelUI) levelUI(state);
}

void ScenarioLinks::OpenConversation(const ConversationRequest& request) const {
    if (openConversation) {
        openConversation(request);
        return;
    }
    Log::Warning("No conversation screen in this scene: \"" + request.words + "\" answered at once");
    if (request.answered) request.answered();
}

void ScenarioLinks::CloseConversation() const {
    if (closeConversation) closeConversation();
}

void ScenarioLinks::TakePhoto(const std::string& file_name, std::function<void(bool)> done) const {
    if (takePhoto) {
        takePhoto(file_name, std::move(done));
        return;
    }
    Log::Warning("No photo taker in this scene: " + file_name + " not saved");
    if (done) done(false);
}

LevelUIState ExtraUIState(bool hide, bool retry_locked) {
    LevelUIState s;
    s.level_number_shown = !hide;
    s.retry_shown = !hide && !retry_locked;
    s.money_hidden = hide;
    s.retry_top_shown = hide && !retry_locked;
    return s;
}

}  // namespace lumette
