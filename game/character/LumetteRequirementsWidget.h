#pragma once
// The model of the target build on the start screen: a copy of the heroine dressed in the level's
// requirements, turning on a turntable until the run starts.
#include <memory>

#include "engine/core/Component.h"
#include "game/character/CharacterStructureWidget.h"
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

    template <class V>
    void Fields(V& v) {
        v("rotation_holder", rotation_holder);
        v("direct_lumette_character_controller_reference", direct_lumette_character_controller_reference);
        v("rot_axis", rot_axis);
    }

    void Awake() override;
    void Start() override;
    void SetNormalRequirementRotation();
    bool turning() const { return turning_; }

private:
    Routine StartUpRoutine();
    Routine ConstantTurningRoutine();
    Routine NormalRotationRoutine();
    RoutineHandle rotation_routine;
    bool turning_ = false;
};

}  // namespace lumette
