#pragma once
// The base of every swappable piece of a character: which slot it fills and which part it is.
#include "engine/core/Component.h"
#include "game/shared/BodyPartTypes.h"

namespace lumette {

class CharacterStructureWidget;

class BodyPartWidget : public Component {
    LUMETTE_COMPONENT(BodyPartWidget)
public:
    Ref<CharacterStructureWidget> my_characterStructureWidget;  // set by SetUp, never by content
    BodyPartType bodyPartType = BodyPartType::none;
    BodyPartID bodyPartID = BodyPartID::none;

    template <class V>
    void Fields(V& v) {
        v("bodyPartType", bodyPartType);
        v("bodyPartID", bodyPartID);
    }

    virtual void SetUp(CharacterStructureWidget* owner);
    virtual void RemoveBodyPart() {}
    virtual void ShowBodyPart();
};

}  // namespace lumette
