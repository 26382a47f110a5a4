#pragma once
// Shows a mount in the look a level asks for: at its first frame it dresses its mount with the target
// look's parts (hat, glasses, necklace, shoes, extra, outfit, in that order) and the look's colour.
#include <memory>

#include "engine/core/Component.h"
#include "game/mounts/MountPartsDatabase_SO.h"
#include "game/mounts/MountWidget.h"
#include "game/shared/MountStructureBuildData_SO.h"

namespace lumette {

class MountRequirementsWidget : public Component {
    LUMETTE_COMPONENT(MountRequirementsWidget)
public:
    Asset<MountStructureBuildData_SO> mountStructureBuildData_SO;
    Asset<MountPartsDatabase_SO> mountPartsDatabase_SO;
    Ref<MountWidget> target_mount;

    template <class V>
    void Fields(V& v) {
        v("mountStructureBuildData_SO", mountStructureBuildData_SO);
        v("mountPartsDatabase_SO", mountPartsDatabase_SO);
        v("target_mount", target_mount);
    }

    void Start() override;
    // Dresses the mount now (Start does it once).
    void DressTarget();
};

}  // namespace lumette
