/*
 * Pure functions that decide a gate's colour, texts, visible panel parts and coin reward from
 * plain values. They keep no state, so callers pass in everything, including the coins gathered in
 * the run. Coin rewards flow from CoinGateDelta, which does the arithmetic, through
 * CoinGateReward, which adds the text, to the two level-specific functions that decide whether a
 * gate pays. SafeCoinDelta separately limits a change to what the count can bear.
 */
#include "game/track/GateRules.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"

namespace lumette {

bool IsGoodGateColor(GateColor color) {
    return color == GateColor::blue || color == GateColor::green;
}

// Only the first four types look at buildHasIt. Key item and money gates go by process alone, so
// subtract, divide, set and none come out red. Mount part gates are blue, which IsGoodGateColor
// counts as good.
std::optional<GateColor> AutoGateColor(GateType type, GateProcess process, bool buildHasIt) {
    switch (type) {
        case GateType::torso_select:
        case GateType::skin:
        case GateType::BODY_PART_SELECT:
        case GateType::COMPLETE_OUTFIT:
            return buildHasIt ? GateColor::green : GateColor::red;
        case GateType::key_item:
        case GateType::MONEY:
            return (process == GateProcess::add || process == GateProcess::multiply) ? GateColor::green
                                                                                     : GateColor::red;
        case GateType::mount:
            return std::nullopt;
        case GateType::MOUNT_PART_SELECT:
            return GateColor::blue;
        default:
            return GateColor::red;
    }
}

std::vector<BodyPartCheckData> OutfitPieces(const CharacterStructureBuildData_SO& look) {
    std::vector<BodyPartCheckData> pieces;
    for (BodyPartType slot :
         {BodyPartType::outfit, BodyPartType::skirt, BodyPartType::shoes, BodyPartType::hat,
          BodyPartType::cape, BodyPartType::gloves, BodyPartType::glasses})
        if (BodyPartID id = look.GetSlot(slot); id != BodyPartID::none) pieces.emplace_back(slot, id);
    return pieces;
}

bool OutfitMatches(const CharacterStructureBuildData_SO& look, const CharacterStructureBuildData_SO& target) {
    auto pieces = OutfitPieces(look);
    // The emptiness test is needed because all_of is true for an empty list. Only the look's own
    // pieces are compared, so clothes the target has and the look lacks do not spoil a match.
    return !pieces.empty() && std::all_of(pieces.begin(), pieces.end(), [&](const BodyPartCheckData& p) {
        return target.IsCorrect(p.bodyPartType, p.bodyPartID);
    });
}

Color GateFrameColor(GateColor color) {
    switch (color) {
        case GateColor::blue:
            return {0, 218 / 255.f, 1, 1};
        case GateColor::red:
            return {1, 0, 0, 1};
        case GateColor::green:
            return {0, 1, 0, 1};
        case GateColor::gold:
            return {254 / 255.f, 194 / 255.f, 25 / 255.f, 1};
    }
    // Reached only by a value outside the named colours; it gives plain white.
    return {1, 1, 1, 1};
}

Color GatePanelColor(GateColor color) {
    switch (color) {
        case GateColor::blue:
            return {0.2f, 0.72f, 1.0f, 0.6f};
        case GateColor::green:
            return {0.2f, 0.86f, 0.45f, 0.6f};
        case GateColor::red:
            return {1.0f, 0.27f, 0.38f, 0.6f};
        case GateColor::gold:
            return {1.0f, 0.76f, 0.1f, 0.6f};
    }
    return {1, 1, 1, 0.6f};
}

std::optional<std::string> GateAmountText(GateProcess process, float amount) {
    // Add and subtract show the amount times 100, while multiply and divide show the bare factor.
    switch (process) {
        case GateProcess::add:
            return fmt("+{0}", amount * 100);
        case GateProcess::multiply:
            return fmt("x{0}", amount);
        case GateProcess::subtract:
            return fmt("-{0}", amount * 100);
        case GateProcess::divide:
            return fmt("<sprite=1>{0}", amount);
        default:
            return std::nullopt;
    }
}

std::string GrowthPointsText(GateProcess process, float amount, const std::string& bodyText) {
    const float rounded = std::round(amount);
    // Values within 0.001 of a whole number print as that integer, so 14.9996 reads "15" while 1.5
    // stays "1.5".
    const std::string n =
        std::abs(amount - rounded) < 1e-3f ? fmt("{0}", static_cast<int>(rounded)) : fmt("{0}", amount);
    switch (process) {
        case GateProcess::add:
            return "+" + n;
        case GateProcess::subtract:
            return "-" + n;
        case GateProcess::multiply:
            return "x" + n;
        case GateProcess::divide:
            return "<sprite=1>" + n;
        default:
            return bodyText;
    }
}

float GateAppliedAmount(float amount, bool useHiddenAmount, float hiddenAmount) {
    return useHiddenAmount ? hiddenAmount : amount;
}

GatePanelVisibility GateVisibility(GateDisplayMode mode, bool showImageOnly, GateType type) {
    GatePanelVisibility v;
    // Flags run banner, title, body, picture. Image-only wins over the mode, so the picture shows
    // even when the mode is none.
    if (showImageOnly) {
        v = {false, false, false, true};
    } else {
        switch (mode) {
            case GateDisplayMode::normal:
                v = {true, true, true, true};
                break;
            case GateDisplayMode::main_image_only:
                v = {false, false, false, true};
                break;
            case GateDisplayMode::main_image_and_title_bar_with_text:
                v = {true, true, false, true};
                break;
            case GateDisplayMode::main_image_and_main_text_only:
                v = {false, false, true, true};
                break;
            case GateDisplayMode::main_text_only:
                v = {false, false, true, false};
                break;
            case GateDisplayMode::none:
                v = {false, false, false, false};
                break;
        }
    }
    // Applied last, so a skin gate loses its body text in whichever mode was chosen.
    if (type == GateType::skin) v.body = false;
    return v;
}

namespace {
// Far beyond any count a track can pay; keeps a scaled count inside an int.
constexpr double kMostCoins = 1e8;
// Clamped before the cast, because converting a double that does not fit an int is undefined
// behaviour.
int WholeCoins(double v) {
    return static_cast<int>(std::clamp(v, -kMostCoins, kMostCoins));
}
}  // namespace

int CoinGateDelta(GateProcess process, float amount, int runCoins) {
    // A negative run count is treated as zero, so scaling cannot grow a debt.
    double gathered = std::max(runCoins, 0);
    auto whole = WholeCoins;
    switch (process) {
        case GateProcess::add:
        case GateProcess::set:
        case GateProcess::none:
            return whole(std::trunc(amount));
        case GateProcess::subtract:
            return -whole(std::trunc(amount));
        case GateProcess::multiply:
            // Written as a negated comparison so that NaN is turned away along with zero and
            // negatives.
            if (!(amount > 0)) return 0;
            // The result is the change, not the new total: 25 coins at x1.5 give floor(37.5) - 25
            // = 12, and 25 divided by 2 give 12 - 25 = -13.
            return whole(std::floor(gathered * amount) - gathered);
        case GateProcess::divide:
            if (!(amount > 0)) return 0;
            return whole(std::floor(gathered / amount) - gathered);
    }
    return 0;
}

namespace {
GateReward CoinGateReward(GateProcess process, float amount, int runCoins) {
    int delta = CoinGateDelta(process, amount, runCoins);
    // The process is tested as well as the sign, so a divide with nothing gathered still shows a
    // red "-0". A multiply by 0.5 on 20 coins gives -10 and is red through its sign.
    bool takes = delta < 0 || process == GateProcess::subtract || process == GateProcess::divide;
    std::string text =
        takes ? fmt("<color=red>-{0} <SPRITE=0>", -delta) : fmt("<color=green>+{0} <SPRITE=0>", delta);
    return GateReward{text, delta};
}
}  // namespace

std::optional<GateReward> QuillomarGateReward(GateType type, GateProcess process, float appliedAmount,
                                              bool good, bool statusShown, int runCoins) {
    // Money is settled before goodness is looked at, so a bad coin gate still takes its coins
    // here.
    if (type == GateType::MONEY) return CoinGateReward(process, appliedAmount, runCoins);
    if (good && statusShown) return GateReward{kPlusTenText, kGoodChoiceCoins};
    return std::nullopt;
}

std::optional<GateReward> KeyItemGateReward(GateType type, GateProcess process, float amount, bool good,
                                            const std::string& amountText, int runCoins) {
    // Goodness comes first here, so a money gate that is not good neither pays nor takes. Other
    // good gates return text with no coins.
    if (!good) return std::nullopt;
    if (type == GateType::MONEY) return CoinGateReward(process, amount, runCoins);
    return GateReward{"<color=green>" + amountText, 0};
}

int SafeCoinDelta(int current, int delta) {
    if (current < 0) current = 0;
    // With 5 coins, a change of -8 becomes -5 and a change of -3 passes as it is. A negative count
    // is taken as 0, so nothing more can be removed from it.
    if (delta < 0 && -delta > current) return -current;
    return delta;
}

}  // namespace lumette
