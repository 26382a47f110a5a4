/*
 * Shows a money count with its icon, plays an animation for money added or lacking, and hides the
 * counter. Each widget reference is optional, and a call that needs an unset one does nothing.
 */
#include "game/ui/MoneyCountDisplayWidget.h"

#include "engine/content/Registry.h"
#include "engine/core/Format.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(MoneyCountDisplayWidget);

Ref<MoneyCountDisplayWidget> MoneyCountDisplayWidget::instance;

std::string MoneyCountLabel(int money_count) {
    return fmt("<sprite=0>{0}", money_count);
}

void MoneyCountDisplayWidget::Awake() {
    // If several widgets have the flag set, the last to wake holds instance.
    if (set_as_global_static) instance = this;
}

void MoneyCountDisplayWidget::UpdateMoneyCount(int money_count) {
    if (money_text_display) money_text_display->SetText(MoneyCountLabel(money_count));
}

void MoneyCountDisplayWidget::IndicateMoneyAdded() {
    if (money_text_display_animator) money_text_display_animator->Play("money_added_legacy");
}

void MoneyCountDisplayWidget::IndicateNotEnoughMoney() {
    if (money_text_display_animator) money_text_display_animator->Play("not_enough_money_legacy");
}

void MoneyCountDisplayWidget::Hide(bool hide) {
    // Only the opacity changes, so the count can still be updated while hidden.
    if (canvasGroup) canvasGroup->alpha = hide ? 0 : 1;
}

}  // namespace lumette
