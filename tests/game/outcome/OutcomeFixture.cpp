/*
 * Builds the objects the outcome tests share, wiring in code the references the widgets need.
 * SetUp prepares the world, the save manager and the level facts, and the builder methods then add
 * widgets to that world on request. CompleteScreen sits on top of the other builders, combining
 * buttons, two dials and a coin flight into one screen. Save data, level facts, link tables and
 * the ads manager are reached through static state, so SetUp and TearDown must both run around
 * each use.
 */
#include "OutcomeFixture.h"

namespace lumette {

// The base set-up has to run first, because the cipher settings are loaded from world().content().
// The facts are filled in before TrackLevel::Set receives them, and the 100 coins are set on the
// record in memory.
void OutcomeTest::SetUp() {
    TestWorld::SetUp();
    saves = std::make_unique<SaveDataManager>(SaveCipherSettings::Load(world().content()));
    save().coin_count = 100;
    GlobalSystemsManager::max_level_index = 3;
    facts.level_ID = 1;
    facts.level_number = 2;
    TrackLevel::Set(facts);
    ScenarioLinks::Reset();
    RewardLinks::Reset();
}

void OutcomeTest::TearDown() {
    ScenarioLinks::Reset();
    RewardLinks::Reset();
    TrackLevel::Clear();
    TestWorld::TearDown();
    // Released last, so the save manager still exists while the world is being torn down.
    saves.reset();
}

SaveData OutcomeTest::Reread() {
    SaveDataManager reader(SaveCipherSettings::Load(world().content()));
    reader.loadGame();
    SaveData copy = reader.save_data;
    // Points the static back at the fixture's manager. If it were left on the local reader, it
    // would dangle once this method returns.
    SaveDataManager::saveDataManager = saves.get();
    return copy;
}

AdsManager* OutcomeTest::Ads() {
    // Reuses a live manager, so builders and tests can call Ads() repeatedly and SetUp runs on it
    // just once.
    if (AdsManager::instance) return AdsManager::instance.get();
    auto* ads = Make("Ads")->AddComponent<AdsManager>();
    ads->SetUp();
    return ads;
}

CoinParticleSystem* OutcomeTest::CoinFlight(GameObject* parent) {
    GameObject* go = Make("CoinFlight", parent);
    auto* flight = go->AddComponent<CoinParticleSystem>();
    GameObject* original = Make("CoinOriginal", go);
    // The template is kept inactive so that the original is not itself on show as a coin.
    original->SetActive(false);
    GameObject* start = Make("Start", go);
    start->transform().localPosition = Vec3(0, -300, 0);
    GameObject* target = Make("Target", go);
    target->transform().localPosition = Vec3(400, 800, 0);
    flight->coin_template = original;
    flight->coins_holder = go;
    flight->start_positions = {Ref<Transform>(&start->transform())};
    flight->target = &target->transform();
    return flight;
}

RVButtonWidget* OutcomeTest::VideoButton(GameObject* parent, const std::string& name) {
    GameObject* go = Make(name, parent);
    auto* w = go->AddComponent<RVButtonWidget>();
    w->my_button = go->AddComponent<Button>();
    w->my_canvas_group = go->AddComponent<CanvasGroup>();
    w->title_text = Make("Title", go)->AddComponent<TextLabel>();
    w->main_text = Make("Text", go)->AddComponent<TextLabel>();
    return w;
}

Button* OutcomeTest::PlainButton(GameObject* parent, const std::string& name, TextLabel** label) {
    GameObject* go = Make(name, parent);
    auto* b = go->AddComponent<Button>();
    auto* l = Make("Label", go)->AddComponent<TextLabel>();
    // The label object is made either way; the out-parameter matters just to callers that need to
    // set its text.
    if (label) *label = l;
    return b;
}

DynamicCoinMultiplierWidget* OutcomeTest::Dial(GameObject* parent, const std::string& name) {
    GameObject* go = Make(name, parent);
    auto* dial = go->AddComponent<DynamicCoinMultiplierWidget>();
    dial->claim_multiply_rv_button = VideoButton(go, "Claim");
    dial->rotating_section = &Make("Needle", go)->transform();
    // Sections must be added in rising order of max_angle, as each one starts where the previous
    // ends: i = 2 ends at 35 * 3 = 105 and covers the range from 70.
    for (int i = 0; i < 5; ++i) {
        auto* s = Make("Section", go)->AddComponent<MultiplierSectionWidget>();
        s->max_angle = 35.f * static_cast<float>(i + 1);
        s->multiplier_amount = static_cast<float>(i + 1);
        s->display_text = Make("Label", s->gameObject())->AddComponent<TextLabel>();
        dial->multiplierSectionWidgets.emplace_back(s);
    }
    // Handed back switched off, so whoever uses the dial has to activate it.
    go->SetActive(false);
    return dial;
}

LevelCompleteManager* OutcomeTest::CompleteScreen() {
    Ads();
    GameObject* root = Make("LevelComplete");
    complete = root->AddComponent<LevelCompleteManager>();
    GameObject* canvas = Make("Canvas", root);
    complete->my_canvas = canvas->AddComponent<Canvas>();
    complete->my_main_transform = Make("Panel", canvas);
    complete->coin_rewards_panel = Make("Rewards", complete->my_main_transform.get());
    GameObject* rewards = complete->coin_rewards_panel.get();
    complete->normal_reward_text = Make("Reward", rewards)->AddComponent<TextLabel>();
    complete->bonus_text = Make("Bonus", rewards)->AddComponent<TextLabel>();
    complete->normal_reward_button = PlainButton(rewards, "NoThanks");
    // One pointer serves both labelled buttons. The second PlainButton call overwrites it, so each
    // value must be stored in its field before the next call.
    TextLabel* label = nullptr;
    complete->NOAdsAvailableNormalCollectButton = PlainButton(rewards, "Collect", &label);
    complete->NOAdsAvailableNormalCollectButton_text = label;
    complete->bonus_collect_reward_button = PlainButton(rewards, "BonusCollect", &label);
    complete->bonus_collect_reward_button_text = label;
    complete->next_level_button = PlainButton(complete->my_main_transform.get(), "Next");
    complete->dynamicCoinMultiplierWidget = Dial(rewards, "Dial");
    complete->BONUS_dynamicCoinMultiplierWidget = Dial(rewards, "BonusDial");
    complete->coinParticleSystem = CoinFlight(canvas);
    // Just the canvas is switched off; the root carrying the manager stays active.
    canvas->SetActive(false);
    return complete;
}

}  // namespace lumette
