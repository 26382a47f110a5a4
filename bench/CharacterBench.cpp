// The character's two heavy calls: scoring a full build and dressing the heroine from the catalogue.
#include <benchmark/benchmark.h>

#include "Budget.h"
#include "engine/Engine.h"
#include "game/character/CharacterStructureWidget.h"

namespace lumette {
namespace {

// Only hair and outfit vary between calls; all the other slots set here are the same, so two
// builds can differ in at most those two.
CharacterStructureBuildData_SO FullBuild(BodyPartID hair, BodyPartID outfit) {
    CharacterStructureBuildData_SO b;
    b.hat_id = BodyPartID::santa_hat;
    b.hair_id = hair;
    b.head_id = BodyPartID::normal_head;
    b.torso_id = BodyPartID::normal_female_torso;
    b.lowerbody_id = BodyPartID::normal_female_legs;
    b.wings_id = BodyPartID::angel_wings;
    b.outfit = outfit;
    b.skirt_id = BodyPartID::santa_skirt;
    b.cape_id = BodyPartID::red_cape;
    b.gloves_id = BodyPartID::cat_gloves;
    b.shoes_id = BodyPartID::winter_shoe;
    b.glasses = BodyPartID::mommy_long_legs_glasses;
    b.helmet_id = BodyPartID::cat_helmet;
    b.tail_id = BodyPartID::cat_tail;
    b.smell_id = BodyPartID::sweet_smell;
    b.bodyhair_id = BodyPartID::full_bodyhair;
    b.skin_standardColor_id = StandardColor::pink;
    return b;
}

void PercentageMatchOfTwoFullBuilds(benchmark::State& state) {
    Log::SetEchoLevel(LogLevel::Error);
    auto target = FullBuild(BodyPartID::elsa_hair, BodyPartID::santa_outfit);
    // Same outfit as the target, so hair is the one slot in which the two builds differ.
    auto worn = FullBuild(BodyPartID::bun_hair, BodyPartID::santa_outfit);
    bench::BudgetClock clock;
    // DoNotOptimize keeps the unused percentage alive; without it the compiler could drop the work
    // being timed.
    for (auto _ : state) benchmark::DoNotOptimize(target.PercentageMatch(worn).GetPercentage());
    clock.Report(state);
}
BENCHMARK(PercentageMatchOfTwoFullBuilds)->Unit(benchmark::kMicrosecond);

void DressUpTheHeroine(benchmark::State& state) {
    Log::SetEchoLevel(LogLevel::Error);
    World world;
    world.content().SetRoot(LUMETTE_CONTENT_DIR);
    auto db = world.content().Load<BodyPartsDatabase_SO>("body_parts");
    GameObject* go = world.content().InstantiateTemplate("heroine");
    auto* heroine = go->GetComponent<CharacterStructureWidget>();
    auto a = FullBuild(BodyPartID::elsa_hair, BodyPartID::santa_outfit);
    auto b = FullBuild(BodyPartID::bun_hair, BodyPartID::elf_outfit);
    heroine->SetUp(a, db);
    heroine->DressUp(b, true, true);  // every template of both looks is built once
    // Run before the clock starts, so the first frame of the new objects is not counted.
    world.Step(1.0f / 60.0f);
    bool flip = false;
    bench::BudgetClock clock;
    for (auto _ : state) {
        // The timed calls go b, a, b and so on, so consecutive ones ask for a different hair and
        // outfit. No world step runs in the loop: the figure is for DressUp alone.
        heroine->DressUp(flip ? a : b, true, true);
        flip = !flip;
    }
    // 200 calls in 1 s would be 5 ms each, a budget_ratio of 0.3.
    clock.Report(state);
}
// The fixed count is even, so each look is put on 100 times.
BENCHMARK(DressUpTheHeroine)->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace
}  // namespace lumette
