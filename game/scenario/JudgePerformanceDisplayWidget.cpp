/*
 * Fills in the names and percentages of the contest's score displays and keeps the current panel
 * reachable through one shared reference. On waking, the panel hides itself and its sticker
 * template until the contest shows them; unlinked parts are skipped.
 */
#include "game/scenario/JudgePerformanceDisplayWidget.h"

#include "engine/content/Registry.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(JudgePerformanceDisplayWidget);
LUMETTE_REGISTER_COMPONENT(JudgePanelWidget);

Ref<JudgePanelWidget> JudgePanelWidget::instance;

void JudgePerformanceDisplayWidget::SetPercentageText(const std::string& text) {
    if (auto* t = percentage_text.get()) t->SetText(text);
}

void JudgePerformanceDisplayWidget::SetName(const std::string& text) {
    if (auto* t = name_text.get()) t->SetText(text);
}

void JudgePanelWidget::Awake() {
    instance = this;
    ShowPanel(false);
    if (auto* t = judgement_sticker_template.get()) t->gameObject()->SetActive(false);
}

void JudgePanelWidget::OnDestroy() {
    // A newer panel may already hold the reference, so only the current holder clears it.
    if (instance.get() == this) instance = nullptr;
}

JudgePerformanceDisplayWidget* JudgePanelWidget::Display(size_t index) const {
    return index < judgePerformanceDisplayWidgets.size() ? judgePerformanceDisplayWidgets[index].get()
                                                         : nullptr;
}

void JudgePanelWidget::ShowPanel(bool show) {
    if (auto* p = judge_performance_panel.get()) p->SetActive(show);
}

}  // namespace lumette
