/*
 * Scores the player's parts against the bot's and prepares what the judging shows.
 * ModificationMatch lists body changes as misses, SuccessPercentage merges two match results into
 * one percentage, GetFinalJudgeList pairs both sides' parts by name, and DecideSticker turns one
 * side's part and its opponent's into a verdict. Nothing is kept between calls, but
 * GetFinalJudgeList removes entries from the caller's own lists.
 */
#include "game/scenario/ContestRules.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace lumette::contest {

namespace {
// Authored values such as 0.95 are not exact in binary; a bound must hold for the value as written.
constexpr float kBoundSlack = 1e-5f;
}  // namespace

bool IsDefaultScale(float x) {
    return x >= 0.95f - kBoundSlack && x <= 1.05f + kBoundSlack;
}

bool IsDefaultNeck(float neck_distance, float default_neck_distance) {
    // Five percent of the default's size, unsigned so that a negative default works too: 0.2
    // allows 0.01 either way, and 0 leaves just the slack.
    float allowed = std::abs(default_neck_distance) * 0.05f;
    return std::abs(neck_distance - default_neck_distance) <= allowed + kBoundSlack * std::max(1.f, allowed);
}

PercentageMatchData ModificationMatch(const std::vector<JudgedBone>& bones, float neck_distance,
                                      float default_neck_distance) {
    std::vector<JudgePartData> list;
    for (const auto& bone : bones) {
        if (IsDefaultScale(bone.local_scale_x)) {
            Log::Info("<color=yellow>Color:" + bone.name + " DEFAULT_SCALE</color>");
        } else {
            Log::Info(
                fmt("<color=red>Color:{0} NOT_DEFAULT_SCALE {1}</color>", bone.name, bone.local_scale_x));
            list.emplace_back(bone.name, false);
        }
    }
    if (IsDefaultNeck(neck_distance, default_neck_distance)) {
        Log::Info(fmt("<color=yellow>Color:neck_distance DEFAULT_SCALE {0}</color>", default_neck_distance));
    } else {
        Log::Info(fmt("<color=red>Color:neck_distance NOT_DEFAULT_SCALE {0}</color>", default_neck_distance));
        list.emplace_back("Neck", false);
    }
    // Parts at their default never enter the list, so two scaled bones and a changed neck give 3,
    // an untouched body 0.
    float n = static_cast<float>(list.size());
    return PercentageMatchData(0, n, n, std::move(list));
}

float SuccessPercentage(const PercentageMatchData& b, const PercentageMatchData& m,
                        std::optional<float> forced, float extra_performance_percentage) {
    // Counts are added before the fraction is taken: 8 of 10 and 0 of 2 go in as 8 of 12, not as
    // the mean of two percentages.
    float percent = MatchFraction(b.correct_count + m.correct_count,
                                  b.total_non_default_checked_amount + m.total_non_default_checked_amount) *
                    100.f;
    // A forced value replaces the computed one, yet the extra is still added, so 90 forced with 5
    // extra returns 95. The sum is not capped.
    if (forced) percent = *forced;
    return percent + extra_performance_percentage;
}

std::vector<JudgePartPairData> GetFinalJudgeList(std::vector<JudgePartData>& player_list,
                                                 std::vector<JudgePartData>& bot_list) {
    std::vector<JudgePartPairData> pairs;
    // Testing before decrementing lets the unsigned index stop at 0 and skips an empty list.
    // Walking backwards puts the last player part's pair first, and of duplicate names the last
    // ones pair up.
    for (size_t i = player_list.size(); i-- > 0;) {
        if (player_list[i].marked_for_deletion) continue;
        for (size_t j = bot_list.size(); j-- > 0;) {
            if (bot_list[j].marked_for_deletion || bot_list[j].part_name != player_list[i].part_name)
                continue;
            pairs.emplace_back(player_list[i], bot_list[j]);
            // Marking both keeps an entry from joining a second pair; erasing waits until after
            // the loops so the indices stay valid.
            player_list[i].marked_for_deletion = true;
            bot_list[j].marked_for_deletion = true;
            break;
        }
    }
    auto marked = [](const JudgePartData& d) { return d.marked_for_deletion; };
    player_list.erase(std::remove_if(player_list.begin(), player_list.end(), marked), player_list.end());
    bot_list.erase(std::remove_if(bot_list.begin(), bot_list.end(), marked), bot_list.end());
    // What is left has no partner: the bot's parts follow the pairs, then the player's.
    for (const auto& bot : bot_list) pairs.emplace_back(std::nullopt, bot);
    for (const auto& player : player_list) pairs.emplace_back(player, std::nullopt);
    return pairs;
}

StickerVerdict DecideSticker(bool is_player, const std::optional<JudgePartData>& mine,
                             const std::optional<JudgePartData>& opponent, bool force_player_correct) {
    StickerVerdict v;
    if (mine && !mine->part_name.empty()) {
        v.correct = mine->correct;
        v.name = mine->part_name;
        v.sound_due = true;
    } else {
        v.name = opponent ? opponent->part_name : std::string();
        // With no part of one's own, the sticker counts as wrong if the opponent got theirs right;
        // otherwise it is hidden and silent.
        if (opponent && opponent->correct) {
            v.correct = false;
            v.sound_due = true;
        } else {
            v.hidden = true;
            v.correct = true;
        }
    }
    // Overrides the verdict on both sides, true for the player and false for the rival, but leaves
    // hidden and sound_due as decided.
    if (force_player_correct) v.correct = is_player;
    return v;
}

Scores RuinedScores(float noted_player, float noted_bot) {
    // Noted scores of 95 and 15 become 115 and 0, since the bot's loss stops at zero.
    return {std::clamp(noted_player + 20.f, 0.f, 200.f), std::clamp(noted_bot - 20.f, 0.f, 200.f)};
}

float JudgeProgress(int landed_stickers, size_t pair_count, int stickers_per_pair) {
    // With nothing to judge the progress is complete, which also avoids dividing by zero.
    // Otherwise 3 stickers landed over 3 pairs of 2 give 0.5.
    if (pair_count == 0 || stickers_per_pair <= 0) return 1;
    return static_cast<float>(landed_stickers) /
           (static_cast<float>(stickers_per_pair) * static_cast<float>(pair_count));
}

std::string PercentText(float percent) {
    // Casting NaN or infinity to an integer is undefined, so both show as 0%. Truncation turns
    // 99.9 into 99%.
    if (!std::isfinite(percent)) percent = 0;
    return fmt("{0}%", static_cast<long long>(std::trunc(percent)));
}

std::string RivalName(const std::vector<std::string>& names, int level_ID) {
    if (names.empty()) return {};
    long long n = static_cast<long long>(names.size());
    // The second modulo brings negative IDs into range: with 3 names, -1 gives index 2 and 4 gives
    // index 1.
    long long i = ((static_cast<long long>(level_ID) % n) + n) % n;
    return names[static_cast<size_t>(i)];
}

}  // namespace lumette::contest
