#include "game/runners/CharacterBridge.h"

#include <map>

#include "engine/core/GameObject.h"
#include "game/character/BodyPartWidget.h"
#include "game/character/BodyPartsDatabase_SO.h"
#include "game/character/CharacterStructureBuildData_SO.h"
#include "game/character/CharacterStructureWidget.h"
#include "game/track/GateWidget.h"
#include "game/track/PartsItemWidget.h"

namespace lumette::character_bridge {

namespace {
// Working builds by character, until the character keeps its own.
std::map<const Object*,
         std::pair<Ref<CharacterStructureWidget>, std::shared_ptr<CharacterStructureBuildData_SO>>>&
Builds() {
    static std::map<const Object*,
                    std::pair<Ref<CharacterStructureWidget>, std::shared_ptr<CharacterStructureBuildData_SO>>>
        builds;
    return builds;
}
std::shared_ptr<CharacterStructureBuildData_SO> BuildOf(CharacterStructureWidget* c) {
    if (!c) return nullptr;
    auto& all = Builds();
    std::erase_if(all, [](auto& e) { return !e.second.first; });
    auto it = all.find(c);
    return it == all.end() ? nullptr : it->second.second;
}
bool IsBot(CharacterStructureWidget* c) {
    return c && c->gameObject()->CompareTag("Bot");
}
}  // namespace

void SetUp(CharacterStructureWidget* c, const std::shared_ptr<CharacterStructureBuildData_SO>& build,
           const std::shared_ptr<BodyPartsDatabase_SO>&) {
    if (!c) return;
    auto copy = build ? build->Copy() : std::make_shared<CharacterStructureBuildData_SO>();
    Builds()[c] = {Ref<CharacterStructureWidget>(c), copy};
}

void BodyPartSelect(CharacterStructureWidget* c, BodyPartType type, BodyPartID id) {
    if (auto b = BuildOf(c)) b->SetSlot(type, id);
}

void ApplyGate(CharacterStructureWidget* c, GateWidget& gate) {
    auto b = BuildOf(c);
    if (!b) return;
    switch (gate.gateType) {
        case GateType::BODY_PART_SELECT:
            b->SetSlot(gate.bodyPartType, gate.bodyPartID);
            break;
        case GateType::skin:
            b->skin_standardColor_id = gate.extra_info_standardColor;
            break;
        case GateType::torso_select:
            b->torso_id = (!IsBot(c) && gate.gateProcess == GateProcess::add)
                              ? BodyPartID::strong_male_torso
                              : BodyPartID::normal_female_torso;
            break;
        default:
            break;
    }
}

void ApplyPartsItem(CharacterStructureWidget* c, PartsItemWidget& item) {
    for (auto& part : item.bodyPartWidget_list)
        if (part) BodyPartSelect(c, part->bodyPartType, part->bodyPartID);
}

std::shared_ptr<CharacterStructureBuildData_SO> WorkingBuild(CharacterStructureWidget* c) {
    return BuildOf(c);
}

void SetMoveBlend(CharacterStructureWidget*, float) {}
void Flash(CharacterStructureWidget*, const Color&) {}
void Trigger(CharacterStructureWidget*, const std::string&) {}
Transform* HeadPoint(CharacterStructureWidget* c) {
    return c ? &c->transform() : nullptr;
}
void MarkAsBot(CharacterStructureWidget* c) {
    if (c) c->gameObject()->tag = "Bot";
}
void ActivateDeathMode(CharacterStructureWidget*, bool) {}

}  // namespace lumette::character_bridge
