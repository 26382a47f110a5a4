// The character's material work: skin tint, the outfit's colours and mud under a cover-up. Parts draw as
// primitive pieces; each piece says whether it shows skin or outfit.
#include "game/character/CharacterStructureWidget.h"
#include "game/character/PrimitivePartRenderer.h"

namespace lumette {

namespace {
std::vector<PrimitivePartRenderer*> Pieces(GameObject* go) {
    return go ? go->GetComponentsInChildren<PrimitivePartRenderer>(true)
              : std::vector<PrimitivePartRenderer*>{};
}

// White is her natural skin: the piece keeps its authored colour.
void TintSkin(GameObject* go, const Color& tint) {
    for (auto* p : Pieces(go))
        if (p->skin) p->color = tint == Color::White() ? p->authored : tint;
}

}  // namespace

void BodyStructureWidget::CaptureMaterials() {
    for (auto* p : Pieces(gameObject())) p->authored = p->color;
}

void BodyStructureWidget::SetSkinColor(const Color& color) {
    TintSkin(gameObject(), color);
}

void HeadWidget::SetUpFace() {
    for (auto* p : Pieces(gameObject())) p->authored = p->color;
}

void HeadWidget::SetSkinColor(const Color& color) {
    SetUp();
    active_skin_color = color;
    TintSkin(gameObject(), color);
}

void SmellWidget::PlaySmellParticles() {
    for (auto* p : Pieces(gameObject())) p->SetEnabled(true);
}

void SmellWidget::StopSmellParticles() {
    for (auto* p : Pieces(gameObject())) p->SetEnabled(false);
}

void CharacterStructureWidget::ApplyOutfitMaterials(OutfitWidget* outfit) {
    if (!body) return;
    for (auto* p : Pieces(body->gameObject())) {
        if (!p->outfit) continue;
        p->color = outfit ? outfit->body_outfit_material._BaseColor : p->authored;
    }
}

void CharacterStructureWidget::ApplyMudToHairAndSkirt() {
    for (BodyPartWidget* part : {static_cast<BodyPartWidget*>(active_hair_widget.get()),
                                 static_cast<BodyPartWidget*>(active_skirt_widget.get())})
        if (part)
            for (auto* p : Pieces(part->gameObject())) p->color = mud_material._BaseColor;
}

}  // namespace lumette
