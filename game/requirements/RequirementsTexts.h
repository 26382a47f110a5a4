#pragma once
// Verdict lines of the requirements panel, by the scenario's match fraction.
#include <optional>
#include <string>
#include <utility>

namespace lumette {

// "PERFECT!"/"A++" from 1, "GREAT!"/"A+" from 0.8, "GOOD!"/"B+" from 0.6, "COOL!"/"C+" from 0.5;
// nothing below 0.5 (the panel keeps its authored lines).
std::optional<std::pair<std::string, std::string>> PerformanceMessage(float fraction);

}  // namespace lumette

#include "game/shared/KeyItemTypes.h"
#include "game/shared/TrackLevel.h"

namespace lumette {

// The panel's instruction line for the level's mode.
std::string RequirementsInstruction(TrackLevelFacts::Mode mode, TrackLevelFacts::DressUp dressUp,
                                    KeyItemID keyItem);
// The line under it, for free and themed dress-up (empty otherwise).
std::string RequirementsFurtherInstruction(TrackLevelFacts::DressUp dressUp, const std::string& themeName);

}  // namespace lumette
