/*
 * Dresses, tints and animates a ridden mount. Part ids go through the catalogue to SetMountPart,
 * which takes off a clashing part and hangs copies of the template at the matching placement
 * points. ACTIVE_mountPartWidgets holds the result, and the id lists are read from it. Colours go
 * through SetSkinColor to materials gathered once from the renderers. Start records the rest pose
 * of legs and body, the base from which LateUpdate works out each frame's gait.
 */
#include "game/mounts/MountWidget.h"

#include <cmath>

#include "engine/content/Registry.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/character/CharacterLook.h"
#include "game/mounts/MountPartRules.h"
#include "game/mounts/MountPartsItemWidget.h"
#include "game/persistence/SaveDataManager.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(MountWidget);
LUMETTE_REGISTER_COMPONENT(DragonMountWidget);

namespace {
constexpr float kBobHeight = 0.05f;
}  // namespace

void MountWidget::Start() {
    CollectMaterials();
    SetSkinColor(my_skin_standardColor);
    leg_rest_.clear();
    // A missing leg still gets an entry, so that leg_rest_ and legs keep the same indices;
    // LateUpdate reads both by index.
    for (auto& leg : legs) leg_rest_.push_back(leg ? leg->localRotation : Quat(1, 0, 0, 0));
    if (bob) bob_rest_ = bob->localPosition;
}

void MountWidget::CollectMaterials() {
    // SetSkinColor can run before Start, so whichever comes first gathers the materials. The flag
    // keeps a later call from adding each one again; renderers added to the list afterwards are
    // not picked up.
    if (materials_collected_) return;
    materials_collected_ = true;
    for (auto& r : renderers)
        if (r)
            for (auto& m : r->materials()) materials_.push_back(m);
}

void MountWidget::LateUpdate() {
    float dt = world().time().deltaTime;
    if (keep_vertical_on_ && rider_point) rider_point->SetRotation(math::Euler(vertical_roation));
    // Legs swing in diagonal pairs, the body bobs twice a stride; both ease back to standing.
    phase_ = std::fmod(phase_ + dt * gait_cycles_per_second * 2 * math::kPi * speed_blend_, 2 * math::kPi);
    // With a swing of 28 and a blend of 0.5, the legs reach 14 degrees. The phase also advances at
    // half pace then, so a slow mount takes shorter and slower steps, and at blend 0 the legs sit
    // exactly at rest.
    float s = std::sin(phase_) * gait_swing * speed_blend_;
    for (size_t i = 0; i < legs.size() && i < leg_rest_.size(); ++i) {
        if (!legs[i]) continue;
        float sign = (i == 0 || i == 3) ? 1.f : -1.f;
        legs[i]->localRotation = leg_rest_[i] * math::Euler(Vec3(sign * s, 0, 0));
    }
    // The absolute value keeps the body from dipping below its rest height; it rises by at most
    // 0.05 at full blend.
    if (bob)
        bob->localPosition = bob_rest_ + Vec3(0, std::abs(std::sin(phase_)) * kBobHeight * speed_blend_, 0);
}

void MountWidget::SetSpeedBlend(float blend) {
    // The clamp covers the gait only; the animator receives the blend as it was passed.
    speed_blend_ = math::Clamp01(blend);
    if (my_animator) my_animator->SetFloat("speed_blend", blend);
}

void MountWidget::SetAnimation(const std::string& anim) {
    if (my_animator) my_animator->SetTrigger(anim);
}

void MountWidget::ShowMount() {
    gameObject()->SetActive(true);
    InvokeKeepVertical();
}

void MountWidget::HideMount() {
    keep_vertical_on_ = false;
    gameObject()->SetActive(false);
}

void MountWidget::SetMountPart(MountPartID id) {
    MountPartWidget* found = mountPartsDatabase_SO ? mountPartsDatabase_SO->GetMountPart(id) : nullptr;
    Log::Info(fmt("<color=pink>SetMountPart -> {0}</color>", EnumName(id)));
    SetMountPart(found);
}

void MountWidget::SetMountPart(MountPartWidget* part) {
    if (!part) {
        Log::Info("SetMountPart NULL");
        return;
    }
    Log::Info(fmt("SetMountPart {0}", EnumName(part->mountPartID)));
    // Dead references get an empty key instead of being skipped, so the index PartToTakeOff
    // returns also fits ACTIVE_mountPartWidgets.
    std::vector<mount_rules::PartKey> worn;
    for (auto& w : ACTIVE_mountPartWidgets)
        worn.push_back(w ? mount_rules::PartKey{w->kind(), w->mountPartPlacementID} : mount_rules::PartKey{});
    if (auto off = mount_rules::PartToTakeOff(worn, {part->kind(), part->mountPartPlacementID})) {
        if (auto& w = ACTIVE_mountPartWidgets[*off]) w->gameObject()->SetActive(false);
        ACTIVE_mountPartWidgets.erase(ACTIVE_mountPartWidgets.begin() + static_cast<std::ptrdiff_t>(*off));
    }
    // The loop does not stop at the first match: a part whose placement id is on two points gets
    // two copies, and each is an entry of its own in the worn list.
    for (auto& point : mountPartPlacementDatas) {
        if (point.mountPartPlacementID != part->mountPartPlacementID || !point.placement_point) continue;
        GameObject* copy = world().Instantiate(part->gameObject(), point.placement_point->gameObject());
        if (!copy) continue;
        // The identity local transform lets the placement point alone decide position, turn and
        // size, whatever the template carries.
        copy->transform().localPosition = Vec3(0);
        copy->transform().localRotation = Quat(1, 0, 0, 0);
        copy->transform().localScale = Vec3(1);
        copy->SetActive(true);
        if (auto* worn_copy = copy->GetComponent<MountPartWidget>()) {
            worn_copy->mountPartType = KindOfMountPart(worn_copy->mountPartID);
            ACTIVE_mountPartWidgets.emplace_back(worn_copy);
        }
    }
}

void MountWidget::SetSkinColor(StandardColor color) {
    Log::Info(fmt("SetSkinColor {0}", EnumName(color)));
    my_skin_standardColor = color;
    CollectMaterials();
    // No colour is the mount's own: its materials are authored in it, so the tint stays white.
    Color tint = Color::White();
    if (color != StandardColor::none && standardColorData_SO) tint = standardColorData_SO->GetColor(color);
    look::TintSkin(materials_, tint);
}

void MountWidget::ApplyMountData(const MountData& data) {
    applied_mount_data = data;
    // With 8 saved ids and 6 placement points, only the latest 6 are put on.
    std::vector<MountPartID> parts =
        mount_rules::BoundedLook(data.mountPartIDs, mountPartPlacementDatas.size());
    if (parts.size() < data.mountPartIDs.size())
        Log::Warning(
            fmt("mount {0}: the saved look holds {1} parts, more than its {2} placement points; "
                "only the latest {2} are worn",
                EnumName(mountID), data.mountPartIDs.size(), mountPartPlacementDatas.size()));
    // Saved order matters, because a later part can push off an earlier one. An unknown id arrives
    // in SetMountPart as null and changes nothing, so the rest of the look still goes on; the id
    // none is passed over without a warning.
    for (MountPartID id : parts) {
        MountPartWidget* found = mountPartsDatabase_SO ? mountPartsDatabase_SO->GetMountPart(id) : nullptr;
        if (!found && id != MountPartID::none)
            Log::Warning(
                fmt("mount {0}: the saved look names part {1}, which the part catalogue lacks; "
                    "the rest of the look is worn without it",
                    EnumName(mountID), static_cast<int>(id)));
        SetMountPart(found);
    }
    Log::Info(fmt("ApplyMountData mountData.standardColor {0}", EnumName(data.standardColor)));
    SetSkinColor(data.standardColor);
}

void MountWidget::ApplyBlankMountData() {
    for (auto& w : ACTIVE_mountPartWidgets)
        if (w) w->gameObject()->SetActive(false);
    SetSkinColor(StandardColor::none);
}

void MountWidget::ApplySavedLook() {
    // With no save manager, or no record for this mount, the current look stays as it is.
    auto* saves = SaveDataManager::saveDataManager;
    if (!saves) return;
    if (const MountData* look = saves->save_data.GetActiveMountData(mountID)) ApplyMountData(*look);
}

// Parts go on in list order, so a later one wins a clash; an empty entry is skipped by
// SetMountPart.
void MountWidget::MountPartsItemWidgetCollected(MountPartsItemWidget& item) {
    for (auto& part : item.mount_parts_list) SetMountPart(part.get());
}

// Dead references are left out, so positions here need not match ACTIVE_mountPartWidgets. A part
// worn at two points is listed twice.
std::vector<MountPartID> MountWidget::WornPartIDs() const {
    std::vector<MountPartID> ids;
    for (auto& w : ACTIVE_mountPartWidgets)
        if (w) ids.push_back(w->mountPartID);
    return ids;
}

std::vector<int> MountWidget::ActiveMountPartIDs() const {
    std::vector<int> ids;
    for (MountPartID id : WornPartIDs()) ids.push_back(static_cast<int>(id));
    return ids;
}

}  // namespace lumette
