#pragma once
// What an end-of-level scenario reaches in the level scene: the won and failed screens, the in-level
// interface, the main conversation, the photo and the names table. Without a link installed here (tests,
// tools) the scene's asset hub and published screens serve; a screen the scene lacks is logged and
// stepped past, so a level with a missing screen still ends.
#include <functional>
#include <string>
#include <vector>

namespace lumette {

// The in-level interface the contest hides and shows again.
struct LevelUIState {
    bool level_number_shown = true;
    bool retry_shown = true;
    bool money_hidden = false;
    bool retry_top_shown = false;
};

struct ConversationRequest {
    std::string words;
    std::string portrait;  // sprite name
    std::string answer;    // the button's label
    std::function<void()> answered;
};

struct ScenarioLinks {
    std::function<void(float fraction)> levelComplete;  // in place of the won screen's SetUp
    std::function<void()> levelFail;                    // in place of the failed screen's SetUp
    std::function<void(const LevelUIState&)> levelUI;
    std::function<void(const ConversationRequest&)> openConversation;
    std::function<void()> closeConversation;
    // Takes the photo with the main camera and saves it under the name; the callback gets success.
    std::function<void(const std::string& file_name, std::function<void(bool)> done)> takePhoto;
    std::vector<std::string> shortFemaleNames{"Mia", "Zoe", "Lily", "Ava", "Ruby", "Ella", "Nora", "Isla"};

    static ScenarioLinks& Get();
    // Back to nothing installed (a new level scene, or a test).
    static void Reset();

    void LevelComplete(float fraction) const;
    void LevelFail() const;
    void LevelUI(const LevelUIState& state) const;
    // Without a conversation screen the answer comes at once.
    void OpenConversation(const ConversationRequest& request) const;
    void CloseConversation() const;
    // Without a photo taker the callback is told the photo failed.
    void TakePhoto(const std::string& file_name, std::function<void(bool)> done) const;
};

// The interface state for HideExtraUIStuff(hide); a won contest keeps retry hidden until it hands over,
// so a tap cannot restart a level that is already won.
LevelUIState ExtraUIState(bool hide, bool retry_locked, bool lost = false);

}  // namespace lumette
