#pragma once
// The assembled character: a skinned body with bones, a head and one active piece per slot.
#include "engine/core/Component.h"

namespace lumette {

class CharacterStructureWidget : public Component {
    LUMETTE_COMPONENT(CharacterStructureWidget)
};

}  // namespace lumette
