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
