/*
 * Picks a verdict and grade by testing thresholds from the highest down, so 0.85 fails the first
 * test, passes 0.8 and returns "GREAT!" with "A+".
 */
#include "game/character/RequirementsTexts.h"

namespace lumette {

std::optional<std::pair<std::string, std::string>> PerformanceMessage(float fraction) {
    if (fraction >= 1) return std::pair<std::string, std::string>{"PERFECT!", "A++"};
    if (fraction >= 0.8f) return std::pair<std::string, std::string>{"GREAT!", "A+"};
    if (fraction >= 0.6f) return std::pair<std::string, std::string>{"GOOD!", "B+"};
    if (fraction >= 0.5f) return std::pair<std::string, std::string>{"COOL!", "C+"};
    return std::nullopt;
}

}  // namespace lumette
