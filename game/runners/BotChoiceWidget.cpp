/*
 * A trigger zone that hands itself to the bot's controller on contact; the controller calls back
 * ApplyRandomChoice with the kind of pick-up to take.
 */
#include "game/runners/BotChoiceWidget.h"

#include "engine/content/Registry.h"
#include "game/runners/BotControllerWidget.h"
#include "game/track/PartsItemWidget.h"
#include "game/track/RunnerContact.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(BotChoiceWidget);

void BotChoiceWidget::Awake() {
    EnsureTriggerBox(gameObject(), Vec3(2.6f, 2, 1), Vec3(0, 1, 0));
}

void BotChoiceWidget::OnTriggerEnter(Collider& other) {
    RunnerEntered(ContactOf(other).tag);
}

void BotChoiceWidget::RunnerEntered(const std::string& tag) {
    if (tag != "Bot") return;
    if (auto* bot = BotControllerWidget::instance.get()) bot->BotChoiceWidgetCollected(*this);
    // Switched off even when no controller was found, so a zone is used at most once per
    // activation.
    gameObject()->SetActive(false);
}

bool BotChoiceWidget::ApplyRandomChoice(bool good_choice) {
    // Goes in list order, skipping dead references and pick-ups already taken.
    for (auto& item : partsItemWidgets)
        if (item && !item->taken() && item->IS_GOOD == good_choice) {
            item->CollectedByBot();
            return true;
        }
    return false;
}

}  // namespace lumette
