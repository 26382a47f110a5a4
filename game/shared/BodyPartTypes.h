/*
 * Builds the enums and their name tables from shared lists, so that a number and its text cannot
 * drift apart. Each list macro applies the macro it is given to every (name, value) pair:
 * LUMETTE_ENUM_VALUE turns the pairs into enumerators, and the matching _NAME macro turns the same
 * pairs into enumerator and text. A new slot, part or colour therefore needs one new line in its
 * list to appear in both. Movement states have no such list and are written out by hand, once in
 * the enum and once in the table at the end.
 */
#pragma once
// The names of the character's slots, parts and skin colours. Data assets and the save file store the
// numbers, so every value is fixed; content may also write the names.
#include <cstdint>

#include "engine/core/Reflect.h"

// clang-format off
#define LUMETTE_BODY_PART_TYPES(X) \
    X(none, -2) \
    X(hair, -1) \
    X(head, 0) \
    X(arm_right, 1) \
    X(arm_left, 2) \
    X(torso, 3) \
    X(hip, -3) \
    X(shin_right, 4) \
    X(shin_left, 5) \
    X(lower_body, 6) \
    X(wings, 7) \
    X(outfit, 8) \
    X(skirt, 9) \
    X(hat, 10) \
    X(glasses, 11) \
    X(cape, 12) \
    X(shoes, 13) \
    X(helmet, 14) \
    X(gloves, 15) \
    X(tail, 16) \
    X(smell, 17) \
    X(coverup, 18) \
    X(body_hair, 19)

// The hundreds of an ID are a block of their own, not the number of a BodyPartType. Only torso,
// cape and shoes happen to agree: 301 / 100 is 3, which is torso. For bella_normal_outfit 601 /
// 100 is 6, which as a BodyPartType would be lower_body, while outfit is 8. So never cast the
// block to a slot. A new part takes an unused number in its block; the compiler accepts a repeated
// number without complaint, and two names would then mean the same part. Every line but the last
// must end in a backslash.
#define LUMETTE_BODY_PART_IDS(X) \
    X(none, 0) \
    X(bun_hair, 101) \
    X(bella_hair, 102) \
    X(elsa_hair, 103) \
    X(marge_hair, 104) \
    X(medusa_hair, 105) \
    X(mermaid_hair, 106) \
    X(blossom_hair, 107) \
    X(bubbles_hair, 108) \
    X(buttercup_hair, 109) \
    X(anna_hair, 110) \
    X(wilma_hair, 111) \
    X(betty_hair, 112) \
    X(dragon_lady_hair, 113) \
    X(squid_game_girl_hair, 114) \
    X(batgirl_hair, 115) \
    X(supergirl_hair, 116) \
    X(tangled_hair, 117) \
    X(mrs_incredible_hair, 118) \
    X(mommy_long_legs_hair, 119) \
    X(sailor_moon_hair, 120) \
    X(sailor_venus_hair, 121) \
    X(harley_quinn_movies_hair, 122) \
    X(wednesday_hair, 123) \
    X(squid_games_robot_girl_hair, 124) \
    X(bopeep_hair, 125) \
    X(jessie_hair, 126) \
    X(peach_hair, 127) \
    X(daisy_hair, 128) \
    X(normal_head, 201) \
    X(normal_female_torso, 301) \
    X(strong_male_torso, 302) \
    X(normal_female_legs, 401) \
    X(strong_male_legs, 402) \
    X(mermaid_tail_legs, 403) \
    X(medusa_tail_legs, 404) \
    X(angel_wings, 501) \
    X(devil_wings, 502) \
    X(bella_normal_outfit, 601) \
    X(blossom_outfit, 602) \
    X(wilma_outfit, 603) \
    X(dragon_lady_outfit, 604) \
    X(trinity_matrix_outfit, 605) \
    X(marge_outfit, 607) \
    X(elsa_outfit, 608) \
    X(mermaid_outfit, 609) \
    X(bubbles_outfit, 610) \
    X(buttercup_outfit, 611) \
    X(angel_girl_outfit, 612) \
    X(devil_girl_outfit, 613) \
    X(cat_outfit, 614) \
    X(she_hulk_outfit, 615) \
    X(giraffe_outfit, 616) \
    X(ladybug_outfit, 617) \
    X(batgirl_outfit, 618) \
    X(supergirl_outfit, 619) \
    X(tangled_outfit, 620) \
    X(anna_outfit, 621) \
    X(mrs_incredible_outfit, 622) \
    X(maleficent_outfit, 623) \
    X(mommy_long_legs_outfit, 624) \
    X(wednesday_outfit, 625) \
    X(santa_outfit, 626) \
    X(elf_outfit, 627) \
    X(flowergirl_outfit, 628) \
    X(monkey_outfit, 629) \
    X(pink_ranger_outfit, 630) \
    X(yellow_ranger_outfit, 631) \
    X(squid_games_good_girl_outfit, 632) \
    X(squid_games_bad_outfit, 633) \
    X(squid_games_robot_girl_outfit, 634) \
    X(sailor_moon_outfit, 635) \
    X(sailor_venus_outfit, 636) \
    X(minnie_mouse_outfit, 637) \
    X(daisy_duck_outfit, 638) \
    X(harley_quinn_movies_outfit, 639) \
    X(elephant_outfit, 640) \
    X(bopeed_outfit, 641) \
    X(jessie_outfit, 642) \
    X(peach_outfit, 643) \
    X(daisy_outfit, 644) \
    X(golden_outfit, 645) \
    X(sunflower_outfit, 646) \
    X(winter_outfit, 647) \
    X(mini_skirt, 701) \
    X(long_center_slit_skirt, 702) \
    X(wilma_skirt, 703) \
    X(marge_skirt, 704) \
    X(elsa_skirt, 705) \
    X(blossom_skirt, 706) \
    X(bubbles_skirt, 707) \
    X(buttercup_skirt, 708) \
    X(angel_skirt, 709) \
    X(supergirl_skirt, 710) \
    X(tangled_skirt, 711) \
    X(anna_skirt, 712) \
    X(maleficent_skirt, 713) \
    X(mommy_long_legs_skirt, 714) \
    X(wednesday_skirt, 715) \
    X(santa_skirt, 716) \
    X(elf_skirt, 717) \
    X(flowergirl_skirt, 718) \
    X(pink_ranger_skirt, 719) \
    X(yellow_ranger_skirt, 720) \
    X(squid_games_robot_girl_skirt, 721) \
    X(sailor_moon_skirt, 722) \
    X(sailor_venus_skirt, 723) \
    X(minnie_mouse_skirt, 724) \
    X(daisy_duck_skirt, 725) \
    X(bopeed_skirt, 726) \
    X(peach_skirt, 727) \
    X(daisy_skirt, 728) \
    X(golden_skirt, 729) \
    X(pink_skirt, 730) \
    X(yellow_skirt, 731) \
    X(sunflower_skirt, 732) \
    X(winter_skirt, 733) \
    X(halo_hat, 801) \
    X(devil_horns_hat, 802) \
    X(santa_hat, 803) \
    X(elf_hat, 804) \
    X(minnie_mouse_bow_hat, 805) \
    X(daisy_duck_bow_hat, 806) \
    X(bopeep_hat, 807) \
    X(jessie_hat, 808) \
    X(peach_hat, 809) \
    X(daisy_hat, 810) \
    X(golden_hat, 811) \
    X(sunflower_hat, 812) \
    X(cat_gloves, 901) \
    X(monkey_gloves, 902) \
    X(mommy_long_legs_gloves, 903) \
    X(flower_plant_gloves, 904) \
    X(cat_tail, 1001) \
    X(monkey_tail, 1002) \
    X(giraffe_tail, 1003) \
    X(cat_helmet, 1101) \
    X(monkey_helmet, 1102) \
    X(giraffe_helmet, 1103) \
    X(ladybug_helmet, 1104) \
    X(batgirl_helmet, 1105) \
    X(pig_helmet, 1106) \
    X(minnie_mouse_helmet, 1107) \
    X(pink_ranger_helmet, 1108) \
    X(yellow_ranger_helmet, 1109) \
    X(elephant_helmet, 1110) \
    X(harley_quinn_clown_helmet, 1111) \
    X(squid_game_bad_helmet, 1112) \
    X(daisy_duck_helmet, 1113) \
    X(elsa_cape, 1201) \
    X(red_cape, 1202) \
    X(batgirl_cape, 1203) \
    X(supergirl_cape, 1204) \
    X(anna_cape, 1205) \
    X(dragon_lady_cape, 1206) \
    X(maleficent_cape, 1207) \
    X(pink_ranger_cape, 1208) \
    X(yellow_ranger_cape, 1209) \
    X(mommy_long_legs_shoe, 1301) \
    X(minnie_mouse_shoe, 1302) \
    X(daisy_duck_shoe, 1303) \
    X(safari_shoe, 1304) \
    X(bopeep_shoe, 1305) \
    X(jessie_shoe, 1306) \
    X(peach_shoe, 1307) \
    X(daisy_shoe, 1308) \
    X(squid_games_robot_girl_shoe, 1309) \
    X(winter_shoe, 1310) \
    X(mommy_long_legs_glasses, 1401) \
    X(sweet_smell, 1501) \
    X(bad_smell, 1502) \
    X(mud_coverup, 1601) \
    X(goo_coverup, 1602) \
    X(full_bodyhair, 1701)

// Unlike the slots and parts, these run from 0 without gaps. none and light_brown are separate
// values, and the scoring in CharacterStructureBuildData_SO.cpp leaves the skin out of the total
// when both characters share either of them.
#define LUMETTE_STANDARD_COLORS(X) \
    X(none, 0) \
    X(light_brown, 1) \
    X(green, 2) \
    X(yellow, 3) \
    X(blue, 4) \
    X(red, 5) \
    X(red_black, 6) \
    X(black, 7) \
    X(pink, 8) \
    X(orange, 9) \
    X(grey, 10) \
    X(purple, 11) \
    X(brown, 12)

// X(hair, -1) becomes `hair = -1,`. As every enumerator gets an explicit value, the order of the
// lines in a list has no effect on the numbers, and an entry can be inserted anywhere without
// shifting the ones after it. The comma left after the last entry is legal in an enum.
#define LUMETTE_ENUM_VALUE(name, value) name = value,
// clang-format on

namespace lumette {

// The slot a part occupies. The numbers are not in declaration order; they are fixed as stored.
enum class BodyPartType : int32_t { LUMETTE_BODY_PART_TYPES(LUMETTE_ENUM_VALUE) };

// One individual part: slot block x 100 + n. none (0) is an empty slot; 606 names no part.
enum class BodyPartID : int32_t { LUMETTE_BODY_PART_IDS(LUMETTE_ENUM_VALUE) };

// A named skin colour. light_brown is her natural skin, shown untinted.
enum class StandardColor : int32_t { LUMETTE_STANDARD_COLORS(LUMETTE_ENUM_VALUE) };

// The body's movement state; the animator takes both a trigger named like it and its number.
enum class CharacterMovementState : int32_t {
    // Being 0, this is also the state that a value-initialised CharacterMovementState holds.
    walk = 0,
    ride = 1,
    swim = 2,
    run_on_ball = 3,
    crawl = 4,
    surf = 5,
    hug_pose_mount = 6,
    flying = 7,
};

// The two cover-ups are worn through the outfit path.
constexpr bool IsCoverUp(BodyPartID id) {
    // Tests the two IDs by name and not the 1600 block, so a further cover-up added to the list is
    // not recognised until it is named here as well.
    return id == BodyPartID::mud_coverup || id == BodyPartID::goo_coverup;
}

}  // namespace lumette

// Stringises the enumerator: X(hair, -1) becomes {lumette::BodyPartType::hair, "hair"}, and the
// number is dropped because the enumerator already carries it. The names are fully qualified
// because the tables below stand outside the namespace. Renaming a list entry changes this text
// too, so content that writes the old name has to change with it.
#define LUMETTE_BODY_PART_TYPE_NAME(name, value) {lumette::BodyPartType::name, #name},
#define LUMETTE_BODY_PART_ID_NAME(name, value) {lumette::BodyPartID::name, #name},
#define LUMETTE_STANDARD_COLOR_NAME(name, value) {lumette::StandardColor::name, #name},
LUMETTE_ENUM_NAMES(lumette::BodyPartType, {LUMETTE_BODY_PART_TYPES(LUMETTE_BODY_PART_TYPE_NAME)});
LUMETTE_ENUM_NAMES(lumette::BodyPartID, {LUMETTE_BODY_PART_IDS(LUMETTE_BODY_PART_ID_NAME)});
LUMETTE_ENUM_NAMES(lumette::StandardColor, {LUMETTE_STANDARD_COLORS(LUMETTE_STANDARD_COLOR_NAME)});
// The one table kept by hand. A state added to the enum compiles without a line here but then has
// no name, so the two must be edited together.
LUMETTE_ENUM_NAMES(lumette::CharacterMovementState,
                   {{lumette::CharacterMovementState::walk, "walk"},
                    {lumette::CharacterMovementState::ride, "ride"},
                    {lumette::CharacterMovementState::swim, "swim"},
                    {lumette::CharacterMovementState::run_on_ball, "run_on_ball"},
                    {lumette::CharacterMovementState::crawl, "crawl"},
                    {lumette::CharacterMovementState::surf, "surf"},
                    {lumette::CharacterMovementState::hug_pose_mount, "hug_pose_mount"},
                    {lumette::CharacterMovementState::flying, "flying"}});
