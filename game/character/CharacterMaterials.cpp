// The character's material and particle work. The render model supplies materials and particle systems;
// until a body carries renderers these keep only the state the rest of the character reads.
#include "game/character/CharacterStructureWidget.h"

namespace lumette {

void BodyStructureWidget::CaptureMaterials() {}

void BodyStructureWidget::SetSkinColor(const Color&) {}

void HeadWidget::SetUpFace() {}

void HeadWidget::SetSkinColor(const Color& color) {
    SetUp();
    active_skin_color = color;
}

void SmellWidget::PlaySmellParticles() {}

void SmellWidget::StopSmellParticles() {}

void CharacterStructureWidget::ApplyOutfitMaterials(OutfitWidget*) {}

void CharacterStructureWidget::ApplyMudToHairAndSkirt() {}

}  // namespace lumette
