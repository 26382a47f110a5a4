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
