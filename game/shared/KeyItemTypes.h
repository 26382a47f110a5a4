/*
 * Numbers the growth items a character can carry and the kinds of collectable met on their tracks,
 * and gives both a text name. The two enums are independent: the same number means unrelated
 * things in each, and scoped types keep them from being mixed without a cast. Values are explicit
 * int32_t numbers, so the order of the lines can change while stored data keeps its meaning.
 */
#pragma once
// Which growth item a character carries; stored as numbers in builds and level content.
#include <cstdint>

#include "engine/core/Reflect.h"

namespace lumette {

// One key item.
enum class KeyItemID : int32_t {
    // Zero is the empty value, so a value-initialised KeyItemID{} carries no item.
    none = 0,
    dragon_egg = 1,
    // ears, neck and legs are gate types too, but the numbers do not agree: ears is 2 here and 16
    // in GateType, neck 6 and 2, while legs is 7 in both. A cast between the enums would look
    // right for legs and be wrong for the others.
    ears = 2,
    dino_egg = 3,
    turtle_egg = 4,
    strong_body = 5,
    neck = 6,
    legs = 7,
    long_hair = 8,
    large_hands = 9,
    large_heads = 10,
    sunflower = 11,
    gift = 12,
    feather = 13,
    snowflake = 14,
    cat = 15,
    money_roll = 16,
    elephant_ears = 17,
    giraffe_egg = 18,
    alpaca_egg = 19,
};

// A colour-and-goodness kind of collectable on a key-item track (not a key item).
enum class KeyItemCollectableID : int32_t { type_zero = 0, type_one = 1, type_two = 2, type_three = 3 };

}  // namespace lumette

// Rows are matched by value and not by position. The text is the enumerator's own spelling, so a
// rename has to be made on both sides of the row.
LUMETTE_ENUM_NAMES(lumette::KeyItemID, {
                                           {lumette::KeyItemID::none, "none"},
                                           {lumette::KeyItemID::dragon_egg, "dragon_egg"},
                                           {lumette::KeyItemID::ears, "ears"},
                                           {lumette::KeyItemID::dino_egg, "dino_egg"},
                                           {lumette::KeyItemID::turtle_egg, "turtle_egg"},
                                           {lumette::KeyItemID::strong_body, "strong_body"},
                                           {lumette::KeyItemID::neck, "neck"},
                                           {lumette::KeyItemID::legs, "legs"},
                                           {lumette::KeyItemID::long_hair, "long_hair"},
                                           {lumette::KeyItemID::large_hands, "large_hands"},
                                           {lumette::KeyItemID::large_heads, "large_heads"},
                                           {lumette::KeyItemID::sunflower, "sunflower"},
                                           {lumette::KeyItemID::gift, "gift"},
                                           {lumette::KeyItemID::feather, "feather"},
                                           {lumette::KeyItemID::snowflake, "snowflake"},
                                           {lumette::KeyItemID::cat, "cat"},
                                           {lumette::KeyItemID::money_roll, "money_roll"},
                                           {lumette::KeyItemID::elephant_ears, "elephant_ears"},
                                           {lumette::KeyItemID::giraffe_egg, "giraffe_egg"},
                                           {lumette::KeyItemID::alpaca_egg, "alpaca_egg"},
                                       });

// Zero is a real kind, type_zero, so this table has no "none" row, unlike the one for KeyItemID.
LUMETTE_ENUM_NAMES(lumette::KeyItemCollectableID,
                   {
                       {lumette::KeyItemCollectableID::type_zero, "type_zero"},
                       {lumette::KeyItemCollectableID::type_one, "type_one"},
                       {lumette::KeyItemCollectableID::type_two, "type_two"},
                       {lumette::KeyItemCollectableID::type_three, "type_three"},
                   });
