/*
 * Reports level progress to the publisher and the A/B group to the analytics service, writing a
 * log line for each call. The level reports take their number from LevelInstanceManager at the
 * time of the call, so the current level must already be the right one there.
 */
#include "game/monetisation/AnalyticsManager.h"

#include <exception>

#include "engine/content/Registry.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/services/Services.h"
#include "game/levels/LevelInstanceManager.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(AnalyticsManager);

void AnalyticsManager::LogABTest(int test_id) {
    Log::Info(fmt("LogABTest called: {0}", test_id));
    try {
        // The id travels as the event's float value, which is exact for whole numbers up to
        // 16777216. A standard exception from the service ends as a warning and does not reach the
        // caller.
        world().services().analytics().DesignEvent("ABTest", static_cast<float>(test_id));
    } catch (const std::exception& e) {
        Log::Warning(fmt("LogABTest ERROR: {0}", e.what()));
    }
}

void AnalyticsManager::LogLevelStart(int level) {
    Log::Info("LogLevelStart called");
    // The callback holds its own copy of level, so it does not depend on this call still being on
    // the stack when it runs.
    world().services().publisher().LevelStarted(LevelInstanceManager::GetLevelNumber(), [level] {
        Log::Info(fmt("Super LogLevelStart {0} called", level));
    });
}

void AnalyticsManager::LogLevelComplete(int level, int stars) {
    Log::Info("LogLevelEvent called");
    world().services().publisher().LevelCompleted(LevelInstanceManager::GetLevelNumber(), "", [level] {
        Log::Info(fmt("Super LogLevelComplete {0} called", level));
    });
}

void AnalyticsManager::LogLevelFailed(int level) {
    Log::Info("LogLevelFailed called");
    world().services().publisher().LevelFailed(LevelInstanceManager::GetLevelNumber(), "", [level] {
        Log::Info(fmt("Super {0} LogLevelFailed called", level));
    });
}

void AnalyticsManager::LogLevelRestarted(int level) {
    Log::Info("LogLevelRestarted called");
}

}  // namespace lumette
