#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "game/keyitems/KeyItemCollectableWidget.h"
#include "game/mounts/DragonHelperWidget.h"
#include "game/track/BombWidget.h"
#include "game/track/TrackFixture.h"

namespace lumette {
namespace {

class DragonTest : public TrackTest {
protected:
    // A dragon hovering at the origin with a coin to leave behind, waiting (not flying after anyone).
    DragonHelperWidget* Dragon() {
        GameObject* go = Make("Dragon");
        auto* dragon = go->AddComponent<DragonHelperWidget>();
        GameObject* coin = Make("Coin", go);
        dragon->coin_template = coin->AddComponent<MoneyItemWidget>();
        coin->SetActive(false);
        return dragon;
    }
    // A bad element on the track (a bomb) with its choice record, `ahead` units in front of the dragon.
    BombWidget* BadElement(float ahead, bool bot_copy = false) {
        GameObject* go = Make("Bomb");
        go->transform().SetPosition(Vec3(0, 0, ahead));
        auto* record = go->AddComponent<ChoiceMetaDataWidget>();
        record->is_bot_choice = bot_copy;
        auto* bomb = go->AddComponent<BombWidget>();
        bomb->SetChoiceMetaDataWidget(record);
        return bomb;
    }
    static bool Armed(Component* element) {
        auto* c = element->GetComponent<Collider>();
        return c && c->enabled();
    }
};

TEST_F(DragonTest, ShotsOfOneFrameLeaveFiftyMillisecondsApartAndEachBringsACoin) {
    Heroine();
    DragonHelperWidget* dragon = Dragon();
    std::vector<BombWidget*> bombs = {BadElement(1), BadElement(2), BadElement(3)};
    Step();
    EXPECT_FLOAT_EQ(DragonHelperWidget::ShotDelay(0), 0);
    EXPECT_FLOAT_EQ(DragonHelperWidget::ShotDelay(1), 0.05f);
    EXPECT_FLOAT_EQ(DragonHelperWidget::ShotDelay(2), 0.1f);
    int gathered = RunCoins::GatheredThisRun();
    ASSERT_EQ(dragon->ScanAndShoot(), 3);
    // Their colliders go at once, so the next frame finds nothing new.
    for (auto* b : bombs) EXPECT_FALSE(Armed(b));
    EXPECT_EQ(dragon->ScanAndShoot(), 0);
    // Each fireball flies 0.25 s after its delay: the three hits land 0.25, 0.30 and 0.35 s on.
    auto alive = [&] {
        int n = 0;
        for (auto* b : bombs) n += b->gameObject()->activeSelf() ? 1 : 0;
        return n;
    };
    Advance(0.23f);
    EXPECT_EQ(alive(), 3);
    Advance(0.045f);  // 0.275 s
    EXPECT_EQ(alive(), 2);
    Advance(0.05f);  // 0.325 s
    EXPECT_EQ(alive(), 1);
    Advance(0.05f);  // 0.375 s
    EXPECT_EQ(alive(), 0);
    // None of the bombs went off: the dragon is no runner.
    for (auto* b : bombs) EXPECT_FALSE(b->triggered());
    Advance(0.5f);  // the coins' flights to her
    EXPECT_EQ(dragon->hits(), 3);
    EXPECT_EQ(RunCoins::GatheredThisRun() - gathered, 3 * 5);
}

TEST_F(DragonTest, AtMostFiveElementsAFrameTheRestOnLaterFrames) {
    DragonHelperWidget* dragon = Dragon();
    for (int i = 0; i < 7; ++i) BadElement(0.5f * static_cast<float>(i + 1));
    Step();
    EXPECT_EQ(dragon->ScanAndShoot(), 5);
    EXPECT_EQ(dragon->ScanAndShoot(), 2);
    EXPECT_EQ(dragon->ScanAndShoot(), 0);
    EXPECT_EQ(dragon->shots_fired(), 7);
}

TEST_F(DragonTest, LeavesKeyItemTokensGoodElementsTheBotsCopiesAndWhatIsOutOfReach) {
    DragonHelperWidget* dragon = Dragon();
    GameObject* token_go = Make("Token");
    token_go->transform().SetPosition(Vec3(0, 0, 1));
    auto* token_record = token_go->AddComponent<ChoiceMetaDataWidget>();
    auto* token = token_go->AddComponent<KeyItemCollectableWidget>();
    token->SetChoiceMetaDataWidget(token_record);
    if (!token_go->GetComponent<Collider>()) token_go->AddComponent<SphereCollider>()->isTrigger = true;
    BombWidget* copy = BadElement(2, true);
    BombWidget* far = BadElement(DragonHelperWidget::kDetectionRadius + 1.5f);
    GameObject* loose = Make("Loose");  // a bomb laid by no layout: no choice record
    loose->transform().SetPosition(Vec3(0, 0, 1.5f));
    auto* unlaid = loose->AddComponent<BombWidget>();
    Step();
    token->IS_GOOD = false;  // a shrinking token
    EXPECT_EQ(dragon->ScanAndShoot(), 0);
    for (Component* kept : std::initializer_list<Component*>{token, copy, far, unlaid})
        EXPECT_TRUE(Armed(kept));
    Advance(0.5f);
    EXPECT_TRUE(token_go->activeSelf());
    EXPECT_FALSE(DragonShoots(*token));
}

TEST_F(DragonTest, StartScreenOfferOnlyFromTheFifthLevelOfOrdinaryBuildLevels) {
    using Mode = TrackLevelFacts::Mode;
    using DressUp = TrackLevelFacts::DressUp;
    struct Case {
        int level;
        bool noted;
        Mode mode;
        DressUp dress;
        bool offered;
    };
    for (const Case& c : {Case{4, false, Mode::quillomar, DressUp::normal, false},
                          Case{5, false, Mode::quillomar, DressUp::normal, true},
                          Case{40, false, Mode::quillomar, DressUp::normal, true},
                          Case{9, true, Mode::quillomar, DressUp::normal, false},
                          Case{9, false, Mode::key_item, DressUp::normal, false},
                          Case{9, false, Mode::dress_your_pet, DressUp::normal, false},
                          Case{9, false, Mode::quillomar, DressUp::freely_choose, false},
                          Case{9, false, Mode::quillomar, DressUp::theme_based, false}})
        EXPECT_EQ(GamePlayManager::HelperOfferAllowed(c.level, c.noted, c.mode, c.dress), c.offered)
            << c.level;
}

TEST_F(DragonTest, NoOfferSwitchesTheDragonOffAndATakenOneSetsItFlyingAboveHer) {
    Heroine();
    Managers();
    DragonHelperWidget* dragon = Dragon();
    dragon->follow_offset_vector = Vec3(0, 2, 0);
    Step();
    EXPECT_FALSE(dragon->visible());  // hidden until the offer is taken
    EXPECT_EQ(DragonHelperWidget::scene_dragon.get(), dragon);
    Advance(1);  // the start screen of a first level makes no offer: the dragon goes
    EXPECT_FALSE(dragon->gameObject()->activeSelf());

    // Where the offer is made and taken, the same dragon comes along.
    dragon->gameObject()->SetActive(true);
    manager->AcceptHelperOffer();
    Step();
    EXPECT_TRUE(dragon->ACTIVATED);
    EXPECT_TRUE(dragon->visible());
    EXPECT_EQ(DragonHelperWidget::ACTIVE_INSTANCE.get(), dragon);
    runner->transform().SetPosition(Vec3(0, 0, 10));
    Advance(2);
    EXPECT_NEAR(glm::length(dragon->transform().position() - Vec3(0, 2, 10)), 0, 0.05f);
    manager->AcceptHelperOffer();  // a second answer changes nothing
    EXPECT_TRUE(dragon->ACTIVATED);
}

}  // namespace
}  // namespace lumette
