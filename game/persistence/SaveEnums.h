#pragma once
// Enumerations the save record stores but other subsystems define (mounts, skin colours, home). The save
// file only needs their fixed 32-bit numbers, so they are declared here without values; their owners
// define them in full with the same underlying type.
#include <cstdint>

namespace lumette {

enum class MountID : int32_t;
enum class MountPartID : int32_t;
enum class StandardColor : int32_t;
enum class RoomID : int32_t;
enum class UnlockableID : int32_t;
enum class MetaScenario : int32_t;
enum class MetaLevelID : int32_t;

}  // namespace lumette
