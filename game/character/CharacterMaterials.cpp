// The character's material work on the render model: skin tint, the outfit's and the skin's materials,
// flashes, tears, the face mask and mud under a cover-up.
#include <algorithm>

#include "engine/core/World.h"
#include "game/character/CharacterLook.h"
#include "game/character/CharacterStructureWidget.h"

namespace lumette {

namespace look {

void TintSkin(const std::vector<std::shared_ptr<Material>>& materials, const Color& tint) {
    for (auto& m : materials)
        if (m && m->HasProperty(kSkinColor)) m->SetColor(kSkinColor, tint);
}

std::shared_ptr<Material> ImpactInstance(const Asset<Material>& impact) {
    // The copy keeps each flash's recolouring out of the shared asset and away from other owners.
    if (impact) return impact->Instantiate();
    auto m = std::make_shared<Material>("unlit");
    m->SetMainColor(Color::White());
    return m;
}

// The callback is taken by value so that the coroutine keeps its own copy across the wait. While
// flashing_ is true, PutInSlots edits only the original lists, and the closing show(false) is what
// puts such a change on screen.
Routine MaterialFlash::Run(std::function<void(bool)> show) {
    show(flashing_ = true);
    co_await WaitSeconds(kFlashSeconds);
    show(flashing_ = false);
    active_flash_routine = {};
}

// The substitution lists hold this one impact material in every slot, so a single colour change
// reaches the whole flash.
void MaterialFlash::Start(Component& owner, const Color& color, std::function<void(bool)> show) {
    if (impact) impact->SetMainColor(color);
    // The running routine must stop first, or its ending would bring the originals back partway
    // through the new flash.
    owner.StopRoutine(active_flash_routine);
    active_flash_routine = owner.StartRoutine(Run(show));
    // An owner that cannot run routines (hidden) keeps its own look.
    if (!active_flash_routine) show(flashing_ = false);
}

void MaterialFlash::CutShort(const std::function<void(bool)>& show) {
    // Does nothing unless a flash was cut off, so an ordinary hide leaves the materials alone.
    if (flashing_) show(flashing_ = false);
}

}  // namespace look

// ---- body ------------------------------------------------------------------------------------------

namespace {
bool Listed(const std::vector<Ref<MeshRenderer>>& list, const MeshRenderer* r) {
    for (auto& entry : list)
        if (entry.get() == r) return true;
    return false;
}
}  // namespace

// Builds the original and substitution lists once, both indexed like renderers, and remembers
// which slots carry outfit and skin. The public setters call this first, so they work in whatever
// order they arrive.
void BodyStructureWidget::SetUp() {
    if (is_setup) return;
    flash_.impact = look::ImpactInstance(impact_material);
    originals.clear();
    substitutions.clear();
    outfit_slots_.clear();
    skin_slots_.clear();
    for (size_t i = 0; i < renderers.size(); ++i) {
        MeshRenderer* r = renderers[i].get();
        if (!r) {
            // A null renderer still gets an empty entry in both lists, which keeps index i
            // pointing at the same renderer in all three.
            originals.emplace_back();
            substitutions.emplace_back();
            continue;
        }
        size_t count = r->sharedMaterials().size();
        // The outfit is the first material and the skin the last: a renderer with three materials
        // listed in both gives outfit slot 0 and skin slot 2. With a single material both are slot
        // 0, and the skin, put in second, wins.
        if (count > 0 && Listed(outfit_renderers, r)) outfit_slots_.push_back({i, 0});
        if (count > 0 && Listed(skin_renderers, r)) skin_slots_.push_back({i, count - 1});
        originals.push_back(r->materials());
        // One flash material per original, so a flash keeps the renderer's slot count.
        substitutions.emplace_back(originals.back().size(), flash_.impact);
    }
    // One outfit and one skin material for the whole body, so an outfit change is one swap.
    if (!outfit_slots_.empty()) {
        const Slot& s = outfit_slots_.front();
        // The first outfit slot supplies the material for the others too. It is kept as the
        // default that ApplyOutfitMaterials falls back to when an outfit brings none.
        default_outfit_ = originals[s.renderer][s.index];
        PutInSlots(outfit_slots_, default_outfit_);
    }
    if (!skin_slots_.empty()) {
        const Slot& s = skin_slots_.front();
        default_skin_ = originals[s.renderer][s.index];
        PutInSlots(skin_slots_, default_skin_);
    }
    is_setup = true;
}

void BodyStructureWidget::ApplyOriginals() {
    for (size_t i = 0; i < renderers.size() && i < originals.size(); ++i)
        if (MeshRenderer* r = renderers[i].get()) r->SetMaterials(originals[i]);
}

// Every listed slot ends up holding the same material object, so a later tint on it shows in all
// of them.
void BodyStructureWidget::PutInSlots(const std::vector<Slot>& slots, std::shared_ptr<Material> material) {
    for (const Slot& s : slots)
        if (s.renderer < originals.size() && s.index < originals[s.renderer].size())
            originals[s.renderer][s.index] = material;
    // During a flash only the lists change; applying them now would end the flash on screen early.
    if (!flash_.flashing()) ApplyOriginals();
}

void BodyStructureWidget::OnDisable() {
    flash_.CutShort([this](bool show) { ShowIndicationMaterials(show); });
}

// Tints the material objects held in originals, so the colour survives a flash. The body does not
// remember the colour, so a skin material put in later has to be tinted again by another call.
void BodyStructureWidget::SetSkinColor(const Color& color) {
    SetUp();
    for (auto& list : originals) look::TintSkin(list, color);
}

void BodyStructureWidget::ShowIndicationMaterials(bool show) {
    SetUp();
    const auto& lists = show ? substitutions : originals;
    for (size_t i = 0; i < renderers.size() && i < lists.size(); ++i)
        if (MeshRenderer* r = renderers[i].get()) r->SetMaterials(lists[i]);
}

void BodyStructureWidget::SetBodyOutfitMaterial(std::shared_ptr<Material> material) {
    SetUp();
    // A null material is ignored and the current one stays; it does not bring back the default.
    if (material) PutInSlots(outfit_slots_, std::move(material));
}

void BodyStructureWidget::SetBodySkinMaterial(std::shared_ptr<Material> material) {
    SetUp();
    if (material) PutInSlots(skin_slots_, std::move(material));
}

void BodyStructureWidget::FlashIndication(const Color& color) {
    SetUp();
    flash_.Start(*this, color, [this](bool show) { ShowIndicationMaterials(show); });
}

// ---- head ------------------------------------------------------------------------------------------

void HeadWidget::SetUp() {
    if (is_setup) return;
    is_setup = true;
    flash_.impact = look::ImpactInstance(impact_material);
    if (MeshRenderer* face = face_renderer.get()) originals = face->materials();
    // The mask goes on the third material, or the last when there are fewer: five materials give
    // index 2, two give index 1. Without a face renderer the list is empty and SetFaceMask has
    // nothing to write to.
    face_material_instance =
        originals.empty() ? nullptr : originals[std::min<size_t>(2, originals.size() - 1)];
    substitutions.assign(originals.size(), flash_.impact);
}

void HeadWidget::SetSkinColor(const Color& color) {
    SetUp();
    active_skin_color = color;
    look::TintSkin(originals, color);
    // The head's other skin (ears) follows the face; parts hung on the head carry no skin tint.
    for (MeshRenderer* r : gameObject()->GetComponentsInChildren<MeshRenderer>(true)) {
        // The face was tinted through originals. During a flash its renderer holds the
        // substitutes, so reading the materials from it here would miss the real ones.
        if (r == face_renderer.get()) continue;
        bool skin = false;
        // One tintable material is enough; TintSkin then passes over the renderer's other
        // materials.
        for (auto& m : r->sharedMaterials()) skin = skin || (m && m->HasProperty(look::kSkinColor));
        if (skin) look::TintSkin(r->materials(), color);
    }
}

void HeadWidget::ShowFace(bool substituted) {
    if (MeshRenderer* face = face_renderer.get()) face->SetMaterials(substituted ? substitutions : originals);
}

void HeadWidget::FlashIndication(const Color& color) {
    SetUp();
    flash_.Start(*this, color, [this](bool show) { ShowFace(show); });
}

void HeadWidget::OnDisable() {
    flash_.CutShort([this](bool show) { ShowFace(show); });
}

void HeadWidget::Cry(bool cry) {
    for (auto& tears : tears_particleSystems)
        if (tears) {
            if (cry)
                tears->Play();
            else
                tears->Stop();
        }
}

void HeadWidget::SetFaceMask(std::shared_ptr<Texture> mask) {
    SetUp();
    // The instance is one of the materials in originals, so a mask set during a flash appears once
    // the face is shown again.
    if (face_material_instance) face_material_instance->SetTexture(look::kPaintableMask, std::move(mask));
}

// ---- smells ----------------------------------------------------------------------------------------

namespace {
std::vector<ParticleSystem*> Particles(GameObject* go) {
    return go->GetComponentsInChildren<ParticleSystem>(true);
}
}  // namespace

void SmellWidget::PlaySmellParticles() {
    for (auto* p : Particles(gameObject())) p->Play();
}

void SmellWidget::StopSmellParticles() {
    for (auto* p : Particles(gameObject())) p->Stop();
}

// ---- the character ---------------------------------------------------------------------------------

void CharacterStructureWidget::ApplyOutfitMaterials(OutfitWidget* outfit) {
    // Each material falls back on its own: an outfit with only a skin material still gets the bare
    // outfit material. A null outfit takes both fallbacks.
    if (!body) return;
    BodyStructureWidget& b = *body;
    b.SetUp();
    // The bot material replaces only the default; an outfit that brings its own body material
    // keeps it on a bot too.
    Asset<Material> bare = IS_BOT && bot_outfit_material ? bot_outfit_material : b.defaultOutfitMaterial();
    Asset<Material> outfitMaterial =
        outfit && outfit->body_outfit_material ? outfit->body_outfit_material : bare;
    // Order of choice: the outfit's skin, then the database's blank skin, then the one the body
    // was set up with.
    Asset<Material> skin = outfit && outfit->skin_material ? outfit->skin_material
                           : my_bodyPartsDatabase_SO && my_bodyPartsDatabase_SO->blank_skin_material
                               ? my_bodyPartsDatabase_SO->blank_skin_material
                               : b.defaultSkinMaterial();
    // Instances are put in so that tints do not reach the shared assets. Skin goes second because
    // a renderer whose only slot is listed for both must end up with skin. The new skin carries
    // the asset's own tint until SetSkinColor runs.
    if (outfitMaterial) b.SetBodyOutfitMaterial(outfitMaterial->Instantiate());
    if (skin) b.SetBodySkinMaterial(skin->Instantiate());
}

void CharacterStructureWidget::ApplyBotHair() {
    if (!IS_BOT || !bot_hair_material || !natural_hair) return;
    // Fills each slot with the bot material: a renderer with three slots gets it three times, and
    // one with none still gets one.
    for (MeshRenderer* r : natural_hair->GetComponentsInChildren<MeshRenderer>(true))
        r->SetSharedMaterials(std::vector<std::shared_ptr<Material>>(
            std::max<size_t>(1, r->sharedMaterials().size()), bot_hair_material));
}

void CharacterStructureWidget::ApplyMudToHairAndSkirt() {
    if (!mud_material) return;
    // Hair and skirt are separate parts that the body's material slots do not cover. The casts
    // give both a common type for the list; a part that is not worn is null and skipped.
    for (BodyPartWidget* part : {static_cast<BodyPartWidget*>(active_hair_widget.get()),
                                 static_cast<BodyPartWidget*>(active_skirt_widget.get())})
        if (part)
            for (MeshRenderer* r : part->gameObject()->GetComponentsInChildren<MeshRenderer>(true))
                r->SetSharedMaterials(std::vector<std::shared_ptr<Material>>(
                    std::max<size_t>(1, r->sharedMaterials().size()), mud_material));
}

}  // namespace lumette
