#pragma once
// A row of gates side by side, configured together from per-gate lists.
#include <vector>

#include "engine/core/Component.h"
#include "game/shared/BodyPartTypes.h"
#include "game/track/GateWidget.h"

namespace lumette {

class GateWidget;

class DualGatesWidget : public Component {
    LUMETTE_COMPONENT(DualGatesWidget)
public:
    std::vector<Ref<GateWidget>> gates;
    GateType gateType = GateType::none;
    std::vector<StandardColor> skin_colors;
    BodyPartType bodyPartType = BodyPartType::head;
    std::vector<BodyPartID> bodyPartIDs;
    std::vector<MountPartID> mountPartIDs;  // MOUNT_PART_SELECT rows: one part per gate
    // COMPLETE_OUTFIT rows: one look per gate (a gate past the list's end keeps its own).
    std::vector<Asset<CharacterStructureBuildData_SO>> characterStructureBuildData_SOs;
    std::vector<StandardColor> gate_main_sprite_colors;
    std::vector<float> amounts;
    std::vector<GateProcess> gate_processes;
    bool show_images_only = true;
    GateDisplayMode gateDisplayMode = GateDisplayMode::normal;
    bool AUTO_COLOR_GATE_BASED_ON_THE_REQUIREMENTS = true;
    std::vector<GateColor> gateColors;
    bool set_up_on_awake = true;  // rows authored as data configure their gates when built

    template <class V>
    void Fields(V& v) {
        v("gates", gates);
        v("gateType", gateType);
        v("skin_colors", skin_colors);
        v("bodyPartType", bodyPartType);
        v("bodyPartIDs", bodyPartIDs);
        v("mountPartIDs", mountPartIDs);
        v("characterStructureBuildData_SOs", characterStructureBuildData_SOs);
        v("gate_main_sprite_colors", gate_main_sprite_colors);
        v("amounts", amounts);
        v("gate_processes", gate_processes);
        v("show_images_only", show_images_only);
        v("gateDisplayMode", gateDisplayMode);
        v("AUTO_COLOR_GATE_BASED_ON_THE_REQUIREMENTS", AUTO_COLOR_GATE_BASED_ON_THE_REQUIREMENTS);
        v("gateColors", gateColors);
        v("set_up_on_awake", set_up_on_awake);
    }

    void Awake() override;
    void SetUp();
};

}  // namespace lumette
