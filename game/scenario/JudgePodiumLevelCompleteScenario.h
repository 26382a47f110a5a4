#pragma once
// The judged style contest: the heroine and the bot walk to their judge spots and face the camera, the
// judges score both builds element by element with flying stickers, the higher percentage wins (a tie
// loses), and the result goes to the won or failed screen. A freely chosen dress-up has no judging: the
// heroine meets her boyfriend and a photo is taken.
#include <optional>
#include <vector>

#include "engine/camera/TargetGroup.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/ParticleSystem.h"
#include "game/scenario/ContestRules.h"
#include "game/scenario/JudgePerformanceDisplayWidget.h"
#include "game/scenario/LevelCompleteScenario.h"

namespace lumette {

class CharacterControllerWidget;
class ICharacterMount;
class CharacterStructureWidget;

class JudgePodiumLevelCompleteScenario : public LevelCompleteScenario {
    LUMETTE_COMPONENT(JudgePodiumLevelCompleteScenario)
public:
    Ref<Transform> podium_tip;
    Ref<Animator> man_reaction_animator;
    Ref<ParticleSystem> confetti_shower_effect;
    Ref<VirtualCamera> frame_character_vcam;
    Ref<TargetGroup> frame_character_target_group;
    std::vector<Ref<Transform>> character_judge_standing_points;
    Ref<JudgePanelWidget> judgePanel;  // the judging half of the requirements panel
    Ref<GameObject> camera_ui_effect;  // the photo's flash
    float NOTED_PLAYER_SCORE = 0;
    float NOTED_BOT_SCORE = 0;
    Ref<Transform> foot_point;
    std::vector<JudgePartPairData> final_judge_list;
    SuccessPercentageData bot_successPercentageData;
    SuccessPercentageData player_successPercentageData;
    int fished_sticker_count = 0;
    float judge_progress = 0;
    int dance_trigger_anim = Animator::StringToHash("dance");
    int selected_dance_anim = Animator::StringToHash("selected_dance");
    int cry_anim = Animator::StringToHash("cry");
    // The heroine controller's poses.
    int simple_jump_anim = Animator::StringToHash("simple_jump");
    int pose_1_anim = Animator::StringToHash("pose_1");
    int jump_anim = Animator::StringToHash("jump");
    int idle_anim = Animator::StringToHash("idle");

    template <class V>
    void Fields(V& v) {
        BaseFields(v);
        v("podium_tip", podium_tip);
        v("confetti_shower_effect", confetti_shower_effect);
        v("frame_character_vcam", frame_character_vcam);
        v("frame_character_target_group", frame_character_target_group);
        v("character_judge_standing_points", character_judge_standing_points);
        v("judgePanel", judgePanel);
        v("camera_ui_effect", camera_ui_effect);
    }

    void Awake() override;
    void TriggerScenario() override;
    void TriggerBotScenario() override;
    void FrameGiftGiving() override;
    void HideExtraUIStuff(bool hide);

    PercentageMatchData GetModificationMatchPercentage(CharacterStructureWidget& character);
    SuccessPercentageData GetSuccessPercentage(CharacterStructureWidget& character);

    // Also run by the outfit-ruining offer on the contest of the loaded level.
    Routine ShowJudgementStickersRoutine(std::vector<JudgePartPairData> pairs, float delay_between_stickers,
                                         bool force_player_correct);
    virtual Routine AdjustScoreRoutine(float player_percent, float bot_percent);
    Routine ScoringCompleteRoutine(float player_percent, float bot_percent);
    // The re-score after the rival's outfit is ruined: stickers again in the heroine's favour (0.15 s
    // apart), scores moved by 20 each way, then the verdict again.
    Routine RescoreAfterRuinRoutine();

    void ReadyToTakePicture();
    // A pet dressed in this level keeps its look: recorded as the mount's active look and saved.
    static void RecordDressedMount(const ICharacterMount& mount);

    // Where the contest is; the autoplayer and tests read it.
    enum class Outcome { running, won, lost };
    Outcome outcome() const { return outcome_; }
    bool triggered() const { return triggered_; }

protected:
    virtual Routine MoveToJudgementRoutine(Ref<CharacterControllerWidget> controller,
                                           Ref<Transform> judge_point);
    virtual Routine MoveGirlToBoyRoutine();
    virtual Routine JudgeStickerMoveToRoutine(Ref<JudgePerformanceDisplayWidget> sticker,
                                              Ref<JudgePerformanceDisplayWidget> display);
    virtual Routine TurnTowardsCameraRoutine(Ref<CharacterControllerWidget> controller);

private:
    Routine ScenarioRoutine();
    Routine FrameJudgementRoutine();
    Routine CustomDressUpRoutine();
    Routine ReadyToTakePictureRoutine();
    Routine IndicateJudgeSticker(bool is_player, Ref<JudgePerformanceDisplayWidget> display,
                                 std::optional<JudgePartData> character,
                                 std::optional<JudgePartData> opponent, bool force_player_correct);
    void JudgementStickerFinished();
    void ShowScores(float player_percent, float bot_percent);
    void NormalFraming();
    void MountFraming(CharacterStructureWidget& heroine);
    void CustomDressUpFraming();
    Transform* AddFramingPoint(const std::string& name, Transform* parent, const Vec3& world_position);
    void FrameWithMainCamera();
    JudgePerformanceDisplayWidget* Display(size_t index) const;
    Transform* JudgeSpot(size_t index) const;
    void ShowRivalDisplay(bool shown);

    bool triggered_ = false;
    bool rival_shown_ = true;
    std::optional<Vec3> heroine_display_home_;  // the heroine display's place as authored
    bool retry_locked_ = false;
    bool picture_taken_ = false;
    Outcome outcome_ = Outcome::running;
};

// The dance of a store item: 100…105 give 0…5, the twist dance 6, anything else 0.
int GetDanceAnimInt(int itemID);

}  // namespace lumette
