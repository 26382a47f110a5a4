/*
 * Defines the vocabulary shared by code that asks for a rewarded video and code that receives its
 * outcome. A placement is picked as an enum value and turned into text through the name table at
 * the end, and the outcome comes back through a callback as an AdResponseData holding that text
 * and a success or fail result. Whether a video is available is reported separately, as a plain
 * bool.
 */
#pragma once
// Rewarded-video placements and answers. The placement name sent to the publisher is the value's name.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Reflect.h"

namespace lumette {

// Numbers are written out, so adding or moving an entry leaves the others' values unchanged. They
// run from 0 to 22 without gaps; a new placement takes an unused number and also needs a row in
// the name table below.
enum class AdPlacementName : int32_t {
    Default = 0,
    Skin_Store = 1,
    Store_Gems = 2,
    Revive_RV = 3,
    Skip_Level_RV = 4,
    Unicorn_Juice = 5,
    End_Level_Winning = 6,
    Beauty_Shield = 7,
    Item_Progression_Boost = 8,
    Claim_Unlocked_Item = 9,
    Play_Special_Level = 10,
    Extra_Keys = 11,
    Ruin_Opponents_Outfit_Win = 12,
    Meta_Item_Upgrade = 13,
    Mini_Dragon_Helper = 14,
    Meta_Get_Money = 15,
    Restart_Level = 16,
    Sea_Horse_Juice = 17,
    Fairy_Helper = 18,
    MakeUp_Tool = 19,
    Dialog_Choice = 20,
    Help_Little_Girl = 21,
    Special_Gate = 22,
};

// Zero means SUCCESS here, so a zeroed or value-initialised AdResponseType reads as a success.
// Code that holds a response should set its starting value explicitly, as AdResponseData does.
enum class AdResponseType : int32_t { SUCCESS = 0, FAIL = 1 };

// The placement is held as text, not as an AdPlacementName, and nothing here checks that it
// matches one of the enum's names.
struct AdResponseData {
    std::string placement_name;
    // Starts as FAIL so that a response nobody filled in can't pass for a watched video.
    AdResponseType adResponseType = AdResponseType::FAIL;
    AdResponseData() = default;
    // The name is taken by value and moved into the field, so a temporary string isn't copied and
    // a caller's own string stays intact.
    AdResponseData(std::string name, AdResponseType type)
        : placement_name(std::move(name)), adResponseType(type) {}
};

using AdResponseCallback = std::function<void(const AdResponseData&)>;
using AdAvailabilityCallback = std::function<void(bool available)>;

}  // namespace lumette

// Each string repeats its enumerator's spelling, so Revive_RV (3) gives "Revive_RV". Renaming an
// enumerator means deciding about its string as well, since the compiler doesn't compare the two
// and the string is what the publisher knows.
LUMETTE_ENUM_NAMES(lumette::AdPlacementName,
                   {
                       {lumette::AdPlacementName::Default, "Default"},
                       {lumette::AdPlacementName::Skin_Store, "Skin_Store"},
                       {lumette::AdPlacementName::Store_Gems, "Store_Gems"},
                       {lumette::AdPlacementName::Revive_RV, "Revive_RV"},
                       {lumette::AdPlacementName::Skip_Level_RV, "Skip_Level_RV"},
                       {lumette::AdPlacementName::Unicorn_Juice, "Unicorn_Juice"},
                       {lumette::AdPlacementName::End_Level_Winning, "End_Level_Winning"},
                       {lumette::AdPlacementName::Beauty_Shield, "Beauty_Shield"},
                       {lumette::AdPlacementName::Item_Progression_Boost, "Item_Progression_Boost"},
                       {lumette::AdPlacementName::Claim_Unlocked_Item, "Claim_Unlocked_Item"},
                       {lumette::AdPlacementName::Play_Special_Level, "Play_Special_Level"},
                       {lumette::AdPlacementName::Extra_Keys, "Extra_Keys"},
                       {lumette::AdPlacementName::Ruin_Opponents_Outfit_Win, "Ruin_Opponents_Outfit_Win"},
                       {lumette::AdPlacementName::Meta_Item_Upgrade, "Meta_Item_Upgrade"},
                       {lumette::AdPlacementName::Mini_Dragon_Helper, "Mini_Dragon_Helper"},
                       {lumette::AdPlacementName::Meta_Get_Money, "Meta_Get_Money"},
                       {lumette::AdPlacementName::Restart_Level, "Restart_Level"},
                       {lumette::AdPlacementName::Sea_Horse_Juice, "Sea_Horse_Juice"},
                       {lumette::AdPlacementName::Fairy_Helper, "Fairy_Helper"},
                       {lumette::AdPlacementName::MakeUp_Tool, "MakeUp_Tool"},
                       {lumette::AdPlacementName::Dialog_Choice, "Dialog_Choice"},
                       {lumette::AdPlacementName::Help_Little_Girl, "Help_Little_Girl"},
                       {lumette::AdPlacementName::Special_Gate, "Special_Gate"},
                   });

// Same rule for the results: a new AdResponseType value needs its row here.
LUMETTE_ENUM_NAMES(lumette::AdResponseType, {
                                                {lumette::AdResponseType::SUCCESS, "SUCCESS"},
                                                {lumette::AdResponseType::FAIL, "FAIL"},
                                            });
