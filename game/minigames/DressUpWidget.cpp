/*
 * Gives the heroine a one-time makeover when she touches the station. RunnerEntered lets the first
 * player contact through, DressUp finds her character, and DressUpCharacter changes the materials,
 * hat, bonus and sparkle in turn. The materials go through ShinyCopy, which keeps the old colours
 * under the new shine. A missing shine material skips just that step; the rest still happens.
 */
#include "game/minigames/DressUpWidget.h"

#include "engine/content/Registry.h"
#include "engine/core/EventList.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/character/BodyPartWidgets.h"
#include "game/character/BodyStructureWidget.h"
#include "game/character/CharacterLook.h"
#include "game/character/CharacterStructureWidget.h"
#include "game/runners/LumetteCharacterControllerWidget.h"
#include "game/shared/ReachedLedger.h"
#include "game/track/RunFeedback.h"
#include "game/track/RunnerContact.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(DressUpWidget);
LUMETTE_REGISTER_METHOD(DressUpWidget, DressUp);

namespace dressup {

// Returns a fresh instance each time, so recolouring one piece leaves the source material and the
// other pieces alone.
std::shared_ptr<Material> ShinyCopy(const Material& shine, const Material* replaced) {
    auto copy = shine.Instantiate();
    if (!replaced) return copy;
    // Copies a colour only if the replaced material really sets it; otherwise the shine's own
    // value stays.
    for (const char* name : {Material::kMainColor, look::kAccentColor})
        if (replaced->colors.count(name)) copy->SetColor(name, replaced->GetColor(name));
    return copy;
}

}  // namespace dressup

void DressUpWidget::OnTriggerEnter(Collider& other) {
    RunnerEntered(ContactOf(other).tag);
}

void DressUpWidget::RunnerEntered(const std::string& tag) {
    if (tag != "Player" || used_) return;
    // Set before the work, so the station counts as used even if no heroine is found. DressUp
    // itself does not look at this flag, so a direct call applies everything again.
    used_ = true;
    DressUp();
}

void DressUpWidget::DressUp() {
    auto* runner = LumetteCharacterControllerWidget::instance.get();
    CharacterStructureWidget* character = runner ? runner->characterStructureWidget.get() : nullptr;
    if (!character) {
        Log::Warning(fmt("DressUpWidget {0}: no heroine to dress up", gameObject()->name));
        return;
    }
    DressUpCharacter(*character);
}

void DressUpWidget::DressUpCharacter(CharacterStructureWidget& character) {
    if (!main_material_to_apply) {
        Log::Warning(
            fmt("DressUpWidget {0}: main_material_to_apply is not set; nothing shines", gameObject()->name));
    } else if (BodyStructureWidget* body = character.body.get()) {
        const Material& shine = *main_material_to_apply;
        // Done before defaultOutfitMaterial is read and the body's materials are replaced.
        body->SetUp();
        // The body's outfit and (for an outfit that has one) its skin take the shine in their colours: the
        // outfit's own material, or the bare body's without an outfit.
        OutfitWidget* worn = character.active_outfit_widget.get();
        auto outfit =
            worn && worn->body_outfit_material ? worn->body_outfit_material : body->defaultOutfitMaterial();
        body->SetBodyOutfitMaterial(dressup::ShinyCopy(shine, outfit.get()));
        // Without a separate skin material the skin is left as it is.
        if (worn && worn->skin_material)
            body->SetBodySkinMaterial(dressup::ShinyCopy(shine, worn->skin_material.get()));
        std::vector<MeshRenderer*> renderers;
        // A skirt that is switched off is passed over, but inactive children of a worn one are
        // included, so they already shine if shown later.
        if (auto* skirt = character.active_skirt_widget.get(); skirt && skirt->gameObject()->activeSelf())
            for (MeshRenderer* r : skirt->gameObject()->GetComponentsInChildren<MeshRenderer>(true))
                renderers.push_back(r);
        if (auto* shoes = character.active_shoes_widget.get(); shoes && shoes->gameObject()->activeSelf())
            for (const auto& visual : shoes->shoes)
                if (visual)
                    for (MeshRenderer* r : visual->gameObject()->GetComponentsInChildren<MeshRenderer>(true))
                        renderers.push_back(r);
        ApplyToAllRenderers(renderers, shine);
    }
    // A hat she wears stays; without one she is crowned.
    auto worn = character.working_character_structure_build_data;
    // With no working build data her hat is unknown, so she gets none.
    if (worn && worn->hat_id == BodyPartID::none)
        character.SetBodyPart(BodyPartType::hat, BodyPartID::golden_hat);
    // Outside the material branch: the bonus is paid even when nothing shines.
    character.AddExtraPerformancePercentage(dressup::kBonusPercentage);
    if (auto* sparkle = sparkle_effect.get()) {
        // The effect leaves the station and becomes her child, so it follows her as she runs. Its
        // position is set after that, placing it one unit above her origin.
        sparkle->gameObject()->SetParent(character.gameObject(), false);
        sparkle->transform().localPosition = Vec3(0, 1, 0);
        sparkle->gameObject()->SetActive(true);
        sparkle->Play();
    }
    RunFeedback::Sound("positive_gate_sound", 0.5f);
    ReachedLedger::Note("station_dress_up");
}

void DressUpWidget::ApplyToAllRenderers(const std::vector<MeshRenderer*>& renderers,
                                        const Material& material) {
    for (MeshRenderer* r : renderers) {
        if (!r) continue;
        auto shared = r->sharedMaterials();
        std::vector<std::shared_ptr<Material>> shiny;
        shiny.reserve(std::max<size_t>(1, shared.size()));
        // One copy per slot keeps the slot order and each slot's colours: three materials give
        // three shiny ones. An empty slot gets the plain shine.
        for (const auto& m : shared) shiny.push_back(dressup::ShinyCopy(material, m.get()));
        // A renderer without materials still receives one, as there are no old colours to keep.
        if (shiny.empty()) shiny.push_back(material.Instantiate());
        r->SetSharedMaterials(shiny);
    }
}

}  // namespace lumette
