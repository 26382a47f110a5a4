/*
 * Copies a row's settings into its gates, on Awake if the flag is set or whenever SetUp is called.
 * Skin rows take a short path that sets only colour, type and process; other rows fill each gate
 * from the per-gate lists. Gates that were configured are gathered on the way and refreshed
 * together at the end.
 */
#include "game/track/DualGatesWidget.h"

#include "engine/content/Registry.h"
#include "game/track/GateWidget.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(DualGatesWidget);

void DualGatesWidget::Awake() {
    if (set_up_on_awake) SetUp();
}

void DualGatesWidget::SetUp() {
    gameObject()->name = gateType == GateType::BODY_PART_SELECT
                             ? "DualGatesWidget-BPS-" + EnumName(bodyPartType)
                             : "DualGatesWidget-" + EnumName(gateType);
    std::vector<GateWidget*> configured;
    if (gateType == GateType::skin) {
        // More colours than gates: the extra colours have no gate to go to.
        for (size_t i = 0; i < skin_colors.size() && i < gates.size(); ++i) {
            GateWidget* g = gates[i].get();
            // A missing gate still uses up its index, so the gates after it keep their own list
            // entries.
            if (!g) continue;
            g->gateType = GateType::skin;
            g->extra_info_standardColor = skin_colors[i];
            g->gateProcess = GateProcess::add;
            g->bodyPartID = BodyPartID::none;
            configured.push_back(g);
        }
    } else {
        for (size_t i = 0; i < gates.size(); ++i) {
            GateWidget* g = gates[i].get();
            if (!g) continue;
            g->AUTO_COLOR_GATE_BASED_ON_THE_REQUIREMENTS = AUTO_COLOR_GATE_BASED_ON_THE_REQUIREMENTS;
            if (!AUTO_COLOR_GATE_BASED_ON_THE_REQUIREMENTS)
                if (auto c = RowPick(gateColors, i)) g->gateColor = *c;
            g->gateType = gateType;
            g->bodyPartType = bodyPartType;
            // With 3 gates and 2 ids, gate 0 gets none, gate 1 gets the first id and gate 2 the
            // second; with 3 ids each gate gets its own.
            g->bodyPartID = RowPickShifted(bodyPartIDs, i, gates.size()).value_or(BodyPartID::none);
            g->mountPartID = RowPick(mountPartIDs, i).value_or(MountPartID::none);
            if (i < characterStructureBuildData_SOs.size() && characterStructureBuildData_SOs[i])
                g->characterStructureBuildData_SO = characterStructureBuildData_SOs[i];
            // From here a list that is too short resets the gate's value to none or 0, unlike the
            // look above, which is left alone.
            g->extra_info_standardColor = RowPick(gate_main_sprite_colors, i).value_or(StandardColor::none);
            g->amount = RowPick(amounts, i).value_or(0.f);
            g->gateProcess = RowPick(gate_processes, i).value_or(GateProcess::none);
            configured.push_back(g);
        }
    }
    // Display settings go in before RefreshDisplay, once the gate's other fields are set.
    for (GateWidget* g : configured) {
        g->show_image_only = show_images_only;
        g->gateDisplayMode = gateDisplayMode;
        g->RefreshDisplay();
    }
}

}  // namespace lumette
