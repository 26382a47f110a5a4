/*
 * Clones the heroine's character structure in Awake, then after Start dresses the clone in the
 * level's target build when the game mode is quillomar, and spins it if the level asks for that.
 * SetNormalRequirementRotation replaces the spin with a half-second turn to a fixed facing, after
 * which the object deactivates itself. Both rotations write to the same transform and share
 * rotation_routine as their handle.
 */
#include "game/character/LumetteRequirementsWidget.h"

#include "engine/content/Registry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/character/CharacterStructureBuildData_SO.h"
#include "game/character/CharacterStructureWidget.h"
#include "game/runners/CharacterBridge.h"
#include "game/runners/LumetteCharacterControllerWidget.h"
#include "game/track/TrackLevel.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(LumetteRequirementsWidget);

Ref<LumetteRequirementsWidget> LumetteRequirementsWidget::instance;

void LumetteRequirementsWidget::Awake() {
    instance = this;
    auto* heroine = direct_lumette_character_controller_reference.get();
    if (!heroine || !heroine->characterStructureWidget) return;
    GameObject* holder = rotation_holder ? rotation_holder->gameObject() : gameObject();
    // Without a heroine or her structure the method has already returned, so model stays null.
    GameObject* copy = world().Instantiate(heroine->characterStructureWidget->gameObject(), holder);
    copy->name = "RequirementsModel";
    copy->tag = "Untagged";
    copy->transform().localPosition = Vec3(0);
    copy->transform().localRotation = Quat(1, 0, 0, 0);
    copy->transform().localScale = Vec3(1);
    model = copy->GetComponent<CharacterStructureWidget>();
}

void LumetteRequirementsWidget::Start() {
    StartRoutine(StartUpRoutine());
}

Routine LumetteRequirementsWidget::StartUpRoutine() {
    co_await NextFrame();
    const auto& level = TrackLevel::Get();
    // Works on a copy so the mount and key-item changes below are not made on the level's own
    // target.
    characterStructureBuildData_SO =
        level.target ? level.target->Copy() : std::make_shared<CharacterStructureBuildData_SO>();
    characterStructureBuildData_SO->ACTIVATE_MOUNT = false;
    characterStructureBuildData_SO->key_item_id = level.key_item_override;
    co_await WaitSeconds(0.1f);
    if (level.game_mode == TrackLevelFacts::Mode::quillomar) {
        characterStructureBuildData_SO->ACTIVATE_KEYITEM = false;
        Log::Info("LumetteRequirementsWidget -> characterStructureWidget.SetUp");
        character_bridge::SetUp(model.get(), characterStructureBuildData_SO, level.catalogue);
    }
    if (level.rotate_character_requirements_model) rotation_routine = StartRoutine(ConstantTurningRoutine());
}

Routine LumetteRequirementsWidget::ConstantTurningRoutine() {
    turning_ = true;
    while (true) {
        Transform& t = rotation_holder ? *rotation_holder : transform();
        // The step scales with frame time, 180 degrees a second: a 0.02 s frame turns 3.6 degrees.
        // Multiplying on the left keeps rot_axis in the parent's space.
        t.localRotation =
            glm::angleAxis(glm::radians(world().time().deltaTime * 180.f), rot_axis) * t.localRotation;
        co_await NextFrame();
    }
}

void LumetteRequirementsWidget::SetNormalRequirementRotation() {
    // The turning loop has no exit of its own, so it must be stopped here or it would keep adding
    // to the rotation that the new routine sets.
    StopRoutine(rotation_routine);
    turning_ = false;
    rotation_routine = StartRoutine(NormalRotationRoutine());
}

Routine LumetteRequirementsWidget::NormalRotationRoutine() {
    Transform& t = rotation_holder ? *rotation_holder : transform();
    Quat from = t.rotation(), to = math::Euler(Vec3(0, 180, 0));
    double start = world().time().time;
    while (true) {
        // Measured from the start time, not summed per frame: 0.25 s in, the fraction before
        // smoothing is 0.5.
        float s = math::SmoothStep01(static_cast<float>((world().time().time - start) / 0.5));
        t.SetRotation(glm::slerp(from, to, s));
        if (s >= 1) break;
        co_await NextFrame();
    }
    co_await WaitSeconds(2);
    gameObject()->SetActive(false);
}

}  // namespace lumette
