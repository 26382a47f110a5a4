#pragma once
// One mount part: a template in the part catalogue or on a pick-up, or a worn copy under a mount's
// placement point.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/MeshRenderer.h"
#include "game/shared/MountTypes.h"

namespace lumette {

class MountPartWidget : public Component {
    LUMETTE_COMPONENT(MountPartWidget)
public:
    // Always the id's hundreds digit (set whenever the part is built), so extras are 8 and outfits 9.
    MountPartType mountPartType = MountPartType::none;
    MountPartID mountPartID = MountPartID::none;
    MountPartPlacementID mountPartPlacementID = MountPartPlacementID::none;
    std::vector<Ref<MeshRenderer>> visual_renderers;
    Ref<Transform> visual_holder;

    template <class V>
    void Fields(V& v) {
        v("mountPartID", mountPartID);
        v("mountPartPlacementID", mountPartPlacementID);
        v("visual_renderers", visual_renderers);
        v("visual_holder", visual_holder);
    }

    void Awake() override { mountPartType = KindOfMountPart(mountPartID); }
    int kind() const { return static_cast<int>(KindOfMountPart(mountPartID)); }
};

}  // namespace lumette
