#pragma once
// The growth items, each turning the score into its own growth: an egg rolling ahead of her, a longer
// neck or legs, bigger hands or head, big ears, a strong body, a snowball or money roll she rides on, a
// flower whose petals (or wings whose feathers) appear one by one, a long hair trailing behind. A gift or
// a cat grows by the base's reference points alone. The score rules are the base's.
#include <vector>

#include "game/keyitems/KeyItemWidget.h"
#include "game/track/CircularPositioningWidget.h"

namespace lumette {

class MountWidget;

// The base growth, and the egg rolls as she runs.
class RollingEggKeyItemWidget : public KeyItemWidget {
    LUMETTE_COMPONENT(RollingEggKeyItemWidget)
public:
    Ref<Transform> roller;   // turns about x while she moves
    float roll_speed = 240;  // degrees per second at full running speed
    template <class V>
    void Fields(V& v) {
        BaseFields(v);
        v("roller", roller);
        v("roll_speed", roll_speed);
    }
    void LateUpdate() override;

private:
    Vec3 last_position_{0, 0, 0};
    bool has_last_ = false;
};

// The kinds that stretch the character's own bones read the score every frame and leave the
// material alone (no tint, no flash).
class NeckKeyItemWidget : public KeyItemWidget {
    LUMETTE_COMPONENT(NeckKeyItemWidget)
public:
    float MAX_NECK_DISTANCE = 1;
    template <class V>
    void Fields(V& v) {
        BaseFields(v);
        v("MAX_NECK_DISTANCE", MAX_NECK_DISTANCE);
    }
    void SetUp() override {}
    void LateUpdate() override;

protected:
    Routine UpdateVisualRoutine() override { co_await FollowScoreRoutine(false); }
};

class LongLegsKeyItemWidget : public KeyItemWidget {
    LUMETTE_COMPONENT(LongLegsKeyItemWidget)
public:
    float MAX_DISTANCE = 1;
    template <class V>
    void Fields(V& v) {
        BaseFields(v);
        v("MAX_DISTANCE", MAX_DISTANCE);
    }
    void SetUp() override {}
    void LateUpdate() override;

protected:
    Routine UpdateVisualRoutine() override { co_await FollowScoreRoutine(false); }
};

// A part of her that grows uniformly with the score, from min_scale to max_scale: the hands, the head.
// When the item goes, the part takes back the size her gates gave it.
class UniformGrowthKeyItemWidget : public KeyItemWidget {
public:
    float min_scale = 1;
    float max_scale = 10;
    template <class V>
    void GrowthFields(V& v) {
        BaseFields(v);
        v("min_scale", min_scale);
        v("max_scale", max_scale);
    }
    void LateUpdate() override;
    void OnDisable() override;

protected:
    // Gives the grown part of the character this uniform scale.
    virtual void ApplyScale(CharacterStructureWidget& character, float scale) = 0;
    // The part's size without the item.
    virtual float RestScale(const CharacterStructureWidget& character) const = 0;
    Routine UpdateVisualRoutine() override { co_await FollowScoreRoutine(false); }
};

class LargeHandsKeyItemWidget : public UniformGrowthKeyItemWidget {
    LUMETTE_COMPONENT(LargeHandsKeyItemWidget)
public:
    template <class V>
    void Fields(V& v) {
        GrowthFields(v);
    }

protected:
    void ApplyScale(CharacterStructureWidget& character, float scale) override;
    float RestScale(const CharacterStructureWidget& character) const override;
};

// A big head: the head's scaler bone grows as the hands do.
class LargeHeadKeyItemWidget : public UniformGrowthKeyItemWidget {
    LUMETTE_COMPONENT(LargeHeadKeyItemWidget)
public:
    LargeHeadKeyItemWidget() { max_scale = 2; }
    template <class V>
    void Fields(V& v) {
        GrowthFields(v);
    }
    void SetUp() override {}

protected:
    void ApplyScale(CharacterStructureWidget& character, float scale) override;
    float RestScale(const CharacterStructureWidget& character) const override;
};

// Two ears that grow between the reference points' scales. They are the item's own models, moved onto
// her head at set-up so they turn and bob with it; they hide and show with the item.
class EarsKeyItemWidget : public KeyItemWidget {
    LUMETTE_COMPONENT(EarsKeyItemWidget)
public:
    std::vector<Ref<Transform>> ears_scalers;
    std::vector<Ref<MeshRenderer>> ears_renderers;
    template <class V>
    void Fields(V& v) {
        BaseFields(v);
        v("ears_scalers", ears_scalers);
        v("ears_renderers", ears_renderers);
    }
    void SetUp() override;
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    Routine UpdateVisualRoutine() override { co_await FollowScoreRoutine(false); }

private:
    void ShowEars(bool shown);
};

class StrongBodyKeyItemWidget : public KeyItemWidget {
    LUMETTE_COMPONENT(StrongBodyKeyItemWidget)
public:
    float min_scale = 0.75f;
    float strong_scale_multiplier_max = 2;
    template <class V>
    void Fields(V& v) {
        BaseFields(v);
        v("min_scale", min_scale);
        v("strong_scale_multiplier_max", strong_scale_multiplier_max);
    }
    void SetUp() override {}
    void LateUpdate() override;

protected:
    Routine UpdateVisualRoutine() override { co_await FollowScoreRoutine(false); }
};

// A ball she rides: at set-up she mounts it; it grows under her while she stays on top.
class RiddenKeyItemWidget : public KeyItemWidget {
public:
    void SetUp() override;
    void LateUpdate() override;
    // The ridden mount, once set up.
    MountWidget* RiddenMount() const { return mount_.get(); }

protected:
    virtual MountID RiddenMountID() const = 0;
    // The mount's local scale at progress p.
    virtual Vec3 MountScale(float p) const;
    Routine UpdateVisualRoutine() override { co_await FollowScoreRoutine(false); }
    Vec3 RefScale(float p) const;

private:
    Ref<MountWidget> mount_;
    Ref<Transform> rider_point_, sub_rider_point_;
};

class SnowballKeyItemWidget : public RiddenKeyItemWidget {
    LUMETTE_COMPONENT(SnowballKeyItemWidget)
public:
    template <class V>
    void Fields(V& v) {
        BaseFields(v);
    }

protected:
    MountID RiddenMountID() const override { return MountID::snowball; }
};

// The roll grows in height and depth only; its width stays.
class MoneyRollKeyItemWidget : public RiddenKeyItemWidget {
    LUMETTE_COMPONENT(MoneyRollKeyItemWidget)
public:
    template <class V>
    void Fields(V& v) {
        BaseFields(v);
    }

protected:
    MountID RiddenMountID() const override { return MountID::money_roll; }
    Vec3 MountScale(float p) const override;
};

// One petal (or feather) of a flower.
class PetalWidget : public Component {
    LUMETTE_COMPONENT(PetalWidget)
public:
    Ref<Transform> collected_point;
    Ref<MeshRenderer> main_renderer;
    template <class V>
    void Fields(V& v) {
        v("collected_point", collected_point);
        v("main_renderer", main_renderer);
    }
};

// The score counts petals: the flower shows as many as the whole score. Wings are the same item with
// feathers for petals, which come on the right and the left wing in turn.
class SunFlowerKeyItemWidget : public KeyItemWidget {
    LUMETTE_COMPONENT(SunFlowerKeyItemWidget)
public:
    std::vector<Ref<CircularPositioningWidget>> circularPositioningWidgets;
    std::vector<Ref<PetalWidget>> petals;
    Ref<Transform> right_wing_root, left_wing_root;
    template <class V>
    void Fields(V& v) {
        BaseFields(v);
        v("circularPositioningWidgets", circularPositioningWidgets);
        v("petals", petals);
        v("right_wing_root", right_wing_root);
        v("left_wing_root", left_wing_root);
    }
    void SetUp() override;
    void Increment(float amount) override;
    void UpdateVisual() override;
    // The petals of the rings, in ring order.
    void GatherPetals();
    // The feathers under the two wing roots, right and left in turn.
    void GatherPetalsFeathers();
    void TestPositiveIncrement() { Increment(1); }
    int shownPetals() const;
};

// A long braid whose pieces trail behind her head like a rope; the score shows as the braid's length.
class LongHairKeyItemWidget : public KeyItemWidget {
    LUMETTE_COMPONENT(LongHairKeyItemWidget)
public:
    std::vector<Ref<Transform>> hair_bone_chain;
    float smooth_speed = 0.5f;
    float segment_length = 0.16f;  // how far each piece hangs below and behind the one before
    template <class V>
    void Fields(V& v) {
        BaseFields(v);
        v("hair_bone_chain", hair_bone_chain);
        v("smooth_speed", smooth_speed);
        v("segment_length", segment_length);
    }
    void SetUp() override;
    void LateUpdate() override;
    int shownSegments() const;

protected:
    Routine UpdateVisualRoutine() override { co_await FollowScoreRoutine(false); }

private:
    std::vector<Vec3> segment_poses_, segment_vel_;
};

}  // namespace lumette
