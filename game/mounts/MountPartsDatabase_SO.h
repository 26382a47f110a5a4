#pragma once
// The mount-part catalogue: finds a part's template by its id.
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/content/FieldVisitors.h"
#include "game/mounts/MountPartWidget.h"

namespace lumette {

// One catalogue entry: the template file, and the id it carries (so a lookup builds only what it needs).
struct MountPartTemplate {
    Template prefab;
    MountPartID mountPartID = MountPartID::none;
    Ref<MountPartWidget> loaded;  // the built, hidden template

    template <class V>
    void Fields(V& v) {
        v("template", prefab);
        v("mountPartID", mountPartID);
    }
};

class MountPartsDatabase_SO : public DataAsset {
    LUMETTE_DATA_ASSET(MountPartsDatabase_SO)
public:
    std::vector<MountPartTemplate> mount_parts;

    template <class V>
    void Fields(V& v) {
        v("mount_parts", mount_parts);
    }

    // The first template with that id, or none. Ids two parts share resolve to the first one listed.
    MountPartWidget* GetMountPart(MountPartID id);
    // A part built elsewhere (a test, a tool) joins the catalogue as it is.
    void Add(MountPartWidget* part);
};

}  // namespace lumette
