#pragma once
// A row of alternative pick-ups; rows authored as data give each item its part when built.
#include <vector>

#include "engine/core/Component.h"
#include "game/track/PartsItemWidget.h"

namespace lumette {

class DualBodyPartsItemChoiceWidget : public Component {
    LUMETTE_COMPONENT(DualBodyPartsItemChoiceWidget)
public:
    std::vector<Ref<PartsItemWidget>> partsItemWidgets;
    BodyPartType bodyPartType = BodyPartType::head;
    std::vector<BodyPartID> bodyPartIDs;
    bool show_visual_supports = true;
    bool set_up_on_awake = true;

    template <class V>
    void Fields(V& v) {
        v("partsItemWidgets", partsItemWidgets);
        v("bodyPartType", bodyPartType);
        v("bodyPartIDs", bodyPartIDs);
        v("show_visual_supports", show_visual_supports);
        v("set_up_on_awake", set_up_on_awake);
    }

    void Awake() override;
    // Each item's last part takes the row's slot and its own id; items past the list keep theirs.
    void SetUp();
};

}  // namespace lumette
