/*
 * Numbers the mounts and gives each a text name. Zero is none, which is also the default of a
 * target look's mount field, where it is reported as a problem because a look has to name its
 * mount. The values are explicit, so lines may be moved but a number in use must keep its meaning.
 */
#pragma once
// Which mount a character rides; stored as numbers in builds and the save file.
#include <cstdint>

#include "engine/core/Reflect.h"

namespace lumette {

// One mount.
enum class MountID : int32_t {
    none = 0,
    alpaca = 1,
    dragon = 2,
    horse = 3,
    velociraptor = 4,
    snowman = 5,
    // Similar names are separate mounts with unrelated numbers: dragon is 2 and mini_dragon 6,
    // horse 3 and flying_horse 10. Code that treats such a pair alike has to name both.
    mini_dragon = 6,
    turtle = 7,
    deer = 8,
    tiger = 9,
    flying_horse = 10,
    snowball = 11,
    elephant = 12,
    // money_roll is 13 here but 16 in KeyItemID, so an item is turned into a mount by a mapping,
    // not a cast.
    money_roll = 13,
    giraffe = 14,
    unicorn = 15,
    sea_horse = 16,
    wings = 17,
};

}  // namespace lumette

// A new mount takes 18 above and needs a row here for its text.
LUMETTE_ENUM_NAMES(lumette::MountID, {
                                         {lumette::MountID::none, "none"},
                                         {lumette::MountID::alpaca, "alpaca"},
                                         {lumette::MountID::dragon, "dragon"},
                                         {lumette::MountID::horse, "horse"},
                                         {lumette::MountID::velociraptor, "velociraptor"},
                                         {lumette::MountID::snowman, "snowman"},
                                         {lumette::MountID::mini_dragon, "mini_dragon"},
                                         {lumette::MountID::turtle, "turtle"},
                                         {lumette::MountID::deer, "deer"},
                                         {lumette::MountID::tiger, "tiger"},
                                         {lumette::MountID::flying_horse, "flying_horse"},
                                         {lumette::MountID::snowball, "snowball"},
                                         {lumette::MountID::elephant, "elephant"},
                                         {lumette::MountID::money_roll, "money_roll"},
                                         {lumette::MountID::giraffe, "giraffe"},
                                         {lumette::MountID::unicorn, "unicorn"},
                                         {lumette::MountID::sea_horse, "sea_horse"},
                                         {lumette::MountID::wings, "wings"},
                                     });
