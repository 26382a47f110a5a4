#pragma once
// The gate's rules with no scene in them: goodness, automatic colour, panel texts and visibility,
// the coins a gate pays, and safe picks from a row's per-gate lists.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/shared/CharacterStructureBuildData_SO.h"
#include "game/shared/GateTypes.h"

namespace lumette {

class CharacterStructureBuildData_SO;

bool IsGoodGateColor(GateColor color);

// The colour a target build gives a gate. buildHasIt answers, for torso, skin and body-part gates,
// whether the build wears what the gate offers. Nothing for a mount gate: it keeps its authored colour.
std::optional<GateColor> AutoGateColor(GateType type, GateProcess process, bool buildHasIt);
// A pet gate in a level that asks for a pet look: green when the look has what it brings, else red.
inline GateColor PetGateColor(bool petLookHasIt) {
    return petLookHasIt ? GateColor::green : GateColor::red;
}

// The clothes a look names (outfit first, then skirt, shoes, hat, cape, gloves, glasses), as a
// complete-outfit gate puts them on.
std::vector<BodyPartCheckData> OutfitPieces(const CharacterStructureBuildData_SO& look);
// A complete-outfit gate helps when its look names some clothes and every one of them is what the target
// asks for.
bool OutfitMatches(const CharacterStructureBuildData_SO& look, const CharacterStructureBuildData_SO& target);

// The frame tint, full opacity.
Color GateFrameColor(GateColor color);

// The panel's see-through fill: the gate's colour, softened to the world's candy palette.
Color GatePanelColor(GateColor color);

// "+50" for add 0.5, "x2", "-20", "<sprite=1>2"; nothing for set and none (the text stays).
std::optional<std::string> GateAmountText(GateProcess process, float amount);

// The amount a gate applies: the hidden one when it is used.
float GateAppliedAmount(float amount, bool useHiddenAmount, float hiddenAmount);

struct GatePanelVisibility {
    bool banner = true, title = true, body = true, picture = true;
    bool operator==(const GatePanelVisibility&) const = default;
};
GatePanelVisibility GateVisibility(GateDisplayMode mode, bool showImageOnly, GateType type);

// What the heroine is paid for a gate: the floating text and the coins (negative takes coins).
struct GateReward {
    std::string text;
    int coins = 0;
};
// The coins a coin gate adds (negative: takes), given the coins gathered so far in this run. Add and
// subtract pay or take the amount; multiply and divide scale what this run has gathered (a "x2" doubles
// it, a divide by 2 halves it, rounding down), never the savings of earlier levels. A multiply or divide
// by zero or less, set and none change nothing.
int CoinGateDelta(GateProcess process, float amount, int runCoins);
// quillomar levels: every money gate pays or takes; any other good gate pays 10 when status is shown.
std::optional<GateReward> QuillomarGateReward(GateType type, GateProcess process, float appliedAmount,
                                              bool good, bool statusShown, int runCoins);
// A growth-item gate's points as they count ("+15", "x1.5", "<sprite=1>2"); its body text otherwise
// reads as a percentage (+1500).
std::string GrowthPointsText(GateProcess process, float amount, const std::string& bodyText);
// key_item levels: good gates only; amountText is the gate's current body text.
std::optional<GateReward> KeyItemGateReward(GateType type, GateProcess process, float amount, bool good,
                                            const std::string& amountText, int runCoins);

// The bubble and coins of a good pick-up.
inline constexpr const char* kPlusTenText = "<color=green>+10 <SPRITE=0>";
inline constexpr int kGoodChoiceCoins = 10;

// A coin change that never takes the count below zero.
int SafeCoinDelta(int current, int delta);

// A row's per-gate value: list[i]; for lists one shorter than the row, list[i - 1] (the first gate then
// has none). Never reads outside the list.
template <class T>
std::optional<T> RowPickShifted(const std::vector<T>& list, size_t i, size_t gateCount) {
    if (gateCount > 0 && list.size() + 1 == gateCount) {
        if (i >= 1) return list[i - 1];
        return std::nullopt;
    }
    if (i < list.size()) return list[i];
    return std::nullopt;
}
template <class T>
std::optional<T> RowPick(const std::vector<T>& list, size_t i) {
    if (i < list.size()) return list[i];
    return std::nullopt;
}

}  // namespace lumette
