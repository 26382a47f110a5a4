#pragma once
// A mount's target look: one part per kind and a skin colour. A dress-your-pet level asks for it, its
// gates and pick-ups say whether they bring the pet closer to it, and the contest scores the pet by it.
#include <string>
#include <utility>
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/content/FieldVisitors.h"
#include "game/shared/BodyPartTypes.h"
#include "game/shared/MountTypes.h"

namespace lumette {

// How many of the look's asked-for parts and colour a pet wears: right out of counted.
struct MountLookMatch {
    int right = 0;
    int counted = 0;
    std::vector<std::pair<std::string, bool>> judged;  // each counted piece by name ("Pet Hat"), and right
};

class MountStructureBuildData_SO : public DataAsset {
    LUMETTE_DATA_ASSET(MountStructureBuildData_SO)
public:
    MountID mount = MountID::none;
    MountPartID hat = MountPartID::none;
    MountPartID glasses = MountPartID::none;
    MountPartID necklace = MountPartID::none;
    MountPartID shoes = MountPartID::none;
    MountPartID extra = MountPartID::none;
    MountPartID outfit = MountPartID::none;
    StandardColor skin_standardColor_id = StandardColor::none;

    template <class V>
    void Fields(V& v) {
        v("mount", mount);
        v("hat", hat);
        v("glasses", glasses);
        v("necklace", necklace);
        v("shoes", shoes);
        v("extra", extra);
        v("outfit", outfit);
        v("skin_standardColor_id", skin_standardColor_id);
    }

    // The look's parts in dressing order: hat, glasses, necklace, shoes, extra, outfit (none included).
    std::vector<MountPartID> Parts() const { return {hat, glasses, necklace, shoes, extra, outfit}; }
    bool IsCorrect(MountPartID id) const;
    bool IsCorrect(StandardColor color) const { return color == skin_standardColor_id; }
    // Each part the look asks for counts, right when the pet wears it; the colour counts when the look
    // asks for one, right when the pet has it.
    MountLookMatch Match(const std::vector<MountPartID>& worn, StandardColor skin) const;
    std::vector<std::string> Problems() const override;
};

}  // namespace lumette
