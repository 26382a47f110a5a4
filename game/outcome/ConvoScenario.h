/*
 * Defines the conversation scenarios as a 32-bit enum and gives each value a text name for the
 * engine's reflection.
 */
#pragma once
// Which conversation closes a won level.
#include <cstdint>

#include "engine/core/Reflect.h"

namespace lumette {

// The numbers are explicit, so inserting an entry does not shift the others.
enum class ConvoScenario : int32_t {
    none = 0,
    intro_house = 1,
    grant_key_item_gift = 2,
    comment_on_dressed_up_pet = 3,
    comment_on_new_pet = 4,
};

}  // namespace lumette

// A new enumerator needs its own row here as well.
LUMETTE_ENUM_NAMES(lumette::ConvoScenario,
                   {
                       {lumette::ConvoScenario::none, "none"},
                       {lumette::ConvoScenario::intro_house, "intro_house"},
                       {lumette::ConvoScenario::grant_key_item_gift, "grant_key_item_gift"},
                       {lumette::ConvoScenario::comment_on_dressed_up_pet, "comment_on_dressed_up_pet"},
                       {lumette::ConvoScenario::comment_on_new_pet, "comment_on_new_pet"},
                   });
