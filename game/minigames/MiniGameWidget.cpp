/*
 * Keeps the heroine's station and its copy in the bot's lane in step through their choice records.
 * Init listens on the station's own record; when that reports pairing_complete, the station finds
 * its twin and listens there too. The twin's completion then frees a bot held here and closes this
 * station, while CloseSystem completes this station's own record for the twin to hear.
 */
#include "game/minigames/MiniGameWidget.h"

#include "engine/core/Log.h"
#include "game/runners/BotControllerWidget.h"
#include "game/runners/CharacterBridge.h"
#include "game/runners/LumetteCharacterControllerWidget.h"

namespace lumette {

// A runner that is not the heroine has no spline to return to, so it is handed back with null and
// zeros. The token is tested first so that a stale one leaves the pose alone too.
void HandBackInPlace(CharacterControllerWidget* runner, uint64_t token) {
    if (!runner || !runner->HoldsMovement(token)) return;
    auto* heroine = dynamic_cast<LumetteCharacterControllerWidget*>(runner);
    character_bridge::SetMoveBlend(runner->characterStructureWidget.get(), 1);
    runner->HandBackMovement(token, heroine ? heroine->splineComputer.get() : nullptr,
                             heroine ? heroine->pos_percentage : 0, heroine ? heroine->calc_local_x : 0);
}

void MiniGameWidget::Init() {
    if (is_intialized) return;
    is_intialized = true;
    if (!choiceMetaDataWidget) choiceMetaDataWidget = GetComponent<ChoiceMetaDataWidget>();
    if (auto* rec = choiceMetaDataWidget.get())
        rec->choiceStatusCallback.Add(this, [this](ChoiceStatus s) { ChoiceCallback(s); });
}

void MiniGameWidget::ChoiceCallback(ChoiceStatus status) {
    if (status != ChoiceStatus::pairing_complete || !choiceMetaDataWidget) return;
    ChoiceMetaDataWidget* twin = choiceMetaDataWidget->my_choice_pair.get();
    // A repeated pairing_complete for the same twin must not add a second listener.
    if (!twin || twin == twin_.get()) return;
    twin_ = twin;
    twin->choiceStatusCallback.Add(this, [this](ChoiceStatus s) { ChoicePairCallback(s); });
}

void MiniGameWidget::ChoicePairCallback(ChoiceStatus status) {
    if (status != ChoiceStatus::complete) return;
    ReleaseBot();
    CloseSystem();
}

void MiniGameWidget::ReleaseBot() {
    // Only the station that stopped the bot may let it go.
    if (!bot_is_waiting_) return;
    bot_is_waiting_ = false;
    if (auto* bot = BotControllerWidget::instance.get()) bot->allowed_to_move = true;
}

void MiniGameWidget::ActivateBotInteraction() {
    if (system_is_closed_) return;
    ChoiceMetaDataWidget* twin = choiceMetaDataWidget ? choiceMetaDataWidget->my_choice_pair.get() : nullptr;
    // Covers a twin that finished before this station was listening; waiting for its callback
    // would hold the bot for good.
    if (twin && twin->choice_interaction_marked_complete) {
        ReleaseBot();
        CloseSystem();
        return;
    }
    bot_is_waiting_ = true;
    if (auto* bot = BotControllerWidget::instance.get()) bot->allowed_to_move = false;
}

void MiniGameWidget::ActivateSystem() {
    if (!system_is_closed_) ActuallyActivateSystem();
}

void MiniGameWidget::CloseSystem() {
    Log::Info("CloseSystem");
    if (system_is_closed_) return;
    // Set before the record completes, because the twin closes in answer and its completion calls
    // back into here; that second call must return early.
    system_is_closed_ = true;
    if (auto* rec = choiceMetaDataWidget.get()) rec->ChoiceComplete();
}

void MiniGameWidget::OnDestroy() {
    // The callbacks capture this, so both records must drop them before the station goes.
    if (auto* rec = choiceMetaDataWidget.get()) rec->choiceStatusCallback.RemoveOwner(this);
    if (auto* twin = twin_.get()) twin->choiceStatusCallback.RemoveOwner(this);
}

}  // namespace lumette
