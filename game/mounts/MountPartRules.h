#pragma once
// The rules of dressing a mount, as plain functions: which worn part a new one takes off, how many
// copies it shows, and which of a saved look's parts a mount can wear.
#include <cstddef>
#include <optional>
#include <vector>

#include "game/shared/MountTypes.h"

namespace lumette::mount_rules {

// What dressing needs to know of a part: its kind (the number's hundreds digit) and where it sits.
struct PartKey {
    int kind = 0;
    MountPartPlacementID placement = MountPartPlacementID::none;
};

// The worn part (by index, oldest first) that a new part takes off, if any. Only the first worn part of
// the same kind is looked at: it goes unless both are shoes on different points, so four shoes can be
// worn side by side.
std::optional<size_t> PartToTakeOff(const std::vector<PartKey>& worn, const PartKey& incoming);

// How many copies of a part a mount shows: one per placement point with the part's placement id (a
// mount lacking the point shows none).
size_t CopiesShown(const std::vector<MountPartPlacementID>& points, MountPartPlacementID placement);

// The parts of a saved look a mount puts on, in order. A look can hold no more parts than the mount has
// placement points (a longer one comes from an edited or broken save): only the latest that many are
// kept, since each part replaces the earlier ones of its kind anyway.
std::vector<MountPartID> BoundedLook(const std::vector<MountPartID>& saved, size_t placement_points);

}  // namespace lumette::mount_rules
