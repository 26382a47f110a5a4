/*
 * Makes the gate pair component available to the registry; it adds no behaviour.
 */
#include "game/track/MoneyGatePairWidget.h"

#include "engine/content/Registry.h"

namespace lumette {
LUMETTE_REGISTER_COMPONENT(MoneyGatePairWidget);
}  // namespace lumette
