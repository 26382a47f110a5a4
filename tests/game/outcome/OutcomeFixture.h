#pragma once
// A level's outcome screens built in code: a save record on disk, the video wrapper, the coin flight,
// the multiplier dial and the won-level screen.
#include <memory>

#include "game/core/GlobalSystemsManager.h"
#include "game/monetisation/AdsManager.h"
#include "game/outcome/CoinParticleSystem.h"
#include "game/outcome/DynamicCoinMultiplierWidget.h"
#include "game/outcome/LevelCompleteManager.h"
#include "game/persistence/SaveDataManager.h"
#include "game/rewards/RewardLinks.h"
#include "game/scenario/ScenarioLinks.h"
#include "game/shared/TrackLevel.h"
#include "support/TestWorld.h"

namespace lumette {

class OutcomeTest : public TestWorld {
protected:
    void SetUp() override;
    void TearDown() override;

    SaveData& save() { return saves->save_data; }
    // The record as the file holds it now.
    SaveData Reread();
    AdsManager* Ads();
    CoinParticleSystem* CoinFlight(GameObject* parent = nullptr);
    RVButtonWidget* VideoButton(GameObject* parent, const std::string& name);
    Button* PlainButton(GameObject* parent, const std::string& name, TextLabel** label = nullptr);
    // A dial with sections ending at 35, 70, 105, 140, 175 degrees, multiplying by 1 to 5.
    DynamicCoinMultiplierWidget* Dial(GameObject* parent, const std::string& name);
    LevelCompleteManager* CompleteScreen();
    // Steps until the publisher's notifications and the coin flight are done.
    void Settle(float seconds = 5) { Advance(seconds); }

    std::unique_ptr<SaveDataManager> saves;
    TrackLevelFacts facts;
    LevelCompleteManager* complete = nullptr;
};

}  // namespace lumette
