#pragma once
// Recolours or re-materials a set of renderers: by store item (through the scene's ColorManager), by
// colour, or by whole material lists.
#include "engine/render/MeshRenderer.h"
#include "game/character/ColorModifierWidget.h"

namespace lumette {

class RenderersColorModifierWidget : public ColorModifierWidget {
    LUMETTE_COMPONENT(RenderersColorModifierWidget)
public:
    std::vector<Ref<MeshRenderer>> renderers;
    template <class V>
    void Fields(V& v) {
        v("renderers", renderers);
    }

    using ColorModifierWidget::ApplyColor;
    void ApplyColor(ItemID custom_color, bool use_shared_materials) override;
    // Every material of every renderer takes the colour as its main colour: the shared ones (so every
    // renderer that shares them changes too) or this renderer's own copies.
    void ApplyColor(const Color& color, bool use_shared_materials) override;
    void DisableShadows() override;
    // A copy of every material of every renderer, renderer by renderer, in slot order.
    std::vector<std::shared_ptr<Material>> GenerateNewSetOfMaterials() override;
    // Hands the list out in order, each renderer taking as many as it has slots; a short list stops early.
    void ApplyMaterials(const std::vector<std::shared_ptr<Material>>& materials_list) override;
    void ApplyMaterial(std::shared_ptr<Material> material) override;
    void ApplyMaterialList(const std::vector<std::shared_ptr<Material>>& materials_list,
                           bool shared_material) override;
    Color appliedColor() const { return applied_color; }

private:
    Color applied_color = Color::Black();
};

}  // namespace lumette
