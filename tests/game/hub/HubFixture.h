#pragma once
// A level scene as after start-up: a save manager, the level scene with its hub, and the level instance.
#include <memory>

#include "game/hub/AssetsManager.h"
#include "game/persistence/SaveDataManager.h"
#include "support/TestWorld.h"

namespace lumette {

class HubTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        saves = std::make_unique<SaveDataManager>(SaveCipherSettings::Load(world().content()));
        ASSERT_TRUE(LoadScene("level_0"));
        Step(2);
        ASSERT_TRUE(AssetsManager::MyAssets);
    }
    AssetsManager& hub() { return *AssetsManager::MyAssets; }
    std::unique_ptr<SaveDataManager> saves;
};

}  // namespace lumette
