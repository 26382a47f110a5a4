#pragma once
// The make-up station: the run stops, the camera closes in on her face, a make-up tool follows a cursor
// that the finger drags like a track pad, and painting with it colours her lips (or eyelids) until most
// of the face's detector points have been touched. The colours come from a small store panel
// (MakeUpMiniGameUIWidget): what she owns is free to use, the rest is for sale there. When done the
// whole area is filled, the camera returns and she runs on; the bot waits at its copy until then.
#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "game/minigames/MiniGameWidget.h"
#include "game/store/StoreCatalogue.h"

namespace lumette {

class CharacterControllerWidget;
class HeadWidget;

enum class MakeUpType : int32_t { none = 0, lipstick = 1, eyeshadow = 2 };

}  // namespace lumette

LUMETTE_ENUM_NAMES(lumette::MakeUpType, {{lumette::MakeUpType::none, "none"},
                                         {lumette::MakeUpType::lipstick, "lipstick"},
                                         {lumette::MakeUpType::eyeshadow, "eyeshadow"}});

namespace lumette {

// One colour on offer and the store item it stands for.
struct MakeUpColorData {
    Asset<StoreItemMetaData_SO> storeItemMetaData_SO;
    Color main_color = Color::White();
    Asset<Material> shared_material;  // optional: a look the face takes with the colour
    template <class V>
    void Fields(V& v) {
        v("storeItemMetaData_SO", storeItemMetaData_SO);
        v("main_color", main_color);
        v("shared_material", shared_material);
    }
    // The material takes every property of the shared material (when there is one), then the colour.
    void ApplyMakeupColorDataToMe(Material& instanced_mat) const;
};

// The tool in her face's space: its visual eases after the point it aims at; its tip shows the colour.
class MakeUpToolWidget : public Component {
    LUMETTE_COMPONENT(MakeUpToolWidget)
public:
    Ref<Transform> visual;
    Ref<MeshRenderer> colored_section_renderer;
    template <class V>
    void Fields(V& v) {
        v("visual", visual);
        v("colored_section_renderer", colored_section_renderer);
    }
    void SetUp(const MakeUpColorData& data);
    void ApplyMakeUpColorData(const MakeUpColorData& data);
    Color shownColor() const { return shown_; }

private:
    std::shared_ptr<Material> colored_mat_instance;
    Color shown_ = Color::White();
};

// Points spread over the area to paint; the tool switches off each one it passes. Progress is the share
// switched off.
class ToolUseDetectorsWidget : public Component {
    LUMETTE_COMPONENT(ToolUseDetectorsWidget)
public:
    std::vector<Ref<GameObject>> colliders;
    template <class V>
    void Fields(V& v) {
        v("colliders", colliders);
    }
    float PercentageFinished() const;
    // Switches off the points within reach of a world point; how many it switched off.
    int TouchAt(const Vec3& point, float reach);
    // The nearest point still on, in the world; none when all are off.
    GameObject* NextUntouched(const Vec3& from) const;

private:
    int disabled_count = 0;
};

class MakeUpWidget : public MiniGameWidget {
    LUMETTE_COMPONENT(MakeUpWidget)
public:
    // The station being played now (at most one at a time), for the panel and the tools that play it.
    static Ref<MakeUpWidget> active_station;

    MakeUpType makeUpType = MakeUpType::lipstick;
    // The areas of the face's picture each kind paints (uv rectangles x, y, width, height).
    std::vector<Vec4> lipstick_mask;
    std::vector<Vec4> eyeshadow_mask;
    Ref<Transform> system_visual_holder;
    // The close-up: the camera stands this far in front of her face (in her frame), looking at it.
    Vec3 lips_focus_offset{0, 0, 0.85f};
    // It looks this far below her face, so the face shows in the screen's upper part, above the colours.
    float focus_look_below = 0.17f;
    float focus_blend_seconds = 0.5f;
    Vec2 paint_mask_size{256, 128};  // the face picture's pixels
    Vec2 brush_pixels{10, 10};
    float brushSize = 1;
    Ref<ParticleSystem> task_complete_particle_system;
    Ref<MakeUpToolWidget> lipstick_tool;
    Color tool_color = Color::White();
    MakeUpColorData DEFAULT_MAKE_UP_COLOR_DATA;
    bool use_makeup_color_data_list = true;
    std::vector<MakeUpColorData> makeUpColorData_list;
    int detector_columns = 5, detector_rows = 3;
    float tool_reach = 0.03f;  // world units between the tool's tip and a detector point it switches off
    float sensitivity = 1;
    float max_ray_distance = 30;

    template <class V>
    void Fields(V& v) {
        BaseFields(v);
        v("makeUpType", makeUpType);
        v("lipstick_mask", lipstick_mask);
        v("eyeshadow_mask", eyeshadow_mask);
        v("system_visual_holder", system_visual_holder);
        v("lips_focus_offset", lips_focus_offset);
        v("focus_look_below", focus_look_below);
        v("focus_blend_seconds", focus_blend_seconds);
        v("paint_mask_size", paint_mask_size);
        v("brush_pixels", brush_pixels);
        v("brushSize", brushSize);
        v("task_complete_particle_system", task_complete_particle_system);
        v("lipstick_tool", lipstick_tool);
        v("tool_color", tool_color);
        v("DEFAULT_MAKE_UP_COLOR_DATA", DEFAULT_MAKE_UP_COLOR_DATA);
        v("use_makeup_color_data_list", use_makeup_color_data_list);
        v("makeUpColorData_list", makeUpColorData_list);
        v("detector_columns", detector_columns);
        v("detector_rows", detector_rows);
        v("tool_reach", tool_reach);
        v("sensitivity", sensitivity);
    }

    std::vector<Asset<StoreItemMetaData_SO>> storeItemMetaData_SO_OPTIONS;

    void OnTriggerEnter(Collider& other) override;
    // The first runner through: "Player" plays the station, "Bot" waits at its copy.
    void RunnerEntered(const std::string& tag);
    void ActuallyActivateSystem() override;
    void CloseSystem() override;
    void Update() override;
    void OnDisable() override;

    // A colour chosen in the panel: only make-up items change anything.
    void UseStoreItemMetaData(const StoreItemMetaData_SO& data);
    void ApplyMakeUpColor(const MakeUpColorData& data);
    void EnableDetection(bool enable);

    // ---- the finger on the face (the station's own touch router while painting)
    void ProcessTouch(Vec2 position);
    void ProcessTouchReleased();
    void SetActiveFingerPos(Vec2 position);
    void TickUpdate();
    void TryHitting(Vec2 screen_point);
    void Paint(Vec2 uv);
    void Flood();
    void TaskComplete();

    bool painting() const { return detection_enabled_; }
    bool fingerDown() const { return finger_is_down_; }
    float progress() const;
    Vec2 cursor() const { return processed_position_; }
    // The detector point to paint next, nearest the tool; null when none is left.
    GameObject* NextSpot() const;
    Color faceColorAt(Vec2 uv) const;
    const std::vector<Vec4>& Mask() const {
        return makeUpType == MakeUpType::eyeshadow ? eyeshadow_mask : lipstick_mask;
    }
    HeadWidget* face() const { return head_.get(); }
    ToolUseDetectorsWidget* detectors() const { return detectors_.get(); }

private:
    Routine StartRoutine_();
    Routine LowerVisualRoutine();
    void BuildDetectors();
    void Recompose(const Rect& pixels);
    void ReadFingers();
    Vec3 ToolTarget(Vec2 screen_point) const;
    Rect CursorBounds() const;
    float FaceRadius() const;

    bool activated_ = false;
    bool detection_enabled_ = false;
    bool finger_is_down_ = false;
    int finger_id_ = -1;
    Vec2 active_touch_pos_{0};
    Vec2 processed_position_{0};
    Vec3 tool_target_{0};
    uint64_t token_ = 0;
    Ref<CharacterControllerWidget> runner_;
    Ref<HeadWidget> head_;
    Ref<ToolUseDetectorsWidget> detectors_;
    std::shared_ptr<Material> face_material_;
    std::shared_ptr<Material> untouched_face_;
    std::shared_ptr<Texture2D> paint_mask_;    // how much is painted, per pixel (red)
    std::shared_ptr<Texture2D> face_picture_;  // what the face shows: white, coloured where painted
    // The face's picture as this station found it: white, or the paint of an earlier station (her lips
    // stay painted while her eyelids are), under this station's paint.
    std::shared_ptr<Texture2D> base_picture_;
    std::shared_ptr<Texture2D> brush_;
    Color paint_color_ = Color::White();
    bool camera_moved_ = false;
};

}  // namespace lumette
