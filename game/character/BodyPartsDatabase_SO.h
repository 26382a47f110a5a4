#pragma once
// The body-part catalogue: finds a part's template by slot and identifier.
#include <string>
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/content/FieldVisitors.h"
#include "engine/render/Material.h"
#include "game/character/BodyPartWidget.h"
#include "game/shared/BodyPartTypes.h"

namespace lumette {

class GameObject;

// One template of a collection. Content names the template file and repeats its slot and identifier, so
// a lookup never has to build a part to learn what it is; the built template is checked against them.
struct BodyPartTemplate {
    Template prefab;
    BodyPartType bodyPartType = BodyPartType::none;
    BodyPartID bodyPartID = BodyPartID::none;
    Ref<BodyPartWidget> loaded;  // the built, hidden template; a live widget for parts added at run time

    template <class V>
    void Fields(V& v) {
        v("template", prefab);
        v("bodyPartType", bodyPartType);
        v("bodyPartID", bodyPartID);
    }
};

struct BodyPartsCollection {
    BodyPartType type = BodyPartType::none;
    std::vector<BodyPartTemplate> parts;

    template <class V>
    void Fields(V& v) {
        v("type", type);
        v("parts", parts);
    }

    // The first template with that identifier, or none.
    BodyPartWidget* GetBodyPart(BodyPartID id);
};

// An authoring aid that keeps the identifier blocks in order; nothing reads it while the game runs.
struct BodyPartCreationData {
    std::string raw_text;
    BodyPartType bodyPartType = BodyPartType::none;
    std::string id_entry_insert_markup;
    int32_t category_starting_index = -1;

    template <class V>
    void Fields(V& v) {
        v("raw_text", raw_text);
        v("bodyPartType", bodyPartType);
        v("id_entry_insert_markup", id_entry_insert_markup);
        v("category_starting_index", category_starting_index);
    }
};

class BodyPartsDatabase_SO : public DataAsset {
    LUMETTE_DATA_ASSET(BodyPartsDatabase_SO)
public:
    Asset<Material> blank_skin_material;  // the body's skin when an outfit brings none
    std::vector<BodyPartsCollection> collections;
    std::vector<BodyPartCreationData> bodyPartCreationDatas;

    template <class V>
    void Fields(V& v) {
        v("blank_skin_material", blank_skin_material);
        v("collections", collections);
        v("bodyPartCreationDatas", bodyPartCreationDatas);
    }

    // Searches only the first collection of the slot: a later one of the same slot is never reached.
    BodyPartWidget* GetBodyPart(BodyPartType type, BodyPartID id);
    bool AddToCollection(BodyPartWidget* part);
    BodyPartCreationData* GetBodyPartCreationData(BodyPartType type);
    // Parses every creation entry's raw text into its marker, slot and first number.
    void Validate();
};

// Builds a catalogue entry's template, hidden, in the running world; none when it cannot be built or it
// is not the part the entry says.
BodyPartWidget* LoadBodyPartTemplate(BodyPartTemplate& entry);

}  // namespace lumette
