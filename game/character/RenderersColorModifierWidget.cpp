/*
 * Applies colours, materials and the shadow switch across a list of renderers, skipping null
 * entries. Item colours are resolved through ColorManager and then take the same path as direct
 * colours. GenerateNewSetOfMaterials and ApplyMaterials walk renderers and slots in the same
 * order, so a generated list can be handed back and land slot for slot.
 */
#include "game/character/RenderersColorModifierWidget.h"

#include "engine/content/Registry.h"
#include "engine/core/EventList.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/character/ColorManager.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(ColorModifierWidget);
LUMETTE_REGISTER_COMPONENT(RenderersColorModifierWidget);
LUMETTE_REGISTER_METHOD(ColorModifierWidget, DisableShadows);
LUMETTE_REGISTER_METHOD(ColorModifierWidget, ApplyItemColor);

void RenderersColorModifierWidget::ApplyColor(ItemID custom_color, bool use_shared_materials) {
    // Only this overload stores applied_color, so appliedColor() does not reflect colours passed
    // in directly. With no manager in the scene the result is black.
    applied_color = ColorManager::instance ? ColorManager::instance->GetColor(custom_color) : Color::Black();
    ApplyColor(applied_color, use_shared_materials);
}

void RenderersColorModifierWidget::ApplyColor(const Color& color, bool use_shared_materials) {
    for (auto& r : renderers) {
        if (!r) continue;
        for (auto& m : use_shared_materials ? r->sharedMaterials() : r->materials())
            if (m) m->SetMainColor(color);
    }
}

void RenderersColorModifierWidget::DisableShadows() {
    for (auto& r : renderers)
        if (r) r->castShadows = false;
}

std::vector<std::shared_ptr<Material>> RenderersColorModifierWidget::GenerateNewSetOfMaterials() {
    std::vector<std::shared_ptr<Material>> copies;
    for (auto& r : renderers) {
        if (!r) continue;
        // An empty slot still adds a null, which keeps later copies lined up with their slots.
        for (auto& m : r->sharedMaterials()) copies.push_back(m ? m->Instantiate() : nullptr);
    }
    return copies;
}

void RenderersColorModifierWidget::ApplyMaterials(
    const std::vector<std::shared_ptr<Material>>& materials_list) {
    int firstSlots = !renderers.empty() && renderers[0] ? renderers[0]->materialCount() : 0;
    Log::Info(
        fmt("materials_list.count : {0} , {1} , {2}", materials_list.size(), renderers.size(), firstSlots));
    // The index runs on across renderers. With renderers of 2 and 3 slots and a list of 4, the
    // first takes items 0 and 1, the second takes 2 and 3 and keeps its third material.
    size_t next = 0;
    for (auto& r : renderers) {
        if (!r) continue;
        auto slots = r->sharedMaterials();
        for (size_t i = 0; i < slots.size() && next < materials_list.size(); ++i)
            slots[i] = materials_list[next++];
        r->SetMaterials(std::move(slots));
    }
    Log::Info("ApplyMaterials");
}

// Repeats the one material for as many slots as each renderer already has, so slot counts do not
// change.
void RenderersColorModifierWidget::ApplyMaterial(std::shared_ptr<Material> material) {
    for (auto& r : renderers)
        if (r)
            r->SetSharedMaterials(
                std::vector<std::shared_ptr<Material>>(r->sharedMaterials().size(), material));
}

void RenderersColorModifierWidget::ApplyMaterialList(
    const std::vector<std::shared_ptr<Material>>& materials_list, bool shared_material) {
    // Each renderer receives the whole list, whatever its current slot count, unlike
    // ApplyMaterials, which divides the list among them.
    for (auto& r : renderers) {
        if (!r) continue;
        if (shared_material)
            r->SetSharedMaterials(materials_list);
        else
            r->SetMaterials(materials_list);
    }
}

}  // namespace lumette
