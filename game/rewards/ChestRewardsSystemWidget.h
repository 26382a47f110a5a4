/*
 * Declares the two widgets of the chest room: a button for one chest, and the room that holds the
 * chests, the key count, the coin counter and the offer of more keys. A chest gets its index and a
 * click callback through SetUp, and the callback's signature hands the chest itself back to
 * whoever listens. The room keeps a callback for returning to its caller, and both the no-thanks
 * and the close button lead to the same CloseSystem.
 */
#pragma once
// The chest room: each chest key opens one chest of coins; out of keys, a video gives three more.
#include <array>
#include <functional>
#include <string>
#include <vector>
#include "engine/ui/PictureNames.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/monetisation/RVButtonWidget.h"
#include "game/monetisation/RewardableBaseClass.h"
#include "game/rewards/RewardLinks.h"
#include "game/rewards/RewardRules.h"

namespace lumette {

class ChestButtonWidget;
using ChestClickedCallback = std::function<void(ChestButtonWidget&)>;

// One chest.
class ChestButtonWidget : public Component {
    LUMETTE_COMPONENT(ChestButtonWidget)
public:
    // -1 is outside any list index, so a chest that has not been given one cannot pass for the
    // first chest.
    int index_id = -1;
    Ref<Animator> my_animation;
    Ref<Button> my_button;
    Ref<Image> main_image;
    Ref<TextLabel> main_text;
    Ref<GameObject> chest_holder;  // the closed chest
    Ref<ParticleSystem> chest_open_effect;

    template <class V>
    void Fields(V& v) {
        v("my_animation", my_animation);
        v("my_button", my_button);
        v("main_image", main_image);
        v("main_text", main_text);
        v("chest_holder", chest_holder);
        v("chest_open_effect", chest_open_effect);
    }

    void Awake() override;
    void SetUp(int index, ChestClickedCallback clicked_callback);
    void ChestClicked();
    void OpenChest();
    void IndicatePrize(const std::string& words, const std::string& sprite);
    // There is no separate flag: a chest counts as opened once its button stops being
    // interactable, so disabling the button for another reason would mark it opened too. A chest
    // without a button reads as not opened.
    bool opened() const { return my_button && !my_button->interactable; }

private:
    ChestClickedCallback clicked_callback_;
};

class ChestRewardsSystemWidget : public RewardableBaseClass {
    LUMETTE_COMPONENT(ChestRewardsSystemWidget)
public:
    static Ref<ChestRewardsSystemWidget> instance;
    Ref<GameObject> room_panel;  // what the room shows; without one the room's own object
    std::vector<Ref<ChestButtonWidget>> chest_buttons;
    Ref<RVButtonWidget> get_more_keys_rv_button;
    Ref<Button> no_thanks_button;
    Ref<Button> close_button;
    Ref<TextLabel> chest_key_count_text;
    Ref<AudioSource> my_audio_source;
    PictureName test_sprite = "coin_pile";
    Ref<TextLabel> money_count_text;  // the room's coin counter
    Ref<GameObject> indication_point;
    int amount_of_keys_to_give = 3;
    // A copy of the shared prize table for each room. Neither this nor amount_of_keys_to_give is
    // passed to Fields below, unlike the members above them.
    std::array<int, 10> money_values = rewards::kChestPrizes;

    template <class V>
    void Fields(V& v) {
        v("room_panel", room_panel);
        v("chest_buttons", chest_buttons);
        v("get_more_keys_rv_button", get_more_keys_rv_button);
        v("no_thanks_button", no_thanks_button);
        v("close_button", close_button);
        v("chest_key_count_text", chest_key_count_text);
        v("my_audio_source", my_audio_source);
        v("test_sprite", test_sprite);
        v("money_count_text", money_count_text);
        v("indication_point", indication_point);
    }

    void Awake() override;
    void OnDestroy() override;

    using RewardableBaseClass::SetUp;
    // Declaring a SetUp here would hide the base class's versions; the using line above keeps them
    // callable.
    void SetUp(std::function<void()> return_to_caller_callback);
    void ChestWasClicked(ChestButtonWidget& chest_button);
    // Only asks for the video; no keys are granted at the click.
    void MoreKeysButtonClicked() { WatchAd(AdPlacementName::Extra_Keys); }
    void NoThanksButtonClicked() { CloseSystem(); }
    void CloseButtonClicked() { CloseSystem(); }
    void CloseSystem() override;
    void IndicateMoneyAdded(int money_amount);
    void VideoAdRewardedListener(const AdResponseData& response_data) override;
    void RefreshAdVisuals(bool ad_available) override;

    bool open() const { return open_; }
    int KeysHeld() const;

private:
    // The chest is taken as a Ref by value because a coroutine copies its parameters into its own
    // frame, while a plain reference could dangle after the first wait.
    Routine OpeningRoutine(Ref<ChestButtonWidget> chest, int prize);
    void Refresh();
    void ShowRoom(bool show);

    std::function<void()> return_to_caller_callback_;
    bool open_ = false;
    bool flight_busy_ = false;
    int unpaid_prizes_ = 0;  // drawn for opened chests and not yet flown
};

}  // namespace lumette
