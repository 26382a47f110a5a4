/*
 * Fixes the numbers of the store's items and categories and of the ways items are paid for, shown,
 * awarded and placed, then gives every value its text. Item numbers come in blocks with room
 * between them, while the other enums count up from 0 without gaps. An item's number does not
 * yield its category: dance is category 2, yet the dances start at 100. That link has to be kept
 * as data beside the two enums.
 */
#pragma once
// Item and category identities of the store. The save file stores the numbers, so every value is fixed.
#include <cstdint>

#include "engine/core/Reflect.h"

namespace lumette {

// Zero is the empty category, so a value-initialised ItemCategoryID{} belongs to no group.
enum class ItemCategoryID : int32_t {
    none = 0,
    him = 1,
    dance = 2,
    character = 3,
    color = 4,
    mount = 5,
    meta_item = 6,
};

// The blocks in use are 1 to 8, 100 to 108, 200 to 206, 300, and 400 to 401. A new item takes the
// next free number in its block, such as 109 or 207, so no existing number has to move. Because of
// the gaps, a loop from the first to the last value would pass many numbers that name no item, and
// an array indexed by ItemID would be mostly empty.
enum class ItemID : int32_t {
    none = 0,
    normal_boyfriend = 1,
    spongebob_boyfriend = 2,
    waldo_boyfriend = 3,
    mario_boyfriend = 4,
    prince_charming_boyfriend = 5,
    jacksparrow_boyfriend = 6,
    beast_prince_boyfriend = 7,
    ken_boyfriend = 8,
    normal_dance = 100,
    chicken_dance = 101,
    gangnam_dance = 102,
    snake_dance = 103,
    zombie_dance = 104,
    robot_dance = 105,
    twist_dance = 106,
    // eagle and bear_cup_balloon carry on the dances' block at 107 and 108 although their names do
    // not say dance. Picking this block by the word in the name finds seven of its nine items.
    eagle = 107,
    bear_cup_balloon = 108,
    default_makeup = 200,
    gold_makeup = 201,
    rainbow_makeup = 202,
    winter_makeup = 203,
    sunflower_makeup = 204,
    purple_makeup = 205,
    black_and_while_polka_makeup = 206,
    // The item and the animal are numbered apart: alpaca_mount is 300 here, while MountID::alpaca
    // is 1.
    alpaca_mount = 300,
    // These two are also pieces of the home, numbered 31 and 33 in UnlockableID. Only the text is
    // the same in both enums.
    magic_mirror = 400,
    lava_lamp = 401,
};

// There is no none: a value-initialised method is game_currency, so an item without a price method
// cannot be told from one paid for in game currency by this value alone.
enum class PurchaseMethod : int32_t { game_currency = 0, rewarded_video = 1, real_money = 2 };

// Anything but visible hides an unbought item's button; leave_as_is in a save entry keeps the catalogue's.
enum class DisplayState : int32_t { visible = 0, hidden = 1, blacked_out = 2, leave_as_is = 3 };

// Zero is make_available_in_store, so a reward whose type was not set reads as that one.
// rewarded_video_claim is 2 here, while PurchaseMethod has rewarded_video at 1; the two are not
// interchangeable.
enum class RewardType : int32_t { make_available_in_store = 0, free = 1, rewarded_video_claim = 2 };

// Zero is world, so a store placement has to be set explicitly.
enum class PlacementType : int32_t { world = 0, store = 1 };

}  // namespace lumette

LUMETTE_ENUM_NAMES(lumette::ItemCategoryID, {
                                                {lumette::ItemCategoryID::none, "none"},
                                                {lumette::ItemCategoryID::him, "him"},
                                                {lumette::ItemCategoryID::dance, "dance"},
                                                {lumette::ItemCategoryID::character, "character"},
                                                {lumette::ItemCategoryID::color, "color"},
                                                {lumette::ItemCategoryID::mount, "mount"},
                                                {lumette::ItemCategoryID::meta_item, "meta_item"},
                                            });

// Rows follow the order of the enum, but each carries its own value, so the jumps from 8 to 100
// and from 108 to 200 need no filler rows. The text repeats the enumerator exactly, odd spellings
// included, and has to stay equal to whatever looks it up.
LUMETTE_ENUM_NAMES(lumette::ItemID,
                   {
                       {lumette::ItemID::none, "none"},
                       {lumette::ItemID::normal_boyfriend, "normal_boyfriend"},
                       {lumette::ItemID::spongebob_boyfriend, "spongebob_boyfriend"},
                       {lumette::ItemID::waldo_boyfriend, "waldo_boyfriend"},
                       {lumette::ItemID::mario_boyfriend, "mario_boyfriend"},
                       {lumette::ItemID::prince_charming_boyfriend, "prince_charming_boyfriend"},
                       {lumette::ItemID::jacksparrow_boyfriend, "jacksparrow_boyfriend"},
                       {lumette::ItemID::beast_prince_boyfriend, "beast_prince_boyfriend"},
                       {lumette::ItemID::ken_boyfriend, "ken_boyfriend"},
                       {lumette::ItemID::normal_dance, "normal_dance"},
                       {lumette::ItemID::chicken_dance, "chicken_dance"},
                       {lumette::ItemID::gangnam_dance, "gangnam_dance"},
                       {lumette::ItemID::snake_dance, "snake_dance"},
                       {lumette::ItemID::zombie_dance, "zombie_dance"},
                       {lumette::ItemID::robot_dance, "robot_dance"},
                       {lumette::ItemID::twist_dance, "twist_dance"},
                       {lumette::ItemID::eagle, "eagle"},
                       {lumette::ItemID::bear_cup_balloon, "bear_cup_balloon"},
                       {lumette::ItemID::default_makeup, "default_makeup"},
                       {lumette::ItemID::gold_makeup, "gold_makeup"},
                       {lumette::ItemID::rainbow_makeup, "rainbow_makeup"},
                       {lumette::ItemID::winter_makeup, "winter_makeup"},
                       {lumette::ItemID::sunflower_makeup, "sunflower_makeup"},
                       {lumette::ItemID::purple_makeup, "purple_makeup"},
                       {lumette::ItemID::black_and_while_polka_makeup, "black_and_while_polka_makeup"},
                       {lumette::ItemID::alpaca_mount, "alpaca_mount"},
                       {lumette::ItemID::magic_mirror, "magic_mirror"},
                       {lumette::ItemID::lava_lamp, "lava_lamp"},
                   });

LUMETTE_ENUM_NAMES(lumette::PurchaseMethod, {
                                                {lumette::PurchaseMethod::game_currency, "game_currency"},
                                                {lumette::PurchaseMethod::rewarded_video, "rewarded_video"},
                                                {lumette::PurchaseMethod::real_money, "real_money"},
                                            });

// leave_as_is has a text like the rest, although it defers to another state rather than describing
// one.
LUMETTE_ENUM_NAMES(lumette::DisplayState, {
                                              {lumette::DisplayState::visible, "visible"},
                                              {lumette::DisplayState::hidden, "hidden"},
                                              {lumette::DisplayState::blacked_out, "blacked_out"},
                                              {lumette::DisplayState::leave_as_is, "leave_as_is"},
                                          });

LUMETTE_ENUM_NAMES(lumette::RewardType,
                   {
                       {lumette::RewardType::make_available_in_store, "make_available_in_store"},
                       {lumette::RewardType::free, "free"},
                       {lumette::RewardType::rewarded_video_claim, "rewarded_video_claim"},
                   });

// As with the tables above, a value added to the enum needs its own row here.
LUMETTE_ENUM_NAMES(lumette::PlacementType, {
                                               {lumette::PlacementType::world, "world"},
                                               {lumette::PlacementType::store, "store"},
                                           });
