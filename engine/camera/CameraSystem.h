#pragma once
// The camera rig's frame step, after animation: target groups move to their centres, enabled virtual
// cameras place themselves, then every brain picks and blends its view.
#include <vector>

#include "engine/core/RefList.h"
#include "engine/core/World.h"

namespace lumette {

class VirtualCamera;
class CameraBrain;
class TargetGroup;

class CameraSystem : public WorldSystem {
public:
    explicit CameraSystem(World& world) : world_(world) {}

    void LateStep() override;
    int Order() const override { return 200; }

    void Add(VirtualCamera* c);
    void Remove(VirtualCamera* c);
    void Add(CameraBrain* b);
    void Remove(CameraBrain* b);
    void Add(TargetGroup* g);
    void Remove(TargetGroup* g);

    // The live camera now: highest priority among enabled ones, the most recently enabled on a tie.
    VirtualCamera* PickLive() const;
    const std::vector<Ref<VirtualCamera>>& cameras() const { return cameras_.items(); }
    long long NextActivationOrder() { return ++activations_; }
    // The first enabled brain, for code that wants "the" camera rig.
    CameraBrain* MainBrain() const;

private:
    World& world_;
    RefList<VirtualCamera> cameras_;
    RefList<CameraBrain> brains_;
    RefList<TargetGroup> groups_;
    long long activations_ = 0;
};

}  // namespace lumette
