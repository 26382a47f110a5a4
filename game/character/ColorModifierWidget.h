#pragma once
// Recolours or re-materials scene objects from events wired in the scene files. The base does nothing;
// subclasses decide what they colour.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "game/shared/StoreTypes.h"

namespace lumette {

class ColorModifierWidget : public Component {
    LUMETTE_COMPONENT(ColorModifierWidget)
public:
    virtual void ApplyColor(ItemID custom_color, bool use_shared_materials) {}
    virtual void ApplyColor(const Color& color, bool use_shared_materials) {}
    virtual void DisableShadows() {}
    virtual std::vector<std::shared_ptr<Material>> GenerateNewSetOfMaterials() { return {}; }
    virtual void ApplyMaterials(const std::vector<std::shared_ptr<Material>>& materials_list) {}
    virtual void ApplyMaterial(std::shared_ptr<Material> material) {}
    virtual void ApplyMaterialList(const std::vector<std::shared_ptr<Material>>& materials_list,
                                   bool shared_material) {}
    // One-argument forms for authored event lists: the item's colour on this object's own materials.
    void ApplyItemColor(ItemID custom_color) { ApplyColor(custom_color, false); }
};

}  // namespace lumette
