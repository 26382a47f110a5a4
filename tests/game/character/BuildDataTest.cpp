/*
 * Fixes how a worn build is scored against a target and the tables that scoring rests on: the
 * order of the slots, the part names made from them and the numbers of the enums. PercentageMatch
 * is called on the target with the worn build as its argument; it walks the slots in check-list
 * order, then compares the skin. IsCorrect answers the same question for one slot or one skin.
 * Both depend on LiveDressUpMode, which is shared by all builds, so FreelyChooseScope switches it
 * on for a scope and clears it afterwards.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/shared/CharacterStructureBuildData_SO.h"

namespace lumette {
namespace {

using ID = BodyPartID;
using Slot = BodyPartType;
using Skin = StandardColor;

// One target and worn pair with its expected score. A slot that is empty on both sides isn't
// judged, so total is correct plus wrong rather than the number of slots, and percentage is
// correct / total, or 0 when nothing was judged.
struct MatchCase {
    const char* name;
    CharacterStructureBuildData_SO target, worn;
    bool freelyChoose;
    float correct, wrong, total, percentage;
    std::vector<std::string> judged;  // part names in order; "!" marks a wrong entry
};

CharacterStructureBuildData_SO Build(std::initializer_list<std::pair<Slot, ID>> parts, Skin skin,
                                     std::vector<Slot> anything = {}) {
    CharacterStructureBuildData_SO b;
    // Slots that aren't listed keep their default, which the scoring treats as none.
    for (auto& [slot, id] : parts) b.SetSlot(slot, id);
    b.skin_standardColor_id = skin;
    b.anything_allowed_for_bodypart_type_list = std::move(anything);
    return b;
}

// Ties the mode to a scope. Clearing in the destructor matters even when a test stops early, since
// a mode left on would change the score of whatever runs next. With on false nothing is set, but
// the mode is still cleared at the end.
class FreelyChooseScope {
public:
    explicit FreelyChooseScope(bool on) {
        if (on) LiveDressUpMode::Set([] { return true; });
    }
    ~FreelyChooseScope() { LiveDressUpMode::Clear(); }
};

TEST(PercentageMatch, ScoresTheWornBuildAgainstTheTarget) {
    const auto outfit = std::pair{Slot::outfit, ID::elsa_outfit};
    const auto hat = std::pair{Slot::hat, ID::santa_hat};
    // An extra hat counts as wrong, so one right outfit gives 1 / 2 = 0.5, unless the target
    // allows anything in the hat slot. In freely-choose mode hat, lower body and outfit all pass
    // though none of them matches, but the skin is still compared: 3 / 4 = 0.75. Two light brown
    // skins or two none skins aren't judged, while red against red counts as a correct part, and
    // light brown against none is wrong.
    std::vector<MatchCase> cases = {
        {"two empty builds",
         Build({}, Skin::light_brown),
         Build({}, Skin::light_brown),
         false,
         0,
         0,
         0,
         0,
         {}},
        {"both skins none", Build({}, Skin::none), Build({}, Skin::none), false, 0, 0, 0, 0, {}},
        {"outfit against outfit and hat",
         Build({outfit}, Skin::light_brown),
         Build({outfit, hat}, Skin::light_brown),
         false,
         1,
         1,
         2,
         0.5f,
         {"!hat ", "outfit "}},
        {"hat allowed",
         Build({outfit}, Skin::light_brown, {Slot::hat}),
         Build({outfit, hat}, Skin::light_brown),
         false,
         2,
         0,
         2,
         1,
         {"hat ", "outfit "}},
        {"target part left empty",
         Build({outfit}, Skin::light_brown),
         Build({}, Skin::light_brown),
         false,
         0,
         1,
         1,
         0,
         {"!outfit "}},
        {"freely choose: parts right, skin still compared",
         Build({{Slot::outfit, ID::elsa_outfit}, {Slot::lower_body, ID::mermaid_tail_legs}}, Skin::red),
         Build({{Slot::outfit, ID::cat_outfit}, hat}, Skin::light_brown),
         true,
         3,
         1,
         4,
         0.75f,
         {"hat ", "lower body ", "outfit ", "!Skin"}},
        {"skin red against red", Build({}, Skin::red), Build({}, Skin::red), false, 1, 0, 1, 1, {"Skin"}},
        {"skin natural against red",
         Build({}, Skin::red),
         Build({}, Skin::light_brown),
         false,
         0,
         1,
         1,
         0,
         {"!Skin"}},
        {"skin natural against none",
         Build({}, Skin::none),
         Build({}, Skin::light_brown),
         false,
         0,
         1,
         1,
         0,
         {"!Skin"}},
        {"skin green against blue",
         Build({}, Skin::blue),
         Build({}, Skin::green),
         false,
         0,
         1,
         1,
         0,
         {"!Skin"}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, so the mode of one case ends before the next begins.
        FreelyChooseScope mode(c.freelyChoose);
        PercentageMatchData m = c.target.PercentageMatch(c.worn);
        EXPECT_EQ(m.correct_count, c.correct);
        EXPECT_EQ(m.wrong_count, c.wrong);
        EXPECT_EQ(m.total_non_default_checked_amount, c.total);
        // With a total of 0 this must give 0, not the result of dividing by zero.
        EXPECT_FLOAT_EQ(m.GetPercentage(), c.percentage);
        std::vector<std::string> judged;
        // Joins verdict and name into one text, so a single comparison checks which parts were
        // judged, in which order and with what result.
        for (auto& j : m.judge_parts_list) judged.push_back((j.correct ? "" : "!") + j.part_name);
        EXPECT_EQ(judged, c.judged);
    }
}

TEST(PercentageMatch, LogsEverySlotAndTheSkin) {
    LogCapture log;
    auto target = Build({{Slot::outfit, ID::elsa_outfit}, {Slot::hair, ID::elsa_hair}}, Skin::red);
    auto worn = Build({{Slot::outfit, ID::elsa_outfit}, {Slot::hat, ID::halo_hat}}, Skin::green);
    target.PercentageMatch(worn);
    // The worn part stands left of the sign and the target's part right, so an extra hat reads
    // halo_hat != none and the missing hair none != elsa_hair.
    EXPECT_TRUE(log.Contains("<color=red>halo_hat != none</color>"));
    EXPECT_TRUE(log.Contains("<color=red>none != elsa_hair</color>"));
    EXPECT_TRUE(log.Contains("<color=green>elsa_outfit == elsa_outfit</color>"));
    // There are 17 slots and outfit, hair and hat are set in at least one build, which leaves 14
    // that are empty on both sides.
    EXPECT_EQ(log.Count("<color=yellow>none == none == NONE</color>"), 14);
    EXPECT_TRUE(log.Contains("<color=red>Color:green != red</color>"));
    // Empties the capture so that lines from the comparison before can't satisfy the next check.
    log.Clear();
    Build({}, Skin::light_brown).PercentageMatch(Build({}, Skin::light_brown));
    // A light brown match is logged in yellow as NONE, like an empty slot, because it isn't
    // counted; the red match below is counted and logged in green.
    EXPECT_TRUE(
        log.Contains("<color=yellow>Color:light_brown == this.skin_standardColor_id == NONE</color>"));
    log.Clear();
    Build({}, Skin::red).PercentageMatch(Build({}, Skin::red));
    EXPECT_TRUE(log.Contains("<color=green>Color:red == red</color>"));
}

TEST(BuildData, CheckListHasEverySlotInOrderWithDerivedNames) {
    CharacterStructureBuildData_SO b;
    b.lowerbody_id = ID::medusa_tail_legs;
    b.bodyhair_id = ID::full_bodyhair;
    auto list = b.GetBodyPartsCheckList();
    // This order is also the order of the judged parts above, where the hat comes before the
    // outfit.
    std::vector<Slot> order = {Slot::hat,     Slot::hair,     Slot::head,   Slot::torso, Slot::lower_body,
                               Slot::wings,   Slot::outfit,   Slot::skirt,  Slot::cape,  Slot::gloves,
                               Slot::shoes,   Slot::glasses,  Slot::helmet, Slot::tail,  Slot::smell,
                               Slot::coverup, Slot::body_hair};
    // Stops on a wrong size, because the loop and the fixed positions 4 and 16 index into the
    // list.
    ASSERT_EQ(list.size(), order.size());
    for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(list[i].bodyPartType, order[i]);
    // The name is made from the enum name with the underscore turned into a space and one space
    // added at the end.
    EXPECT_EQ(list[4].body_part_name, "lower body ");
    EXPECT_EQ(list[4].bodyPartID, ID::medusa_tail_legs);
    EXPECT_EQ(list[16].body_part_name, "body hair ");
    EXPECT_EQ(list[16].bodyPartID, ID::full_bodyhair);
    // A name passed in is used as it stands, without the added space.
    EXPECT_EQ(BodyPartCheckData(Slot::hat, ID::none, "Crown").body_part_name, "Crown");
}

TEST(BuildData, IsCorrectBySlotAllowedListAndMode) {
    // Slots not named here want none, and the cape slot accepts anything because it is on the
    // allowed list.
    auto target = Build({{Slot::glasses, ID::mommy_long_legs_glasses}, {Slot::coverup, ID::mud_coverup}},
                        Skin::pink, {Slot::cape});
    EXPECT_TRUE(target.IsCorrect(Slot::glasses, ID::mommy_long_legs_glasses));
    // Leaving off a part that the target wants is as wrong as wearing another one.
    EXPECT_FALSE(target.IsCorrect(Slot::glasses, ID::none));
    EXPECT_TRUE(target.IsCorrect(Slot::coverup, ID::mud_coverup));
    EXPECT_TRUE(target.IsCorrect(Slot::cape, ID::red_cape));
    EXPECT_TRUE(target.IsCorrect(Slot::hat, ID::none));
    // These six slot types have no place in the check list, so even none isn't correct for them.
    // With the 17 listed slots they make up the 23 names of the enum.
    for (Slot noField :
         {Slot::none, Slot::arm_right, Slot::arm_left, Slot::hip, Slot::shin_right, Slot::shin_left})
        EXPECT_FALSE(target.IsCorrect(noField, ID::none)) << EnumName(noField);
    EXPECT_TRUE(target.IsCorrect(Skin::pink));
    EXPECT_FALSE(target.IsCorrect(Skin::light_brown));
    FreelyChooseScope mode(true);
    // In this mode even a slot without a field accepts a part, here a hair on an arm, but the skin
    // must still match.
    EXPECT_TRUE(target.IsCorrect(Slot::arm_left, ID::bun_hair));
    EXPECT_FALSE(target.IsCorrect(Skin::red));
}

// Pins the numbers at both ends and at scattered points of the enums, and the sizes of their name
// tables, so that an entry added, removed or moved in between shows up here.
TEST(BodyPartEnums, ValuesAndNamesAreFixed) {
    EXPECT_EQ(static_cast<int>(BodyPartType::hip), -3);
    EXPECT_EQ(static_cast<int>(BodyPartType::none), -2);
    EXPECT_EQ(static_cast<int>(BodyPartType::hair), -1);
    EXPECT_EQ(static_cast<int>(BodyPartType::gloves), 15);
    EXPECT_EQ(static_cast<int>(BodyPartType::body_hair), 19);
    EXPECT_EQ(EnumNames<BodyPartType>::Table().size(), 23u);
    EXPECT_EQ(EnumNames<BodyPartID>::Table().size(), 174u);
    EXPECT_EQ(static_cast<int>(ID::daisy_hair), 128);
    EXPECT_EQ(static_cast<int>(ID::trinity_matrix_outfit), 605);
    EXPECT_EQ(static_cast<int>(ID::marge_outfit), 607);
    EXPECT_EQ(static_cast<int>(ID::winter_outfit), 647);
    EXPECT_EQ(static_cast<int>(ID::winter_skirt), 733);
    EXPECT_EQ(static_cast<int>(ID::cat_gloves), 901);
    EXPECT_EQ(static_cast<int>(ID::daisy_duck_helmet), 1113);
    EXPECT_EQ(static_cast<int>(ID::winter_shoe), 1310);
    EXPECT_EQ(static_cast<int>(ID::goo_coverup), 1602);
    EXPECT_EQ(static_cast<int>(ID::full_bodyhair), 1701);
    // 606 lies in a gap between 605 and 607 and has no name, so EnumName falls back to the digits.
    EXPECT_EQ(EnumName(static_cast<ID>(606)), "606");
    EXPECT_EQ(EnumName(ID::bopeed_skirt), "bopeed_skirt");
    EXPECT_EQ(static_cast<int>(Skin::brown), 12);
    BodyPartID parsed{};
    EXPECT_TRUE(EnumFromName("squid_games_robot_girl_shoe", parsed));
    // The value is checked apart from the returned flag: parsed starts at 0, so 1309 can only have
    // come from the lookup.
    EXPECT_EQ(static_cast<int>(parsed), 1309);
}

}  // namespace
}  // namespace lumette
