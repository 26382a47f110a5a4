/*
 * Numbers the home's layouts, rooms, scenes and furniture, and gives each number a text name.
 * Every enum is an int32_t, so its size is the same on each platform, and every enumerator has an
 * explicit value, so reordering the lines changes no number. Both halves of a pair are relied on
 * outside the code: the number by saved data, the text by lookups that go by name. Renaming a
 * piece therefore needs as much care as renumbering it.
 */
#pragma once
// The home's identifiers: its layouts, rooms, pieces of furniture and scenes. Stored as numbers in the
// save file; a piece's name is also how other screens (a home item won as a reward) find it in a room.
#include <cstdint>

#include "engine/core/Reflect.h"

namespace lumette {

// Zero is a real layout and there is no none, so a value-initialised MetaLevelID{} cannot be told
// from a deliberate level_0. Code that needs "no level" has to keep that apart from this value.
enum class MetaLevelID : int32_t { level_0 = 0, level_1 = 1, level_2 = 2 };

// Counts from zero like MetaLevelID, with the same lack of an empty value. The two are separate
// scoped types, so a room cannot be passed as a level without a cast, even though both use 0 to 2.
enum class RoomID : int32_t { room_0 = 0, room_1 = 1, room_2 = 2 };

// Zero is none here, so a value-initialised scenario means that no scene is named.
enum class MetaScenario : int32_t { none = 0, intro_house = 1, intro_pet = 2 };

// The numbers run from 0 to 34 without a gap, and the next free one is 35. The fixed underlying
// type lets a variable hold an int32_t outside that range too, so a number cast from stored data
// may match no enumerator. Reusing the number of a removed piece would turn an old saved value
// into the new piece.
enum class UnlockableID : int32_t {
    none = 0,
    bed = 1,
    computer_desk = 2,
    clock = 3,
    wardrobe = 4,
    floor = 5,
    fireplace = 6,
    desk_chair = 7,
    plushy_tower_1 = 8,
    plushy_tower_2 = 9,
    wallpaper = 10,
    piano = 11,
    guitar = 12,
    harp = 13,
    treadmill = 14,
    sitting_area = 15,
    tea_table = 16,
    potted_plant = 17,
    rubix_cube = 18,
    lamp_side_table = 19,
    radio = 20,
    clouds_decal = 21,
    stars_decal = 22,
    // Pieces with related names are not always neighbours: the fountain ones are 23, 24 and 27,
    // with water_statue 25 and water_palm_tree 26 between them. A range test from 23 to 27 would
    // take in those two as well, so the fountain pieces have to be named one by one.
    fountain_base = 23,
    fountain_water = 24,
    water_statue = 25,
    water_palm_tree = 26,
    fountain_fish = 27,
    gumball = 28,
    vending_machine = 29,
    sunflowers_bush = 30,
    // magic_mirror and lava_lamp are also store items, under other numbers: 31 and 33 here, 400
    // and 401 in ItemID. Going from one enum to the other needs a mapping, not a cast.
    magic_mirror = 31,
    rv_money = 32,
    lava_lamp = 33,
    picture_frame = 34,
};

}  // namespace lumette

// The tables come after the namespace closes, so the types are written with lumette:: in front.
LUMETTE_ENUM_NAMES(lumette::MetaLevelID, {{lumette::MetaLevelID::level_0, "level_0"},
                                          {lumette::MetaLevelID::level_1, "level_1"},
                                          {lumette::MetaLevelID::level_2, "level_2"}});
LUMETTE_ENUM_NAMES(lumette::RoomID, {{lumette::RoomID::room_0, "room_0"},
                                     {lumette::RoomID::room_1, "room_1"},
                                     {lumette::RoomID::room_2, "room_2"}});
LUMETTE_ENUM_NAMES(lumette::MetaScenario, {{lumette::MetaScenario::none, "none"},
                                           {lumette::MetaScenario::intro_house, "intro_house"},
                                           {lumette::MetaScenario::intro_pet, "intro_pet"}});
// The text is the name by which a piece is looked up, so it has to stay equal to what content and
// other screens use. A new piece needs a row here as well as a number above.
LUMETTE_ENUM_NAMES(lumette::UnlockableID, {
                                              {lumette::UnlockableID::none, "none"},
                                              {lumette::UnlockableID::bed, "bed"},
                                              {lumette::UnlockableID::computer_desk, "computer_desk"},
                                              {lumette::UnlockableID::clock, "clock"},
                                              {lumette::UnlockableID::wardrobe, "wardrobe"},
                                              {lumette::UnlockableID::floor, "floor"},
                                              {lumette::UnlockableID::fireplace, "fireplace"},
                                              {lumette::UnlockableID::desk_chair, "desk_chair"},
                                              {lumette::UnlockableID::plushy_tower_1, "plushy_tower_1"},
                                              {lumette::UnlockableID::plushy_tower_2, "plushy_tower_2"},
                                              {lumette::UnlockableID::wallpaper, "wallpaper"},
                                              {lumette::UnlockableID::piano, "piano"},
                                              {lumette::UnlockableID::guitar, "guitar"},
                                              {lumette::UnlockableID::harp, "harp"},
                                              {lumette::UnlockableID::treadmill, "treadmill"},
                                              {lumette::UnlockableID::sitting_area, "sitting_area"},
                                              {lumette::UnlockableID::tea_table, "tea_table"},
                                              {lumette::UnlockableID::potted_plant, "potted_plant"},
                                              {lumette::UnlockableID::rubix_cube, "rubix_cube"},
                                              {lumette::UnlockableID::lamp_side_table, "lamp_side_table"},
                                              {lumette::UnlockableID::radio, "radio"},
                                              {lumette::UnlockableID::clouds_decal, "clouds_decal"},
                                              {lumette::UnlockableID::stars_decal, "stars_decal"},
                                              {lumette::UnlockableID::fountain_base, "fountain_base"},
                                              {lumette::UnlockableID::fountain_water, "fountain_water"},
                                              {lumette::UnlockableID::water_statue, "water_statue"},
                                              {lumette::UnlockableID::water_palm_tree, "water_palm_tree"},
                                              {lumette::UnlockableID::fountain_fish, "fountain_fish"},
                                              {lumette::UnlockableID::gumball, "gumball"},
                                              {lumette::UnlockableID::vending_machine, "vending_machine"},
                                              {lumette::UnlockableID::sunflowers_bush, "sunflowers_bush"},
                                              {lumette::UnlockableID::magic_mirror, "magic_mirror"},
                                              {lumette::UnlockableID::rv_money, "rv_money"},
                                              {lumette::UnlockableID::lava_lamp, "lava_lamp"},
                                              {lumette::UnlockableID::picture_frame, "picture_frame"},
                                          });
