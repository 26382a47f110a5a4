#pragma once
// A small heroine built in code: a body with the bones the character uses, her own head, and a
// catalogue of a few parts per slot.
#include "engine/render/MeshRenderer.h"
#include "game/character/CharacterStructureWidget.h"
#include "support/TestWorld.h"

namespace lumette {

class CharacterWorld : public TestWorld {
protected:
    void SetUp() override;
    Transform* Bone(const std::string& name, Transform* parent, Vec3 at);
    template <class W>
    W* Template(BodyPartType type, BodyPartID id) {
        GameObject* go = Make(EnumName(id), templates);
        go->AddComponent<MeshRenderer>()->SetSharedMaterial(partMaterial);
        auto* w = go->AddComponent<W>();
        w->bodyPartType = type;
        w->bodyPartID = id;
        catalogue->AddToCollection(w);
        return w;
    }
    void Dress(const CharacterStructureBuildData_SO& build) { character->SetUp(build, catalogue); }
    CharacterStructureBuildData_SO& wearing() { return *character->working_character_structure_build_data; }
    bool Shown(BodyPartWidget* w) { return w && w->gameObject()->activeInHierarchy(); }

    GameObject* root = nullptr;
    GameObject* templates = nullptr;
    CharacterStructureWidget* character = nullptr;
    BodyStructureWidget* body = nullptr;
    HeadWidget* head = nullptr;
    std::shared_ptr<BodyPartsDatabase_SO> catalogue;
    // Named like content materials: the body's outfit and skin slots are found by these.
    std::shared_ptr<Material> outfitMaterial, skinMaterial, blankSkin, partMaterial, mud, elsaBlue, catFur;
    MeshRenderer* bodyMesh = nullptr;  // slot 0 outfit, slot 1 skin
    MeshRenderer* face = nullptr;      // skin, skin, paintable face
};

std::shared_ptr<Material> NamedMaterial(const std::string& name, const Color& base, bool skin = false);

}  // namespace lumette
