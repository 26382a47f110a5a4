#include "game/track/GateRules.h"

#include "engine/core/Format.h"

namespace lumette {

bool IsGoodGateColor(GateColor color) {
    return color == GateColor::blue || color == GateColor::green;
}

std::optional<GateColor> AutoGateColor(GateType type, GateProcess process, bool buildHasIt) {
    switch (type) {
        case GateType::torso_select:
        case GateType::skin:
        case GateType::BODY_PART_SELECT:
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

float GateAppliedAmount(float amount, bool useHiddenAmount, float hiddenAmount) {
    return useHiddenAmount ? hiddenAmount : amount;
}

GatePanelVisibility GateVisibility(GateDisplayMode mode, bool showImageOnly, GateType type) {
    GatePanelVisibility v;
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
    if (type == GateType::skin) v.body = false;
    return v;
}

std::optional<GateReward> QuillomarGateReward(GateType type, GateProcess process, float appliedAmount,
                                              bool good, bool statusShown) {
    if (type == GateType::MONEY) {
        float value = appliedAmount;
        std::string text = fmt("<color=green>+{0} <SPRITE=0>", value);
        if (process == GateProcess::subtract || process == GateProcess::divide) {
            text = fmt("<color=red>-{0} <SPRITE=0>", value);
            value = -value;
        }
        return GateReward{text, static_cast<int>(value)};
    }
    if (good && statusShown) return GateReward{kPlusTenText, kGoodChoiceCoins};
    return std::nullopt;
}

std::optional<GateReward> KeyItemGateReward(GateType type, float amount, bool good,
                                            const std::string& amountText) {
    if (!good) return std::nullopt;
    if (type == GateType::MONEY)
        return GateReward{fmt("<color=green>+{0} <SPRITE=0>", amount), static_cast<int>(amount)};
    return GateReward{"<color=green>" + amountText, 0};
}

int SafeCoinDelta(int current, int delta) {
    if (current < 0) current = 0;
    if (delta < 0 && -delta > current) return -current;
    return delta;
}

}  // namespace lumette
