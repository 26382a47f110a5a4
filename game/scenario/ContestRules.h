#pragma once
// The contest's rules without a scene: proportion check, score, pairing of judged elements, sticker
// verdicts, outcome and the outfit-ruining re-score. The contest and its tests call these directly.
#include <optional>
#include <string>
#include <vector>

#include "game/shared/CharacterStructureBuildData_SO.h"

namespace lumette {

// One result of judging a character: the percentage (it can pass 100) and the elements judged.
struct SuccessPercentageData {
    float success_percentage = 0;
    std::vector<JudgePartData> judge_parts_list;
};

// The heroine's and the bot's entry for the same element; either may be absent, never both.
struct JudgePartPairData {
    std::optional<JudgePartData> player_judge_data;
    std::optional<JudgePartData> bot_judge_data;
    JudgePartPairData() = default;
    JudgePartPairData(std::optional<JudgePartData> player, std::optional<JudgePartData> bot)
        : player_judge_data(std::move(player)), bot_judge_data(std::move(bot)) {}
};

namespace contest {

// A bone scale that counts as untouched: [0.95, 1.05], bounds included.
bool IsDefaultScale(float local_scale_x);
// A neck within 5 % of its default length, bounds included.
bool IsDefaultNeck(float neck_distance, float default_neck_distance);

struct JudgedBone {
    std::string name;  // shown on the sticker
    float local_scale_x = 1;
};
// Every changed proportion is one wrong entry; nothing counts as correct.
PercentageMatchData ModificationMatch(const std::vector<JudgedBone>& bones, float neck_distance,
                                      float default_neck_distance);

// (B.correct + M.correct) / (B.total + M.total) × 100, 0 when nothing was compared; a forced value
// replaces it (the heroine's skip-video finish); the track bonus is added last.
float SuccessPercentage(const PercentageMatchData& body_parts, const PercentageMatchData& modification,
                        std::optional<float> forced, float extra_performance_percentage);

// Pairs equal names (each entry at most once), removes the paired entries from both lists, then adds the
// bot's leftovers and the heroine's leftovers alone.
std::vector<JudgePartPairData> GetFinalJudgeList(std::vector<JudgePartData>& player_list,
                                                 std::vector<JudgePartData>& bot_list);

struct StickerVerdict {
    bool correct = false;
    std::string name;
    bool sound_due = false;
    bool hidden = false;  // shown only on this side's opponent: no sticker, but it counts as landed
};
StickerVerdict DecideSticker(bool is_player, const std::optional<JudgePartData>& mine,
                             const std::optional<JudgePartData>& opponent, bool force_player_correct);

// A tie loses.
inline bool PlayerWins(float player_percent, float bot_percent) {
    return player_percent > bot_percent;
}

struct Scores {
    float player = 0;
    float bot = 0;
};
// The outfit-ruining offer: heroine +20, bot −20, each kept within [0, 200].
Scores RuinedScores(float noted_player, float noted_bot);

// landed / (stickers per pair × pairs): two per pair with a rival on the stage, one without; with no
// pairs there is nothing left to land.
float JudgeProgress(int landed_stickers, size_t pair_count, int stickers_per_pair = 2);
// "{0}%" of the value truncated; a value that is not a number shows 0.
std::string PercentText(float percent);
// The rival's name for a level: names[level_ID mod count], never a negative index; empty with no names.
std::string RivalName(const std::vector<std::string>& names, int level_ID);

}  // namespace contest
}  // namespace lumette
