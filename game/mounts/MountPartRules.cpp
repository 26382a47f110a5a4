/*
 * Decides from plain values which parts a mount wears and shows, changing nothing itself; callers
 * act on the returned index, count or list.
 */
#include "game/mounts/MountPartRules.h"

#include <algorithm>

namespace lumette::mount_rules {

namespace {
constexpr int kShoes = static_cast<int>(MountPartType::shoes);
}

std::optional<size_t> PartToTakeOff(const std::vector<PartKey>& worn, const PartKey& incoming) {
    for (size_t i = 0; i < worn.size(); ++i) {
        if (worn[i].kind != incoming.kind) continue;
        // A new shoe on another point returns no index, so the worn one stays; for other kinds the
        // placement does not matter.
        if (incoming.kind != kShoes || worn[i].placement == incoming.placement) return i;
        return std::nullopt;
    }
    return std::nullopt;
}

size_t CopiesShown(const std::vector<MountPartPlacementID>& points, MountPartPlacementID placement) {
    return static_cast<size_t>(std::count(points.begin(), points.end(), placement));
}

std::vector<MountPartID> BoundedLook(const std::vector<MountPartID>& saved, size_t placement_points) {
    if (saved.size() <= placement_points) return saved;
    // With 5 saved parts and 3 points, indices 2 to 4 remain. The check above keeps the start
    // inside the list.
    return {saved.end() - static_cast<std::ptrdiff_t>(placement_points), saved.end()};
}

}  // namespace lumette::mount_rules
