/*
 * Stores the character a part belongs to and gives parts a default way of appearing, which
 * subclasses may override.
 */
#include "game/character/BodyPartWidget.h"

#include "engine/content/Registry.h"
#include "game/character/CharacterStructureWidget.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(BodyPartWidget);

void BodyPartWidget::SetUp(CharacterStructureWidget* owner) {
    my_characterStructureWidget = owner;
}

void BodyPartWidget::ShowBodyPart() {
    gameObject()->SetActive(true);
}

}  // namespace lumette
