#include "game/ui/ConversationWidget.h"

#include <algorithm>

#include "engine/content/Registry.h"
#include "engine/core/EventList.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/shared/ReachedLedger.h"
#include "game/ui/UiMotion.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(ConversationWidget);
LUMETTE_REGISTER_METHOD(ConversationWidget, OpenAnimComplete);
LUMETTE_REGISTER_METHOD(ConversationWidget, CloseAnimComplete);
LUMETTE_REGISTER_METHOD(ConversationWidget, ResposeButtonClicked);
LUMETTE_REGISTER_METHOD(ConversationWidget, RVButtonClicked);

namespace {
// Walks text, calling seen(end) after each visible character, where end is the byte just past it.
template <class F>
void ForEachVisible(const std::string& text, F&& seen) {
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            size_t close = text.find('>', i);
            if (close != std::string::npos) {
                bool sprite = text.compare(i + 1, 6, "sprite") == 0;
                i = close + 1;
                if (sprite && !seen(i)) return;
                continue;
            }
        }
        // One character of UTF-8: a lead byte and its continuation bytes.
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
        if (!seen(i)) return;
    }
}
}  // namespace

int VisibleCharacterCount(const std::string& text) {
    int count = 0;
    ForEachVisible(text, [&](size_t) {
        ++count;
        return true;
    });
    return count;
}

std::string VisiblePrefix(const std::string& text, int visible) {
    if (visible <= 0) {
        // Tags before the first character still apply to it.
        size_t i = 0;
        while (i < text.size() && text[i] == '<' && text.compare(i + 1, 6, "sprite") != 0) {
            size_t close = text.find('>', i);
            if (close == std::string::npos) break;
            i = close + 1;
        }
        return text.substr(0, i);
    }
    size_t end = 0;
    int shown = 0;
    ForEachVisible(text, [&](size_t at) {
        end = at;
        return ++shown < visible;
    });
    return text.substr(0, end);
}

void ConversationWidget::OneAnswerSetUp(const std::string& words, const std::string& display_sprite,
                                        const std::string& action_words) {
    ReachedLedger::Note("conversation");
    if (main_chatBubbleUIWidget) {
        if (!display_sprite.empty() && main_chatBubbleUIWidget->speaker_image)
            main_chatBubbleUIWidget->speaker_image->sprite = display_sprite;
        if (main_chatBubbleUIWidget->main_text)
            main_chatBubbleUIWidget->main_text->SetText(VisiblePrefix(words, 0));
    }
    words_ = words;
    answer_words_ = action_words;
    if (response_button_text) response_button_text->SetText(action_words);
    if (response_button) response_button->gameObject()->SetActive(true);
    if (response_chatBubbleUIWidget && response_chatBubbleUIWidget->main_text)
        response_chatBubbleUIWidget->main_text->SetText("");
    // Off and on again: an earlier typing stops and the open animation starts from its beginning.
    StopRoutine(typing_);
    gameObject()->SetActive(false);
    gameObject()->SetActive(true);
    if (my_animator && !my_animator->Play("open")) my_animator->Rebind();
    if (!my_animator) OpenAnimComplete();
    if (response_canvas_group) {
        response_canvas_group->alpha = 0;
        response_canvas_group->interactable = true;
    }
    if (response_instructions_text) response_instructions_text->gameObject()->SetActive(false);
}

void ConversationWidget::SetUp(const std::string& words, const std::string& display_sprite,
                               const std::string& action_words, Action cb) {
    callback = std::move(cb);
    RV_USED_callback = nullptr;
    if (rv_button) rv_button->gameObject()->SetActive(false);
    OneAnswerSetUp(words, display_sprite, action_words);
}

void ConversationWidget::SetUp(const std::string& words, const std::string& display_sprite,
                               const std::string& action_words, const std::string& rv_action_words, Action cb,
                               Action rv_used) {
    RV_USED_callback = std::move(rv_used);
    callback = std::move(cb);
    bool offersVideo = !rv_action_words.empty();
    if (!offersVideo && rv_button) rv_button->gameObject()->SetActive(false);
    // The panel restarts first: switching it off would end its availability registration.
    OneAnswerSetUp(words, display_sprite, action_words);
    if (!offersVideo) return;
    if (rv_button) rv_button->SetUp(rv_action_words, IsRewardedVideoAvailable());
    RewardableBaseClass::SetUp();
    ManualSubscribeToAdAvailability();
    if (response_instructions_text) response_instructions_text->gameObject()->SetActive(true);
}

void ConversationWidget::OpenAnimComplete() {
    StopRoutine(typing_);
    typing_ = StartRoutine(TypeRoutine());
}

Routine ConversationWidget::TypeRoutine() {
    TextLabel* label = main_chatBubbleUIWidget ? main_chatBubbleUIWidget->main_text.get() : nullptr;
    int total = VisibleCharacterCount(words_);
    Log::Info(fmt("total_visible_chars:{0}", total));
    // One character every 0.02 s of game time, counted from the start so that the frame rate does
    // not stretch it; the last one stays alone for its 0.02 s too.
    constexpr float kPerCharacter = 0.02f;
    for (float elapsed = 0;;) {
        int shown = std::min(total, static_cast<int>(elapsed / kPerCharacter + 1e-3f));
        if (label) label->SetText(VisiblePrefix(words_, shown));
        if (elapsed + 1e-4f >= (total + 1) * kPerCharacter) break;
        co_await NextFrame();
        elapsed += Time::deltaTime();
    }
    // Her bubble answers with the words of the answer she is offered (a video's sweeter answer replaces
    // them once it has been watched), so it is never an empty panel under her portrait.
    if (response_chatBubbleUIWidget && response_chatBubbleUIWidget->main_text &&
        response_chatBubbleUIWidget->main_text->text.empty())
        response_chatBubbleUIWidget->main_text->SetText(answer_words_);
    co_await kUiMotion.FadeOver(response_canvas_group, 1, 0.25f);
}

void ConversationWidget::ResposeButtonClicked(int) {
    // A copy runs: the answer may open the next words on this same box, which replaces the callback.
    if (auto answered = callback) answered();
}

void ConversationWidget::RVButtonClicked() {
    WatchAd(AdPlacementName::Dialog_Choice);
}

void ConversationWidget::VideoAdRewardedListener(const AdResponseData& response_data) {
    if (response_data.adResponseType != AdResponseType::SUCCESS) return;  // the plain answer stays
    if (response_instructions_text) response_instructions_text->gameObject()->SetActive(false);
    if (response_chatBubbleUIWidget && response_chatBubbleUIWidget->main_text && rv_button &&
        rv_button->main_text)
        response_chatBubbleUIWidget->main_text->SetText(rv_button->main_text->text);
    if (response_button) response_button->gameObject()->SetActive(false);
    if (rv_button) rv_button->gameObject()->SetActive(false);
    if (RV_USED_callback) RV_USED_callback();
}

void ConversationWidget::RefreshAdVisuals(bool ad_available) {
    if (rv_button && rv_button->gameObject()->activeSelf()) rv_button->EnableButton(ad_available);
}

void ConversationWidget::CloseSystem() {
    // While the panel animates away its answers take no taps: the caller has its answer already.
    if (response_canvas_group) response_canvas_group->interactable = false;
    if (my_animator)
        my_animator->SetTrigger("close");
    else
        CloseAnimComplete();
    RewardableBaseClass::CloseSystem();
}

void ConversationWidget::CloseAnimComplete() {
    gameObject()->SetActive(false);
}

}  // namespace lumette
