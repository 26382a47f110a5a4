/*
 * Passes the runners' actions on to a character, with a null character giving no effect or a null
 * result. Nothing is stored here: set-up and gates first turn their data into the form the
 * character takes, and changes land in the character itself. The one thing noted elsewhere is a
 * complete outfit put on by a character that is not the bot.
 */
#include "game/runners/CharacterBridge.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "game/character/BodyPartWidget.h"
#include "game/character/BodyPartWidgets.h"
#include "game/character/BodyPartsDatabase_SO.h"
#include "game/character/BodyStructureWidget.h"
#include "game/character/CharacterStructureWidget.h"
#include "game/shared/CharacterStructureBuildData_SO.h"
#include "game/shared/ReachedLedger.h"
#include "game/track/GateWidget.h"
#include "game/track/PartsItemWidget.h"

namespace lumette::character_bridge {

void SetUp(CharacterStructureWidget* c, const std::shared_ptr<CharacterStructureBuildData_SO>& build,
           const std::shared_ptr<BodyPartsDatabase_SO>& catalogue) {
    if (!c) return;
    if (!catalogue) {
        // Nothing to build parts from (a tool, a staged scene): the character wears the build as stated.
        c->working_character_structure_build_data =
            build ? build->Copy() : std::make_shared<CharacterStructureBuildData_SO>();
        return;
    }
    // A missing build is replaced by a default-built one, since the character takes it by
    // reference.
    c->SetUp(build ? *build : CharacterStructureBuildData_SO{}, catalogue);
}

void BodyPartSelect(CharacterStructureWidget* c, BodyPartType type, BodyPartID id) {
    if (c) c->BodyPartSelect(type, id);
}

void ApplyGate(CharacterStructureWidget* c, GateWidget& gate) {
    if (!c) return;
    // The gate's values are carried over one by one; a field left out here would not reach
    // GateCollected.
    CollectedGate g;
    g.gateType = gate.gateType;
    g.gateProcess = gate.gateProcess;
    g.amount = gate.amount;
    g.USE_HIDDEN_AMOUNT = gate.USE_HIDDEN_AMOUNT;
    g.HIDDEN_AMOUNT = gate.HIDDEN_AMOUNT;
    g.bodyPartType = gate.bodyPartType;
    g.bodyPartID = gate.bodyPartID;
    g.extra_info_standardColor = gate.extra_info_standardColor;
    g.mountID = gate.mountID;
    g.mountPartID = static_cast<int>(gate.mountPartID);
    // Runs before the look's pieces are put on, so for the slots they name the pieces have the
    // last word.
    c->GateCollected(g);
    // A complete look puts on every piece it names, outfit first (its own skirt, then the look's).
    if (gate.gateType == GateType::COMPLETE_OUTFIT && gate.characterStructureBuildData_SO) {
        for (const BodyPartCheckData& piece : OutfitPieces(*gate.characterStructureBuildData_SO))
            c->BodyPartSelect(piece.bodyPartType, piece.bodyPartID);
        // Reached only when the gate has a look to put on, and the bot's outfits are left out of
        // the ledger.
        if (!c->IS_BOT) ReachedLedger::Note("gate_complete_outfit");
    }
}

void ApplyPartsItem(CharacterStructureWidget* c, PartsItemWidget& item) {
    if (!c) return;
    std::vector<BodyPartWidget*> parts;
    // A dead reference goes in as null, so the list handed on can hold null entries.
    for (auto& part : item.bodyPartWidget_list) parts.push_back(part.get());
    c->PartsItemWidgetCollected(parts);
}

std::shared_ptr<CharacterStructureBuildData_SO> WorkingBuild(CharacterStructureWidget* c) {
    // Shares the character's own data rather than a copy, so a change made through it changes the
    // character's build.
    return c ? c->working_character_structure_build_data : nullptr;
}

void SetMoveBlend(CharacterStructureWidget* c, float blend) {
    if (c) c->SetMoveBlendSpeed(blend);
}

void Flash(CharacterStructureWidget* c, const Color& color) {
    if (!c) return;
    // A hidden head (a helmet, a mount) keeps its look; the body flashes either way.
    if (auto* head = c->active_head_widget.get(); head && head->gameObject()->activeSelf())
        head->FlashIndication(color);
    if (auto* body = c->body.get()) body->FlashIndication(color);
}

void Trigger(CharacterStructureWidget* c, const std::string& trigger) {
    // The animation is chosen by the hash of the name, so the spelling must match exactly.
    if (c) c->SetAnimation(Animator::StringToHash(trigger));
}

// Falls back from the head bone to the character's own transform when the body or the bone is
// missing; null comes back only for a null character.
Transform* HeadPoint(CharacterStructureWidget* c) {
    if (!c) return nullptr;
    if (auto* body = c->body.get())
        if (body->head_scaler_bone) return body->head_scaler_bone.get();
    return &c->transform();
}

void MarkAsBot(CharacterStructureWidget* c) {
    if (!c) return;
    // ApplyGate reads this flag to keep the bot out of the ledger, so it should be set before the
    // bot meets a gate.
    c->IS_BOT = true;
    c->IS_ACTIVE_PLAYABLE_CHARACTER = false;
    c->gameObject()->tag = "Bot";
}

void ActivateDeathMode(CharacterStructureWidget* c, bool on) {
    if (c) c->ActivateDeathMode(on);
}

HairWidget* ActiveHair(CharacterStructureWidget* c) {
    return c ? c->active_hair_widget.get() : nullptr;
}

void CutHair(CharacterStructureWidget* c) {
    // Goes through SetHair, the character's own way of changing the slot, rather than removing the
    // hair object directly.
    if (c) c->SetHair(BodyPartID::none);
}

}  // namespace lumette::character_bridge
