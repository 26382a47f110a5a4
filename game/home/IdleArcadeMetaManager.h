#pragma once
// The home: opens over the level scene (hiding the run's world and screens), sets its rooms up from the
// save record, lets the heroine walk with the floating joystick and pay for furniture, and closes back
// to the start screen. HomeEntranceWidget, on an always-active object, wires the start screen's button.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextLabel.h"
#include "game/home/HomeExtras.h"
#include "game/home/HomeMovement.h"
#include "game/home/HomeRooms.h"
#include "game/ui/ConversationWidget.h"

namespace lumette {

class IdleArcadeMetaManager : public Component {
    LUMETTE_COMPONENT(IdleArcadeMetaManager)
public:
    static Ref<IdleArcadeMetaManager> instance;

    MetaLevelID metaLevelID = MetaLevelID::level_0;
    std::vector<Ref<RoomWidget>> rooms;
    Ref<CharacterMovementWidget> characterMovementWidget;
    Ref<TouchInteractionWidget_Joystick> touchInteractionWidget_Joystick;
    Ref<TouchControllerJoystickWidget> joystick;
    Ref<CharacterStructureWidget> characterStructureWidget;
    Ref<Camera> main_camera;
    Vec3 camera_offset{0, 9, -6.5f};  // from the heroine, looking down at her
    Ref<TextLabel> coin_text;
    Ref<TextLabel> room_label;
    Ref<GameObject> info_bubble;
    Ref<TextLabel> info_text;
    Ref<Button> done_button;
    Ref<ParticleSystem> unlock_effect;
    std::vector<Ref<GameObject>> things_to_hide_when_opened;
    std::vector<Ref<Canvas>> canvases_to_hide_when_opened;
    std::vector<Ref<Camera>> cameras_to_hide_when_opened;
    Ref<ConversationWidget> main_conversationWidget;
    Ref<UpgradeMetaItemWidget> upgradeMetaItemWidget;
    Ref<PetFarmWidget> petFarmWidget;
    Ref<TextLabel> coins_granted_text;  // "+400" over the coins while a grant lands
    Ref<GameObject> walk_hint;          // shown while she can walk

    template <class V>
    void Fields(V& v) {
        v("metaLevelID", metaLevelID);
        v("rooms", rooms);
        v("characterMovementWidget", characterMovementWidget);
        v("touchInteractionWidget_Joystick", touchInteractionWidget_Joystick);
        v("joystick", joystick);
        v("characterStructureWidget", characterStructureWidget);
        v("main_camera", main_camera);
        v("camera_offset", camera_offset);
        v("coin_text", coin_text);
        v("room_label", room_label);
        v("info_bubble", info_bubble);
        v("info_text", info_text);
        v("done_button", done_button);
        v("unlock_effect", unlock_effect);
        v("things_to_hide_when_opened", things_to_hide_when_opened);
        v("canvases_to_hide_when_opened", canvases_to_hide_when_opened);
        v("cameras_to_hide_when_opened", cameras_to_hide_when_opened);
        v("main_conversationWidget", main_conversationWidget);
        v("upgradeMetaItemWidget", upgradeMetaItemWidget);
        v("petFarmWidget", petFarmWidget);
        v("coins_granted_text", coins_granted_text);
        v("walk_hint", walk_hint);
    }

    // The camera's travel to a piece being unlocked for her, and its pauses.
    static constexpr float kFocusTravelSeconds = 1.0f;
    static constexpr float kFocusReturnSeconds = 0.5f;
    static constexpr float kUnlockPauseSeconds = 1.5f;
    static constexpr float kIntroZoomSeconds = 1.5f;

    void OpenIdleArcadeSystem();
    void OpenIdleArcadeSystem(RoomID room_id);
    void CloseIdleArcadeSystem();
    bool IsOpen() const;
    void BeginNormalMetaGamePlay();
    void DisableNormalInteractions(bool disable);
    // Plays what the level flow asked for (the house introduction), then shows the requested unlocks,
    // then hands her the controls.
    void ProcessRequestedScenarios();
    void GiveHouseWarmingPresent();
    void BasicConversationComplete();
    // Pays coins won inside the home (the video coin spot), saved at once.
    void GrantCoins(int amount);
    // True while a scenario or the requested unlocks are shown: no controls, no Done button.
    bool busy() const { return busy_; }
    MetaScenario loaded_scenario() const { return LOADED_SCENARIO; }
    // Where the camera looks now: the heroine, or the point the focus travels along.
    Vec3 CameraTarget() const;
    bool HeroineWithin(Vec3 centre, float radius) const;
    // The info bubble over the joystick; empty hides it.
    void ShowInfo(const std::string& text);

    // This layout's record in the live save, made when missing; none without a save.
    MetaLevelSaveData* LevelRecord();
    RoomWidget* Room(RoomID id) const;
    UnlockableObjectWidget* GetUnlockableObject(const std::string& unlockable_id) const;

    // Calls of the rooms and their spots.
    void ObjectRevealed(UnlockableObjectWidget& piece);
    void ObjectUnlocked(UnlockableObjectWidget& piece);
    void SpotEntered(InteractionRegionWidget& spot);
    void SpotLeft(InteractionRegionWidget& spot);
    void CoinsPaidIn(int coins);
    void PlayUnlockEffect(Vec3 at);
    // Opens the video upgrade offer between two versions; false when there is none to show.
    bool OfferUpgrade(UnlockableObjectWidget& piece, int normal, int upgraded);
    void UpdateMoneyCountDisplay();
    // Tells the walker which pieces stand in the house now: each shown piece's floor.
    void RefreshObstacles();
    Transform* HeroineTransform() const;
    // Gives back coins paid into a piece that came to her another way (less spent into furniture).
    void RefundCoins(int coins);
    // Coins paid into furniture since start-up, less those given back (the automatic player's ledger
    // reads it).
    static int CoinsSpent() { return coins_spent_; }
    // Coins paid out inside the home since start-up.
    static int CoinsGranted() { return coins_granted_; }

    void LateUpdate() override;

private:
    Routine IntroRoutine();
    Routine HouseWarmingPresentRoutine();
    Routine ShowRequestedUnlockedObjects();
    Routine MoveFocusCamRoutine(Vec3 target_pos, float duration);
    Routine AnimationCameraFOVRoutine(float start_fov, float target_fov, float duration);
    Routine HideGrantRoutine();
    void AskToFurnish(bool gifting);
    void OfferPresentWords();
    // Opens the home's conversation box with the boyfriend's portrait.
    void Say(const std::string& words, const std::string& answer, std::function<void()> then);
    void CloseConversation();
    void SaveNow();
    void SetUpHeroine();
    void HideLevel(bool hide);
    void FollowHeroine();
    void UpdateRoomLabel();
    static int coins_spent_;
    static int coins_granted_;
    MetaScenario LOADED_SCENARIO = MetaScenario::none;
    bool busy_ = false;
    bool focus_on_ = false;
    Vec3 focus_point_{0};
    bool present_thanked_ = false;
    std::vector<bool> hidden_were_active_;
    Ref<InteractionRegionWidget> current_spot_;
    bool heroine_set_up_ = false;
};

// On the home's always-active root: shows the start screen's home button when the home is open to the
// player, opens the home from it, and opens it on start when the save asks for a room.
class HomeEntranceWidget : public Component {
    LUMETTE_COMPONENT(HomeEntranceWidget)
public:
    Ref<IdleArcadeMetaManager> manager;
    // What the home hides while open, named from the level scene (the house's own content cannot).
    std::vector<Ref<GameObject>> things_to_hide_when_opened;
    std::vector<Ref<Canvas>> canvases_to_hide_when_opened;
    std::vector<Ref<Camera>> cameras_to_hide_when_opened;

    template <class V>
    void Fields(V& v) {
        v("manager", manager);
        v("things_to_hide_when_opened", things_to_hide_when_opened);
        v("canvases_to_hide_when_opened", canvases_to_hide_when_opened);
        v("cameras_to_hide_when_opened", cameras_to_hide_when_opened);
    }

    static Ref<HomeEntranceWidget> instance;
    void Awake() override;
    void Start() override;
    // Done: the button shown or not, the home opened when the save asked for it.
    bool settled() const { return settled_; }
    // The start screen's rule: shown unless the level set says the save decides and it says no.
    static bool HomeButtonShown(bool controlled_by_save_data, bool idle_arcade_accessible);

private:
    Routine EntranceRoutine();
    bool settled_ = false;
};

}  // namespace lumette
