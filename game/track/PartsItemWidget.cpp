/*
 * Gives a body part to whichever runner reaches the item first. A contact is reduced to a tag and
 * a body, and RunnerEntered sends "Player" to the heroine's controller and "Bot" to
 * CollectedByBot; other tags do nothing. Both routes must pass TakeOnce, which closes the item,
 * and its neighbours in a choice row, before anything is applied.
 */
#include "game/track/PartsItemWidget.h"

#include "engine/content/Registry.h"
#include "game/character/BodyPartWidget.h"
#include "game/character/CharacterStructureWidget.h"
#include "game/runners/BotControllerWidget.h"
#include "game/runners/CharacterBridge.h"
#include "game/runners/LumetteCharacterControllerWidget.h"
#include "game/shared/CharacterStructureBuildData_SO.h"
#include "game/shared/TrackLevel.h"
#include "game/track/DualBodyPartsItemChoiceWidget.h"
#include "game/track/RunFeedback.h"
#include "game/track/RunnerContact.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(PartsItemWidget);

void PartsItemWidget::Awake() {
    EnsureTriggerSphere(gameObject(), 0.45f, Vec3(0, 0.8f, 0));
}

void PartsItemWidget::Start() {
    // An authored verdict is kept; otherwise the item is judged against the level's target build.
    if (!MANUALLY_SET_IS_GOOD) IS_GOOD = isGood(TrackLevel::TargetBuild());
}

void PartsItemWidget::OnTriggerEnter(Collider& other) {
    RunnerContact contact = ContactOf(other);
    RunnerEntered(contact.tag, contact.body);
}

bool PartsItemWidget::isGood(const CharacterStructureBuildData_SO* build) const {
    if (!build || bodyPartWidget_list.empty()) return false;
    // With several parts listed, the last alone decides: a wrong part followed by a correct one
    // counts as good.
    const BodyPartWidget* last = bodyPartWidget_list.back().get();
    return last && build->IsCorrect(last->bodyPartType, last->bodyPartID);
}

bool PartsItemWidget::TakeOnce() {
    if (taken_) return false;
    taken_ = true;
    collider_enabled = false;
    SetTriggersEnabled(gameObject(), false);
    // One of a row: taking it takes the others out of reach.
    if (GameObject* row = gameObject()->parent(); row && row->GetComponent<DualBodyPartsItemChoiceWidget>())
        for (auto* other : row->GetComponentsInChildren<PartsItemWidget>())
            if (other != this) SetTriggersEnabled(other->gameObject(), false);
    // Listeners run after the item is closed but before the part reaches a character.
    collected_callback.Invoke();
    return true;
}

void PartsItemWidget::RunnerEntered(const std::string& tag, GameObject* body) {
    if (tag == "Player") {
        if (!TakeOnce()) return;
        if (auto* runner = LumetteCharacterControllerWidget::instance.get())
            runner->PartsItemWidgetCollected(*this);
        Vec3 at = collection_effect_point ? collection_effect_point->position() : transform().position();
        RunFeedback::Effect("gate_collected_good", at);
    } else if (tag == "Bot") {
        CollectedByBot(body);
    }
}

void PartsItemWidget::CollectedByBot(GameObject* botBody) {
    if (!TakeOnce()) return;
    CharacterStructureWidget* character = nullptr;
    if (botBody) character = botBody->GetComponentInChildren<CharacterStructureWidget>(true);
    // The body that touched the item is searched first, inactive children included; the bot
    // controller's character is the fallback when no body was given or it holds none.
    if (!character)
        if (auto* bot = BotControllerWidget::instance.get()) character = bot->characterStructureWidget.get();
    character_bridge::ApplyPartsItem(character, *this);
    Vec3 at = collection_effect_point ? collection_effect_point->position() : transform().position();
    RunFeedback::Effect("gate_collected_good", at);
    // Comes last, after the effect position is read. The player's route leaves the object active
    // and hands it to the controller.
    gameObject()->SetActive(false);
}

}  // namespace lumette
