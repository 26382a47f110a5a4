/*
 * Registers the layout data component, whose fields and range check are in its header.
 */
#include "game/track/LayoutDataWidget.h"

#include "engine/content/Registry.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(LayoutDataWidget);

}  // namespace lumette
