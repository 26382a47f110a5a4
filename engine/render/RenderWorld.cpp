/*
 * Picks the drawing order of the cameras and which one is the main camera.
 */
#include "engine/render/RenderWorld.h"

#include "engine/render/Camera.h"

namespace lumette {

std::vector<Camera*> RenderWorld::cameras() const {
    std::vector<Camera*> out = cameras_;
    // Stable, so cameras of equal depth stay in the order they were added.
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return out;
}

Camera* RenderWorld::MainCamera() const {
    for (Camera* c : cameras_)
        if (c->CompareTag("MainCamera")) return c;
    // With no tagged camera, the first one without a target texture serves.
    for (Camera* c : cameras_)
        if (!c->targetTexture) return c;
    return nullptr;
}

}  // namespace lumette
