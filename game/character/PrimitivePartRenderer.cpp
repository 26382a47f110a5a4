/*
 * Registers the component with the engine; its code is inline in the header.
 */
#include "game/character/PrimitivePartRenderer.h"

#include "engine/content/Registry.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(PrimitivePartRenderer);

}  // namespace lumette
