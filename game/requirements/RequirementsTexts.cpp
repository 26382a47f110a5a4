/*
 * Turns a match fraction, or a level's mode and options, into the words of the requirements panel.
 * The functions keep no state, so the caller stores what they return: BuildRequirementsUI asks for
 * the instructions in Start and for the verdict in SetPerformanceMessage. Input without a line of
 * its own gets a default line, an empty string or no value.
 */
#include "game/requirements/RequirementsTexts.h"

namespace lumette {

std::optional<std::pair<std::string, std::string>> PerformanceMessage(float fraction) {
    // Tested from the highest limit down, and the first match wins: 0.8 gives "GREAT!", 0.79 gives
    // "GOOD!" and 0.49 gives nothing. With the 0.5 test first, every better result would read
    // "COOL!".
    if (fraction >= 1) return std::pair<std::string, std::string>{"PERFECT!", "A++"};
    if (fraction >= 0.8f) return std::pair<std::string, std::string>{"GREAT!", "A+"};
    if (fraction >= 0.6f) return std::pair<std::string, std::string>{"GOOD!", "B+"};
    if (fraction >= 0.5f) return std::pair<std::string, std::string>{"COOL!", "C+"};
    return std::nullopt;
}

}  // namespace lumette

namespace lumette {

std::string RequirementsInstruction(TrackLevelFacts::Mode mode, TrackLevelFacts::DressUp dressUp,
                                    KeyItemID keyItem) {
    using Mode = TrackLevelFacts::Mode;
    using DressUp = TrackLevelFacts::DressUp;
    // The key item matters only in key_item mode and the dress-up mode only in quillomar. A mode
    // without a case here reaches the return at the end.
    switch (mode) {
        case Mode::dress_your_pet:
            return "Dress your Pet!";
        case Mode::key_item:
            switch (keyItem) {
                case KeyItemID::ears:
                    return "Quillomar with Huge Ears!";
                case KeyItemID::strong_body:
                    return "Build a Super Strong Lumette!";
                case KeyItemID::neck:
                    return "Quillomar with a Long Neck!";
                case KeyItemID::legs:
                    return "Quillomar with Long Legs!";
                case KeyItemID::large_hands:
                    return "Quillomar with Huge Hands!";
                case KeyItemID::large_heads:
                    return "Quillomar with a Big Head!";
                case KeyItemID::sunflower:
                    return "Grow your Flower!";
                case KeyItemID::gift:
                    return "Grow your Gift!";
                case KeyItemID::feather:
                    return "Grow your Wings!";
                case KeyItemID::snowflake:
                    return "Grow your Snowball!";
                case KeyItemID::cat:
                    return "Grow your Cat!";
                case KeyItemID::money_roll:
                    return "Grow your Money!";
                case KeyItemID::elephant_ears:
                    return "Grow your Ears!";
                // Any key item without its own case above gets the egg line, so a new one needs a
                // case to be named properly.
                default:
                    return "Grow your Egg!";
            }
        case Mode::quillomar:
            if (dressUp == DressUp::theme_based) return "Style Challenge!";
            if (dressUp == DressUp::freely_choose) return "Dress Up Time!";
            return "Match this Outfit!";
    }
    return "Match this Outfit!";
}

std::string RequirementsFurtherInstruction(TrackLevelFacts::DressUp dressUp, const std::string& themeName) {
    // The name goes last because the second size tag and the colour tag are left open to style it.
    if (dressUp == TrackLevelFacts::DressUp::theme_based)
        return "<size=90%>Dress Up according to theme</size><br><size=125><color=white><br>" + themeName;
    if (dressUp == TrackLevelFacts::DressUp::freely_choose)
        return "Dress Up using the clothes that you like!";
    return {};
}

}  // namespace lumette
