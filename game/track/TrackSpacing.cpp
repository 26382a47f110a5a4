/*
 * Turns a list of track elements into running distances, and a distance into a clamped share of
 * the track's length.
 */
#include "game/track/TrackSpacing.h"

#include <algorithm>

namespace lumette {

TrackSpacing LayOutDistances(const std::vector<TrackSpacingEntry>& entries, float sectionSpace) {
    TrackSpacing out;
    float d = 0;
    for (const auto& e : entries) {
        if (!e.active) {
            out.distances.push_back(std::nullopt);
            continue;
        }
        out.distances.push_back(d);
        // Lengths 5, unset and 3 with sectionSpace 2 give distances 0, 5, 7 and a total of 10.
        d += e.sectionLength ? *e.sectionLength : sectionSpace;
    }
    out.totalDistance = d;
    return out;
}

double TrackPercentAt(float distance, float startOffset, float totalLength) {
    if (totalLength <= 0) return 0;
    return std::clamp(static_cast<double>(distance + startOffset) / totalLength, 0.0, 1.0);
}

float EstimatedTime(float totalDistance, float estimatedSpeed) {
    return estimatedSpeed != 0 ? totalDistance / estimatedSpeed : 0;
}

}  // namespace lumette
