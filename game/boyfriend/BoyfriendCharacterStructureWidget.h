#pragma once
// The heroine's boyfriend: one visual per boyfriend item, showing exactly the equipped one, with happy
// and sad reactions. The end-of-level scenarios stage him through the entry points below.
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/boyfriend/BoyfriendVisualWidget.h"

namespace lumette {

class BoyfriendCharacterStructureWidget : public Component {
    LUMETTE_COMPONENT(BoyfriendCharacterStructureWidget)
public:
    // Every enabled boyfriend refreshes when this fires (the store fires it when its screen closes).
    static Callback<> REFRESH_BOYFRIEND;

    std::vector<Ref<BoyfriendVisualWidget>> boyfriendVisualWidgets;
    Ref<ParticleSystem> happy_particles;
    Ref<ParticleSystem> sad_particles;
    Ref<Transform> carry_point;  // where a carried gift is held
    template <class V>
    void Fields(V& v) {
        v("boyfriendVisualWidgets", boyfriendVisualWidgets);
        v("happy_particles", happy_particles);
        v("sad_particles", sad_particles);
        v("carry_point", carry_point);
    }

    Ref<BoyfriendVisualWidget> ACTIVE_BOYFRIEND;

    // His animator's triggers, as the scenarios and the level-complete flow fire them.
    static constexpr const char* kIdle = "idle";
    static constexpr const char* kHugVictory = "hug_victory";
    static constexpr const char* kDance = "dance";
    static constexpr const char* kCry = "cry";
    static constexpr const char* kCoupleReaction = "couple_reaction";
    static constexpr const char* kCarry = "carry";

    void OnEnable() override;
    void OnDisable() override;

    // Shows the boyfriend the save record has active in category him.
    void Refresh();
    // Shows every visual of the item (none counts as the normal boyfriend) and hides the others.
    void Refresh(ItemID id);
    void StopAllReactions();

    // ---- staging
    // The shown visual's animator, or null.
    Animator* ActiveAnimator() const;
    // Fires a trigger on the shown visual's animator; nothing when none is shown.
    void SetAnimation(const char* trigger);
    // A won contest: the happy particles show and the sad ones hide; a lost one the other way round.
    void ShowReaction(bool happy);
    // The win of the judged contest: happy, hugging her, then dancing once the hug ends.
    void HugAndDance();

private:
    Subscription refresh_subscription_;
};

}  // namespace lumette
