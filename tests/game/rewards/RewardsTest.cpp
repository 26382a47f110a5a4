// The reward reveal, the chest room and the key on the track, with a save record in memory.
#include <memory>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/persistence/SaveDataManager.h"
#include "game/rewards/ChestKeyItemWidget.h"
#include "game/rewards/ChestRewardsSystemWidget.h"
#include "game/rewards/ObjectRevealProgressionUIWidget.h"
#include "game/rewards/RewardItemsDataSet_SO.h"
#include "game/rewards/RewardRules.h"
#include "game/track/RunFeedback.h"
#include "support/TestWorld.h"

namespace lumette {
namespace {

// Builds a reward in memory. The display name is "Sofa" whatever the id, and the unlock step per
// level keeps its default, which the three-level reveal test below relies on being 0.34.
Asset<RewardItem_SO> Reward(ItemID id, ItemCategoryID category, RewardType type) {
    auto store = std::make_shared<StoreItemMetaData_SO>();
    store->itemID = id;
    store->itemCategoryID = category;
    store->item_display_name = "Sofa";
    store->item_sprite = EnumName(id);
    auto reward = std::make_shared<RewardItem_SO>();
    reward->storeItemMetaData_SO = store;
    reward->rewardType = type;
    return reward;
}

// Tries each reward type before and after its reveal. Only the type claimed by video changes to a
// pair of buttons at the end: the claim and a refusal beside it.
TEST(RewardRules, EveryRevealLeavesAWayOnWithoutAVideo) {
    struct Case {
        RewardType type;
        float progress;
        bool ok, get, okForBoost, boostRv, claimRv, noThanks;
    };
    // The flags follow the order of the struct's fields. A progress of exactly 1 already counts as
    // revealed for the video claim, while 1.02 is what three steps of 0.34 add up to.
    const Case cases[] = {
        {RewardType::free, 0.68f, true, false, false, false, false, false},
        {RewardType::free, 1.02f, false, true, false, false, false, false},
        {RewardType::rewarded_video_claim, 0.34f, false, false, true, true, false, false},
        {RewardType::rewarded_video_claim, 1.f, false, false, false, false, true, true},
        {RewardType::make_available_in_store, 0.34f, true, false, false, false, false, false},
        {RewardType::make_available_in_store, 1.02f, true, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        auto b = rewards::ButtonsFor(c.type, c.progress);
        EXPECT_EQ(b.ok, c.ok);
        EXPECT_EQ(b.get, c.get);
        EXPECT_EQ(b.ok_for_progress_boost, c.okForBoost);
        EXPECT_EQ(b.progress_boost_rv, c.boostRv);
        EXPECT_EQ(b.claim_unlocked_rv, c.claimRv);
        EXPECT_EQ(b.no_thanks, c.noThanks);
        // Holds for each row: a video button may be on show, but never as the sole way to leave
        // the screen.
        EXPECT_TRUE(b.AnyWayOn());
    }
}

TEST(RewardRules, LabelsAndPrizes) {
    EXPECT_EQ(rewards::ProgressLabel(0.34f), "REWARD<br>34%");
    // The label is not capped: three steps of 0.34 read 102%, not 100%.
    EXPECT_EQ(rewards::ProgressLabel(0.34f + 0.34f + 0.34f), "REWARD<br>102%");
    // A mount is announced by the fixed word "Pet" and not by its own name, so "Alpaca" does not
    // appear. A home item keeps its display name, and the him category gives "him" whatever the
    // item is called.
    EXPECT_EQ(rewards::RevealedLabel(rewards::RevealTitle(ItemCategoryID::mount, "Alpaca")),
              "REWARD<br><uppercase><color=#FFD600>NEW Pet</color></uppercase>");
    EXPECT_EQ(rewards::RevealTitle(ItemCategoryID::meta_item, "Sofa"), "Sofa");
    EXPECT_EQ(rewards::RevealTitle(ItemCategoryID::him, "Ken"), "him");
    // The fixed seed makes the 200 draws repeatable. They check only that a prize comes from
    // kChestPrizes, not how often each one turns up.
    Random random(7);
    for (int i = 0; i < 200; ++i) {
        int prize = rewards::DrawChestPrize(random);
        EXPECT_NE(std::find(rewards::kChestPrizes.begin(), rewards::kChestPrizes.end(), prize),
                  rewards::kChestPrizes.end());
    }
}

// The order of the list decides what is offered next: handling the first reward moves the offer to
// the second, and handling both leaves null.
TEST(RewardRules, AvailableRewardIsTheFirstNotHandled) {
    RewardItemsDataSet_SO set;
    set.rewards = {Reward(ItemID::ken_boyfriend, ItemCategoryID::him, RewardType::free),
                   Reward(ItemID::twist_dance, ItemCategoryID::dance, RewardType::rewarded_video_claim)};
    StoreSaveData store;
    EXPECT_EQ(set.GetAvailableReward(store), set.rewards[0]);
    store.AddHandledreward(*set.rewards[0]->storeItemMetaData_SO);
    EXPECT_EQ(set.GetAvailableReward(store), set.rewards[1]);
    store.AddHandledreward(*set.rewards[1]->storeItemMetaData_SO);
    EXPECT_EQ(set.GetAvailableReward(store), nullptr);
    // Lookup by id takes no notice of what was handled: twist_dance is still found after both
    // rewards were dealt with. An id outside the set gives null.
    EXPECT_EQ(set.GetReward(ItemID::twist_dance), set.rewards[1]);
    EXPECT_EQ(set.GetReward(ItemID::robot_dance), nullptr);
}

// An item she owns is never offered as a reward: bought in the store (the record holds it), or owned
// outside the store (a home piece paid for in the home, as the caller says).
TEST(RewardRules, AnOwnedItemIsNeverTheAvailableReward) {
    RewardItemsDataSet_SO set;
    set.rewards = {Reward(ItemID::ken_boyfriend, ItemCategoryID::him, RewardType::free),
                   Reward(ItemID::twist_dance, ItemCategoryID::dance, RewardType::rewarded_video_claim),
                   Reward(ItemID::lava_lamp, ItemCategoryID::meta_item, RewardType::free)};
    StoreSaveData store;
    store.PurchaseItem(ItemCategoryID::him, ItemID::ken_boyfriend, false);
    EXPECT_EQ(set.GetAvailableReward(store), set.rewards[1]);
    // Owned under another category is not owned: the record's entries name their category.
    store.PurchaseItem(ItemCategoryID::him, ItemID::twist_dance, false);
    EXPECT_EQ(set.GetAvailableReward(store), set.rewards[1]);
    // Now that the dance is held under its own category, it is skipped and the offer moves on to
    // the lamp.
    store.PurchaseItem(ItemCategoryID::dance, ItemID::twist_dance, false);
    EXPECT_EQ(set.GetAvailableReward(store), set.rewards[2]);
    // Stands in for the home's own record of what was paid for: it answers yes for the lamp alone,
    // which the store record does not hold.
    auto in_the_home = [](const StoreItemMetaData_SO& item) { return item.itemID == ItemID::lava_lamp; };
    EXPECT_EQ(set.GetAvailableReward(store, in_the_home), nullptr);
    // Ownership is looked up anew on each call, so taking the purchase back puts the first reward
    // on offer again.
    store.UnPurchaseItem(ItemCategoryID::him, ItemID::ken_boyfriend);
    EXPECT_EQ(set.GetAvailableReward(store, in_the_home), set.rewards[0]);
}

// Base fixture for the widgets: it installs a save manager without cipher settings as the global
// one and clears RewardLinks, so that each test begins with its own record and no links from the
// test before.
class RewardsWorld : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        saves = std::make_unique<SaveDataManager>(std::nullopt);
        SaveDataManager::saveDataManager = saves.get();
        RewardLinks::Reset();
    }
    // The links go first because a test may have put in a callback that captures this fixture. The
    // global pointer is cleared before the manager it names is destroyed along with the fixture.
    void TearDown() override {
        RewardLinks::Reset();
        SaveDataManager::saveDataManager = nullptr;
        TestWorld::TearDown();
    }
    Button* MakeButton(const std::string& name, GameObject* parent) {
        GameObject* go = Make(name, parent);
        go->AddComponent<Image>();
        return go->AddComponent<Button>();
    }
    // The video widget sits on the same object as its button and is wired to it by hand. No advert
    // is played in these tests; they call the screens' reward listeners directly.
    RVButtonWidget* MakeVideoButton(const std::string& name, GameObject* parent) {
        Button* b = MakeButton(name, parent);
        auto* rv = b->gameObject()->AddComponent<RVButtonWidget>();
        rv->my_button = b;
        return rv;
    }
    // Returns the live record by reference, so a test can set keys or read coins in the same data
    // the widgets change.
    SaveData& record() { return saves->save_data; }
    std::unique_ptr<SaveDataManager> saves;
};

// Builds the reveal screen part by part and gathers what it tells its caller: reports holds each
// status with its progress, closed counts the calls of the closing callback.
class RevealTest : public RewardsWorld {
protected:
    void SetUp() override {
        RewardsWorld::SetUp();
        GameObject* screen = Make("Reveal");
        // The screen is off while its parts are added and wired; the tests open it later through
        // Open.
        screen->SetActive(false);
        reveal = screen->AddComponent<ObjectRevealProgressionUIWidget>();
        reveal->percentage_reveal_text = Make("Label", screen)->AddComponent<TextLabel>();
        reveal->object_hidden_image = Make("Silhouette", screen)->AddComponent<Image>();
        reveal->object_reveal_image = Make("Picture", screen)->AddComponent<Image>();
        // The tests read the progress from this picture's fill amount, 0.34 after one won level.
        reveal->object_reveal_image->imageType = ImageType::filled;
        reveal->ok_button = MakeButton("Ok", screen);
        reveal->get_button = MakeButton("Get", screen);
        reveal->ok_for_progress_boost = MakeButton("OkForBoost", screen);
        reveal->progress_boost_rv_button = MakeVideoButton("Boost", screen);
        reveal->claim_unlocked_rv_button = MakeVideoButton("Claim", screen);
        reveal->no_thanks_button = MakeButton("NoThanks", screen);
        reveal->model_holder = &Make("Holder", screen)->transform();
        GameObject* bf = Make("Boyfriend", reveal->model_holder->gameObject());
        reveal->boyfriendCharacterStructureWidget = bf->AddComponent<BoyfriendCharacterStructureWidget>();
        // Two visuals are needed to show that the right one is chosen: ken_boyfriend comes second,
        // so simply taking the first would fail the test.
        for (ItemID id : {ItemID::normal_boyfriend, ItemID::ken_boyfriend}) {
            auto* visual = Make(EnumName(id), bf)->AddComponent<BoyfriendVisualWidget>();
            visual->itemID = id;
            reveal->boyfriendCharacterStructureWidget->boyfriendVisualWidgets.push_back(visual);
        }
        Step();
    }
    // Opens the screen with callbacks that record into the fixture, then lets 1.2 pass so that the
    // timed part of the reveal is over before a test reads labels, buttons or reports.
    void Open(const Asset<RewardItem_SO>& item, float progress) {
        reveal->SetUp(
            item, progress,
            [this](const Asset<RewardItem_SO>&, RevealStatus status, float p) {
                reports.push_back({status, p});
            },
            [this] { ++closed; });
        Advance(1.2f);
    }
    template <class B>
    bool Shown(const Ref<B>& b) {
        // Reads the button's own switch, not that of its parents, so it tells which buttons were
        // chosen and not whether the screen itself is up.
        return b->gameObject()->activeSelf();
    }
    // Plays the part of the advert service: a successful answer for the placement goes straight to
    // the listener, and the wait lets the fill reach its new value.
    void Answer(AdPlacementName placement) {
        reveal->VideoAdRewardedListener(AdResponseData(EnumName(placement), AdResponseType::SUCCESS));
        Advance(1.2f);
    }

    ObjectRevealProgressionUIWidget* reveal = nullptr;
    std::vector<std::pair<RevealStatus, float>> reports;
    int closed = 0;
};

TEST_F(RevealTest, ThreeWonLevelsRevealADefaultItem) {
    auto item = Reward(ItemID::ken_boyfriend, ItemCategoryID::him, RewardType::free);
    float progress = 0;
    // The first two levels bring 0.34 and 0.68. Both leave the item hidden, report nothing and
    // need only OK to close.
    for (const char* label : {"REWARD<br>34%", "REWARD<br>68%"}) {
        progress += item->unlock_percentage_increment_per_level;
        Open(item, progress);
        EXPECT_EQ(reveal->percentage_reveal_text->text, label);
        EXPECT_FLOAT_EQ(reveal->object_reveal_image->fillAmount(), progress);
        EXPECT_TRUE(Shown(reveal->ok_button));
        EXPECT_TRUE(reports.empty());
        reveal->ok_button->Click();
    }
    EXPECT_EQ(closed, 2);
    progress += item->unlock_percentage_increment_per_level;
    // The sum of three float steps is not exact, hence the tolerance. It passes 1, which is what
    // turns this opening into the reveal.
    EXPECT_NEAR(progress, 1.02f, 1e-5f);
    Open(item, progress);
    EXPECT_EQ(reveal->percentage_reveal_text->text,
              "REWARD<br><uppercase><color=#FFD600>NEW him</color></uppercase>");
    // The silhouette gives way to the model, and of the two visuals the one with the reward's id
    // becomes active.
    EXPECT_FALSE(reveal->object_hidden_image->gameObject()->activeSelf());
    EXPECT_TRUE(reveal->boyfriendCharacterStructureWidget->gameObject()->activeSelf());
    EXPECT_EQ(reveal->boyfriendCharacterStructureWidget->ACTIVE_BOYFRIEND->itemID, ItemID::ken_boyfriend);
    EXPECT_TRUE(Shown(reveal->get_button));
    // A free item claims itself once revealed.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].first, RevealStatus::reward_claimed);
    Quat before = reveal->model_holder->localRotation;
    Step(5);
    EXPECT_NE(reveal->model_holder->localRotation, before);  // the model turns
    // A quick second tap must not run the closing callback again: closed goes from 2 to 3, not to
    // 4.
    reveal->get_button->Click();
    reveal->get_button->Click();
    EXPECT_EQ(closed, 3);
    EXPECT_FALSE(reveal->gameObject()->activeSelf());
}

// Follows one item through both ways out: two boosts and a refusal, then a fresh opening that ends
// in a claim.
TEST_F(RevealTest, BoostsThenTheClaimWaitsForTheVideoOrNoThanks) {
    auto item = Reward(ItemID::twist_dance, ItemCategoryID::dance, RewardType::rewarded_video_claim);
    Open(item, 0.68f);
    EXPECT_TRUE(Shown(reveal->progress_boost_rv_button));
    EXPECT_FALSE(reveal->progress_boost_rv_button->interactable());  // no video in this scene
    EXPECT_TRUE(Shown(reveal->ok_for_progress_boost));
    // Each boost adds 0.2: 0.68 becomes 0.88, still hidden, and the next one makes 1.08, which
    // reveals the item.
    Answer(AdPlacementName::Item_Progression_Boost);
    EXPECT_NEAR(reveal->target_percentage_fill(), 0.88f, 1e-5f);
    EXPECT_EQ(reveal->percentage_reveal_text->text, "REWARD<br>88%");
    Answer(AdPlacementName::Item_Progression_Boost);
    ASSERT_EQ(reports.size(), 2u);
    // Every boost is reported with the new total, so the caller can store it. The total is handed
    // over uncapped, as 1.08.
    EXPECT_EQ(reports[0].first, RevealStatus::reward_progress_increased);
    EXPECT_NEAR(reports[0].second, 0.88f, 1e-5f);
    EXPECT_NEAR(reports[1].second, 1.08f, 1e-5f);
    // Revealed: nothing is claimed until the player chooses.
    EXPECT_TRUE(Shown(reveal->claim_unlocked_rv_button));
    EXPECT_TRUE(Shown(reveal->no_thanks_button));
    EXPECT_FALSE(Shown(reveal->get_button));
    EXPECT_EQ(closed, 0);
    reveal->no_thanks_button->Click();
    ASSERT_EQ(reports.size(), 3u);
    // A refusal is reported as well as closing the screen, so the caller can tell it from a plain
    // OK.
    EXPECT_EQ(reports[2].first, RevealStatus::reward_declined);
    EXPECT_EQ(closed, 1);
    // A late video answer after closing changes nothing.
    reveal->VideoAdRewardedListener(
        AdResponseData(EnumName(AdPlacementName::Claim_Unlocked_Item), AdResponseType::SUCCESS));
    EXPECT_EQ(reports.size(), 3u);

    // The same widget is opened again after the refusal. The earlier closing must leave nothing
    // behind that would block this claim.
    reports.clear();
    Open(item, 1.02f);
    Answer(AdPlacementName::Claim_Unlocked_Item);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].first, RevealStatus::reward_claimed);
    // The claim closes the screen by itself, with no further button pressed: closed goes from 1 to
    // 2.
    EXPECT_EQ(closed, 2);
}

// A reward that only becomes available in the store is neither claimed nor declined here: past
// full progress it still shows OK, and closing sends no report.
TEST_F(RevealTest, AStoreOnlyRewardCanBeClosed) {
    Open(Reward(ItemID::robot_dance, ItemCategoryID::dance, RewardType::make_available_in_store), 1.02f);
    ASSERT_TRUE(Shown(reveal->ok_button));
    reveal->ok_button->Click();
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(reports.empty());
}

// Builds a room of nine chests and replaces the coin flight, so that a test decides when a flight
// lands by calling land().
class ChestRoomTest : public RewardsWorld {
protected:
    void SetUp() override {
        RewardsWorld::SetUp();
        GameObject* go = Make("ChestRoom");
        go->SetActive(false);
        room = go->AddComponent<ChestRewardsSystemWidget>();
        room->get_more_keys_rv_button = MakeVideoButton("MoreKeys", go);
        room->no_thanks_button = MakeButton("NoThanks", go);
        room->chest_key_count_text = Make("Keys", go)->AddComponent<TextLabel>();
        // The chests get no number here. The room gives each its index from its place in
        // chest_buttons, which the test checks on chest 4.
        for (int i = 0; i < 9; ++i) {
            GameObject* c = Make("Chest", go);
            auto* chest = c->AddComponent<ChestButtonWidget>();
            chest->my_button = c->AddComponent<Button>();
            chest->main_text = Make("Prize", c)->AddComponent<TextLabel>();
            chest->chest_holder = Make("Closed", c);
            room->chest_buttons.push_back(chest);
        }
        RewardLinks::Get().coinFlight = [this](int amount, int coins, std::function<void(int)>,
                                               std::function<void()> done) {
            flights.push_back({amount, coins});
            record().IncrementCoinCount(amount);
            land = std::move(done);
        };
        Step();
    }
    ChestButtonWidget& Chest(int i) { return *room->chest_buttons[static_cast<size_t>(i)]; }
    template <class B>
    bool Shown(const Ref<B>& b) {
        return b->gameObject()->activeSelf();
    }

    ChestRewardsSystemWidget* room = nullptr;
    std::vector<std::pair<int, int>> flights;
    std::function<void()> land;
    int closed = 0;
};

TEST_F(ChestRoomTest, ThreeKeysOpenThreeChestsThenAVideoGivesThreeMore) {
    // The keys are set before the room opens, because its label is checked right after SetUp and
    // shows one sprite per key.
    record().chest_keys_count = 3;
    int coins = record().coin_count;
    room->SetUp([this] { ++closed; });
    EXPECT_EQ(room->chest_key_count_text->text, "<sprite=5><sprite=5><sprite=5>");
    EXPECT_FALSE(Shown(room->no_thanks_button));
    EXPECT_EQ(Chest(4).index_id, 4);
    for (int i : {0, 1, 2}) Chest(i).my_button->Click();
    Chest(0).my_button->Click();  // an opened chest takes no second key
    // Keys are spent at the click itself: all three are gone before any time has passed and before
    // a flight has begun.
    EXPECT_EQ(record().chest_keys_count, 0);
    EXPECT_FALSE(Chest(0).my_button->interactable);
    // Out of keys: the video offer and the way out.
    EXPECT_TRUE(Shown(room->get_more_keys_rv_button));
    EXPECT_TRUE(Shown(room->no_thanks_button));
    Chest(5).my_button->Click();
    EXPECT_TRUE(Chest(5).my_button->interactable);  // no key, nothing opens

    Advance(1);
    // The flights go one after another.
    ASSERT_EQ(flights.size(), 1u);
    // One flight is already under way. Landing it starts the second, and landing that starts the
    // third, so two landings make three flights.
    for (int i = 0; i < 2; ++i) {
        land();
        Step(2);
    }
    ASSERT_EQ(flights.size(), 3u);
    int paid = 0;
    for (auto [amount, n] : flights) {
        EXPECT_EQ(n, 25);
        EXPECT_NE(std::find(rewards::kChestPrizes.begin(), rewards::kChestPrizes.end(), amount),
                  rewards::kChestPrizes.end());
        paid += amount;
    }
    EXPECT_EQ(record().coin_count, coins + paid);
    // Flights keep the order in which the chests were opened, so the second flight carries the
    // prize shown on chest 1.
    EXPECT_EQ(Chest(1).main_text->text, "$" + std::to_string(flights[1].first));
    EXPECT_FALSE(Chest(1).chest_holder->activeSelf());

    // A successful video gives three keys and hides both offers again. A failed one leaves the
    // count as it is, and neither closes the room.
    room->VideoAdRewardedListener(AdResponseData("Extra_Keys", AdResponseType::SUCCESS));
    EXPECT_EQ(record().chest_keys_count, 3);
    EXPECT_FALSE(Shown(room->no_thanks_button));
    EXPECT_FALSE(Shown(room->get_more_keys_rv_button));
    room->VideoAdRewardedListener(AdResponseData("Extra_Keys", AdResponseType::FAIL));
    EXPECT_EQ(record().chest_keys_count, 3);
    EXPECT_EQ(closed, 0);
}

// The room is left in the same frame in which the chest was opened, so no flight could start and
// closing has to pay the prize itself.
TEST_F(ChestRoomTest, LeavingBeforeAPrizeFliesStillPaysIt) {
    record().chest_keys_count = 1;
    int coins = record().coin_count;
    room->SetUp([this] { ++closed; });
    Chest(3).my_button->Click();
    room->no_thanks_button->Click();
    // A second call after closing must do nothing more: the callback has still run only once.
    room->NoThanksButtonClicked();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(room->gameObject()->activeSelf());
    // The room remains the registered instance although its object is switched off.
    EXPECT_EQ(ChestRewardsSystemWidget::instance.get(), room);
    EXPECT_TRUE(flights.empty());
    int paid = record().coin_count - coins;
    EXPECT_NE(std::find(rewards::kChestPrizes.begin(), rewards::kChestPrizes.end(), paid),
              rewards::kChestPrizes.end());
    EXPECT_TRUE(log.Contains("CloseSystem()"));
}

// Covers a prize caught between being shown and being flown. It must be paid exactly once, whether
// by the closing or by its flight.
TEST_F(ChestRoomTest, APrizeWaitingForItsFlightIsPaidOnceWhenTheRoomCloses) {
    // As in the scene: the room hides its panel and its own object stays, routines and all.
    room->room_panel = Make("Panel", room->gameObject());
    record().chest_keys_count = 2;
    int coins = record().coin_count;
    room->SetUp([this] { ++closed; });
    Chest(0).my_button->Click();
    Chest(1).my_button->Click();
    Advance(1);  // both prizes shown; the second waits for the first flight to land
    ASSERT_EQ(flights.size(), 1u);
    // The second flight never starts, so the amount can only be read from the chest's label,
    // without its leading "$".
    int second = std::stoi(Chest(1).main_text->text.substr(1));
    room->NoThanksButtonClicked();
    // The first flight lands after the room has closed. Were the second prize still queued, this
    // would launch it and pay it a second time.
    land();
    Advance(2);
    EXPECT_EQ(flights.size(), 1u);
    EXPECT_EQ(record().coin_count, coins + flights[0].first + second);
    EXPECT_EQ(closed, 1);
}

TEST_F(RewardsWorld, KeyOnTheTrackIsTakenOnceAndOnlyByTheHeroine) {
    GameObject* go = Make("ChestKey");
    auto* key = go->AddComponent<ChestKeyItemWidget>();
    key->visual_holder = &Make("Visual", go)->transform();
    Step();
    Quat before = key->visual_holder->localRotation;
    Step(3);
    EXPECT_NE(key->visual_holder->localRotation, before);
    int keys = record().chest_keys_count;
    key->RunnerEntered("Bot");
    EXPECT_EQ(record().chest_keys_count, keys);
    // Empties the list of recent feedback, so that the sound found below can only come from this
    // pickup.
    RunFeedback::ClearRecent();
    key->RunnerEntered("Player");
    // Entering again gives nothing: the count rises by one in all, and the key is hidden and stops
    // spinning.
    key->RunnerEntered("Player");
    EXPECT_EQ(record().chest_keys_count, keys + 1);
    EXPECT_FALSE(key->visual_holder->gameObject()->activeSelf());
    EXPECT_FALSE(key->spin);
    bool sound = false;
    for (const auto& shown : RunFeedback::Recent())
        sound |= shown.kind == "sound" && shown.what == "chest_key_collected_sound";
    EXPECT_TRUE(sound);
}

}  // namespace
}  // namespace lumette
