#pragma once
// Places the track's elements along the level's spline in sibling order, writes their choice records,
// and in levels with a rival builds the bot's lane as a copy of the track to the left.
#include <string>
#include <vector>

#include "engine/content/FieldVisitors.h"
#include "engine/core/Component.h"
#include "game/track/ChoiceMetaDataWidget.h"
#include "game/track/JumpItemWidget.h"
#include "game/track/TrackPath.h"

namespace lumette {

class ChoiceMetaDataWidget;
class CharacterStructureBuildData_SO;
class JumpItemWidget;
class Spline;

class LayoutWidget : public Component {
    LUMETTE_COMPONENT(LayoutWidget)
public:
    float estimated_time = 0;
    float section_space = 2.5f;
    float estimtated_speed = 2.5f;
    Ref<GameObject> splineComputer;
    std::vector<Ref<ChoiceMetaDataWidget>> RAW_choiceMetaDataWidgets;
    std::vector<Ref<ChoiceMetaDataWidget>> choiceMetaDataWidgets;
    std::vector<Ref<ChoiceMetaDataWidget>> POSITION_ADJUSTABLE_WIDGETS;
    std::vector<Ref<JumpItemWidget>> JUMP_POSITION_ADJUSTABLE_WIDGETS;
    Template money_gate_pair_template{"money_gate_pair"};
    float laid_length = 0;  // the running distance after the last element

    template <class V>
    void Fields(V& v) {
        v("section_space", section_space);
        v("estimtated_speed", estimtated_speed);
        v("splineComputer", splineComputer);
        v("money_gate_pair_template", money_gate_pair_template);
    }
    std::vector<std::string> Problems() const override {
        std::vector<std::string> problems;
        CheckRange(problems, "section_space", section_space, 0, 1000);
        CheckRange(problems, "estimtated_speed", estimtated_speed, 0.01, 100);
        return problems;
    }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void UpdateLayout(bool runTime = true);
    void GenerateBotChoiceListing(const CharacterStructureBuildData_SO* target);
    void MakeParallelPaths();
    // Pushes the elements after a marked one (and the landing points of marked jumps) further along the
    // track by pos_offset world units, as a ride that leaves the road and comes back further on needs.
    void OffsetPositionAdjustableWidgets(float pos_offset);
    // The track's length in world units: the spline's, or what was laid when that is longer. Percents
    // along the track (choice records, the runners' positions) are distances over this length.
    float TrackLength() const;
    // The spline of splineComputer, when it has one.
    Spline* TrackSpline() const;
    // The track the elements were laid on: the spline, or straight ahead of the layout.
    TrackPath Path() const;

private:
    float startOffset_ = 0;
    bool publishedFacts_ = false;
};

}  // namespace lumette
