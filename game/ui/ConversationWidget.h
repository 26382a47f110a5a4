#pragma once
// The scene's conversation panel: the speaker's words type out in a bubble, then the player's answer
// fades in as a button. A second answer may cost a rewarded video; paid, it goes into the player's own
// bubble and the caller grants its bonus. The caller closes the panel.
#include <functional>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TextLabel.h"
#include "game/monetisation/RVButtonWidget.h"
#include "game/monetisation/RewardableBaseClass.h"
#include "game/ui/ScreenHolders.h"

namespace lumette {

enum class ConvoID : int32_t { new_place_to_live = 0, house_into_a_home = 1, got_you_a_gift = 2 };

class ConversationWidget : public RewardableBaseClass {
    LUMETTE_COMPONENT(ConversationWidget)
public:
    using Action = std::function<void()>;

    Ref<ChatBubbleUIWidget> main_chatBubbleUIWidget;
    Ref<ChatBubbleUIWidget> response_chatBubbleUIWidget;
    Ref<CanvasGroup> response_canvas_group;
    Ref<Animator> my_animator;
    Ref<Button> response_button;
    Ref<TextLabel> response_button_text;
    Ref<TextLabel> response_instructions_text;
    Ref<RVButtonWidget> rv_button;

    template <class V>
    void Fields(V& v) {
        v("main_chatBubbleUIWidget", main_chatBubbleUIWidget);
        v("response_chatBubbleUIWidget", response_chatBubbleUIWidget);
        v("response_canvas_group", response_canvas_group);
        v("my_animator", my_animator);
        v("response_button", response_button);
        v("response_button_text", response_button_text);
        v("response_instructions_text", response_instructions_text);
        v("rv_button", rv_button);
    }

    using RewardableBaseClass::SetUp;
    // display_sprite: a sprite name; empty keeps the portrait.
    void SetUp(const std::string& words, const std::string& display_sprite, const std::string& action_words,
               Action callback);
    void SetUp(const std::string& words, const std::string& display_sprite, const std::string& action_words,
               const std::string& rv_action_words, Action callback, Action RV_USED_callback);
    void OpenAnimComplete();
    void ResposeButtonClicked(int response_id);
    void RVButtonClicked();
    void VideoAdRewardedListener(const AdResponseData& response_data) override;
    void RefreshAdVisuals(bool ad_available) override;
    void CloseSystem() override;
    void CloseAnimComplete();

    bool isTyping() const { return IsRunning(typing_); }
    const std::string& words() const { return words_; }

private:
    void OneAnswerSetUp(const std::string& words, const std::string& display_sprite,
                        const std::string& action_words);
    Routine TypeRoutine();

    Action callback;
    Action RV_USED_callback;
    std::string words_;
    std::string answer_words_;  // what her bubble says once his words are typed
    RoutineHandle typing_;
};

// Characters a reader sees: rich-text tags count for nothing, except a sprite, which is one.
int VisibleCharacterCount(const std::string& text);
// The text up to its first `visible` seen characters, with every tag before that point kept.
std::string VisiblePrefix(const std::string& text, int visible);

}  // namespace lumette

LUMETTE_ENUM_NAMES(lumette::ConvoID, {{lumette::ConvoID::new_place_to_live, "new_place_to_live"},
                                      {lumette::ConvoID::house_into_a_home, "house_into_a_home"},
                                      {lumette::ConvoID::got_you_a_gift, "got_you_a_gift"}});
