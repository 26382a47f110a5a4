#pragma once
// The level scene's hub: the one place code reaches the scene's shared screen objects, templates and
// sprites, with a few shared services (a scale animation, a haptic pulse, floating text bubbles, photos).
// It also plays the run's feedback (sounds, effects, bubbles) while its scene lives.
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "engine/ui/PictureNames.h"

#include "engine/animation/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/Haptics.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/character/StandardColorData_SO.h"
#include "game/core/GameManager.h"
#include "game/track/MoneyGatePairWidget.h"
#include "game/track/MoneyItemWidget.h"
#include "game/ui/ConversationWidget.h"
#include "game/ui/FocusUIWidget.h"
#include "game/ui/MoneyCountDisplayWidget.h"
#include "game/ui/ScreenHolders.h"
#include "game/ui/SkillLevelProgressWidget.h"

namespace lumette {

class AssetsManager : public Component {
    LUMETTE_COMPONENT(AssetsManager)
public:
    static Ref<AssetsManager> MyAssets;

    Ref<Canvas> main_canvas;
    Ref<GameManager> gameManager;
    // Screens of other subsystems, by their objects; each finds its own component there.
    Ref<GameObject> levelCompleteManager, levelFailManager, levelContinueWidget;
    Ref<RectTransform> interaction_region_top_limit, interaction_region_bottom_limit;
    Ref<RectTransform> makeup_tool_default_aim_start_pos;
    Ref<GameObject> aim_cursor;
    PictureName happy_expression_sprite;
    Ref<Button> small_settings_button, setting_menu_button;
    Asset<StandardColorData_SO> standardColorData_SO;
    Ref<TextLabel> level_number_text, chest_keys_count_text;
    Ref<GameObject> petFarmWidget;
    Ref<TextBubbleUIWidget> textBubbleUIWidget_template;
    Ref<GameObject> idleArcadeMetaManager;
    Ref<Button> retry_button, retry_button_TOP;
    std::vector<std::string> shortFemaleNames{"Ava", "Mia", "Zoe", "Ivy", "Ella", "Ada", "Mae",
                                              "Joy", "Amy", "Lia", "Ana", "Bea",  "Gem", "Liv",
                                              "Eve", "Zoe", "May", "Sky", "Noa",  "Tia"};
    Ref<MoneyCountDisplayWidget> main_money_count_display;
    Ref<SkillLevelProgressWidget> skillLevelProgressWidget;
    Ref<GameObject> main_makeUpWidget, makeUpMiniGameUIWidget;
    Ref<GameObject> fireUIWidget;
    Ref<Button> idle_arcade_open_button;
    Ref<ConversationWidget> main_conversationWidget;
    Ref<MoneyGatePairWidget> moneyGatePairWidget_template;
    Ref<MoneyItemWidget> moneyItemWidget_template;
    Ref<GameObject> gameMasterControlPanel;
    Ref<GameObject> chestRewardsSystemWidget;
    Ref<GameObject> start_screen_main_RV_offer;
    Ref<GameObject> dragonHelperWidget_singleton;
    Ref<GameObject> bonusLevelOfferUIWidget;
    Ref<FocusUIWidget> focusUIWidget;
    PictureName BOY_CONVO_SPRITE, GIRL_CONVO_SPRITE;
    Ref<ParticleSystem> Heart3DParticleSystem;
    Ref<Camera> camera_to_take_saveable_pictures_with;
    std::string camera_sound_effect;
    Ref<Animation> camera_ui_effect;
    Ref<GameObject> crossPromotionWidget;
    // How long one haptic pulse lasts on devices that vibrate.
    int haptic_pulse_ms = Haptics::kDefaultPulseMs;

    template <class V>
    void Fields(V& v);

    void Awake() override;
    // Finds the scene's GameManager when content left it unset, and wires the retry buttons to it.
    void Start() override;
    void OnDestroy() override;

    // Scales thing linearly to end_scale over duration seconds of game time, then calls callback.
    void ScaleTo(Transform& thing, Vec3 end_scale, float duration, std::function<void()> callback);
    void PlayHaptics();
    // A floating text at a screen point (pixels); none without a template or canvas.
    TextBubbleUIWidget* GenerateTextBubbleUI(const std::string& text, Vec3 start_UI_pos);
    // A 256 x 256 photo through ref_camera's view, saved as photo_name; the callback gets whether it saved.
    void TakeSaveablePhoto(Camera* ref_camera, const std::string& photo_name,
                           std::function<void(bool)> success_callback);

    // The rival's display name for a level, from the names list; any index is safe.
    const std::string& ShortFemaleName(int level_ID) const;

private:
    Routine HapticsRoutine();
    Routine PhotoRoutine(Ref<Camera> ref_camera, std::string photo_name, std::function<void(bool)> done);

    RoutineHandle play_haptics_routine;
    Ref<TextBubbleUIWidget> temp_text_bubble;
    std::shared_ptr<RenderTexture> rt_for_saveable_photo;
};

template <class V>
void AssetsManager::Fields(V& v) {
    v("main_canvas", main_canvas);
    v("gameManager", gameManager);
    v("levelCompleteManager", levelCompleteManager);
    v("levelFailManager", levelFailManager);
    v("levelContinueWidget", levelContinueWidget);
    v("interaction_region_top_limit", interaction_region_top_limit);
    v("interaction_region_bottom_limit", interaction_region_bottom_limit);
    v("makeup_tool_default_aim_start_pos", makeup_tool_default_aim_start_pos);
    v("aim_cursor", aim_cursor);
    v("happy_expression_sprite", happy_expression_sprite);
    v("small_settings_button", small_settings_button);
    v("setting_menu_button", setting_menu_button);
    v("standardColorData_SO", standardColorData_SO);
    v("level_number_text", level_number_text);
    v("chest_keys_count_text", chest_keys_count_text);
    v("petFarmWidget", petFarmWidget);
    v("textBubbleUIWidget_template", textBubbleUIWidget_template);
    v("idleArcadeMetaManager", idleArcadeMetaManager);
    v("retry_button", retry_button);
    v("retry_button_TOP", retry_button_TOP);
    v("shortFemaleNames", shortFemaleNames);
    v("main_money_count_display", main_money_count_display);
    v("skillLevelProgressWidget", skillLevelProgressWidget);
    v("main_makeUpWidget", main_makeUpWidget);
    v("makeUpMiniGameUIWidget", makeUpMiniGameUIWidget);
    v("fireUIWidget", fireUIWidget);
    v("idle_arcade_open_button", idle_arcade_open_button);
    v("main_conversationWidget", main_conversationWidget);
    v("moneyGatePairWidget_template", moneyGatePairWidget_template);
    v("moneyItemWidget_template", moneyItemWidget_template);
    v("gameMasterControlPanel", gameMasterControlPanel);
    v("chestRewardsSystemWidget", chestRewardsSystemWidget);
    v("start_screen_main_RV_offer", start_screen_main_RV_offer);
    v("dragonHelperWidget_singleton", dragonHelperWidget_singleton);
    v("bonusLevelOfferUIWidget", bonusLevelOfferUIWidget);
    v("focusUIWidget", focusUIWidget);
    v("BOY_CONVO_SPRITE", BOY_CONVO_SPRITE);
    v("GIRL_CONVO_SPRITE", GIRL_CONVO_SPRITE);
    v("Heart3DParticleSystem", Heart3DParticleSystem);
    v("camera_to_take_saveable_pictures_with", camera_to_take_saveable_pictures_with);
    v("camera_sound_effect", camera_sound_effect);
    v("camera_ui_effect", camera_ui_effect);
    v("crossPromotionWidget", crossPromotionWidget);
    v("haptic_pulse_ms", haptic_pulse_ms);
}

}  // namespace lumette
