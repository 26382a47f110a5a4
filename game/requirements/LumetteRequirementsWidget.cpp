/*
 * Films a dressed copy of the heroine, or of a mount, into the texture the requirements panel
 * displays. Awake makes the texture and the copy; StartUpRoutine then adapts the level's target to
 * the game mode, dresses what is shown, frames it and, if the level asks, starts it turning.
 * SetNormalRequirementRotation ends the turning, brings the holder back to face the camera and
 * later switches the widget off unless the panel stays in its corner. BuildRequirementsUI reads
 * picture() in its Start, which is why the texture is made as early as Awake.
 */
#include "game/requirements/LumetteRequirementsWidget.h"

#include <algorithm>

#include "engine/content/Registry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/character/CharacterStructureWidget.h"
#include "game/keyitems/KeyItemManager.h"
#include "game/keyitems/KeyItemWidget.h"
#include "game/mounts/MountRequirementsWidget.h"
#include "game/mounts/MountWidget.h"
#include "game/requirements/BuildRequirementsUI.h"
#include "game/runners/CharacterBridge.h"
#include "game/runners/LumetteCharacterControllerWidget.h"
#include "game/shared/CharacterStructureBuildData_SO.h"
#include "game/shared/TrackLevel.h"
#include "game/track/RunnerContact.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(LumetteRequirementsWidget);

Ref<LumetteRequirementsWidget> LumetteRequirementsWidget::instance;

namespace {
// Framing is repeated for this long, so that parts which appear or vanish just after dressing are
// still taken into account.
constexpr float kFramingSeconds = 0.1f;
constexpr float kCameraDistance = 4;
constexpr float kFramingMargin = 0.1f;
}  // namespace

void LumetteRequirementsWidget::Awake() {
    instance = this;
    if (my_camera) {
        // At least 16 pixels a side, so a zero or negative picture_size still gives a usable
        // texture.
        int w = std::max(16, static_cast<int>(picture_size.x)),
            h = std::max(16, static_cast<int>(picture_size.y));
        picture_ = std::make_shared<RenderTexture>(w, h);
        my_camera->targetTexture = picture_;
        my_camera->SetOrthographic(true);
    }
    auto* heroine = direct_lumette_character_controller_reference.get();
    // Without a heroine or her structure there is nothing to copy and model stays null; the
    // camera's texture has already been made by then.
    if (!heroine || !heroine->characterStructureWidget) return;
    GameObject* holder = rotation_holder ? rotation_holder->gameObject() : gameObject();
    GameObject* copy = world().Instantiate(heroine->characterStructureWidget->gameObject(), holder);
    copy->name = "RequirementsModel";
    // Untagged, so that tag tests such as the chest key's check for "Player" do not take the copy
    // for the runner.
    copy->tag = "Untagged";
    // The local pose is reset so the copy stands upright at the holder's origin, whatever pose the
    // original had under its own parent.
    copy->transform().localPosition = Vec3(0);
    copy->transform().localRotation = Quat(1, 0, 0, 0);
    copy->transform().localScale = Vec3(1);
    model = copy->GetComponent<CharacterStructureWidget>();
    // The model faces the camera, which looks along +z from in front of the widget.
    if (rotation_holder) rotation_holder->localRotation = math::Euler(Vec3(0, 180, 0));
}

void LumetteRequirementsWidget::Start() {
    StartRoutine(StartUpRoutine());
}

Routine LumetteRequirementsWidget::StartUpRoutine() {
    co_await NextFrame();
    const auto& level = TrackLevel::Get();
    // The flags below are changed on a copy; writing them to level.target would alter the target
    // for whoever else reads it. A level without a target gets an empty build.
    characterStructureBuildData_SO =
        level.target ? level.target->Copy() : std::make_shared<CharacterStructureBuildData_SO>();
    // Off in every mode: a pet level shows its mount as a separate object made by SetUpMount.
    characterStructureBuildData_SO->ACTIVATE_MOUNT = false;
    characterStructureBuildData_SO->key_item_id = level.key_item_override;
    co_await WaitSeconds(0.1f);
    if (level.game_mode == TrackLevelFacts::Mode::quillomar) {
        characterStructureBuildData_SO->ACTIVATE_KEYITEM = false;
        SetUpCharacter();
    } else if (level.game_mode == TrackLevelFacts::Mode::dress_your_pet) {
        characterStructureBuildData_SO->ACTIVATE_KEYITEM = false;
        // Must come before the model is hidden or lost, because the mount is looked up through it.
        // The copy is placed beside the model, not under it, so hiding the model leaves the pet in
        // view.
        SetUpMount();
        if (model) model->gameObject()->SetActive(false);
    } else {
        // She shows what to grow, half grown, beside a collectable to take.
        characterStructureBuildData_SO->ACTIVATE_KEYITEM = true;
        SetUpCharacter();
        co_await NextFrame();
        KeyItemWidget* item = model ? dynamic_cast<KeyItemWidget*>(model->active_key_item.get()) : nullptr;
        // Gives the item up to five frames to start before its progress is set; the limit keeps an
        // item that does not start from holding up the framing.
        for (int frames = 0; item && !item->started() && frames < 5; ++frames) co_await NextFrame();
        if (item) item->SetCurrentProgress(0.5f);
        if (KeyItemCollectableWidget* collectable = SetUpKeyItem()) key_item_collectable = collectable;
    }
    // Turning starts only after the framing has ended, so the routine below does not swing the
    // model while its bounds are measured.
    co_await GetGoodFramingRoutine();
    if (level.rotate_character_requirements_model) rotation_routine = StartRoutine(ConstantTurningRoutine());
}

// Copies the mount named by the build and dresses the copy. If the model or a matching MountWidget
// is missing, it returns with mount_model still null, and CalculateFraming falls back to the
// model.
void LumetteRequirementsWidget::SetUpMount() {
    ICharacterMount* found =
        model ? model->GetMountWidgetReference(characterStructureBuildData_SO->mount) : nullptr;
    auto* original = dynamic_cast<MountWidget*>(found);
    if (!original) return;
    GameObject* parent = model->gameObject()->parent();
    GameObject* copy = world().Instantiate(original->gameObject(), parent ? parent : gameObject());
    if (!copy) return;
    copy->name = "RequirementsMount";
    copy->transform().localPosition = Vec3(0);
    copy->transform().localRotation = math::Euler(Vec3(0, 45, 0));
    // The original may be switched off on the model, so the copy is switched on explicitly.
    copy->SetActive(true);
    mount_model = copy->GetComponent<MountWidget>();
    // The pet wears the look the level asks for.
    if (auto* look = copy->AddComponent<MountRequirementsWidget>()) {
        look->mountStructureBuildData_SO = TrackLevel::Get().pet_target;
        look->target_mount = mount_model.get();
        look->DressTarget();
    }
}

KeyItemCollectableWidget* LumetteRequirementsWidget::SetUpKeyItem() {
    auto* manager = KeyItemManager::instance.get();
    GameObject* parent = model ? model->gameObject()->parent() : gameObject();
    KeyItemCollectableWidget* made =
        manager ? manager->MakeCollectable(parent ? parent : gameObject()) : nullptr;
    if (!made) return nullptr;
    made->gameObject()->name = "RequirementsCollectable";
    // The holder is turned by 180 degrees, so local z = 1 lies towards the camera: the token
    // floats in front of the model, not behind it.
    made->transform().localPosition = Vec3(0, 0.6f, 1);
    made->gameObject()->SetActive(true);
    // Only a picture: the heroine cannot run into it.
    SetTriggersEnabled(made->gameObject(), false);
    return made;
}

// Dresses the model from the adapted copy of the build, so the flags in StartUpRoutine have to be
// set before this call.
void LumetteRequirementsWidget::SetUpCharacter() {
    Log::Info("LumetteRequirementsWidget -> characterStructureWidget.SetUp");
    character_bridge::SetUp(model.get(), characterStructureBuildData_SO, TrackLevel::Get().catalogue);
}

Routine LumetteRequirementsWidget::GetGoodFramingRoutine() {
    double start = world().time().time;
    // The do loop frames at least once, even if a single slow frame outlasts the whole period.
    do {
        CalculateFraming(set_ortho_size);
        co_await NextFrame();
    } while (world().time().time - start < kFramingSeconds);
}

void LumetteRequirementsWidget::CalculateFraming(bool set_ortho) {
    // Everything the model shows, whatever it wears: parts come and go, so the list is taken afresh.
    visual_renderers.clear();
    // A mount takes the model's place in the frame; a collectable is added to either.
    GameObject* shown = mount_model ? mount_model->gameObject() : model ? model->gameObject() : nullptr;
    GameObject* collectable = key_item_collectable ? key_item_collectable->gameObject() : nullptr;
    for (GameObject* framed : {shown, collectable})
        if (framed)
            for (MeshRenderer* r : framed->GetComponentsInChildren<MeshRenderer>())
                if (r->isActiveAndEnabled() && !r->blobShadow) visual_renderers.emplace_back(r);
    Bounds joined;
    for (auto& r : visual_renderers)
        if (r) joined.Encapsulate(r->bounds());
    // With nothing visible, the camera and framed_ keep their last values.
    if (joined.empty() || !my_camera) return;
    framed_ = joined;
    Vec3 c = joined.center();
    Transform& cam = my_camera->transform();
    // Depth is measured from the widget, not the bounds. The camera is orthographic, so its
    // distance does not change the size of the picture.
    cam.SetPosition(Vec3(c.x, c.y, transform().position().z - kCameraDistance));
    cam.SetRotation(Quat(1, 0, 0, 0));
    if (set_ortho) {
        // The model turns, so its depth can become its width: frame the wider of the two.
        Vec3 half = joined.extents();
        // Converts the half width into the half height needed to fit it. With half extents (0.5,
        // 1, 0.7) and an aspect of 0.8, across is 0.7 / 0.8 = 0.875, so the height decides and the
        // size is 1 + 0.1 = 1.1. The 0.01 floor prevents a division by zero.
        float across = std::max(half.x, half.z) / std::max(0.01f, my_camera->aspect());
        my_camera->orthographicSize = std::max(half.y, across) + kFramingMargin;
    }
}

Routine LumetteRequirementsWidget::ConstantTurningRoutine() {
    turning_ = true;
    while (true) {
        // Chosen afresh each frame; when there is a collectable it turns alone and the model
        // stands still.
        Transform& t = key_item_collectable ? key_item_collectable->transform()
                       : rotation_holder    ? *rotation_holder
                                            : transform();
        // Half a turn per second, or 3 degrees in a frame of 1/60 s. Multiplying from the left
        // turns about rot_axis in the parent's space.
        t.localRotation =
            glm::angleAxis(glm::radians(world().time().deltaTime * 180.f), rot_axis) * t.localRotation;
        co_await NextFrame();
    }
}

// The endless turning routine has to stop first, or both routines would write the rotation in the
// same frames.
void LumetteRequirementsWidget::SetNormalRequirementRotation() {
    StopRoutine(rotation_routine);
    turning_ = false;
    rotation_routine = StartRoutine(NormalRotationRoutine());
}

Routine LumetteRequirementsWidget::NormalRotationRoutine() {
    // The holder is what turns back; a collectable that was turning keeps the local angle it had
    // reached.
    Transform& t = rotation_holder ? *rotation_holder : transform();
    Quat from = t.rotation(), to = math::Euler(Vec3(0, 180, 0));
    double start = world().time().time;
    while (true) {
        float s = math::SmoothStep01(static_cast<float>((world().time().time - start) / 0.5));
        t.SetRotation(glm::slerp(from, to, s));
        // Tested after the rotation is set, so the last step lands exactly on the facing pose.
        if (s >= 1) break;
        co_await NextFrame();
    }
    // The trigger is read after this pause, so a GameStart that comes meanwhile still decides
    // whether the widget stays on.
    co_await WaitSeconds(2);
    // A panel kept in its corner through the run goes on showing the model; otherwise nobody sees it.
    if (auto* panel = BuildRequirementsUI::instance.get(); panel && panel->last_panel_trigger == "minimize")
        co_return;
    gameObject()->SetActive(false);
}

}  // namespace lumette
