/*
 * Scores how well one character build matches another. A build keeps one part ID per slot in
 * separate fields, and Slot is the single place that ties a BodyPartType to its field; reading,
 * writing and checking all go through it. PercentageMatch is called on the target build with the
 * worn one as argument: it takes a check list from each, judges them pair by pair through
 * IsCorrect, then judges the skin colour by a rule of its own.
 */
#include "game/shared/CharacterStructureBuildData_SO.h"

#include <algorithm>

#include "engine/content/Registry.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace lumette {

LUMETTE_REGISTER_ASSET(CharacterStructureBuildData_SO);

namespace {
// Both check lists are built from this array, so index i means the same slot in each, and its
// order is the order of the judged parts. A slot added here also needs a case in Slot, or it reads
// as none on both sides and is never scored.
constexpr BodyPartType kCheckedSlots[] = {
    BodyPartType::hat,        BodyPartType::hair,   BodyPartType::head,   BodyPartType::torso,
    BodyPartType::lower_body, BodyPartType::wings,  BodyPartType::outfit, BodyPartType::skirt,
    BodyPartType::cape,       BodyPartType::gloves, BodyPartType::shoes,  BodyPartType::glasses,
    BodyPartType::helmet,     BodyPartType::tail,   BodyPartType::smell,  BodyPartType::coverup,
    BodyPartType::body_hair,
};

std::function<bool()>& FreelyChooseQuery() {
    static std::function<bool()> query;
    return query;
}
}  // namespace

float MatchFraction(float correct, float total) {
    // A fraction, not a percentage: 3 of 4 gives 0.75. Nothing to judge gives 0 instead of a
    // division by zero.
    return total > 0 ? correct / total : 0.0f;
}

void LiveDressUpMode::Set(std::function<bool()> isFreelyChoose) {
    FreelyChooseQuery() = std::move(isFreelyChoose);
}

bool LiveDressUpMode::IsFreelyChoose() {
    auto& query = FreelyChooseQuery();
    // Until a query is set, or after an empty one is set, the mode is off.
    return query && query();
}

BodyPartCheckData::BodyPartCheckData(BodyPartType type, BodyPartID id, std::string name)
    : bodyPartType(type), bodyPartID(id), body_part_name(std::move(name)) {
    if (!body_part_name.empty()) return;
    std::string slot = EnumName(type);
    size_t start = 0;
    while (true) {
        size_t cut = slot.find('_', start);
        // Each piece gets a space after it, the last one too: "lower_body" becomes "lower body ".
        body_part_name +=
            slot.substr(start, cut == std::string::npos ? std::string::npos : cut - start) + " ";
        if (cut == std::string::npos) break;
        start = cut + 1;
    }
}

BodyPartID* CharacterStructureBuildData_SO::Slot(BodyPartType type) {
    switch (type) {
        case BodyPartType::hat:
            return &hat_id;
        case BodyPartType::hair:
            return &hair_id;
        case BodyPartType::head:
            return &head_id;
        case BodyPartType::torso:
            return &torso_id;
        case BodyPartType::lower_body:
            return &lowerbody_id;
        case BodyPartType::wings:
            return &wings_id;
        case BodyPartType::outfit:
            return &outfit;
        case BodyPartType::skirt:
            return &skirt_id;
        case BodyPartType::cape:
            return &cape_id;
        case BodyPartType::gloves:
            return &gloves_id;
        case BodyPartType::shoes:
            return &shoes_id;
        case BodyPartType::glasses:
            return &glasses;
        case BodyPartType::helmet:
            return &helmet_id;
        case BodyPartType::tail:
            return &tail_id;
        case BodyPartType::smell:
            return &smell_id;
        case BodyPartType::coverup:
            return &coverup_id;
        case BodyPartType::body_hair:
            return &bodyhair_id;
        // Arms, shins, hip and none have no field; GetSlot then answers none and SetSlot does
        // nothing.
        default:
            return nullptr;
    }
}

BodyPartID CharacterStructureBuildData_SO::GetSlot(BodyPartType type) const {
    // The cast lets const callers share the one switch; the field is only read.
    const BodyPartID* field = const_cast<CharacterStructureBuildData_SO*>(this)->Slot(type);
    return field ? *field : BodyPartID::none;
}

void CharacterStructureBuildData_SO::SetSlot(BodyPartType type, BodyPartID id) {
    if (BodyPartID* field = Slot(type)) *field = id;
}

std::vector<BodyPartCheckData> CharacterStructureBuildData_SO::GetBodyPartsCheckList() const {
    std::vector<BodyPartCheckData> list;
    list.reserve(std::size(kCheckedSlots));
    for (BodyPartType slot : kCheckedSlots) list.emplace_back(slot, GetSlot(slot));
    return list;
}

bool CharacterStructureBuildData_SO::IsCorrect(BodyPartType type, BodyPartID id) const {
    if (LiveDressUpMode::IsFreelyChoose()) return true;
    auto& allowed = anything_allowed_for_bodypart_type_list;
    if (std::find(allowed.begin(), allowed.end(), type) != allowed.end()) return true;
    const BodyPartID* field = const_cast<CharacterStructureBuildData_SO*>(this)->Slot(type);
    return field && *field == id;
}

PercentageMatchData CharacterStructureBuildData_SO::PercentageMatch(
    const CharacterStructureBuildData_SO& other_character) const {
    auto mine = GetBodyPartsCheckList();
    auto theirs = other_character.GetBodyPartsCheckList();
    std::vector<JudgePartData> judge;
    float correct = 0, wrong = 0, total = 0;
    for (size_t i = 0; i < mine.size(); ++i) {
        BodyPartID target = mine[i].bodyPartID;
        BodyPartID worn = theirs[i].bodyPartID;
        std::string wornName = EnumName(worn), targetName = EnumName(target);
        // A slot empty on both sides counts neither way. One filled on a single side does count,
        // so an extra hat can lower the score.
        if (worn == BodyPartID::none && target == BodyPartID::none) {
            Log::Info(fmt("<color=yellow>{0} == {1} == NONE</color>", wornName, targetName));
            continue;
        }
        total += 1;
        if (IsCorrect(mine[i].bodyPartType, worn)) {
            correct += 1;
            judge.emplace_back(mine[i].body_part_name, true);
            Log::Info(fmt("<color=green>{0} == {1}</color>", wornName, targetName));
        } else {
            wrong += 1;
            judge.emplace_back(mine[i].body_part_name, false);
            Log::Info(fmt("<color=red>{0} != {1}</color>", wornName, targetName));
        }
    }
    StandardColor o = other_character.skin_standardColor_id, t = skin_standardColor_id;
    // Natural skin on both sides earns nothing. This comparison does not go through IsCorrect, so
    // free choice does not excuse a wrong colour.
    if (o == t && (o == StandardColor::none || o == StandardColor::light_brown)) {
        Log::Info(fmt("<color=yellow>Color:{0} == this.skin_standardColor_id == NONE</color>", EnumName(o)));
    } else if (o == t) {
        total += 1;
        correct += 1;
        judge.emplace_back("Skin", true);
        Log::Info(fmt("<color=green>Color:{0} == {1}</color>", EnumName(o), EnumName(t)));
    } else {
        total += 1;
        wrong += 1;
        judge.emplace_back("Skin", false);
        Log::Info(fmt("<color=red>Color:{0} != {1}</color>", EnumName(o), EnumName(t)));
    }
    // correct + wrong always equals total. With hat and hair matching, a skirt the target lacks,
    // no allowances and both skins light_brown, the result is 2, 1 and 3.
    return PercentageMatchData(correct, wrong, total, std::move(judge));
}

}  // namespace lumette
