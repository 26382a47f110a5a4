/*
 * Turns a key item's score into visible growth, one way per kind. SetUp gathers what a kind needs,
 * such as a mount, a head to wear ears on or a chain of hair pieces, and LateUpdate then writes
 * scales, distances or positions each frame. The flower differs: it redraws its petals when its
 * score changes. Some kinds read total_score directly and others displayed_score, and much of what
 * they write belongs to the character or her mount, so it does not vanish with the item by itself.
 */
#include "game/keyitems/KeyItemVariants.h"

#include <algorithm>

#include "engine/content/Registry.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/character/CharacterStructureWidget.h"
#include "game/mounts/MountWidget.h"
#include "game/track/CircularPositioningWidget.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(RollingEggKeyItemWidget);
LUMETTE_REGISTER_COMPONENT(NeckKeyItemWidget);
LUMETTE_REGISTER_COMPONENT(LongLegsKeyItemWidget);
LUMETTE_REGISTER_COMPONENT(LargeHandsKeyItemWidget);
LUMETTE_REGISTER_COMPONENT(LargeHeadKeyItemWidget);
LUMETTE_REGISTER_COMPONENT(EarsKeyItemWidget);
LUMETTE_REGISTER_COMPONENT(StrongBodyKeyItemWidget);
LUMETTE_REGISTER_COMPONENT(SnowballKeyItemWidget);
LUMETTE_REGISTER_COMPONENT(MoneyRollKeyItemWidget);
LUMETTE_REGISTER_COMPONENT(PetalWidget);
LUMETTE_REGISTER_COMPONENT(SunFlowerKeyItemWidget);
LUMETTE_REGISTER_COMPONENT(LongHairKeyItemWidget);

namespace {
// Does not hold p to a range; RefScale relies on LateUpdate passing a Progress value from 0 to 1.
Vec3 Blend(const Vec3& a, const Vec3& b, float p) {
    return a + (b - a) * p;
}
}  // namespace

// ---- rolling egg

void RollingEggKeyItemWidget::LateUpdate() {
    if (!roller) return;
    Vec3 here = transform().position();
    // The first frame has no earlier position to measure from, so it only records one.
    if (has_last_) {
        // The angle comes from distance alone: 0.1 units at a roll_speed of 240 turn it 0.1 * 240
        // / 3 = 8 degrees. The frame time only tells whether time is running. A jump of 5 units or
        // more is not rolled, but the position is still stored, so rolling resumes from the new
        // place.
        float moved = glm::length(here - last_position_);
        float dt = world().time().deltaTime;
        // Rolls with the ground it covers, whatever her speed.
        if (dt > 0 && moved < 5)
            roller->localRotation = math::Euler(Vec3(moved * roll_speed / 3, 0, 0)) * roller->localRotation;
    }
    last_position_ = here;
    has_last_ = true;
}

// ---- the character's own bones

void NeckKeyItemWidget::LateUpdate() {
    auto* c = my_characterStructureWidget.get();
    if (!c || !started()) return;
    // The default distance is the floor: with a maximum of 1 and a default of 0.2, a tenth of the
    // score leaves the neck at 0.2 and three tenths give 0.3. The size must be written before
    // UpdateBonePlacement is called.
    c->sizes.neck_distance = keyitem::StretchedDistance(MAX_NECK_DISTANCE, total_score / max_score,
                                                        c->sizes.default_neck_distance);
    c->UpdateBonePlacement();
}

void LongLegsKeyItemWidget::LateUpdate() {
    auto* c = my_characterStructureWidget.get();
    if (!c || !started()) return;
    // Leg and shin share one ratio but keep their own rest lengths, so they can start growing at
    // different scores. With a maximum of 1 and rests of 0.4 and 0.3, the shin starts past 30
    // percent and the leg past 40.
    float ratio = total_score / max_score;
    c->sizes.leg_distance = keyitem::StretchedDistance(MAX_DISTANCE, ratio, c->sizes.default_leg_distance);
    c->sizes.shin_distance = keyitem::StretchedDistance(MAX_DISTANCE, ratio, c->sizes.default_shin_distance);
    c->UpdateBonePlacement();
}

void UniformGrowthKeyItemWidget::LateUpdate() {
    auto* c = my_characterStructureWidget.get();
    if (!c || !c->body || !started()) return;
    // At half progress, limits of 1 and 10 give a scale of 5.5. Progress keeps a score beyond the
    // maximum from growing the part past max_scale.
    ApplyScale(*c, keyitem::HandScale(min_scale, max_scale, keyitem::Progress(displayed_score, max_score)));
}

void UniformGrowthKeyItemWidget::OnDisable() {
    KeyItemWidget::OnDisable();
    // The scaled bones are the character's and outlive the item, so without this they would keep
    // the last grown size.
    if (auto* c = my_characterStructureWidget.get(); c && c->body) ApplyScale(*c, RestScale(*c));
}

void LargeHandsKeyItemWidget::ApplyScale(CharacterStructureWidget& c, float scale) {
    for (auto& bone : c.body->hands_scaler_bone)
        if (bone) bone->localScale = Vec3(scale);
}

float LargeHandsKeyItemWidget::RestScale(const CharacterStructureWidget& c) const {
    return c.sizes.hands;
}

void LargeHeadKeyItemWidget::ApplyScale(CharacterStructureWidget& c, float scale) {
    // The head's own scaler follows its bone only when the bones are placed; set both, whichever runs
    // first this frame.
    if (c.body->head_scaler_bone) c.body->head_scaler_bone->localScale = Vec3(scale);
    if (HeadWidget* head = c.active_head_widget.get(); head && head->head_scaler)
        head->head_scaler->localScale = Vec3(scale);
}

float LargeHeadKeyItemWidget::RestScale(const CharacterStructureWidget& c) const {
    return c.sizes.head;
}

// ---- ears

void EarsKeyItemWidget::SetUp() {
    // One material for both ears, so a flash lights the pair.
    material_instance = display_renderer ? display_renderer->material() : nullptr;
    // The other renderers take the display renderer's material; that renderer is skipped because
    // the material came from it.
    if (material_instance)
        for (auto& r : ears_renderers)
            if (r && r.get() != display_renderer.get()) r->SetMaterial(material_instance);
    auto* c = my_characterStructureWidget.get();
    HeadWidget* head = c ? c->active_head_widget.get() : nullptr;
    // The head's scaler is preferred, so the ears follow its scale as well; a head without one
    // lends its own transform.
    Transform* face = head ? (head->head_scaler ? head->head_scaler.get() : &head->transform()) : nullptr;
    if (!face) {
        Log::Error(fmt("{0}: no head to wear the ears on", name()));
        return;
    }
    // Authored where they sit on the face; they keep that place on the head itself.
    for (auto& ear : ears_scalers)
        if (ear && ear->gameObject()->parent() != face->gameObject())
            ear->gameObject()->SetParent(face->gameObject(), false);
    ShowEars(true);
}

void EarsKeyItemWidget::ShowEars(bool shown) {
    for (auto& ear : ears_scalers)
        if (ear && ear->gameObject()->activeSelf() != shown) ear->gameObject()->SetActive(shown);
}

void EarsKeyItemWidget::OnEnable() {
    // Before the item has started, the ears are left alone, because SetUp shows them once they are
    // on the head.
    if (started()) ShowEars(true);
}

void EarsKeyItemWidget::OnDisable() {
    KeyItemWidget::OnDisable();
    // After SetUp the ears hang under the head, so disabling the item's own object would not hide
    // them.
    ShowEars(false);
}

void EarsKeyItemWidget::LateUpdate() {
    if (!started() || !min_ref_point || !max_ref_point) return;
    // The reference points serve only as holders of two scales: from 1 to 3, a quarter of the
    // progress gives 1.5.
    Vec3 s = keyitem::BlendScale(min_ref_point->localScale, max_ref_point->localScale,
                                 keyitem::Progress(displayed_score, max_score));
    for (auto& ear : ears_scalers)
        if (ear) ear->localScale = s;
}

void StrongBodyKeyItemWidget::LateUpdate() {
    auto* c = my_characterStructureWidget.get();
    if (!c || !started()) return;
    c->ScaleTorsoByProgress(keyitem::Progress(total_score, max_score), min_scale, strong_scale_multiplier_max,
                            false);
    PullCamera(false);
}

// ---- ridden balls

void RiddenKeyItemWidget::SetUp() {
    auto* c = my_characterStructureWidget.get();
    if (!c) return;
    c->SetMount(RiddenMountID());
    auto* mount = dynamic_cast<MountWidget*>(c->active_mount.get());
    // The mount is checked after SetMount, because the character may end up with none or with
    // another kind. On failure mount_ is not assigned, and while it is empty LateUpdate does
    // nothing.
    if (!mount || mount->mountID != RiddenMountID()) {
        Log::Error(fmt("{0}: the character has no {1} to ride", name(), EnumName(RiddenMountID())));
        return;
    }
    mount_ = mount;
    if (!mount->renderers.empty() && mount->renderers[0]) {
        display_renderer = mount->renderers[0];
        material_instance = display_renderer->material();
        if (material_instance) material_instance->SetFloat("_OverlayAlpha", 0);
    }
    Transform* rider = mount->rider_point.get();
    // Once the marker exists, a repeated SetUp stops here, so it neither adds a second marker nor
    // moves the rider point again.
    if (!rider || sub_rider_point_) return;
    // The rider point leaves the growing ball; a point that stays inside it tells where its top is.
    GameObject* sub = world().CreateGameObject("sub_rider_point", rider->gameObject()->parent());
    sub->transform().SetPosition(rider->position());
    sub->transform().SetRotation(rider->rotation());
    sub_rider_point_ = &sub->transform();
    // Must follow the creation of the marker, which is placed under the rider point's old parent.
    // Passing true keeps the rider point's world pose as it changes parent.
    rider->gameObject()->SetParent(mount->gameObject()->parent(), true);
    rider_point_ = rider;
}

Vec3 RiddenKeyItemWidget::RefScale(float p) const {
    // A missing reference point counts as a scale of 1, so with neither set the ball keeps that
    // size throughout.
    Vec3 lo = min_ref_point ? min_ref_point->localScale : Vec3(1);
    Vec3 hi = max_ref_point ? max_ref_point->localScale : Vec3(1);
    return Blend(lo, hi, p);
}

Vec3 RiddenKeyItemWidget::MountScale(float p) const {
    return RefScale(p);
}

void RiddenKeyItemWidget::LateUpdate() {
    if (!mount_ || !started()) return;
    // Scale first, then read the marker: it moves with the ball's surface, and reading it earlier
    // would leave the rider one frame behind the growth. The rider point's own scale is held at 1
    // so that she does not grow with the ball.
    mount_->transform().localScale = MountScale(keyitem::Progress(displayed_score, max_score));
    if (rider_point_ && sub_rider_point_) {
        rider_point_->SetPosition(sub_rider_point_->position());
        rider_point_->SetRotation(sub_rider_point_->rotation());
        rider_point_->localScale = Vec3(1);
    }
    PullCamera(true);
}

Vec3 MoneyRollKeyItemWidget::MountScale(float p) const {
    Vec3 s = RefScale(p);
    // The x of the reference points is ignored: a blended scale of (2, 3, 3) becomes (1, 3, 3).
    return Vec3(1, s.y, s.z);
}

// ---- flower

void SunFlowerKeyItemWidget::GatherPetals() {
    petals.clear();
    // Reads only what the rings have already instantiated, so they must have made their petals
    // before this runs.
    for (auto& ring : circularPositioningWidgets) {
        if (!ring) continue;
        for (auto& made : ring->instantiated)
            if (made)
                if (auto* petal = made->gameObject()->GetComponent<PetalWidget>()) petals.emplace_back(petal);
    }
}

void SunFlowerKeyItemWidget::GatherPetalsFeathers() {
    // Looks at direct children only, in child order, and gives an empty list for a missing root.
    // That order decides which feather appears first.
    auto wing = [](Transform* root) {
        std::vector<PetalWidget*> found;
        if (!root) return found;
        for (GameObject* child : root->gameObject()->children())
            if (auto* petal = child->GetComponent<PetalWidget>()) found.push_back(petal);
        return found;
    };
    petals.clear();
    for (PetalWidget* petal :
         keyitem::InterleaveWings(wing(right_wing_root.get()), wing(left_wing_root.get())))
        petals.emplace_back(petal);
}

void SunFlowerKeyItemWidget::SetUp() {
    // Petals already listed are kept as they are; gathering is only for an empty list, and a wing
    // root takes precedence over the rings.
    if (petals.empty()) {
        if (right_wing_root || left_wing_root)
            GatherPetalsFeathers();
        else
            GatherPetals();
    }
    // One point stands for one petal, so the maximum is the petal count. It has to be known before
    // Increment(0) below, which clamps against it.
    max_score = static_cast<float>(petals.size());
    // Every petal wears the first one's material copy, so one flash lights the whole flower.
    material_instance.reset();
    for (auto& petal : petals) {
        if (!petal || !petal->main_renderer) continue;
        if (!material_instance) {
            material_instance = petal->main_renderer->material();
            if (material_instance) material_instance->SetFloat("_OverlayAlpha", 0);
        } else {
            petal->main_renderer->SetMaterial(material_instance);
        }
    }
    total_score = 0;
    // Adding nothing still runs UpdateVisual, which hides every petal for the score of 0.
    Increment(0);
}

void SunFlowerKeyItemWidget::Increment(float amount) {
    KeyItemWidget::Increment(amount);
    // Holds whatever the base call left in total_score to the petal count before the petals are
    // drawn from it.
    total_score = keyitem::ClampScore(total_score, max_score);
    UpdateVisual();
}

int SunFlowerKeyItemWidget::shownPetals() const {
    return keyitem::PetalsShown(total_score, static_cast<int>(petals.size()));
}

void SunFlowerKeyItemWidget::UpdateVisual() {
    // The displayed score jumps straight to the total here. With 5 petals and a score of 2.7,
    // shownPetals gives 2, so indexes 0 and 1 are on and the rest are off.
    displayed_score = total_score;
    int shown = shownPetals();
    for (size_t i = 0; i < petals.size(); ++i)
        if (petals[i]) petals[i]->gameObject()->SetActive(static_cast<int>(i) < shown);
    PullCamera(true);
}

// ---- long hair

void LongHairKeyItemWidget::SetUp() {
    KeyItemWidget::SetUp();
    // Both arrays must match the chain in length; LateUpdate does nothing until they do.
    segment_poses_.assign(hair_bone_chain.size(), Vec3(0));
    segment_vel_.assign(hair_bone_chain.size(), Vec3(0));
    // The pieces hang in the world, not from her: each follows the one before.
    for (size_t i = 0; i < hair_bone_chain.size(); ++i) {
        if (!hair_bone_chain[i]) continue;
        // Starting from the piece's present place keeps it from sweeping in from the world origin
        // on the first frames.
        segment_poses_[i] = hair_bone_chain[i]->position();
        hair_bone_chain[i]->gameObject()->SetParent(gameObject(), true);
    }
}

int LongHairKeyItemWidget::shownSegments() const {
    float p = keyitem::Progress(displayed_score, max_score);
    // Adding 0.999 before the cut rounds up: with 10 pieces, a progress of 0.25 gives 3.499 and so
    // 3 pieces. At least one piece shows even at 0, and the inner max keeps the clamp's bounds in
    // order for an empty chain.
    return std::clamp(static_cast<int>(p * static_cast<float>(hair_bone_chain.size()) + 0.999f), 1,
                      std::max(1, static_cast<int>(hair_bone_chain.size())));
}

void LongHairKeyItemWidget::LateUpdate() {
    auto* c = my_characterStructureWidget.get();
    if (!c || hair_bone_chain.empty() || segment_poses_.size() != hair_bone_chain.size()) return;
    HeadWidget* head = c->active_head_widget.get();
    Transform* anchor = head && head->hair_holder ? head->hair_holder.get() : &c->transform();
    float dt = world().time().deltaTime;
    Vec3 back = -c->transform().forward();
    int shown = shownSegments();
    for (size_t k = 0; k < hair_bone_chain.size(); ++k) {
        Transform* bone = hair_bone_chain[k].get();
        if (!bone) continue;
        if (k == 0) {
            // The first piece is pinned just behind the anchor without smoothing, which ties the
            // braid to the head.
            segment_poses_[0] = anchor->position() + back * 0.12f;
        } else {
            // The offset is close to one unit long before scaling, so pieces rest about
            // segment_length apart: at 0.16 that is 0.12 below and about 0.106 behind. The piece
            // before has already moved this frame, and each one eases towards it, so the lag adds
            // up along the braid.
            Vec3 hang = segment_poses_[k - 1] + (Vec3(0, -0.75f, 0) + back * 0.66f) * segment_length;
            segment_poses_[k] =
                keyitem::SmoothDamp(segment_poses_[k], hang, segment_vel_[k], smooth_speed * 0.2f, dt);
        }
        bone->SetPosition(segment_poses_[k]);
        // Hidden pieces are still moved each frame, so one that appears as the score grows is
        // already in its place.
        bool on = static_cast<int>(k) < shown;
        if (bone->gameObject()->activeSelf() != on) bone->gameObject()->SetActive(on);
    }
}

}  // namespace lumette
