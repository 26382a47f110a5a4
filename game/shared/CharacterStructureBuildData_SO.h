#pragma once
// A complete look: one part per slot, a skin colour, a mount, a key item and size changes; and the
// percentage match that scores a character's working build against a level's target.
#include <functional>
#include <string>
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/content/FieldVisitors.h"
#include "game/shared/BodyPartTypes.h"
#include "game/shared/GateTypes.h"
#include "game/shared/KeyItemTypes.h"
#include "game/shared/MountTypes.h"

namespace lumette {

struct BodyModificationData {
    GateType gateType = GateType::none;
    GateProcess gateProcess = GateProcess::add;
    float amount = 0;
    template <class V>
    void Fields(V& v) {
        v("gateType", gateType);
        v("gateProcess", gateProcess);
        v("amount", amount);
    }
};

struct BodyPartCheckData {
    BodyPartType bodyPartType = BodyPartType::none;
    BodyPartID bodyPartID = BodyPartID::none;
    std::string body_part_name;  // from the slot's name when not given: "lower body "
    BodyPartCheckData() = default;
    BodyPartCheckData(BodyPartType type, BodyPartID id, std::string name = {});
    template <class V>
    void Fields(V& v) {
        v("bodyPartType", bodyPartType);
        v("bodyPartID", bodyPartID);
        v("body_part_name", body_part_name);
    }
};

struct JudgePartData {
    bool correct = false;
    std::string part_name;
    bool marked_for_deletion = false;
    JudgePartData() = default;
    JudgePartData(std::string name, bool isCorrect) : correct(isCorrect), part_name(std::move(name)) {}
};

// A share that is defined for every count: nothing compared scores 0, never NaN. The scenarios use the
// same rule for their combined score.
float MatchFraction(float correct, float total);

struct PercentageMatchData {
    float correct_count = 0;
    float wrong_count = 0;
    float total_non_default_checked_amount = 0;
    std::vector<JudgePartData> judge_parts_list;
    PercentageMatchData() = default;
    PercentageMatchData(float correct, float wrong, float total, std::vector<JudgePartData> list)
        : correct_count(correct),
          wrong_count(wrong),
          total_non_default_checked_amount(total),
          judge_parts_list(std::move(list)) {}
    float GetPercentage() const { return MatchFraction(correct_count, total_non_default_checked_amount); }
};

// How the level being played judges dress-up choices. The level configuration installs the query while a
// level runs; with none installed (no level loaded) choices are judged strictly.
class LiveDressUpMode {
public:
    static void Set(std::function<bool()> isFreelyChoose);
    static void Clear() { Set(nullptr); }
    static bool IsFreelyChoose();
};

class CharacterStructureBuildData_SO : public DataAsset {
    LUMETTE_DATA_ASSET(CharacterStructureBuildData_SO)
public:
    BodyPartID hat_id = BodyPartID::none;
    BodyPartID hair_id = BodyPartID::none;
    BodyPartID head_id = BodyPartID::none;
    BodyPartID torso_id = BodyPartID::none;
    BodyPartID lowerbody_id = BodyPartID::none;
    BodyPartID wings_id = BodyPartID::none;
    BodyPartID outfit = BodyPartID::none;
    BodyPartID skirt_id = BodyPartID::none;
    BodyPartID cape_id = BodyPartID::none;
    BodyPartID gloves_id = BodyPartID::none;
    BodyPartID shoes_id = BodyPartID::none;
    BodyPartID glasses = BodyPartID::none;
    BodyPartID helmet_id = BodyPartID::none;
    BodyPartID tail_id = BodyPartID::none;
    BodyPartID smell_id = BodyPartID::none;
    BodyPartID coverup_id = BodyPartID::none;
    BodyPartID bodyhair_id = BodyPartID::none;
    StandardColor skin_standardColor_id = StandardColor::none;
    MountID mount = MountID::none;
    KeyItemID key_item_id = KeyItemID::none;
    bool ACTIVATE_MOUNT = false;    // set by the level configuration, not by content
    bool ACTIVATE_KEYITEM = false;  // likewise
    std::vector<BodyModificationData> bodyModificationDatas;
    std::vector<BodyPartType> anything_allowed_for_bodypart_type_list;

    template <class V>
    void Fields(V& v) {
        v("hat_id", hat_id);
        v("hair_id", hair_id);
        v("head_id", head_id);
        v("torso_id", torso_id);
        v("lowerbody_id", lowerbody_id);
        v("wings_id", wings_id);
        v("outfit", outfit);
        v("skirt_id", skirt_id);
        v("cape_id", cape_id);
        v("gloves_id", gloves_id);
        v("shoes_id", shoes_id);
        v("glasses", glasses);
        v("helmet_id", helmet_id);
        v("tail_id", tail_id);
        v("smell_id", smell_id);
        v("coverup_id", coverup_id);
        v("bodyhair_id", bodyhair_id);
        v("skin_standardColor_id", skin_standardColor_id);
        v("mount", mount);
        v("key_item_id", key_item_id);
        v("bodyModificationDatas", bodyModificationDatas);
        v("anything_allowed_for_bodypart_type_list", anything_allowed_for_bodypart_type_list);
    }

    // The field that holds a slot's part, or null for slots a build does not record (arms, hip, shins).
    BodyPartID* Slot(BodyPartType type);
    BodyPartID GetSlot(BodyPartType type) const;
    // Records a part in its slot; slots without a field are ignored.
    void SetSlot(BodyPartType type, BodyPartID id);

    // The 17 recorded slots, always in the same order.
    std::vector<BodyPartCheckData> GetBodyPartsCheckList() const;
    bool IsCorrect(BodyPartType type, BodyPartID id) const;
    bool IsCorrect(StandardColor color) const { return color == skin_standardColor_id; }
    // Scores other (a character's working build) against this build (the target).
    PercentageMatchData PercentageMatch(const CharacterStructureBuildData_SO& other_character) const;
};

}  // namespace lumette
