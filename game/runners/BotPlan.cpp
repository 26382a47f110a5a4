#include "game/runners/BotPlan.h"

#include "engine/core/Random.h"

namespace lumette {

int BotGoodChoiceCount(int choicePoints, int levelId) {
    if (choicePoints <= 0) return 0;
    return static_cast<int>(choicePoints * (levelId < 3 ? 0.25 : 0.5));
}

std::vector<bool> PlanBotCorrectness(int choicePoints, int levelId, Random& random) {
    std::vector<bool> out;
    if (choicePoints <= 0) return out;
    int good = BotGoodChoiceCount(choicePoints, levelId);
    for (int i = 0; i < choicePoints; ++i) out.push_back(i < good);
    // Fisher-Yates: inserting at an index short of the end, as first sketched, always left the first
    // value last.
    for (int i = choicePoints - 1; i > 0; --i) {
        int j = random.Range(0, i + 1);
        bool a = out[i];
        out[i] = out[j];
        out[j] = a;
    }
    return out;
}

int BotAllowedBadChoices(int zoneCount) {
    return zoneCount <= 0 ? 0 : static_cast<int>(zoneCount * 0.7);
}

}  // namespace lumette

namespace lumette {

void BotPath::Plan(const std::vector<const BotChoicePair*>& pairs, const std::vector<double>& percents,
                   int levelId, Random& random) {
    steps_.clear();
    target_index = -1;
    more_choices_ahead = true;
    correctness_ = PlanBotCorrectness(static_cast<int>(pairs.size()), levelId, random);
    for (size_t i = 0; i < pairs.size(); ++i) {
        Step step;
        step.percent = i < percents.size() ? percents[i] : 0;
        if (const BotChoicePair* pair = pairs[i]) {
            const BotChoiceData* pick = pair->GetChoice(correctness_[i]);
            if (!pick && !pair->botChoiceDatas.empty()) pick = &pair->botChoiceDatas.front();
            if (pick) step.choice = *pick;
        }
        steps_.push_back(std::move(step));
    }
}

bool BotPath::Advance(double p) {
    if (!more_choices_ahead) return false;
    if (target_index >= 0 && target_index < static_cast<int>(steps_.size()) &&
        p <= steps_[target_index].percent)
        return false;
    int next = target_index + 1;
    if (next >= static_cast<int>(steps_.size())) {
        more_choices_ahead = false;
        return false;
    }
    target_index = next;
    last_target_was_empty = !steps_[next].choice;
    if (steps_[next].choice) TARGET_X_OFFSET_POS = steps_[next].choice->horizontal_offset;
    return true;
}

}  // namespace lumette
