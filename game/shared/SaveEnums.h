#pragma once
// Enumerations the save record stores but other subsystems define (mounts, skin colours, home). The save
// file only needs their fixed 32-bit numbers; those not defined yet are declared here without values,
// and their owners define them in full with the same underlying type (and include this header's users).
#include <cstdint>

#include "game/shared/BodyPartTypes.h"
#include "game/shared/HomeTypes.h"
#include "game/shared/MountTypes.h"

namespace lumette {

enum class MountPartID : int32_t;

}  // namespace lumette
