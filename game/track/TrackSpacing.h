#pragma once
// Where the layout stands each element: the running distance along the track.
#include <optional>
#include <vector>

namespace lumette {

struct TrackSpacingEntry {
    bool active = true;
    std::optional<float> sectionLength;  // the element's own gap after it, when it carries layout data
};

struct TrackSpacing {
    std::vector<std::optional<float>> distances;  // per entry; none for inactive entries
    float totalDistance = 0;                      // the running distance after the last element
};

// Spacing belongs to the element before the gap: its section length, else the layout's section space.
TrackSpacing LayOutDistances(const std::vector<TrackSpacingEntry>& entries, float sectionSpace);

// The percent at which a distance (plus the layout's starting offset) stands, clamped to [0, 1].
double TrackPercentAt(float distance, float startOffset, float totalLength);

// Total laid length over the author's estimated speed; 0 for a speed of 0.
float EstimatedTime(float totalDistance, float estimatedSpeed);

}  // namespace lumette
