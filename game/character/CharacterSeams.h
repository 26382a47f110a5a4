#pragma once
// What the character needs of the parts built later: the mounts it rides, the key items it carries and
// the gates it passes. Those subsystems implement these and the character calls only through them.
#include <vector>

#include "game/shared/BodyPartTypes.h"
#include "game/shared/GateTypes.h"
#include "game/shared/KeyItemTypes.h"
#include "game/shared/MountTypes.h"

namespace lumette {

class CharacterStructureWidget;
class Transform;
class GameObject;

// A built-in mount of the character (a component on one of its children).
class ICharacterMount {
public:
    virtual ~ICharacterMount() = default;
    virtual MountID GetMountID() const = 0;
    virtual Transform* RiderPoint() = 0;  // where the body sits
    virtual void ShowMount() = 0;
    virtual void HideMount() = 0;
    virtual void SetSpeedBlend(float blend) = 0;
    virtual void TakeMountPart(int mountPartID) = 0;
    virtual void TakeSkinColor(StandardColor color) = 0;
    virtual void ApplySavedLook() {}  // the look the save record keeps for this mount
    // The look it wears now, in the save record's terms: its parts in order and its skin colour.
    virtual std::vector<int> ActiveMountPartIDs() const { return {}; }
    virtual StandardColor SkinColor() const { return StandardColor::none; }
    // A ball she rides grows under her: her collider stays on the road, where gates and pick-ups are.
    virtual bool CollidesFromGround() const { return false; }
};

// A built-in key item of the character.
class ICharacterKeyItem {
public:
    virtual ~ICharacterKeyItem() = default;
    virtual KeyItemID GetKeyItemID() const = 0;
    virtual void SetOwner(CharacterStructureWidget* owner) = 0;
    virtual void ShowKeyItem() = 0;
    virtual void HideKeyItem() = 0;
    virtual void ApplyScoreManipulation(GateProcess gateProcess, float amount) = 0;
};

// The fields of a collected gate that the character reads.
struct CollectedGate {
    GateType gateType = GateType::none;
    GateProcess gateProcess = GateProcess::add;
    float amount = 1;
    bool USE_HIDDEN_AMOUNT = false;
    float HIDDEN_AMOUNT = 0;
    BodyPartType bodyPartType = BodyPartType::none;
    BodyPartID bodyPartID = BodyPartID::none;
    StandardColor extra_info_standardColor = StandardColor::none;
    MountID mountID = MountID::none;
    int mountPartID = 0;
};

}  // namespace lumette
