#pragma once
// The words the player reads for the game's identities. Identifiers name things for the code, the
// content and the save file; what the screen shows comes from here, so every sign, sticker and label
// says the same thing in the game's own words. Each function returns "" for `none`.
#include <string>
#include <string_view>

#include "game/shared/BodyPartTypes.h"
#include "game/shared/GateTypes.h"
#include "game/shared/MountTypes.h"

namespace lumette {

std::string_view DisplayName(BodyPartID id);      // "Frosty Braid"
std::string_view DisplayName(BodyPartType slot);  // "Hair", "Right Arm"
std::string_view DisplayName(StandardColor color);
std::string_view DisplayName(MountID mount);
std::string_view DisplayName(MountPartID part);  // "Ranch Hat": the part as its pet wears it
std::string_view DisplayName(GateType type);     // what kind of change a gate makes: "Neck", "Coins"

// A part's name without a last word that repeats its slot: "Snowy Skirt" on a skirt gate reads
// "Snowy", under the title "Skirt". A one-word name stays whole.
std::string ShortDisplayName(BodyPartID id, BodyPartType slot);

// A judged body element as a word: a slot ("hair ", as the build check names it) or a scaled bone
// ("HandL", "LegScalerR", "HeadScaler") becomes "Hair", "Hands", "Legs", "Head".
std::string JudgedPartWords(std::string_view name);

}  // namespace lumette
