#pragma once
// A small heroine built in code: a body with the bones the character uses, her own head, and a
// catalogue of a few parts per slot.
#include "game/character/CharacterStructureWidget.h"
#include "support/TestWorld.h"

namespace lumette {

// Stands in for anything that draws; the character hides renderers by their type name.
class TestMeshRenderer : public Component {
    LUMETTE_COMPONENT(TestMeshRenderer)
};

class CharacterWorld : public TestWorld {
protected:
    void SetUp() override;
    Transform* Bone(const std::string& name, Transform* parent, Vec3 at);
    template <class W>
    W* Template(BodyPartType type, BodyPartID id) {
        GameObject* go = Make(EnumName(id), templates);
        go->AddComponent<TestMeshRenderer>();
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
};

}  // namespace lumette
