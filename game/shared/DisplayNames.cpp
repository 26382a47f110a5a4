/*
 * Turns the game's part, slot, colour, mount and gate numbers into short English words. The six
 * DisplayName overloads are plain switches that hand back string literals, and two functions build
 * on them. ShortDisplayName drops the last word of a part's name when it only repeats the word of
 * its slot. JudgedPartWords works from text instead of a number: it goes back to a slot or a bone
 * group and then to its words. Nothing here keeps state between calls, so they can come in any
 * order.
 */
#include "game/shared/DisplayNames.h"

#include <cctype>

namespace lumette {

// The returned view points at a string literal, so it stays valid for the whole run and nobody has
// to own or free it. An empty result means there is nothing to show. The words are chosen by hand
// and can't be derived from the identifier: sunflower_skirt reads "Sunflower Skirt" but
// sunflower_hat reads "Sunny Tiara". The last word of each name matters, because ShortDisplayName
// cuts at the last space and compares what follows with the slot's word.
std::string_view DisplayName(BodyPartID id) {
    // There is no default case, so a compiler that checks switches over enums can warn when a new
    // part is added without a name. A default would silence that, and the part would quietly show
    // as empty text.
    switch (id) {
        case BodyPartID::none:
            return "";
        case BodyPartID::bun_hair:
            return "Cocoa Bun";
        case BodyPartID::bella_hair:
            return "Golden Locks";
        case BodyPartID::elsa_hair:
            return "Frosty Braid";
        case BodyPartID::marge_hair:
            return "Blue Tower";
        case BodyPartID::medusa_hair:
            return "Snake Curls";
        case BodyPartID::mermaid_hair:
            return "Sea Waves";
        case BodyPartID::blossom_hair:
            return "Pink Ribbon Locks";
        case BodyPartID::bubbles_hair:
            return "Sky Pigtails";
        case BodyPartID::buttercup_hair:
            return "Lime Crop";
        case BodyPartID::anna_hair:
            return "Twin Braids";
        case BodyPartID::wilma_hair:
            return "Orange Updo";
        case BodyPartID::betty_hair:
            return "Raven Bob";
        case BodyPartID::dragon_lady_hair:
            return "Ruby Topknot";
        case BodyPartID::squid_game_girl_hair:
            return "Rose Ponytail";
        case BodyPartID::batgirl_hair:
            return "Midnight Locks";
        case BodyPartID::supergirl_hair:
            return "Sapphire Sweep";
        case BodyPartID::tangled_hair:
            return "Lilac Cascade";
        case BodyPartID::mrs_incredible_hair:
            return "Red Flip";
        case BodyPartID::mommy_long_legs_hair:
            return "Hot Pink Puff";
        case BodyPartID::sailor_moon_hair:
            return "Pearl Buns";
        case BodyPartID::sailor_venus_hair:
            return "Honey Pigtails";
        case BodyPartID::harley_quinn_movies_hair:
            return "Candy Bunches";
        case BodyPartID::wednesday_hair:
            return "Dark Plaits";
        case BodyPartID::squid_games_robot_girl_hair:
            return "Cherry Bunches";
        case BodyPartID::bopeep_hair:
            return "Blush Curls";
        case BodyPartID::jessie_hair:
            return "Copper Braid";
        case BodyPartID::peach_hair:
            return "Rose Waves";
        case BodyPartID::daisy_hair:
            return "Lemon Bob";
        case BodyPartID::normal_head:
            return "Natural Head";
        case BodyPartID::normal_female_torso:
            return "Natural Body";
        case BodyPartID::strong_male_torso:
            return "Strong Body";
        case BodyPartID::normal_female_legs:
            return "Natural Legs";
        case BodyPartID::strong_male_legs:
            return "Strong Legs";
        // This name and the next end in "Tail" though the slot word for lower_body is "Legs", so
        // under that slot ShortDisplayName keeps them whole. "Natural Legs" and "Strong Legs"
        // above shrink to "Natural" and "Strong".
        case BodyPartID::mermaid_tail_legs:
            return "Fish Tail";
        case BodyPartID::medusa_tail_legs:
            return "Snake Tail";
        case BodyPartID::angel_wings:
            return "Angel Wings";
        case BodyPartID::devil_wings:
            return "Devil Wings";
        case BodyPartID::bella_normal_outfit:
            return "Sunny Dress";
        case BodyPartID::blossom_outfit:
            return "Pink Party Dress";
        case BodyPartID::wilma_outfit:
            return "Tangerine Wrap";
        case BodyPartID::dragon_lady_outfit:
            return "Red Silk Dress";
        case BodyPartID::trinity_matrix_outfit:
            return "Sleek Black Suit";
        case BodyPartID::marge_outfit:
            return "Mint Shift Dress";
        case BodyPartID::elsa_outfit:
            return "Frost Gown";
        case BodyPartID::mermaid_outfit:
            return "Shell Top";
        case BodyPartID::bubbles_outfit:
            return "Sky Blue Dress";
        case BodyPartID::buttercup_outfit:
            return "Lime Dress";
        case BodyPartID::angel_girl_outfit:
            return "Angel Dress";
        case BodyPartID::devil_girl_outfit:
            return "Devil Dress";
        case BodyPartID::cat_outfit:
            return "Kitty Suit";
        case BodyPartID::she_hulk_outfit:
            return "Green Power Suit";
        case BodyPartID::giraffe_outfit:
            return "Giraffe Suit";
        case BodyPartID::ladybug_outfit:
            return "Ladybug Dress";
        case BodyPartID::batgirl_outfit:
            return "Midnight Suit";
        case BodyPartID::supergirl_outfit:
            return "Star Hero Suit";
        case BodyPartID::tangled_outfit:
            return "Lavender Gown";
        case BodyPartID::anna_outfit:
            return "Blue Bodice Dress";
        case BodyPartID::mrs_incredible_outfit:
            return "Red Hero Suit";
        case BodyPartID::maleficent_outfit:
            return "Thorn Robe";
        case BodyPartID::mommy_long_legs_outfit:
            return "Hot Pink Suit";
        case BodyPartID::wednesday_outfit:
            return "Black Frock";
        case BodyPartID::santa_outfit:
            return "Santa Suit";
        case BodyPartID::elf_outfit:
            return "Elf Suit";
        case BodyPartID::flowergirl_outfit:
            return "Flower Girl Dress";
        case BodyPartID::monkey_outfit:
            return "Monkey Suit";
        case BodyPartID::pink_ranger_outfit:
            return "Pink Action Suit";
        case BodyPartID::yellow_ranger_outfit:
            return "Gold Action Suit";
        case BodyPartID::squid_games_good_girl_outfit:
            return "Pink Tracksuit";
        case BodyPartID::squid_games_bad_outfit:
            return "Red Jumpsuit";
        case BodyPartID::squid_games_robot_girl_outfit:
            return "Orange Pinafore";
        case BodyPartID::sailor_moon_outfit:
            return "White Frock";
        case BodyPartID::sailor_venus_outfit:
            return "Orange Frock";
        case BodyPartID::minnie_mouse_outfit:
            return "Cherry Dress";
        case BodyPartID::daisy_duck_outfit:
            return "Ice Blue Dress";
        case BodyPartID::harley_quinn_movies_outfit:
            return "Jester Jacket";
        case BodyPartID::elephant_outfit:
            return "Elephant Suit";
        case BodyPartID::bopeed_outfit:
            return "Shepherd Dress";
        // The one outfit name that ends in the slot's own word, so under the outfit slot it
        // shortens to "Cowgirl". The others end in words such as "Dress", "Suit" or "Gown" and
        // stay complete.
        case BodyPartID::jessie_outfit:
            return "Cowgirl Outfit";
        case BodyPartID::peach_outfit:
            return "Pink Ball Gown";
        case BodyPartID::daisy_outfit:
            return "Yellow Ball Gown";
        case BodyPartID::golden_outfit:
            return "Golden Gown";
        case BodyPartID::sunflower_outfit:
            return "Sunflower Dress";
        case BodyPartID::winter_outfit:
            return "Snowy Coat";
        // Every skirt name ends in "Skirt", so under the skirt slot each one loses that word:
        // "Mini Skirt" becomes "Mini" and "Pink Ball Skirt" becomes "Pink Ball". A new skirt
        // should keep this ending if its short form is to match its neighbours.
        case BodyPartID::mini_skirt:
            return "Mini Skirt";
        case BodyPartID::long_center_slit_skirt:
            return "Slit Skirt";
        case BodyPartID::wilma_skirt:
            return "Tangerine Skirt";
        case BodyPartID::marge_skirt:
            return "Cornflower Skirt";
        case BodyPartID::elsa_skirt:
            return "Frost Skirt";
        case BodyPartID::blossom_skirt:
            return "Petal Skirt";
        case BodyPartID::bubbles_skirt:
            return "Sky Skirt";
        case BodyPartID::buttercup_skirt:
            return "Lime Skirt";
        case BodyPartID::angel_skirt:
            return "Angel Skirt";
        case BodyPartID::supergirl_skirt:
            return "Hero Skirt";
        case BodyPartID::tangled_skirt:
            return "Lavender Skirt";
        case BodyPartID::anna_skirt:
            return "Folk Skirt";
        case BodyPartID::maleficent_skirt:
            return "Plum Skirt";
        case BodyPartID::mommy_long_legs_skirt:
            return "Hot Pink Skirt";
        case BodyPartID::wednesday_skirt:
            return "Navy Pleat Skirt";
        case BodyPartID::santa_skirt:
            return "Santa Skirt";
        case BodyPartID::elf_skirt:
            return "Elf Skirt";
        case BodyPartID::flowergirl_skirt:
            return "Flower Skirt";
        case BodyPartID::pink_ranger_skirt:
            return "Pink Action Skirt";
        case BodyPartID::yellow_ranger_skirt:
            return "Gold Action Skirt";
        case BodyPartID::squid_games_robot_girl_skirt:
            return "Pinafore Skirt";
        case BodyPartID::sailor_moon_skirt:
            return "White Pleat Skirt";
        case BodyPartID::sailor_venus_skirt:
            return "Orange Pleat Skirt";
        case BodyPartID::minnie_mouse_skirt:
            return "Cherry Skirt";
        case BodyPartID::daisy_duck_skirt:
            return "Canary Skirt";
        case BodyPartID::bopeed_skirt:
            return "Shepherd Skirt";
        case BodyPartID::peach_skirt:
            return "Pink Ball Skirt";
        case BodyPartID::daisy_skirt:
            return "Fern Skirt";
        case BodyPartID::golden_skirt:
            return "Golden Skirt";
        case BodyPartID::pink_skirt:
            return "Pink Skirt";
        case BodyPartID::yellow_skirt:
            return "Meadow Skirt";
        case BodyPartID::sunflower_skirt:
            return "Sunflower Skirt";
        case BodyPartID::winter_skirt:
            return "Snowy Skirt";
        // A single word has no space to cut at, so its short form is the full name. Among the hats
        // only "Santa Hat" and "Pink Bobble Hat" get shorter, to "Santa" and "Pink Bobble".
        case BodyPartID::halo_hat:
            return "Halo";
        case BodyPartID::devil_horns_hat:
            return "Devil Horns";
        case BodyPartID::santa_hat:
            return "Santa Hat";
        case BodyPartID::elf_hat:
            return "Elf Bow";
        case BodyPartID::minnie_mouse_bow_hat:
            return "Red Topper";
        case BodyPartID::daisy_duck_bow_hat:
            return "Sky Gem Tiara";
        case BodyPartID::bopeep_hat:
            return "Pink Halo";
        case BodyPartID::jessie_hat:
            return "Orange Horns";
        case BodyPartID::peach_hat:
            return "Pink Bobble Hat";
        case BodyPartID::daisy_hat:
            return "Green Bow";
        case BodyPartID::golden_hat:
            return "Gold Topper";
        case BodyPartID::sunflower_hat:
            return "Sunny Tiara";
        case BodyPartID::cat_gloves:
            return "Kitty Paws";
        case BodyPartID::monkey_gloves:
            return "Monkey Paws";
        case BodyPartID::mommy_long_legs_gloves:
            return "Pink Gloves";
        case BodyPartID::flower_plant_gloves:
            return "Leafy Gloves";
        case BodyPartID::cat_tail:
            return "Kitty Tail";
        case BodyPartID::monkey_tail:
            return "Monkey Tail";
        case BodyPartID::giraffe_tail:
            return "Giraffe Tail";
        // The helmets all end in "Hood" because that is the word the helmet slot shows, and "Kitty
        // Hood" can therefore shorten to "Kitty". If the slot's word is changed, these names have
        // to change with it, or each will appear at full length again.
        case BodyPartID::cat_helmet:
            return "Kitty Hood";
        case BodyPartID::monkey_helmet:
            return "Monkey Hood";
        case BodyPartID::giraffe_helmet:
            return "Giraffe Hood";
        case BodyPartID::ladybug_helmet:
            return "Ladybug Hood";
        case BodyPartID::batgirl_helmet:
            return "Blue Hood";
        case BodyPartID::pig_helmet:
            return "Piggy Hood";
        case BodyPartID::minnie_mouse_helmet:
            return "Round Ear Hood";
        case BodyPartID::pink_ranger_helmet:
            return "Pink Hood";
        case BodyPartID::yellow_ranger_helmet:
            return "Lemon Hood";
        case BodyPartID::elephant_helmet:
            return "Elephant Hood";
        case BodyPartID::harley_quinn_clown_helmet:
            return "Clown Hood";
        case BodyPartID::squid_game_bad_helmet:
            return "Rose Hood";
        case BodyPartID::daisy_duck_helmet:
            return "Duck Hood";
        case BodyPartID::elsa_cape:
            return "Frost Cape";
        case BodyPartID::red_cape:
            return "Red Cape";
        case BodyPartID::batgirl_cape:
            return "Midnight Cape";
        case BodyPartID::supergirl_cape:
            return "Hero Cape";
        case BodyPartID::anna_cape:
            return "Velvet Cape";
        case BodyPartID::dragon_lady_cape:
            return "Ruby Cape";
        case BodyPartID::maleficent_cape:
            return "Plum Cape";
        case BodyPartID::pink_ranger_cape:
            return "Pink Cape";
        case BodyPartID::yellow_ranger_cape:
            return "Yellow Cape";
        case BodyPartID::mommy_long_legs_shoe:
            return "Hot Pink Boots";
        case BodyPartID::minnie_mouse_shoe:
            return "Cherry Shoes";
        case BodyPartID::daisy_duck_shoe:
            return "Sunny Shoes";
        case BodyPartID::safari_shoe:
            return "Safari Boots";
        case BodyPartID::bopeep_shoe:
            return "Blush Shoes";
        case BodyPartID::jessie_shoe:
            return "Red Shoes";
        case BodyPartID::peach_shoe:
            return "Pale Pink Boots";
        case BodyPartID::daisy_shoe:
            return "Mint Shoes";
        case BodyPartID::squid_games_robot_girl_shoe:
            return "Coral Shoes";
        case BodyPartID::winter_shoe:
            return "Snow Boots";
        case BodyPartID::mommy_long_legs_glasses:
            return "Pink Specs";
        case BodyPartID::sweet_smell:
            return "Sweet Scent";
        case BodyPartID::bad_smell:
            return "Stinky";
        case BodyPartID::mud_coverup:
            return "Mud";
        case BodyPartID::goo_coverup:
            return "Goo";
        case BodyPartID::full_bodyhair:
            return "Furry";
    }
    return "";  // a number no part has (an old save, hand-edited content)
}

// These words do two jobs: they are shown as they stand, and ShortDisplayName compares them with
// the last word of a part's name. Rewording a slot therefore also changes which part names get
// shortened. Arms, hip and shins have words too, although a build has no field for them, so a
// judged name that resolves to one of them still reads properly.
std::string_view DisplayName(BodyPartType slot) {
    switch (slot) {
        case BodyPartType::none:
            return "";
        case BodyPartType::hair:
            return "Hair";
        case BodyPartType::head:
            return "Head";
        case BodyPartType::arm_right:
            return "Right Arm";
        case BodyPartType::arm_left:
            return "Left Arm";
        case BodyPartType::torso:
            return "Body";
        case BodyPartType::hip:
            return "Hips";
        case BodyPartType::shin_right:
            return "Right Leg";
        case BodyPartType::shin_left:
            return "Left Leg";
        // Reads "Legs" as a whole, while the two shin slots above are told apart as "Right Leg"
        // and "Left Leg". This is also the text JudgedPartWords gives for "lower body ".
        case BodyPartType::lower_body:
            return "Legs";
        case BodyPartType::wings:
            return "Wings";
        case BodyPartType::outfit:
            return "Outfit";
        case BodyPartType::skirt:
            return "Skirt";
        case BodyPartType::hat:
            return "Hat";
        case BodyPartType::glasses:
            return "Glasses";
        case BodyPartType::cape:
            return "Cape";
        case BodyPartType::shoes:
            return "Shoes";
        case BodyPartType::helmet:
            return "Hood";
        case BodyPartType::gloves:
            return "Gloves";
        case BodyPartType::tail:
            return "Tail";
        case BodyPartType::smell:
            return "Scent";
        case BodyPartType::coverup:
            return "Cover";
        case BodyPartType::body_hair:
            return "Fur";
    }
    // An enum variable can hold a number that matches no case. Without this return, control would
    // run off the end of a function that must give a value, which is undefined behaviour; with it,
    // callers get the same empty text as for none.
    return "";
}

// Each colour has its own text, so two different skins never read the same. In particular
// light_brown is "Natural", which keeps it apart from brown, shown as "Brown".
std::string_view DisplayName(StandardColor color) {
    switch (color) {
        case StandardColor::none:
            return "";
        case StandardColor::light_brown:
            return "Natural";
        case StandardColor::green:
            return "Green";
        case StandardColor::yellow:
            return "Yellow";
        case StandardColor::blue:
            return "Blue";
        case StandardColor::red:
            return "Red";
        case StandardColor::red_black:
            return "Ember";
        case StandardColor::black:
            return "Black";
        case StandardColor::pink:
            return "Pink";
        case StandardColor::orange:
            return "Orange";
        case StandardColor::grey:
            return "Grey";
        case StandardColor::purple:
            return "Purple";
        case StandardColor::brown:
            return "Brown";
    }
    return "";
}

// The text alone does not say which enum it came from: "Wings" is both a mount here and a body
// slot above. Code that has to tell them apart must keep the enum value and not compare the words.
std::string_view DisplayName(MountID mount) {
    switch (mount) {
        case MountID::none:
            return "";
        case MountID::alpaca:
            return "Alpaca";
        case MountID::dragon:
            return "Dragon";
        case MountID::horse:
            return "Horse";
        case MountID::velociraptor:
            return "Raptor";
        case MountID::snowman:
            return "Snowman";
        case MountID::mini_dragon:
            return "Little Dragon";
        case MountID::turtle:
            return "Turtle";
        case MountID::deer:
            return "Deer";
        case MountID::tiger:
            return "Tiger";
        case MountID::flying_horse:
            return "Winged Horse";
        case MountID::snowball:
            return "Snowball";
        case MountID::elephant:
            return "Elephant";
        case MountID::money_roll:
            return "Money Roll";
        case MountID::giraffe:
            return "Giraffe";
        case MountID::unicorn:
            return "Unicorn";
        case MountID::sea_horse:
            return "Sea Horse";
        case MountID::wings:
            return "Wings";
    }
    return "";
}

// Texts repeat across animals on purpose of sense: "Ranch Hat" stands for six different parts, so
// a name can't be turned back into a part. Within one animal the hats still differ, as with "Ranch
// Hat" and "Rodeo Hat" for the flying horse. Two enumerators with the same number can't both have
// a case, since duplicate case values don't compile; the one listed answers for both.
std::string_view DisplayName(MountPartID part) {
    // Two pairs of glasses share a number; each number has one name.
    switch (part) {
        case MountPartID::none:
            return "";
        case MountPartID::alpaca_cowboi_hat:
            return "Ranch Hat";
        case MountPartID::alpaca_irish_hat:
            return "Clover Hat";
        case MountPartID::dragon_girly_hat:
            return "Bow Hat";
        case MountPartID::dragon_witch_hat:
            return "Pointy Hat";
        case MountPartID::raptor_top_hat:
            return "Top Hat";
        case MountPartID::raptor_santahat:
            return "Holly Cap";
        case MountPartID::horse_flat_hat:
            return "Flat Cap";
        case MountPartID::horse_sombrero_hat:
            return "Sun Hat";
        case MountPartID::turtle_cowboi_hat:
            return "Ranch Hat";
        case MountPartID::turtle_top_hat:
            return "Top Hat";
        case MountPartID::snowman_top_hat:
            return "Top Hat";
        case MountPartID::snowman_santahat:
            return "Holly Cap";
        case MountPartID::tiger_cowboy_hat:
            return "Ranch Hat";
        case MountPartID::tiger_top_hat:
            return "Top Hat";
        case MountPartID::deer_santa_hat:
            return "Holly Cap";
        case MountPartID::deer_elf_hat:
            return "Jingle Cap";
        case MountPartID::flyinghorse_cowboi_hat:
            return "Ranch Hat";
        case MountPartID::flyinghorse_cowboi_2_hat:
            return "Rodeo Hat";
        case MountPartID::elephant_top_hat:
            return "Top Hat";
        case MountPartID::elephant_cowboi_hat:
            return "Ranch Hat";
        case MountPartID::giraffe_cowboy_hat:
            return "Ranch Hat";
        case MountPartID::giraffe_cowboy_hat_2:
            return "Rodeo Hat";
        case MountPartID::alpaca_shades_glasses:
            return "Shades";
        case MountPartID::alpaca_1_glasses:
            return "Round Specs";
        case MountPartID::turtle_monocles_glasses:
            return "Monocles";
        case MountPartID::turtle_shades_glasses:
            return "Shades";
        case MountPartID::horse_normal_glasses:
            return "Specs";
        case MountPartID::horse_heart_glasses:
            return "Heart Specs";
        case MountPartID::dragon_star_glasses:
            return "Star Specs";
        case MountPartID::dragon_1_glasses:
            return "Round Specs";
        case MountPartID::tiger_shades_glasses:
            return "Shades";
        case MountPartID::tiger_circle_glasses:
            return "Round Specs";
        case MountPartID::deer_santa_glasses:
            return "Holly Specs";
        case MountPartID::deer_elf_glasses:
            return "Jingle Specs";
        case MountPartID::flyinghorse_1_glasses:
            return "Round Specs";
        case MountPartID::flyinghorse_shades_glasses:
            return "Shades";
        case MountPartID::elephant_shades_glasses:
            return "Shades";
        case MountPartID::elephant_circle_glasses:
            return "Round Specs";
        case MountPartID::giraffe_glasses:
            return "Round Specs";
        case MountPartID::giraffe_glasses_2:
            return "Party Shades";
        case MountPartID::alpaca_scarf_necklace:
            return "Cosy Scarf";
        case MountPartID::alpaca_1_necklace:
            return "Bead Necklace";
        case MountPartID::raptor_long_tie:
            return "Long Tie";
        case MountPartID::raptor_bowtie:
            return "Bow Tie";
        case MountPartID::horse_tie:
            return "Tie";
        case MountPartID::horse_gold_chain:
            return "Gold Chain";
        case MountPartID::dragon_heart_necklace:
            return "Heart Necklace";
        case MountPartID::dragon_spike_necklace:
            return "Spiky Collar";
        case MountPartID::turtle_bowtie_necklace:
            return "Bow Tie";
        case MountPartID::turtle_scarf_necklace:
            return "Cosy Scarf";
        case MountPartID::snowman_scarf:
            return "Cosy Scarf";
        case MountPartID::snowman_2_scarf:
            return "Striped Scarf";
        case MountPartID::tiger_bowtie:
            return "Bow Tie";
        case MountPartID::tiger_scarf:
            return "Cosy Scarf";
        case MountPartID::deer_santa_scarf:
            return "Holly Scarf";
        case MountPartID::deer_elf_scarf:
            return "Jingle Scarf";
        case MountPartID::flyinghorse_1_scarf:
            return "Cosy Scarf";
        case MountPartID::flyinghorse_2_scarf:
            return "Striped Scarf";
        case MountPartID::elephant_bowtie:
            return "Bow Tie";
        case MountPartID::elephant_longtie:
            return "Long Tie";
        case MountPartID::giraffe_scarf:
            return "Cosy Scarf";
        case MountPartID::giraffe_scarf_2:
            return "Striped Scarf";
        case MountPartID::alpaca_cowboi_shoes:
            return "Ranch Boots";
        case MountPartID::alpaca_irish_shoes:
            return "Clover Boots";
        case MountPartID::snowman_santa_gloves:
            return "Holly Mittens";
        case MountPartID::snowman_2_gloves:
            return "Mittens";
        case MountPartID::giraffe_shoes:
            return "Sneakers";
        case MountPartID::giraffe_shoes_2:
            return "Rodeo Boots";
        case MountPartID::alpaca_saddle_extra:
            return "Saddle";
        // The word "Pet" keeps this apart from the plain "Outfit" that the body slot and the
        // COMPLETE_OUTFIT gate show.
        case MountPartID::outfit:
            return "Pet Outfit";
    }
    return "";
}

// The words for the head, neck, hands, arms and legs gates are the same ones that the bone table
// in JudgedPartWords uses, so a gate and the judged result for that part of the body read alike.
// Change both places together to keep that. The pet gates carry "Pet" in their text, which
// separates "Pet Look" from the "Look" of BODY_PART_SELECT.
std::string_view DisplayName(GateType type) {
    switch (type) {
        case GateType::none:
            return "";
        case GateType::head:
            return "Head";
        case GateType::neck:
            return "Neck";
        case GateType::hands:
            return "Hands";
        case GateType::arms:
            return "Arms";
        case GateType::torso_select:
            return "Body";
        case GateType::skin:
            return "Skin";
        case GateType::legs:
            return "Legs";
        case GateType::BODY_PART_SELECT:
            return "Look";
        case GateType::key_item:
            return "Grow";
        case GateType::mount:
            return "Ride";
        case GateType::MOUNT_PART_SELECT:
            return "Pet Look";
        case GateType::MOUNT_SKIN_COLOR_SELECT:
            return "Pet Color";
        case GateType::WATER:
            return "Wash";
        case GateType::MONEY:
            return "Coins";
        case GateType::SHAVER:
            return "Shave";
        case GateType::ears:
            return "Ears";
        case GateType::COMPLETE_OUTFIT:
            return "Outfit";
    }
    return "";
}

namespace {

// Compares two words without regard to upper or lower case, one byte at a time, which is enough
// for the plain English words in these tables. Two empty views count as equal, so callers rule out
// empty words themselves where that would matter.
bool SameWord(std::string_view a, std::string_view b) {
    // Has to come first: the loop takes its bound from a alone and would read past the end of a
    // shorter b. It also means a prefix is no match, so "Hood" and "Hoods" differ.
    if (a.size() != b.size()) return false;
    // The casts to unsigned char are needed because tolower is undefined for negative values other
    // than EOF, and a plain char above 127 may be negative.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

// Gives the name to use where the slot is already known, such as "Santa" for "Santa Hat" under
// "Hat". The caller must pass the slot the part belongs to, as nothing checks the pair: with
// another slot the repeated word simply stays. Short forms are not unique across slots, since
// "Pink Skirt", "Pink Cape" and "Pink Hood" all become "Pink", so they make sense only beside the
// slot's own word. The result is a fresh string, independent of the tables.
std::string ShortDisplayName(BodyPartID id, BodyPartType slot) {
    const std::string_view name = DisplayName(id);
    const std::string_view word = DisplayName(slot);
    // The last space is the one that counts, so only one word can ever go: "Hot Pink Skirt" is
    // split into "Hot Pink" and "Skirt".
    const size_t space = name.rfind(' ');
    // Covers one-word names such as "Halo", which would otherwise be left with nothing, and the
    // empty name of none. The test for an empty slot word also protects the word.back() call
    // below, which is undefined on an empty view.
    if (space == std::string_view::npos || word.empty()) return std::string(name);
    // Compared in two ways below: with the slot's word as it is, and, if that word ends in "s",
    // with the "s" taken off. Under "Gloves", both "Gloves" and "Glove" would count as a repeat,
    // so "Pink Gloves" becomes "Pink". The whole last word has to match, so "Fish Tail" under
    // "Legs" is left alone.
    const std::string_view last = name.substr(space + 1);
    // "Snow Boots" under "Shoes" and "Kitty Paws" under "Gloves" keep their word; only a repeat goes.
    if (SameWord(last, word) || (word.back() == 's' && SameWord(last, word.substr(0, word.size() - 1))))
        return std::string(name.substr(0, space));
    return std::string(name);
}

// Makes a judged part's text name fit to show. It tries three readings in order: a slot
// identifier, then a bone whose name starts with a known prefix, and finally the text itself,
// trimmed. The order matters: "arm right" is the slot arm_right and reads "Right Arm", but if the
// bones were tried first its "arm" prefix would turn it into "Arms".
std::string JudgedPartWords(std::string_view name) {
    const size_t first = name.find_first_not_of(' ');
    // Empty text or nothing but spaces gives an empty string. Past this point there is at least
    // one other character, so the search for the last one below can't fail.
    if (first == std::string_view::npos) return {};
    // Cuts spaces from both ends, which is needed because check names can carry a trailing one.
    // For "lower body " first is 0 and the last non-space is at 9, so the length is 9 - 0 + 1 = 10
    // and "lower body" remains. Left in place, that space would become an underscore and the slot
    // would not be found.
    name = name.substr(first, name.find_last_not_of(' ') - first + 1);
    // The build check's "lower body" is its slot identifier spelled with spaces.
    std::string key(name);
    // Only the copy is changed, turning "lower body" into "lower_body". The view keeps its spaces,
    // because it is still needed for the bone test and may be returned as it is.
    for (char& c : key)
        if (c == ' ') c = '_';
    BodyPartType slot = BodyPartType::none;
    // The slot none is refused here because its display text is empty and the result would lose
    // the name altogether. The text "none" goes on to the bone test instead, matches nothing there
    // and comes back unchanged.
    if (EnumFromName(key, slot) && slot != BodyPartType::none) return std::string(DisplayName(slot));
    // A bone of the heroine's rig: the scaled head, arms, hands and legs, and the neck's stretch.
    struct Bone {
        // The start of a bone's name, compared without regard to case; whatever follows it, such
        // as a side or a number, is ignored.
        std::string_view prefix;
        // The text shown for the whole group, plural where the body has two, so the left and the
        // right bone give the same words.
        std::string_view words;
    };
    // No prefix here is the beginning of another, so at most one entry can match and their order
    // is free. If a longer prefix such as "Handle" were added, it would have to stand before
    // "Hand", because the first match wins.
    static constexpr Bone kBones[] = {
        {"Head", "Head"}, {"Neck", "Neck"}, {"Hand", "Hands"}, {"Arm", "Arms"}, {"Leg", "Legs"}};
    // Only the start is compared, so "Hand_L" and "hand" both give "Hands". This also means that
    // any name beginning with one of these prefixes takes its words, so a new kind of judged name
    // should be checked against the table first.
    for (const Bone& b : kBones)
        if (name.size() >= b.prefix.size() && SameWord(name.substr(0, b.prefix.size()), b.prefix))
            return std::string(b.words);
    // Whatever is neither slot nor bone keeps its own wording and capitals, without the outer
    // spaces. It is copied because the view points into the caller's text, which may not outlive
    // this call.
    return std::string(name);
}

}  // namespace lumette
