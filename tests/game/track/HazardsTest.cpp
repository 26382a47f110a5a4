#include <gtest/gtest.h>

#include "game/track/AlertedEnemyWidget.h"
#include "game/track/BombWidget.h"
#include "game/track/EnemyWidget.h"
#include "game/track/RigidbodyMoverWidget.h"
#include "game/track/TrackFixture.h"

namespace lumette {
namespace {

class HazardTest : public TrackTest {
protected:
    // A hidden coin-costing gate under an element, as the hazards' content holds it.
    GateWidget* CoinGate(GameObject* parent, float amount) {
        GameObject* g = Make("HitGate", parent);
        auto* gate = g->AddComponent<GateWidget>();
        gate->gateType = GateType::MONEY;
        gate->gateProcess = GateProcess::subtract;
        gate->amount = amount;
        return gate;
    }
    int offers = 0;
    void CountOffers() {
        manager->openContinueOffer = [this] { ++offers; };
    }
};

TEST_F(HazardTest, BombIgnoresTheBotAndEndsTheHeroinesRunOnce) {
    Heroine();
    Managers();
    MakeLayout();
    auto* bomb = Plain("Bomb")->AddComponent<BombWidget>();
    Begin();
    CountOffers();
    EXPECT_FALSE(bomb->IsGood());
    bomb->RunnerEntered("Bot");
    bomb->RunnerEntered("Coin");
    EXPECT_FALSE(bomb->triggered());
    EXPECT_EQ(offers, 0);
    bomb->RunnerEntered("Player");
    bomb->RunnerEntered("Player");
    EXPECT_TRUE(bomb->triggered());
    EXPECT_EQ(offers, 1);
    EXPECT_TRUE(manager->death_open());
    EXPECT_TRUE(log.Contains("DeathOccurred"));
}

TEST_F(HazardTest, BarriersAndBladesApplyTheirHiddenGatePerTouch) {
    struct Case {
        const char* name;
        bool dies;
        bool bot_mode;
        int touches;
        int coins_lost;
        bool still_there;
    };
    for (const Case& c :
         {Case{"barrier", true, false, 2, 10, false}, Case{"blade", false, false, 3, 30, true},
          Case{"lane copy", true, true, 2, 0, true}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Heroine();
        Managers();
        MakeLayout();
        GameObject* go = Plain("Enemy");
        auto* enemy = go->AddComponent<EnemyWidget>();
        enemy->enemy_dies_on_trigger = c.dies;
        enemy->internal_gate_widget = CoinGate(go, 10);
        if (c.bot_mode) enemy->EnableBotMode();
        Begin();
        EXPECT_FALSE(enemy->internal_gate_widget->gameObject()->activeSelf());  // never met on its own
        int before = RunCoins::Count();
        enemy->RunnerEntered("Bot", Vec3(0));
        for (int i = 0; i < c.touches; ++i) enemy->RunnerEntered("Player", Vec3(0));
        EXPECT_EQ(before - RunCoins::Count(), c.coins_lost);
        EXPECT_EQ(go->activeSelf(), c.still_there);
    }
}

TEST_F(HazardTest, ChaserRunsOutOfTimeOrCatchesAndAppliesItsGate) {
    Heroine();
    Managers();
    MakeLayout();
    GameObject* go = Make("Chaser");
    go->transform().SetPosition(Vec3(10, 0, 0));
    auto* chaser = go->AddComponent<AlertedEnemyWidget>();
    chaser->chase_speed = 1;
    chaser->my_internal_gate_widget = CoinGate(go, 10);
    Begin();
    chaser->ActivateChase();
    Advance(4.9f);
    EXPECT_TRUE(go->activeSelf());
    float covered = 10 - glm::length(go->transform().position() -
                                     runner->characterStructureWidget->transform().position());
    EXPECT_NEAR(covered, 4.4f, 0.1f);  // half a second to wake, then 1 unit a second
    Advance(0.2f);
    EXPECT_FALSE(go->activeSelf());

    // A second one caught by the heroine: its gate is hers, and the bot is not its target.
    GameObject* near = Make("Chaser2");
    near->transform().SetPosition(Vec3(20, 0, 0));  // caught by hand, not by the physics step
    auto* second = near->AddComponent<AlertedEnemyWidget>();
    second->my_internal_gate_widget = CoinGate(near, 10);
    Step();
    int before = RunCoins::Count();
    second->RunnerCaught("Bot", nullptr);
    EXPECT_TRUE(near->activeSelf());
    second->RunnerCaught("Player", nullptr);
    EXPECT_EQ(before - RunCoins::Count(), 10);
    EXPECT_FALSE(near->activeSelf());
}

TEST_F(HazardTest, LaneCopyOfAChaserHuntsTheBot) {
    Heroine();
    Bot();
    Managers();
    MakeLayout();
    GameObject* element = Plain("Chase");
    element->AddComponent<AlertedEnemyWidget>();
    Begin();
    auto* copy = element->GetComponent<ChoiceMetaDataWidget>()->my_choice_pair.get();
    ASSERT_TRUE(copy);
    EXPECT_EQ(element->GetComponent<AlertedEnemyWidget>()->target_type, "Player");
    EXPECT_EQ(copy->GetComponent<AlertedEnemyWidget>()->target_type, "Bot");
}

TEST_F(HazardTest, MoverLegsTakeHalfASecondOverSpeed) {
    Heroine();
    Managers();
    MakeLayout();
    GameObject* go = Plain("Mover");
    auto* mover = go->AddComponent<RigidbodyMoverWidget>();
    GameObject* a = Make("A", go);
    GameObject* b = Make("B", go);
    b->transform().localPosition = Vec3(2, 0, 0);
    GameObject* carried = Make("Carried", go);
    carried->transform().localPosition = Vec3(1, 0, 5);
    mover->rigidbody_to_move = &carried->transform();
    mover->point_1 = &a->transform();
    mover->point_2 = &b->transform();
    mover->speed = 2;
    Begin();
    Vec3 start = a->transform().position(), end = b->transform().position();
    EXPECT_LT(glm::distance(carried->transform().position(), start), 1e-4f);
    const float frame = 8.f / 60;  // 2 units a quarter second: what one frame may be off by
    Advance(0.125f);
    EXPECT_LT(glm::distance(carried->transform().position(), (start + end) * 0.5f), frame);
    Advance(0.125f);
    EXPECT_LT(glm::distance(carried->transform().position(), end), frame);
    Advance(0.25f);
    EXPECT_LT(glm::distance(carried->transform().position(), start), frame);
}

}  // namespace
}  // namespace lumette
