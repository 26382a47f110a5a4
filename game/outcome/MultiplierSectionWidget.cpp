/*
 * Switches a section's label between its two configured scales; with no label set, both calls do
 * nothing.
 */
#include "game/outcome/MultiplierSectionWidget.h"

#include "engine/content/Registry.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(MultiplierSectionWidget);

void MultiplierSectionWidget::Highlight() {
    if (display_text) display_text->transform().localScale = highlighted_scale;
}

void MultiplierSectionWidget::UnHighlight() {
    if (display_text) display_text->transform().localScale = normal_scale;
}

}  // namespace lumette
