/*
 * Plays the make-up station: it holds the heroine, brings the camera to her face and lets a finger
 * steer the tool. Three pictures of one size carry the paint: the base, the mask of brushed pixels
 * and the composed picture the face shows, which Recompose builds from the other two and the
 * current colour. Progress is counted separately, by detector points the tool switches off in
 * passing. ActuallyActivateSystem prepares this, StartRoutine_ opens the panel and enables
 * detection, and Update paints until TaskComplete closes the station. CloseSystem and OnDisable
 * return what was taken.
 */
#include "game/minigames/MakeUpWidget.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Registry.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"
#include "game/character/BodyPartWidgets.h"
#include "game/character/CharacterLook.h"
#include "game/character/CharacterStructureWidget.h"
#include "game/minigames/MakeUpMiniGameUIWidget.h"
#include "game/minigames/MakeUpRules.h"
#include "game/mounts/DragonHelperWidget.h"
#include "game/requirements/BuildRequirementsUI.h"
#include "game/runners/CameraController.h"
#include "game/runners/CharacterBridge.h"
#include "game/runners/LumetteCharacterControllerWidget.h"
#include "game/runners/TouchInteractionWidget.h"
#include "game/shared/ReachedLedger.h"
#include "game/store/StorePlacement.h"
#include "game/track/RunnerContact.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(MakeUpToolWidget);
LUMETTE_REGISTER_COMPONENT(ToolUseDetectorsWidget);
LUMETTE_REGISTER_COMPONENT(MakeUpWidget);

Ref<MakeUpWidget> MakeUpWidget::active_station;

namespace {

constexpr float kToolFollowRate = 8;  // the tool eases after its aim at this rate per second
constexpr float kLowerSpeed = 2, kLowerSeconds = 1;
constexpr float kStartDelay = 0.6f;

// A soft round stamp: full in the middle, fading to nothing at its rim.
std::shared_ptr<Texture2D> RoundBrush() {
    constexpr int n = 16;
    auto brush = std::make_shared<Texture2D>(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            float dx = (static_cast<float>(x) + 0.5f) / n * 2 - 1,
                  dy = (static_cast<float>(y) + 0.5f) / n * 2 - 1;
            // Full strength reaches two thirds of the way out: at 5/6 of the radius the alpha is
            // (1 - 5/6) × 3 = 0.5, and at the rim it is 0. The corners, beyond the rim, clamp to
            // 0.
            float a = math::Clamp01((1 - std::sqrt(dx * dx + dy * dy)) * 3);
            brush->SetPixel(x, y, Color(1, 1, 1, a));
        }
    return brush;
}

float LocalRadiusOf(const MeshRenderer& renderer) {
    auto mesh = renderer.mesh();
    float r = 0;
    if (mesh)
        for (const Vertex& v : mesh->vertices) r = std::max(r, glm::length(v.position));
    return r > 0 ? r : 0.5f;
}

}  // namespace

// ---- colours and the tool ---------------------------------------------------------------------------

void MakeUpColorData::ApplyMakeupColorDataToMe(Material& instanced_mat) const {
    // The copy comes first; the other way round, the shared material's own overlay colour could
    // replace main_color.
    if (shared_material) instanced_mat.CopyPropertiesFrom(*shared_material);
    instanced_mat.SetColor(look::kOverlayColor, main_color);
}

void MakeUpToolWidget::SetUp(const MakeUpColorData& data) {
    // The visual moves on its own, after the aim, in the tool's parent's space.
    if (visual && visual->gameObject()->parent() == gameObject())
        visual->gameObject()->SetParent(gameObject()->parent(), true);
    // The model stands on the tool as its placement record has it for the world.
    if (visual)
        if (auto* model = visual->gameObject()->GetComponentInChildren<PlaceableWidget>(true))
            model->ApplyPlacementData(PlacementType::world);
    if (colored_section_renderer && !colored_mat_instance) {
        auto materials = colored_section_renderer->materials();
        if (!materials.empty()) colored_mat_instance = materials.front();
    }
    ApplyMakeUpColorData(data);
}

void MakeUpToolWidget::ApplyMakeUpColorData(const MakeUpColorData& data) {
    shown_ = data.main_color;
    if (colored_mat_instance) colored_mat_instance->SetMainColor(data.main_color);
}

float ToolUseDetectorsWidget::PercentageFinished() const {
    // With no detectors the progress stays 0, which also avoids dividing by zero. A detector whose
    // object is gone counts as touched, so it cannot keep the task from ending; 8 of 10 off gives
    // 0.8, just enough for TaskDone.
    if (colliders.empty()) return 0;
    int off = 0;
    for (const auto& c : colliders)
        if (!c || !c->activeSelf()) ++off;
    return static_cast<float>(off) / static_cast<float>(colliders.size());
}

// Switches off the detectors within reach of the point, the reach itself included, and returns how
// many went off in this call. Those already off are skipped, so none is counted twice in
// disabled_count.
int ToolUseDetectorsWidget::TouchAt(const Vec3& point, float reach) {
    int switched = 0;
    for (auto& c : colliders)
        if (c && c->activeSelf() && glm::length(c->transform().position() - point) <= reach) {
            c->SetActive(false);
            ++switched;
        }
    disabled_count += switched;
    return switched;
}

// A plain search for the nearest detector still on. At equal distances the earlier one wins, and
// null means none is left.
GameObject* ToolUseDetectorsWidget::NextUntouched(const Vec3& from) const {
    GameObject* best = nullptr;
    float nearest = 0;
    for (const auto& c : colliders) {
        if (!c || !c->activeSelf()) continue;
        float d = glm::length(c->transform().position() - from);
        if (!best || d < nearest) best = c.get(), nearest = d;
    }
    return best;
}

// ---- the station ------------------------------------------------------------------------------------

void MakeUpWidget::OnTriggerEnter(Collider& other) {
    RunnerEntered(ContactOf(other).tag);
}

void MakeUpWidget::RunnerEntered(const std::string& tag) {
    // The first runner to come through, heroine or rival, uses the station up; a contact with
    // another tag leaves it ready.
    if (activated_ || closed()) return;
    if (tag == "Player") {
        activated_ = true;
        ActivateSystem();
    } else if (tag == "Bot") {
        activated_ = true;
        ActivateBotInteraction();
    }
}

void MakeUpWidget::ActuallyActivateSystem() {
    auto* runner = LumetteCharacterControllerWidget::instance.get();
    CharacterStructureWidget* character = runner ? runner->characterStructureWidget.get() : nullptr;
    HeadWidget* head = character ? character->active_head_widget.get() : nullptr;
    if (head) head->SetUp();
    // This is tested before runner_ is set, so the CloseSystem call here finds nothing to undo and
    // returns early.
    if (!runner || !head || !head->face_renderer || !head->face_material_instance) {
        Log::Warning(
            fmt("MakeUpWidget {0}: no heroine's face to paint; the station is passed", gameObject()->name));
        CloseSystem();
        return;
    }
    ReachedLedger::Note("station_makeup");
    // The helper dragon keeps out of the close-up of her face while she is made up.
    if (auto* dragon = DragonHelperWidget::ACTIVE_INSTANCE.get()) dragon->SetVisualVisibility(false);
    active_station = this;
    runner_ = runner;
    head_ = head;
    // The token stands for this station's hold on her movement and must be kept until
    // HandBackInPlace takes it.
    token_ = runner->TakeOverMovement();
    character_bridge::SetMoveBlend(character, 0);

    // The paint mask starts clean; the face shows it through its picture.
    const int w = std::clamp(static_cast<int>(paint_mask_size.x), 8, 1024);
    const int h = std::clamp(static_cast<int>(paint_mask_size.y), 8, 1024);
    paint_mask_ = std::make_shared<Texture2D>(w, h);
    paint_mask_->Fill(Color(0, 0, 0, 0));
    face_material_ = head->face_material_instance;
    base_picture_ = std::make_shared<Texture2D>(w, h);
    base_picture_->Fill(Color::White());
    // A picture already on the face becomes the base only when its size matches exactly, so
    // make-up from an earlier station of the same size stays under the new paint. Otherwise the
    // base is white.
    if (auto earlier =
            std::dynamic_pointer_cast<Texture2D>(face_material_->GetTexture(Material::kMainTexture));
        earlier && earlier->width() == w && earlier->height() == h)
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) base_picture_->SetPixel(x, y, earlier->GetPixel(x, y));
    // The face gets its own copy, since the base must stay unpainted for Recompose to start from.
    face_picture_ = std::make_shared<Texture2D>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) face_picture_->SetPixel(x, y, base_picture_->GetPixel(x, y));
    face_picture_->Apply();
    if (!brush_) brush_ = RoundBrush();
    // Taken before the face material is changed below; ApplyMakeUpColor restores the face's own
    // colours from this copy.
    untouched_face_ = face_material_->Instantiate();
    face_material_->SetTexture(Material::kMainTexture, face_picture_);
    head->SetFaceMask(paint_mask_);
    // The colour is kept on the material as its overlay colour; only the painted pixels show it, so the
    // overlay itself is not laid over the whole face.
    face_material_->SetColor(look::kOverlayColor, tool_color);
    face_material_->SetFloat(look::kOverlayAlpha, 0);
    DEFAULT_MAKE_UP_COLOR_DATA.main_color = tool_color;
    paint_color_ = tool_color;
    // The tool waits beside her chin, between her face and the camera.
    tool_target_ = head->face_renderer->transform().position() +
                   runner->transform().rotation() * Vec3(0.1f, -0.12f, 0.2f);
    if (lipstick_tool) {
        lipstick_tool->gameObject()->SetActive(true);
        lipstick_tool->SetUp(DEFAULT_MAKE_UP_COLOR_DATA);
        // Starts the visual at its target, so it does not glide in from wherever the station had
        // it.
        if (lipstick_tool->visual) lipstick_tool->visual->SetPosition(tool_target_);
    }
    BuildDetectors();

    // The close-up: the run camera moves in front of her face, looking back at it.
    if (auto* rig = CameraController::instance.get(); rig && rig->my_camera) {
        camera_moved_ = true;
        Transform& face = head->face_renderer->transform();
        Transform& her = runner->transform();
        // The offset is turned with her, so the camera ends up in front of her face whichever way
        // the road runs.
        rig->StartView(face.position() + her.rotation() * lips_focus_offset,
                       face.position() - Vec3(0, focus_look_below, 0), focus_blend_seconds);
    }
    StartRoutine(StartRoutine_());
}

// Places the detector points on the face's sphere as children of the face, so they follow its
// movement and scale. They use the same radius as HitFace, which puts them on the surface the tool
// is sent to.
void MakeUpWidget::BuildDetectors() {
    if (!head_ || !head_->face_renderer) return;
    GameObject* face = head_->face_renderer->gameObject();
    GameObject* holder = world().CreateGameObject("MakeUpDetectors", face);
    detectors_ = holder->AddComponent<ToolUseDetectorsWidget>();
    float r = FaceRadius();
    int i = 0;
    for (Vec2 spot : makeup::DetectorSpots(Mask(), detector_columns, detector_rows)) {
        GameObject* point = world().CreateGameObject(fmt("Detector{0}", i++), holder);
        point->transform().localPosition = makeup::FacePoint(spot, r);
        detectors_->colliders.emplace_back(point);
    }
}

float MakeUpWidget::FaceRadius() const {
    return head_ && head_->face_renderer ? LocalRadiusOf(*head_->face_renderer) : 0.5f;
}

Routine MakeUpWidget::StartRoutine_() {
    if (auto* panel = BuildRequirementsUI::instance.get()) panel->ForceHide(true);
    storeItemMetaData_SO_OPTIONS.clear();
    if (!use_makeup_color_data_list) makeUpColorData_list.clear();
    // The default colour goes in front, so it is the first one offered and takes visual 0. When
    // the list is not to be used it has just been emptied, and the default is the only colour.
    makeUpColorData_list.insert(makeUpColorData_list.begin(), DEFAULT_MAKE_UP_COLOR_DATA);
    for (const MakeUpColorData& c : makeUpColorData_list)
        if (c.storeItemMetaData_SO) storeItemMetaData_SO_OPTIONS.push_back(c.storeItemMetaData_SO);
    // The panel keeps the callback after this station has closed, so it holds a Ref and tests it
    // before use.
    Ref<MakeUpWidget> self(this);
    if (auto* panel = MakeUpMiniGameUIWidget::instance.get()) {
        panel->SetUp(instructions, storeItemMetaData_SO_OPTIONS, [self](const StoreItemMetaData_SO& item) {
            if (self) self->UseStoreItemMetaData(item);
        });
        for (size_t i = 0; i < makeUpColorData_list.size(); ++i)
            panel->ColorItemVisual(static_cast<int>(i), makeUpColorData_list[i].main_color);
    } else {
        Log::Warning("MakeUpWidget: no make-up panel in the scene; she paints with the first colour");
    }
    co_await WaitSeconds(kStartDelay);
    // The cursor starts at the panel's aim start: off the lips, so the finger has somewhere to take it.
    Vec2 start(Screen::width() * 0.3f, Screen::height() * 0.55f);
    // The panel is looked up again because it may have gone during the wait.
    if (auto* panel = MakeUpMiniGameUIWidget::instance.get()) start = panel->AimStart();
    processed_position_ = start;
    // Sends the tool to the cursor before any finger is down, and paints already if the cursor
    // happens to be over the face.
    TryHitting(processed_position_);
    EnableDetection(true);
}

void MakeUpWidget::UseStoreItemMetaData(const StoreItemMetaData_SO& data) {
    if (data.itemCategoryID != ItemCategoryID::color) return;
    // Items are matched by itemID, so one that is not among the station's colours changes nothing.
    // The loop does not stop at a match; if two entries share an item, the later one's colour
    // stays.
    for (const MakeUpColorData& c : makeUpColorData_list)
        if (c.storeItemMetaData_SO && c.storeItemMetaData_SO->itemID == data.itemID) {
            ApplyMakeUpColor(c);
            ReachedLedger::Note("makeup_color_applied");
            // A colour she owns other than the one every player starts with: bought in a store.
            if (data.purchased && data.itemID != ItemID::default_makeup)
                ReachedLedger::Note("makeup_owned_color");
        }
}

// Changes the colour in the middle of painting. The colour's material is copied over the face
// material as a whole, so the face's own properties have to be put back after that copy, not
// before it.
void MakeUpWidget::ApplyMakeUpColor(const MakeUpColorData& data) {
    if (lipstick_tool) lipstick_tool->ApplyMakeUpColorData(data);
    paint_color_ = data.main_color;
    if (face_material_) {
        data.ApplyMakeupColorDataToMe(*face_material_);
        // The colour's look never takes the face's own picture, masks, colour or skin tint with it.
        if (untouched_face_) {
            face_material_->SetColor(Material::kMainColor, untouched_face_->GetColor(Material::kMainColor));
            // The skin tint is restored only if the face had one, so none is added to a material
            // without it.
            if (untouched_face_->colors.count(look::kSkinColor))
                face_material_->SetColor(look::kSkinColor, untouched_face_->GetColor(look::kSkinColor));
        }
        face_material_->SetTexture(Material::kMainTexture, face_picture_);
        face_material_->SetTexture(look::kPaintableMask, paint_mask_);
        // The copied material may bring its own overlay strength, which would tint the whole face,
        // so it is set to 0 again.
        face_material_->SetFloat(look::kOverlayAlpha, 0);
    }
    // The whole picture is rebuilt, because pixels painted earlier must take the new colour too.
    if (face_picture_)
        Recompose(Rect(0, 0, static_cast<float>(face_picture_->width()),
                       static_cast<float>(face_picture_->height())));
}

void MakeUpWidget::EnableDetection(bool enable) {
    detection_enabled_ = enable;
    // While she paints, the finger is the station's: the run's router lets go of it.
    if (auto* router = TouchInteractionWidget::instance.get()) router->Activate(!enable);
    // Forgetting the finger means that painting, once enabled again, waits for a new touch. An id
    // of -1 stands for no finger.
    if (!enable) {
        finger_is_down_ = false;
        finger_id_ = -1;
    }
}

Rect MakeUpWidget::CursorBounds() const {
    float bottom = 0;
    if (auto* panel = MakeUpMiniGameUIWidget::instance.get()) bottom = panel->CursorBottom();
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // The height is kept from going negative, which MoveCursor's clamp relies on. On a 1000 by
    // 2000 screen with the panel's top at 400, the cursor has y from 400 to 2000.
    return {0, std::min(bottom, h), w, std::max(0.f, h - bottom)};
}

void MakeUpWidget::ProcessTouch(Vec2 position) {
    // Only the reference for later movement is stored here, so the cursor does not jump to the
    // finger when it comes down.
    active_touch_pos_ = position;
    finger_is_down_ = true;
}

void MakeUpWidget::ProcessTouchReleased() {
    finger_is_down_ = false;
}

void MakeUpWidget::SetActiveFingerPos(Vec2 position) {
    processed_position_ =
        makeup::MoveCursor(processed_position_, active_touch_pos_, position, sensitivity, CursorBounds());
    // The finger's position becomes the new reference, so the next call adds only the movement
    // made since this one.
    active_touch_pos_ = position;
    if (auto* panel = MakeUpMiniGameUIWidget::instance.get()) panel->PlaceCursor(processed_position_);
}

void MakeUpWidget::ReadFingers() {
    // One finger is followed from its start to its end; others are ignored meanwhile. Once it
    // lifts, the id is free and the next touch to begin above the panel takes over, moving the
    // cursor on from where it was left.
    for (const Touch& t : Input::touches()) {
        // A finger that comes down on the colours' panel chooses or scrolls there; it never paints.
        if (finger_id_ == -1 && t.IsBegan() && t.position.y >= CursorBounds().y) {
            finger_id_ = t.fingerId;
            ProcessTouch(t.position);
        } else if (t.fingerId == finger_id_) {
            if (t.IsEnded()) {
                ProcessTouchReleased();
                finger_id_ = -1;
            } else {
                SetActiveFingerPos(t.position);
            }
        }
    }
}

void MakeUpWidget::Update() {
    if (!detection_enabled_) return;
    ReadFingers();
    if (finger_is_down_) TickUpdate();
    // Tested again because TickUpdate may just have finished the task, which hides the tool and
    // turns detection off.
    if (!detection_enabled_ || !lipstick_tool) return;
    Transform* v = lipstick_tool->visual ? lipstick_tool->visual.get() : &lipstick_tool->transform();
    // The tool covers a share of the remaining way each frame: about 8/60 = 0.13 at 60 frames a
    // second. The clamp makes a frame of 1/8 second or longer land on the target instead of
    // passing it.
    float k = math::Clamp01(world().time().deltaTime * kToolFollowRate);
    v->SetPosition(v->position() + (tool_target_ - v->position()) * k);
    lipstick_tool->transform().SetPosition(v->position());
    // Detectors answer to the eased tool, not to the cursor, so paint can run a little ahead of
    // the progress. Detectors touched here are counted by the next TickUpdate, which needs a
    // finger down.
    if (detectors_) detectors_->TouchAt(v->position(), tool_reach);
}

// Runs each frame while the finger is down, so a finger held still goes on stamping the same
// place.
void MakeUpWidget::TickUpdate() {
    TryHitting(processed_position_);
    float p = progress();
    if (auto* panel = MakeUpMiniGameUIWidget::instance.get()) panel->UpdateProgress(p);
    if (makeup::TaskDone(p)) TaskComplete();
}

float MakeUpWidget::progress() const {
    return detectors_ ? detectors_->PercentageFinished() : 0;
}

// Gives the tool a place in the world when the cursor is off the face. The factor 0.9 holds it a
// little nearer the camera than the face: at a depth of 1 it floats at 0.9. Without a camera or a
// face the target stays as it was.
Vec3 MakeUpWidget::ToolTarget(Vec2 screen_point) const {
    Camera* cam = Camera::main();
    if (!cam || !head_ || !head_->face_renderer) return tool_target_;
    // Off the face, the tool stays at the face's depth under the cursor.
    float depth = glm::length(head_->face_renderer->transform().position() - cam->transform().position());
    return cam->ScreenToWorldPoint(Vec3(screen_point, depth * 0.9f));
}

void MakeUpWidget::TryHitting(Vec2 screen_point) {
    Camera* cam = Camera::main();
    if (!cam || !head_ || !head_->face_renderer) return;
    Ray ray = cam->ScreenPointToRay(screen_point);
    auto hit = makeup::HitFace(ray, head_->face_renderer->transform().localToWorldMatrix(), FaceRadius(),
                               max_ray_distance);
    // Only a hit leaves paint, but the tool gets a target either way, so it keeps following the
    // cursor beside the face.
    if (hit) {
        Paint(hit->uv);
        tool_target_ = hit->point;
    } else {
        tool_target_ = ToolTarget(screen_point);
    }
}

void MakeUpWidget::Paint(Vec2 uv) {
    if (!paint_mask_ || !brush_) return;
    // The brush is scaled by brush_pixels.x over 16, the width of the round brush, before
    // StampRect applies its own factor. With brush_pixels.x at 32 and brushSize at 8 the stamp is
    // 32 × 2 / 8 = 8 pixels across.
    Rect stamp =
        makeup::StampRect(uv, paint_mask_->width(), paint_mask_->height(),
                          Vec2(static_cast<float>(brush_->width()), static_cast<float>(brush_->height())) *
                              (brush_pixels.x / 16.f),
                          brushSize);
    paint_mask_->DrawTexture(stamp, *brush_);
    // Only the stamped rectangle is rebuilt, which keeps the work per frame small.
    Recompose(stamp);
}

// Rebuilds the shown picture inside a rectangle, which may reach past the picture's edges and is
// cut to them. Floor and ceil take in partly covered pixels: from 2.3 to 6.3, columns 2 to 6 are
// redone.
void MakeUpWidget::Recompose(const Rect& pixels) {
    if (!paint_mask_ || !face_picture_) return;
    const int w = face_picture_->width(), h = face_picture_->height();
    int x0 = std::max(0, static_cast<int>(std::floor(pixels.x))),
        y0 = std::max(0, static_cast<int>(std::floor(pixels.y)));
    int x1 = std::min(w, static_cast<int>(std::ceil(pixels.xMax()))),
        y1 = std::min(h, static_cast<int>(std::ceil(pixels.yMax())));
    const auto& mask = Mask();
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            Vec2 uv((static_cast<float>(x) + 0.5f) / static_cast<float>(w),
                    (static_cast<float>(y) + 0.5f) / static_cast<float>(h));
            // Paint outside the station's areas stays in the mask but is not shown, so a careless
            // stroke leaves no mark on the face.
            float a = makeup::InRegions(mask, uv) ? paint_mask_->GetPixel(x, y).a : 0;
            const Color under = base_picture_ ? base_picture_->GetPixel(x, y) : Color::White();
            // Blending starts from the base each time and not from the shown picture, so a pixel
            // can be redone any number of times, or in another colour, without the paint building
            // up.
            Color c = Color::Lerp(under, paint_color_, a);
            // The face stays opaque even when the paint colour has an alpha below 1.
            c.a = 1;
            face_picture_->SetPixel(x, y, c);
        }
    face_picture_->Apply();
}

Color MakeUpWidget::faceColorAt(Vec2 uv) const {
    if (!face_picture_) return Color::White();
    return face_picture_->GetPixel(static_cast<int>(uv.x * static_cast<float>(face_picture_->width())),
                                   static_cast<int>(uv.y * static_cast<float>(face_picture_->height())));
}

GameObject* MakeUpWidget::NextSpot() const {
    if (!detectors_) return nullptr;
    // Measured from where the tool is seen, which lags behind its target; the target serves only
    // when there is no tool.
    Vec3 from = tool_target_;
    if (lipstick_tool)
        from =
            lipstick_tool->visual ? lipstick_tool->visual->position() : lipstick_tool->transform().position();
    return detectors_->NextUntouched(from);
}

void MakeUpWidget::Flood() {
    if (!paint_mask_) return;
    // A full mask still shows only inside the areas, so this fills in the gaps the player left
    // when the task ended at 80%.
    paint_mask_->Fill(Color::White());
    Recompose(
        Rect(0, 0, static_cast<float>(paint_mask_->width()), static_cast<float>(paint_mask_->height())));
}

void MakeUpWidget::TaskComplete() {
    // Detection goes off further down, so a second call stops here and the effects and notes do
    // not repeat.
    if (!detection_enabled_) return;
    // The task ends at 80% of the detectors, so the bar is filled by hand to match the finished
    // face.
    if (auto* panel = MakeUpMiniGameUIWidget::instance.get()) panel->UpdateProgress(1);
    EnableDetection(false);
    Flood();
    ReachedLedger::Note("makeup_done");
    if (makeUpType == MakeUpType::eyeshadow) ReachedLedger::Note("makeup_eyeshadow_done");
    if (task_complete_particle_system) {
        // Detached so that the effect no longer moves or switches off with the station's objects.
        task_complete_particle_system->gameObject()->SetParent(nullptr, true);
        task_complete_particle_system->transform().SetPosition(head_ ? head_->transform().position()
                                                                     : transform().position());
        task_complete_particle_system->gameObject()->SetActive(true);
        task_complete_particle_system->Play();
    }
    if (auto* rig = CameraController::instance.get(); rig && camera_moved_) rig->EndView(focus_blend_seconds);
    // Cleared so that OnDisable does not end the view a second time and cut this blend short.
    camera_moved_ = false;
    if (lipstick_tool) lipstick_tool->gameObject()->SetActive(false);
    // SetUp moved the visual out of the tool, so hiding the tool alone would leave it on screen.
    if (lipstick_tool && lipstick_tool->visual) lipstick_tool->visual->gameObject()->SetActive(false);
    CloseSystem();
}

void MakeUpWidget::CloseSystem() {
    // Read before the base class closes the station, so that the undoing below happens on the
    // first close only.
    bool first = !closed();
    MiniGameWidget::CloseSystem();
    if (!first || !runner_) return;  // the bot's copy, or a station never played, has nothing to undo
    if (auto* panel = BuildRequirementsUI::instance.get()) panel->ForceHide(false);
    if (auto* panel = MakeUpMiniGameUIWidget::instance.get()) panel->CloseSystem();
    if (auto* dragon = DragonHelperWidget::ACTIVE_INSTANCE.get()) dragon->SetVisualVisibility(true);
    if (detectors_) detectors_->gameObject()->SetActive(false);
    HandBackInPlace(runner_.get(), token_);
    // With the token at 0, a later OnDisable no longer holds on to a takeover that has been handed
    // back.
    token_ = 0;
    if (active_station.get() == this) active_station = nullptr;
    if (system_visual_holder) StartRoutine(LowerVisualRoutine());
}

// Sinks the station's visual by about 2 units over one second, scaled by frame time so the frame
// rate does not matter. The holder is tested again after each frame, since it may be gone by then.
Routine MakeUpWidget::LowerVisualRoutine() {
    for (float t = 0; t < kLowerSeconds && system_visual_holder;) {
        float dt = world().time().deltaTime;
        t += dt;
        system_visual_holder->localPosition.y -= kLowerSpeed * dt;
        co_await NextFrame();
    }
}

void MakeUpWidget::OnDisable() {
    // Gone mid-way: she gets her run back, the controls too, and the camera its place.
    if (detection_enabled_) EnableDetection(false);
    // Zero seconds, as the station cannot wait for a blend; after a completed task camera_moved_
    // is already false and the blend begun there goes on.
    if (auto* rig = CameraController::instance.get(); rig && camera_moved_) rig->EndView(0);
    camera_moved_ = false;
    HandBackInPlace(runner_.get(), token_);
    token_ = 0;
    if (active_station.get() == this) active_station = nullptr;
}

}  // namespace lumette
