/*
 * Registers the mount part component, whose behaviour is written in its header.
 */
#include "game/mounts/MountPartWidget.h"

#include "engine/content/Registry.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(MountPartWidget);

}  // namespace lumette
