#pragma once
// The model of the target build on the start screen: a copy of the heroine dressed in the level's
// requirements, turning on a turntable until the run starts.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Geometry.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/character/CharacterStructureWidget.h"
#include "game/keyitems/KeyItemCollectableWidget.h"
#include "game/mounts/MountWidget.h"
#include "game/runners/LumetteCharacterControllerWidget.h"

namespace lumette {

class CharacterStructureWidget;
class CharacterStructureBuildData_SO;
class LumetteCharacterControllerWidget;

class LumetteRequirementsWidget : public Component {
    LUMETTE_COMPONENT(LumetteRequirementsWidget)
public:
    static Ref<LumetteRequirementsWidget> instance;
    Ref<Transform> rotation_holder;
    Ref<LumetteCharacterControllerWidget> direct_lumette_character_controller_reference;
    std::shared_ptr<CharacterStructureBuildData_SO> characterStructureBuildData_SO;
    Vec3 rot_axis{0, 1, 0};
    Ref<CharacterStructureWidget> model;
    Ref<MountWidget> mount_model;  // in a dress-your-pet level: the pet shown instead of the model
    Ref<KeyItemCollectableWidget> key_item_collectable;  // in a key-item level: the token that turns
    Ref<Camera> my_camera;        // films the model into picture() for the requirements panel
    bool set_ortho_size = true;   // framing also sets the camera's orthographic size
    Vec2 picture_size{360, 450};  // pixels of the picture
    std::vector<Ref<MeshRenderer>> visual_renderers;  // whose joint bounds frame the picture

    template <class V>
    void Fields(V& v) {
        v("rotation_holder", rotation_holder);
        v("direct_lumette_character_controller_reference", direct_lumette_character_controller_reference);
        v("rot_axis", rot_axis);
        v("my_camera", my_camera);
        v("set_ortho_size", set_ortho_size);
        v("picture_size", picture_size);
    }

    void Awake() override;
    void Start() override;
    void SetNormalRequirementRotation();
    bool turning() const { return turning_; }
    // The model camera's picture (none without a camera).
    std::shared_ptr<RenderTexture> picture() const { return picture_; }
    // Aims the camera at the joint bounds of visual_renderers, from 4 units in front of the widget.
    void CalculateFraming(bool set_ortho);
    Bounds framed() const { return framed_; }

private:
    Routine StartUpRoutine();
    Routine ConstantTurningRoutine();
    Routine NormalRotationRoutine();
    Routine GetGoodFramingRoutine();
    void SetUpCharacter();
    // A collectable in the level's key-item look beside the model; null without a key-item manager.
    KeyItemCollectableWidget* SetUpKeyItem();
    // Shows a copy of the model's mount the requirements build names, in the level's asked-for look.
    void SetUpMount();
    RoutineHandle rotation_routine;
    std::shared_ptr<RenderTexture> picture_;
    Bounds framed_;
    bool turning_ = false;
};

}  // namespace lumette
