// One saveGame of a large record (200 store entries, 50 mount looks, 3 home levels of rooms) against the
// bare cipher on the same bytes. Saves happen at discrete events, so the whole save must fit well inside
// one frame.
#include <unistd.h>

#include <filesystem>

#include "Budget.h"
#include "engine/Engine.h"
#include "game/persistence/SaveDataManager.h"
#include "game/persistence/SaveFile.h"

namespace lumette {
namespace {

// Holds a large record in memory behind a manager whose saves go to a temporary folder named after
// the process id. The World lives only inside the constructor, to load the cipher settings, which
// are kept here by value because the benchmarks encode with them later.
struct LargeSave {
    std::string dir;
    std::unique_ptr<SaveDataManager> manager;
    SaveCipherSettings settings;

    LargeSave() {
        Log::SetEchoLevel(LogLevel::Error);
        dir = (std::filesystem::temp_directory_path() / ("lumette-save-bench-" + std::to_string(::getpid())))
                  .string();
        Storage::SetDataDir(dir);
        World world;
        world.content().SetRoot(LUMETTE_CONTENT_DIR);
        settings = *SaveCipherSettings::Load(world.content());
        manager = std::make_unique<SaveDataManager>(settings);
        SaveData& r = manager->save_data;
        // Categories cycle through 1 to 6, and each seventh entry sets the flag: entry 13 gets
        // category 2 and false, entry 14 gets category 3 and true.
        for (int i = 0; i < 200; ++i)
            r.storeSaveData.PurchaseItem(static_cast<ItemCategoryID>(1 + i % 6), static_cast<ItemID>(i),
                                         i % 7 == 0);
        // Neighbouring looks share two of their three parts: look 3 has parts 3, 4 and 5 with
        // colour 3, look 4 has parts 4, 5 and 6 with colour 0.
        for (int m = 0; m < 5; ++m) {
            std::vector<MountData> looks;
            for (int k = 0; k < 10; ++k)
                looks.emplace_back(
                    static_cast<MountID>(m),
                    std::vector<MountPartID>{static_cast<MountPartID>(k), static_cast<MountPartID>(k + 1),
                                             static_cast<MountPartID>(k + 2)},
                    static_cast<StandardColor>(k % 4));
            r.mountCollectionDatas.emplace_back(static_cast<MountID>(m), looks.front(), looks);
        }
        // Three levels of four rooms with twelve objects each put 144 unlocked objects in the
        // record.
        for (int l = 0; l < 3; ++l) {
            MetaLevelSaveData level;
            level.metaLevelID = static_cast<MetaLevelID>(l);
            for (int room = 0; room < 4; ++room) {
                MetaRoomSaveData rs(static_cast<RoomID>(room));
                for (int u = 0; u < 12; ++u)
                    rs.unlocked_objects.push_back({static_cast<UnlockableID>(u), 0.5f, u % 3, 2});
                level.metaRoomSaveDatas.push_back(rs);
            }
            r.idleArcadeMetaSaveData.levels_save_data.push_back(level);
        }
    }
    ~LargeSave() {
        // The manager goes before its folder does. The error_code overload keeps a failed removal
        // from throwing out of the destructor.
        manager.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

// Built on the first call and shared by both benchmarks, so the record is filled once and the
// folder stays until the program exits.
LargeSave& Fixture() {
    static LargeSave s;
    return s;
}

// The mean over the runs, which must be more than zero. DoNotOptimize keeps the compiler from
// dropping an encoding whose result nobody reads.
double CipherSecondsPerRun(const std::string& text, const SaveCipherSettings& settings, int runs) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < runs; ++i) benchmark::DoNotOptimize(save_file::Encode(text, settings));
    std::chrono::duration<double> d = std::chrono::steady_clock::now() - start;
    return d.count() / runs;
}

// The text and the cipher's mean are taken before the clock starts, so neither counts towards the
// save's time. A vs_baseline of 3 means that a save takes three times as long as encoding alone;
// bytes is the JSON's size before encoding.
void BM_SaveGameLargeRecord(benchmark::State& state) {
    LargeSave& s = Fixture();
    std::string text = save_file::ToJsonText(s.manager->save_data);
    double cipher = CipherSecondsPerRun(text, s.settings, 50);
    bench::BudgetClock clock;
    for (auto _ : state) benchmark::DoNotOptimize(s.manager->saveGame());
    clock.Report(state);
    state.counters["vs_baseline"] = clock.SecondsPerIteration(state) / cipher;
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_SaveGameLargeRecord)->Unit(benchmark::kMillisecond);

// Turning the record into JSON stays outside the clock, which leaves the encoding alone to be
// measured.
void BM_SaveCipherOnly(benchmark::State& state) {
    LargeSave& s = Fixture();
    std::string text = save_file::ToJsonText(s.manager->save_data);
    bench::BudgetClock clock;
    for (auto _ : state) benchmark::DoNotOptimize(save_file::Encode(text, s.settings));
    clock.Report(state);
}
BENCHMARK(BM_SaveCipherOnly)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumette
