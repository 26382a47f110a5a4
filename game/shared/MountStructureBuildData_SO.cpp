/*
 * Scores a pet's worn parts and skin colour against a target look, and checks the look's own
 * content. Match and the part test both read the slots through Parts(), whose order, from hat to
 * outfit, ties each part to its sticker name by index. Problems lists the slots itself, in the
 * same order, to check the kind of part in each.
 */
#include "game/shared/MountStructureBuildData_SO.h"

#include <algorithm>

#include "engine/content/Registry.h"

namespace lumette {

LUMETTE_REGISTER_ASSET(MountStructureBuildData_SO);

bool MountStructureBuildData_SO::IsCorrect(MountPartID id) const {
    for (MountPartID part : Parts())
        if (part == id) return true;
    return false;
}

MountLookMatch MountStructureBuildData_SO::Match(const std::vector<MountPartID>& worn,
                                                 StandardColor skin) const {
    // The names the judges' stickers show.
    static const char* const kNames[] = {"Pet Hat",   "Pet Glasses", "Pet Necklace",
                                         "Pet Shoes", "Pet Saddle",  "Pet Outfit"};
    MountLookMatch m;
    std::vector<MountPartID> asked = Parts();
    for (size_t i = 0; i < asked.size(); ++i) {
        // Skipping leaves i in step with kNames: with only shoes asked for, i is 3 and the piece
        // is still judged as "Pet Shoes".
        if (asked[i] == MountPartID::none) continue;
        // Worn parts are searched as a set, so their order does not matter, and a part the look
        // did not ask for costs nothing.
        bool right = std::find(worn.begin(), worn.end(), asked[i]) != worn.end();
        ++m.counted;
        m.right += right;
        m.judged.emplace_back(kNames[i], right);
    }
    // With a hat and glasses asked for, only the hat worn and the asked colour matched, counted
    // ends at 3 and right at 2. A look that asks for nothing leaves both at 0, so a caller has to
    // check counted before dividing by it.
    if (skin_standardColor_id != StandardColor::none) {
        bool right = skin == skin_standardColor_id;
        ++m.counted;
        m.right += right;
        m.judged.emplace_back("Pet Color", right);
    }
    return m;
}

std::vector<std::string> MountStructureBuildData_SO::Problems() const {
    std::vector<std::string> problems;
    if (mount == MountID::none) problems.emplace_back("mount: a target look names the mount it is for");
    const std::pair<const char*, MountPartID> slots[] = {{"hat", hat},           {"glasses", glasses},
                                                         {"necklace", necklace}, {"shoes", shoes},
                                                         {"extra", extra},       {"outfit", outfit}};
    // Lines up with slots by index. The loop runs over the length of slots, so a slot added there
    // without a kind here would read past the end of this array.
    const int kinds[] = {1, 2, 3, 4, 8, 9};
    for (size_t i = 0; i < std::size(slots); ++i)
        if (slots[i].second != MountPartID::none &&
            static_cast<int>(KindOfMountPart(slots[i].second)) != kinds[i])
            problems.push_back(std::string(slots[i].first) + ": the part is of another kind");
    return problems;
}

}  // namespace lumette
