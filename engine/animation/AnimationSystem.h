#pragma once
// Advances every enabled Animator and legacy Animation once per frame, after LateUpdate, and keeps the
// world-wide animation log ("Curtain: trigger open").
#include <vector>

#include "engine/animation/AnimationLog.h"
#include "engine/core/RefList.h"
#include "engine/core/World.h"

namespace lumette {

class Animator;
class Animation;

class AnimationSystem : public WorldSystem {
public:
    explicit AnimationSystem(World& world) : world_(world) {}

    void LateStep() override;
    int Order() const override { return 100; }  // before the camera rig, which follows animated bones

    void Add(Animator* a);
    void Remove(Animator* a);
    void Add(Animation* a);
    void Remove(Animation* a);

    AnimationLog& log() { return log_; }

private:
    World& world_;
    RefList<Animator> animators_;
    RefList<Animation> animations_;
    AnimationLog log_{512};  // bounded low: a long session must not fill the heap with history
};

}  // namespace lumette
