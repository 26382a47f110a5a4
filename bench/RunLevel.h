#pragma once
// A run in progress on a real level, for the run-frame benchmarks: the level scene with its rig and the
// level instance picked by the catalogue, both runners on the track, the save written for real (with
// the cipher) to a temporary folder, and a finger steering from side to side.
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/input/InputSystem.h"
#include "game/levels/LevelCatalogue.h"
#include "game/levels/LevelInstanceManager.h"
#include "game/persistence/SaveDataManager.h"
#include "game/runners/BotControllerWidget.h"
#include "game/runners/GamePlayManager.h"
#include "game/track/LayoutWidget.h"

namespace lumette::bench {

// The catalogue entry of the longest track (with the rival).
constexpr int kLongestLevelEntry = 11;

class RunLevel {
public:
    // contentDir: the content folder to play from (the real one, or a scaled copy); level: the instance
    // to play, by name (the longest track when empty).
    explicit RunLevel(const std::string& contentDir, const std::string& tag, const std::string& level = "") {
        Log::SetEchoLevel(LogLevel::Error);
        dataDir_ = (std::filesystem::temp_directory_path() /
                    ("lumette-run-bench-" + tag + "-" + std::to_string(::getpid())))
                       .string();
        Storage::SetDataDir(dataDir_);
        world_ = std::make_unique<World>();
        world_->content().SetRoot(contentDir);
        saves_ = std::make_unique<SaveDataManager>(SaveCipherSettings::Load(world_->content()));
        saves_->save_data.fake_current_level_index = kLongestLevelEntry;
        if (!level.empty()) {
            auto set = world_->content().Load<LevelIndexDataSet_SO>("levels/dress_up_inserts");
            int entry = -1;
            for (size_t i = 0; set && i < set->levelIndexDatas.size(); ++i)
                if (set->levelIndexDatas[i].level_name == level) entry = static_cast<int>(i);
            if (entry < 0) {
                error_ = "no catalogue entry plays " + level;
                return;
            }
            saves_->save_data.fake_current_level_index = entry;
        }
        if (!world_->scenes().LoadSceneNow("level_0")) {
            error_ = "no level scene";
            return;
        }
        for (int i = 0; i < 120 && !LevelInstanceManager::instance; ++i) world_->StepFrames(1);
        auto* manager = GamePlayManager::instance.get();
        if (!LevelInstanceManager::instance || !manager || !BotControllerWidget::instance) {
            error_ = "the level did not come up with both runners";
            return;
        }
        manager->ActuallStartGamePlay();
        world_->System<InputSystem>().BeginTouch(0, Vec2(540, 600));
        for (int i = 0; i < 30; ++i) Frame();
    }
    ~RunLevel() {
        world_.reset();
        saves_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
    RunLevel(const RunLevel&) = delete;
    RunLevel& operator=(const RunLevel&) = delete;

    const std::string& error() const { return error_; }
    World& world() { return *world_; }
    int elements() const {
        auto* level = LevelInstanceManager::instance.get();
        return level && level->main_layout_widget
                   ? static_cast<int>(level->main_layout_widget->RAW_choiceMetaDataWidgets.size())
                   : 0;
    }

    // One frame with the finger a little further along its sweep across the lanes.
    void Frame() {
        float x = 540.0f + 300.0f * std::sin(static_cast<float>(frame_++) * 0.05f);
        world_->System<InputSystem>().MoveTouch(0, Vec2(x, 600));
        world_->Step(1.0f / 60.0f);
    }

private:
    std::string dataDir_, error_;
    std::unique_ptr<World> world_;
    std::unique_ptr<SaveDataManager> saves_;
    int frame_ = 0;
};

}  // namespace lumette::bench
