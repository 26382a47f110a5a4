/*
 * Keeps a light registered with its world's RenderWorld from OnEnable until OnDisable.
 */
#include "engine/render/Light.h"

#include "engine/content/Registry.h"
#include "engine/render/RenderWorld.h"

namespace lumette {

void Light::OnEnable() {
    world().System<RenderWorld>().Add(this);
}
void Light::OnDisable() {
    world().System<RenderWorld>().Remove(this);
}

LUMETTE_REGISTER_COMPONENT(Light);

}  // namespace lumette
