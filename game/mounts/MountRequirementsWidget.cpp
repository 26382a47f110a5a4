#include "game/mounts/MountRequirementsWidget.h"

#include "engine/content/Registry.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(MountRequirementsWidget);

void MountRequirementsWidget::Start() {
    DressTarget();
}

void MountRequirementsWidget::DressTarget() {
    MountWidget* mount = target_mount.get();
    const MountStructureBuildData_SO* look = mountStructureBuildData_SO.get();
    if (!mount || !look) return;
    MountPartsDatabase_SO* parts =
        mountPartsDatabase_SO ? mountPartsDatabase_SO.get() : mount->mountPartsDatabase_SO.get();
    for (MountPartID id : look->Parts()) mount->SetMountPart(parts ? parts->GetMountPart(id) : nullptr);
    // Unlike the saved looks, the asked-for colour shows too: the player has to see what to pick.
    mount->SetSkinColor(look->skin_standardColor_id);
}

}  // namespace lumette
