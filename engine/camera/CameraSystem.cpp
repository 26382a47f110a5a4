/*
 * Keeps the registered cameras, brains and target groups and runs them in a fixed order each
 * frame. Components add themselves when enabled and remove themselves when disabled. LateStep
 * updates groups, then virtual cameras, then brains, so a brain blends poses computed in the same
 * frame.
 */
#include "engine/camera/CameraSystem.h"

#include "engine/camera/CameraBrain.h"
#include "engine/camera/TargetGroup.h"
#include "engine/camera/VirtualCamera.h"

namespace lumette {

void CameraSystem::Add(VirtualCamera* c) {
    cameras_.Add(c);
}
void CameraSystem::Remove(VirtualCamera* c) {
    cameras_.Remove(c);
}
void CameraSystem::Add(CameraBrain* b) {
    brains_.Add(b);
}
void CameraSystem::Remove(CameraBrain* b) {
    brains_.Remove(b);
}
void CameraSystem::Add(TargetGroup* g) {
    groups_.Add(g);
}
void CameraSystem::Remove(TargetGroup* g) {
    groups_.Remove(g);
}

VirtualCamera* CameraSystem::PickLive() const {
    VirtualCamera* best = nullptr;
    for (auto& r : cameras_.items()) {
        VirtualCamera* c = r.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        // Example: priorities 10, 20, 20 with activation orders 5, 2, 3 pick the third camera: 20
        // beats 10, then order 3 beats 2.
        if (!best || c->priority > best->priority ||
            (c->priority == best->priority && c->activationOrder() > best->activationOrder()))
            best = c;
    }
    return best;
}

CameraBrain* CameraSystem::MainBrain() const {
    for (auto& r : brains_.items())
        if (r && r->isActiveAndEnabled()) return r.get();
    return nullptr;
}

void CameraSystem::LateStep() {
    const TimeState& t = world_.time();
    // Groups first, so cameras following a group's transform see this frame's centre.
    groups_.ForEach([](TargetGroup& g) {
        if (g.isActiveAndEnabled()) g.UpdateTransform();
    });
    cameras_.ForEach([&](VirtualCamera& c) {
        if (c.isActiveAndEnabled()) c.UpdatePose(t.deltaTime);
    });
    brains_.ForEach([&](CameraBrain& b) {
        // Unscaled time affects only the brain's blend; the virtual cameras above have already
        // eased by scaled time.
        if (b.isActiveAndEnabled()) b.Tick(b.ignoreTimeScale ? t.unscaledDeltaTime : t.deltaTime);
    });
}

}  // namespace lumette
