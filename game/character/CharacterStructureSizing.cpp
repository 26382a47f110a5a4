// The size side of the character on its bones: eased scalings, torso, the per-frame bone work and gates.
// The numbers themselves are `CharacterSizes`.
#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/character/BodyModifications.h"
#include "game/character/CharacterStructureWidget.h"
#include "game/shared/ReachedLedger.h"

namespace lumette {

namespace {
constexpr float kScaleSeconds = 0.25f;
constexpr float kTinyDirection = 0.00001f;

// A vector shorter than the threshold gives zero instead of a division by almost nothing, so a
// bone placed along it lands on its anchor rather than at an invalid position.
Vec3 DirectionOrZero(const Vec3& v) {
    float len = glm::length(v);
    return len < kTinyDirection ? Vec3(0) : v / len;
}

float Distance(Transform* a, Transform* b) {
    return a && b ? glm::distance(a->position(), b->position()) : 0;
}
}  // namespace

// Reads world positions, so it must run while the body stands at its rest lengths; measured after
// a leg gate, the stretched legs would become the new rest. Bones 1 to 2 of the left leg give the
// thigh and 2 to 3 the shin, and both legs use these values.
void CharacterStructureWidget::MeasureRestDistances() {
    if (!body) return;
    sizes.SetRest(Distance(body->head_scaler_bone.get(), body->neck_bone.get()),
                  Distance(BoneAt(body->legs_bone_chain_Left, 1), BoneAt(body->legs_bone_chain_Left, 2)),
                  Distance(BoneAt(body->legs_bone_chain_Left, 2), BoneAt(body->legs_bone_chain_Left, 3)));
    if (Transform* leg = BoneAt(body->legs_scaler_bone, 0))
        leg_scaler_to_foot_base_distance = leg->position().y - body->transform().position().y;
}

// Starts from the scale the bone has now, so an ease that begins partway through a change does not
// jump. From 1 to 1.5, progress 0.5 gives 1.25.
Routine CharacterStructureWidget::ScaleToRoutine(Ref<Transform> thing, Vec3 scale_to, float duration) {
    if (!thing) co_return;
    double start = world().time().time;
    Vec3 from = thing->localScale;
    while (true) {
        // The bone can be destroyed between frames, so the reference is tested again after every
        // wait.
        if (!thing) co_return;
        float s = EasedProgress(static_cast<float>(world().time().time - start), duration);
        thing->localScale = from + (scale_to - from) * s;
        if (s >= 1) co_return;
        co_await NextFrame();
    }
}

// Eases a number, not a bone: UpdateBonePlacement reads sizes.neck_distance each frame and moves
// the head accordingly.
Routine CharacterStructureWidget::ScaleNeckDistanceRoutine(float scale_to, float duration) {
    double start = world().time().time;
    float from = sizes.neck_distance;
    while (true) {
        float s = EasedProgress(static_cast<float>(world().time().time - start), duration);
        sizes.neck_distance = from + (scale_to - from) * s;
        if (s >= 1) co_return;
        co_await NextFrame();
    }
}

// The returned handle lets a caller stop the ease, as ScaleTorsoByProgress does; it is empty when
// the size was set directly.
RoutineHandle CharacterStructureWidget::ScaleTo(Transform* thing, const Vec3& scale_to) {
    RoutineHandle handle = StartRoutine(ScaleToRoutine(thing, scale_to, kScaleSeconds));
    // A hidden character cannot run routines: it takes the size at once.
    if (!handle && thing) thing->localScale = scale_to;
    return handle;
}

void CharacterStructureWidget::ApplyBodyModification(GateType gate_type, GateProcess gateProcess,
                                                     float amount) {
    // A bot returns before sizes is touched, so its proportions stay at their starting values.
    if (IS_BOT) {
        Log::Info(fmt("ApplyBodyModification IGNORED BY BOT {0} {1} {2}", EnumName(gate_type),
                      EnumName(gateProcess), amount));
        return;
    }
    Log::Info(fmt("ApplyBodyModification {0} {1} {2}", EnumName(gate_type), EnumName(gateProcess), amount));
    // The numbers change first and the bones follow. The scale below is the full new multiplier,
    // not a step, so a gate taken during an ease still aims at the right size.
    auto change = sizes.ApplyGate(gate_type, gateProcess, amount);
    if (!change) return;
    Vec3 scale = UNIT_VECTOR * change->multiplier;
    // Entries 0 and 1 are the two sides; one that is absent is skipped and the other still scales.
    auto scaleBoth = [&](const std::vector<Ref<Transform>>& bones) {
        for (size_t i = 0; i < 2; ++i)
            if (Transform* bone = BoneAt(bones, i)) ScaleTo(bone, scale);
    };
    switch (gate_type) {
        case GateType::head:
            if (body && body->head_scaler_bone) ScaleTo(body->head_scaler_bone.get(), scale);
            break;
        case GateType::neck:
            // The neck changes in length rather than scale. If the routine cannot start, the
            // length is set at once, as ScaleTo does for bones.
            if (!StartRoutine(ScaleNeckDistanceRoutine(change->neck_distance_to, kScaleSeconds)))
                sizes.neck_distance = change->neck_distance_to;
            break;
        case GateType::hands:
            if (body) scaleBoth(body->hands_scaler_bone);
            break;
        case GateType::arms:
            if (body) scaleBoth(body->arm_scaler_bone);
            break;
        case GateType::legs:
            // The thigh and shin lengths already changed inside ApplyGate; only the scaler bones
            // ease here.
            if (body) scaleBoth(body->legs_scaler_bone);
            break;
        case GateType::ears:
            if (HeadWidget* head = Head()) {
                // The ears may be switched off until a gate sizes them, so their holder is turned
                // on before the scaling.
                if (head->ears_holder) head->ears_holder->SetActive(true);
                scaleBoth(head->ears_scaler_bone);
            }
            break;
        default:
            break;
    }
}

// A bot gets the normal torso whatever is asked for. An id that is not one of the three torso
// values returns before the working data is written.
void CharacterStructureWidget::SetTorso(BodyPartID id) {
    if (IS_BOT) id = BodyPartID::normal_female_torso;
    if (id == BodyPartID::none) {
        // A zero scale hides the torso and also serves as the flag: UpdateBonePlacement takes x <=
        // 0 to mean there is none and seats the head lower.
        if (body && body->spine_1_scaler_bone) body->spine_1_scaler_bone->localScale = ZERO_VECTOR;
    } else if (id == BodyPartID::normal_female_torso) {
        ScaleTorsoByProgress(0, 1, 1, true);
    } else if (id == BodyPartID::strong_male_torso) {
        ScaleTorsoByProgress(1, 1, 1, true);
    } else {
        return;
    }
    Working().torso_id = id;
}

void CharacterStructureWidget::ScaleTorsoByProgress(float progress, float min, float scale_multiplier,
                                                    bool animate) {
    // Eases still running would keep writing the same three bones each frame and fight the new
    // targets, so they are stopped even when the new scale is set without animation.
    StopRoutine(torso_anim_1);
    StopRoutine(torso_anim_2);
    StopRoutine(torso_anim_3);
    if (body) {
        // A torso shown again after none grows back from its spine scaler.
        if (body->spine_1_scaler_bone && body->spine_1_scaler_bone->localScale.x <= 0)
            body->spine_1_scaler_bone->localScale = UNIT_VECTOR;
        // One factor per spine bone for TorsoBoneScale: 1.2 goes to spine bone 1, 1.5 to bone 2
        // and 1.75 to bone 3. Bone 0 is left unscaled.
        const float k[] = {1.2f, 1.5f, 1.75f};
        RoutineHandle* handles[] = {&torso_anim_1, &torso_anim_2, &torso_anim_3};
        for (size_t i = 0; i < 3; ++i) {
            Transform* bone = BoneAt(body->spine_bones, i + 1);
            if (!bone) continue;
            Vec3 target = UNIT_VECTOR * TorsoBoneScale(progress, min, scale_multiplier, k[i]);
            if (animate)
                *handles[i] = ScaleTo(bone, target);
            else
                bone->localScale = target;
        }
    }
    SetNeckBoneScale();
}

// With a head, the neck bone is held at world scale one, so a widened torso does not widen it.
// Without one, it shrinks to a thousandth.
void CharacterStructureWidget::SetNeckBoneScale() {
    if (!body || !body->neck_bone) return;
    if (working_character_structure_build_data &&
        working_character_structure_build_data->head_id != BodyPartID::none)
        SetGlobalScale(body->neck_bone.get(), UNIT_VECTOR);
    else
        body->neck_bone->localScale = Vec3(0.001f);
}

void CharacterStructureWidget::SetGlobalScale(Transform* t, Vec3 globalScale) {
    if (!t) return;
    if (t->localScale.x == 0) t->localScale = Vec3(0.0001f);
    // With the local scale at one, lossyScale gives the parents' scale alone. Dividing the wanted
    // scale by it cancels the parents: under a parent scale of 2, a wanted 1 becomes a local 0.5.
    t->localScale = UNIT_VECTOR;
    Vec3 world = t->lossyScale();
    for (int a = 0; a < 3; ++a) {
        // std::clamp needs its lower bound to be no greater than the upper, so the upper is raised
        // to the minimum if the two fields are set the wrong way round.
        float clamped = std::clamp(world[a], min_global_Scale, std::max(min_global_Scale, max_global_Scale));
        // If the clamped scale is zero there is nothing to divide by, and the wanted value is used
        // directly.
        t->localScale[a] = clamped != 0 ? globalScale[a] / clamped : globalScale[a];
    }
}

float CharacterStructureWidget::CalculateBodyPositionOffsetY() const {
    return sizes.BodyLift();
}

// The first switch handles mount gates, which carry ids or a colour; the second handles the rest,
// most of which need the amount worked out between them. A gate type in one switch falls through
// to the default of the other.
void CharacterStructureWidget::GateCollected(const CollectedGate& gate) {
    Log::Info("GateCollected");
    switch (gate.gateType) {
        case GateType::mount:
            SetMount(gate.mountID);
            break;
        case GateType::MOUNT_PART_SELECT:
            // Parts and skin colours go to the mount being ridden; with none, the gate has no
            // effect.
            if (active_mount) {
                active_mount->TakeMountPart(gate.mountPartID);
                if (!IS_BOT) ReachedLedger::Note("mount_part_worn");
            }
            break;
        case GateType::MOUNT_SKIN_COLOR_SELECT:
            if (active_mount) active_mount->TakeSkinColor(gate.extra_info_standardColor);
            break;
        default:
            break;
    }
    // A gate can apply an amount other than its plain one: with amount 1, HIDDEN_AMOUNT 3 and the
    // flag set, 3 is used.
    float a = gate.USE_HIDDEN_AMOUNT ? gate.HIDDEN_AMOUNT : gate.amount;
    switch (gate.gateType) {
        case GateType::head:
        case GateType::neck:
        case GateType::hands:
        case GateType::arms:
        case GateType::legs:
        case GateType::ears:
            ApplyBodyModification(gate.gateType, gate.gateProcess, a);
            break;
        case GateType::torso_select: {
            sizes.torso = 1;
            // Only an adding gate on a character that is not a bot gives the strong torso; every
            // other process leads back to the normal one. Progress runs from 0 for normal to 1 for
            // strong.
            bool strong = gate.gateProcess == GateProcess::add && !IS_BOT;
            ScaleTorsoByProgress(strong ? 1.0f : 0.0f, 1, 1, true);
            Working().torso_id = strong ? BodyPartID::strong_male_torso : BodyPartID::normal_female_torso;
            if (!IS_BOT) ReachedLedger::Note("gate_torso");
            break;
        }
        case GateType::skin:
            SetSkinColor(gate.extra_info_standardColor);
            break;
        case GateType::BODY_PART_SELECT:
            BodyPartSelect(gate.bodyPartType, gate.bodyPartID);
            break;
        case GateType::key_item:
            if (active_key_item) active_key_item->ApplyScoreManipulation(gate.gateProcess, a);
            break;
        case GateType::WATER:
        case GateType::SHAVER:
            ApplyCharacterEffector(gate.gateType);
            if (!IS_BOT) ReachedLedger::Note(gate.gateType == GateType::WATER ? "gate_wash" : "gate_shave");
            break;
        default:
            break;
    }
}

// A shaver removes body hair; water removes a smell and a cover-up. Each is cleared only if
// present, so the setters are not called for nothing.
void CharacterStructureWidget::ApplyCharacterEffector(GateType gateType) {
    if (gateType == GateType::SHAVER) {
        if (active_bodyhair_widget) SetBodyHair(BodyPartID::none);
    } else if (gateType == GateType::WATER) {
        if (active_smell_widget) SetSmell(BodyPartID::none);
        if (Working().coverup_id != BodyPartID::none) ApplyCoverUp(BodyPartID::none);
    }
}

void CharacterStructureWidget::LateUpdate() {
    // Bones come first so that the head and its parts are in place for this frame.
    UpdateBonePlacement();
    ShowNaturalHair();
}

void CharacterStructureWidget::ShowNaturalHair() {
    if (!natural_hair) return;
    // A part that is worn but whose object is switched off counts as not worn, so the natural hair
    // comes back under it.
    auto worn = [](BodyPartWidget* part) { return part && part->gameObject()->activeSelf(); };
    bool shown = !worn(active_hair_widget.get()) && !worn(active_helmet_widget.get());
    // SetActive is called only on a real change, since this runs every frame.
    if (natural_hair->activeSelf() != shown) natural_hair->SetActive(shown);
}

// Order matters: the offsets are applied first, then the neck, then the legs, and the head is
// seated last, when the bones it copies from are final.
void CharacterStructureWidget::UpdateBonePlacement() {
    if (holder) holder->localPosition = character_position_offset;
    if (!body) return;
    body->transform().localPosition = body_position_offset;
    HeadWidget* head = Head();
    Transform* neck = body->neck_bone.get();
    if (head && head->head_scaler && head->internal_neck_bone && neck) {
        // The direction comes from the head's own bones and is used for both the body's head bone
        // and the head's scaler, so the two stretch alike. Only the length is replaced; the tilt
        // of the pose is kept.
        Vec3 d = DirectionOrZero(head->head_scaler->position() - head->internal_neck_bone->position());
        if (body->head_scaler_bone)
            body->head_scaler_bone->SetPosition(neck->position() + d * sizes.neck_distance);
        head->head_scaler->SetPosition(head->internal_neck_bone->position() + d * sizes.neck_distance);
    }
    // Moves the far bone along its present direction to the given length: from (0, 1, 0) to (0,
    // 0.6, 0) with a length of 0.6, it lands at (0, 0.4, 0).
    auto stretch = [](const std::vector<Ref<Transform>>& chain, int lo, int hi, float distance) {
        // A negative index turns the stretch off. It is tested before the cast, which would turn
        // -1 into a huge index.
        if (lo < 0 || hi < 0) return;
        Transform* a = BoneAt(chain, static_cast<size_t>(lo));
        Transform* b = BoneAt(chain, static_cast<size_t>(hi));
        if (!a || !b) return;
        const Vec3 from = a->position();  // one walk up the bone chain, not two
        b->SetPosition(from + DirectionOrZero(b->position() - from) * distance);
    };
    // The thighs go before the shins: moving the knee carries the bones below it, so the shin
    // length has to be set from the knee's final place.
    stretch(body->legs_bone_chain_Left, leg_distance_index_min, leg_distance_index_max, sizes.leg_distance);
    stretch(body->legs_bone_chain_Right, leg_distance_index_min, leg_distance_index_max, sizes.leg_distance);
    stretch(body->legs_bone_chain_Left, shin_distance_index_min, shin_distance_index_max,
            sizes.shin_distance);
    stretch(body->legs_bone_chain_Right, shin_distance_index_min, shin_distance_index_max,
            sizes.shin_distance);
    // The body was already placed with the earlier offset above, so a new lift shows on the next
    // pass.
    body_position_offset.y = CalculateBodyPositionOffsetY();
    if (head && working_character_structure_build_data &&
        working_character_structure_build_data->head_id != BodyPartID::none) {
        // Without a torso the head sits at the first spine bone instead of the neck, though it
        // still takes the neck's rotation.
        bool noTorso = !body->spine_1_scaler_bone || body->spine_1_scaler_bone->localScale.x <= 0;
        Transform* at = noTorso ? BoneAt(body->spine_bones, 0) : neck;
        if (at) head->transform().SetPosition(at->position());
        if (neck) head->transform().SetRotation(neck->rotation());
        if (head->head_scaler && body->head_scaler_bone) {
            // This is how a head gate reaches the visible head: ApplyBodyModification scales only
            // the body's head bone, and the copy here passes that scale on.
            head->head_scaler->localScale = body->head_scaler_bone->localScale;
            if (!noTorso) head->head_scaler->localRotation = body->head_scaler_bone->localRotation;
        }
    }
    // Repeated every frame because the spine bones above may still be easing, which changes the
    // scale to be cancelled.
    SetNeckBoneScale();
}

void CharacterStructureWidget::FixedUpdate() {
    if (!main_collider || !body) return;
    Transform& t = main_collider->transform();
    if (active_mount && active_mount->CollidesFromGround())
        t.SetPosition(transform().position());
    else
        t.SetPosition(body->transform().position() - body_position_offset);
    // The collider takes its own upright rotation, so it does not lean with the body.
    t.SetRotation(math::Euler(upright_rotation));
}

}  // namespace lumette
