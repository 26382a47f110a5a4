#pragma once
// The rival: a copy of the heroine's character that runs its own lane at the level's speed, steers toward
// its planned good and bad choices, and takes pick-ups in conveyor zones within a bad-pick budget.
#include <memory>
#include <string>
#include <vector>

#include "game/runners/BotChoiceWidget.h"
#include "game/runners/BotPlan.h"
#include "game/runners/CharacterControllerWidget.h"
#include "game/runners/LumetteCharacterControllerWidget.h"
#include "game/track/LayoutDataWidget.h"

namespace lumette {

class BotChoiceWidget;
class ChoiceMetaDataWidget;
class CharacterStructureBuildData_SO;
class LumetteCharacterControllerWidget;
class LayoutWidget;

class BotControllerWidget : public CharacterControllerWidget {
    LUMETTE_COMPONENT(BotControllerWidget)
public:
    static Ref<BotControllerWidget> instance;
    Ref<LumetteCharacterControllerWidget> direct_lumette_character_controller_reference;
    float start_distance_offset = 3;
    std::shared_ptr<CharacterStructureBuildData_SO> characterStructureBuildData_SO;
    std::string wait_for_player_event_to_complete_id;
    float horizontal_offset = -kBotLaneOffset;
    Vec3 up_vector{0, 1, 0};
    float smooth_time = 4;
    double pos_percentage = 0;
    float movement_speed = 2.5f;
    float calc_local_x = 0;
    BotPath path;
    std::vector<Ref<BotChoiceWidget>> total_botChoiceWidgets_in_level;
    int number_of_allowed_bad_choices = 1;
    int track_bot_choices_bad = 0;
    float distance_travelled = 0;  // along the track from its start

    template <class V>
    void Fields(V& v) {
        BaseFields(v);
        v("direct_lumette_character_controller_reference", direct_lumette_character_controller_reference);
        v("start_distance_offset", start_distance_offset);
        v("horizontal_offset", horizontal_offset);
        v("smooth_time", smooth_time);
        v("movement_speed", movement_speed);
    }

    void Awake() override;
    void OnDestroy() override;
    // The level's track is laid (lane copies included): the bot takes its copy of the heroine, its
    // place at the start of its lane, and the level's speed.
    void LevelReady(LayoutWidget* layout);

    void SetMovementRoutine(Routine routine) override;
    void SetMaxMoveBlend() override;
    void SetPositionManually(const Vec3& position, const Quat& rotation) override;
    // Back on its lane at a percent of the track, the given distance to the side of the lane.
    void MoveCharacterAlongSpline(GameObject* spline, double starting_percentage, float x_distance) override;
    float LaneOffset() const override { return horizontal_offset; }
    float RunSpeed() const override { return movement_speed; }
    Routine MoveCharacterAlongSplineRoutine();

    void WaitForPlayerEventToComplete(const std::string& event_id, bool was_it_successful);
    void PlayerEventCompleteCallback(const std::string& event_id, bool success);
    void SetChoiceMetaDataWidgets(const std::vector<Ref<ChoiceMetaDataWidget>>& choices);
    void RegisterBotChoiceWidget(BotChoiceWidget* zone);
    void BotChoiceWidgetCollected(BotChoiceWidget& zone);
    void DetermineHorizontalTarget(double p);
    bool ready() const { return ready_; }

private:
    Routine StartUpRoutine();
    void PlaceOnLane();
    Ref<LayoutWidget> layout_;
    bool ready_ = false;
};

}  // namespace lumette
