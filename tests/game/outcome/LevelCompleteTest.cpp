#include <algorithm>
#include "OutcomeFixture.h"

#include "game/levels/LevelInstanceManager.h"
#include "game/levels/LevelManager.h"
#include "game/offers/BonusLevelOfferUIWidget.h"
#include "game/rewards/ChestRewardsSystemWidget.h"

namespace lumette {
namespace {

class LevelComplete : public OutcomeTest {
protected:
    bool Shown(const Ref<Button>& b) { return b && b->gameObject()->activeInHierarchy(); }
    bool Shown(const Ref<DynamicCoinMultiplierWidget>& w) {
        return w && w->gameObject()->activeInHierarchy();
    }
    // The screen up after a win at this match, publisher answered.
    void Win(float percentage) {
        CompleteScreen();
        Step();
        complete->SetUp(percentage);
        Advance(0.2f);
    }
};

TEST_F(LevelComplete, WinWithoutVideoAdvancesSavesAndPaysTheShownAmountOnce) {
    publisher().script.videoAvailable = false;
    save().fake_current_level_index = 4;
    Win(0.8f);
    EXPECT_EQ(complete->stars(), 2);
    EXPECT_FLOAT_EQ(complete->calculated_reward, 80);
    EXPECT_TRUE(log.Contains("LevelCompleteManager SetUp 0.8"));
    // Counted as won before anything is paid, and on disk.
    SaveData stored = Reread();
    EXPECT_EQ(stored.current_level_index, 2);
    EXPECT_EQ(stored.fake_current_level_index, 5);
    EXPECT_EQ(stored.star_count, 2);
    EXPECT_EQ(stored.coin_count, 100);
    EXPECT_FALSE(Shown(complete->dynamicCoinMultiplierWidget));
    ASSERT_TRUE(Shown(complete->NOAdsAvailableNormalCollectButton));
    // A normal level pays its flat reward whatever the match, and says so.
    EXPECT_EQ(complete->NOAdsAvailableNormalCollectButton_text->text, "$100");
    EXPECT_EQ(complete->normal_reward_text->text, "$100");

    // A double tap, then the other collect path: one payment, one chain.
    EXPECT_TRUE(complete->NOAdsAvailableNormalCollectButton->Click());
    complete->NoAdsAvailableNormalRewardClicked();
    complete->NormalRewardClicked();
    complete->GrantCoinRewards(80, 2);
    Settle();
    EXPECT_EQ(complete->coinsPaid(), 100);
    EXPECT_EQ(save().coin_count, 200);
    EXPECT_EQ(Reread().coin_count, 200);
    EXPECT_EQ(complete->trackState(), 4);
    EXPECT_EQ(log.Count("DoNext() => 0"), 1);
    EXPECT_TRUE(Shown(complete->next_level_button));
    // The same scenario reporting again changes nothing.
    complete->SetUp(1.0f);
    Advance(0.2f);
    EXPECT_EQ(Reread().fake_current_level_index, 5);
}

// The boyfriend's house introduction is asked for once, on its level of the first pass through the
// catalogue: level 3 when the data set takes the contest photo, else level 2.
TEST_F(LevelComplete, HouseIntroductionIsAskedOnItsLevelOfTheFirstPass) {
    struct Case {
        bool photo;
        int level_ID, played_counter, catalogue;
        bool made, asked;
    } cases[] = {
        {true, 3, 3, 4, false, true},    // the catalogue's last level still belongs to the first pass
        {false, 2, 2, 3, false, true},   // without the photo the introduction comes a level earlier
        {true, 3, 3, 12, false, true},   // a longer catalogue
        {true, 2, 2, 12, false, false},  // the photo data set waits for level 3
        {true, 3, 7, 4, false, false},   // the second pass
        {true, 3, 3, 12, true, false},   // made already
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level_ID << " counter " << c.played_counter
                                          << " of " << c.catalogue << (c.photo ? " photo" : ""));
        if (complete) world().DestroyImmediate(complete->gameObject());
        if (LevelManager::instance) world().DestroyImmediate(LevelManager::instance->gameObject());
        save() = SaveData{};
        publisher().script.videoAvailable = false;
        auto* levels = Make("LevelManager")->AddComponent<LevelManager>();
        auto set = std::make_shared<LevelIndexDataSet_SO>();
        set->gift_conversations_allowed = true;
        set->do_photo_capture_and_gifting_scenario = c.photo;
        set->levelIndexDatas.resize(static_cast<size_t>(c.catalogue));
        levels->levelIndexDataSet_SO = set;
        levels->levelIndexDatas = set->levelIndexDatas;
        facts.level_ID = c.level_ID;
        TrackLevel::Set(facts);
        save().fake_current_level_index = c.played_counter;
        save().house_intro_made = c.made;
        Win(1.0f);
        SaveData stored = Reread();
        EXPECT_EQ(complete->requiredConvoScenario() == ConvoScenario::intro_house, c.asked);
        EXPECT_EQ(stored.requested_meta_scenarios.size(), c.asked ? 1u : 0u);
        EXPECT_EQ(stored.request_open_idle_arcade_room_on_start, c.asked);
        EXPECT_EQ(stored.idle_arcade_accessible, c.asked);
    }
}

TEST_F(LevelComplete, MultiplierPaysTheSectionUnderTheNeedleTimesTheShownReward) {
    Win(0.8f);
    auto* dial = complete->dynamicCoinMultiplierWidget.get();
    ASSERT_TRUE(Shown(complete->dynamicCoinMultiplierWidget));
    EXPECT_FALSE(Shown(complete->normal_reward_button));
    Advance(1.1f);
    EXPECT_TRUE(Shown(complete->normal_reward_button));
    EXPECT_TRUE(dial->sweeping());
    EXPECT_EQ(dial->multiplierSectionWidgets[2]->display_text->text, "<SIZE=70%>X</size>3");

    dial->StopNeedleAt(-100);
    EXPECT_EQ(dial->claim_multiply_rv_button->title_text->text, "GET <size=70%>X</size>3");
    EXPECT_EQ(dial->claim_multiply_rv_button->main_text->text, "<sprite=0>300");
    dial->MultiplyClicked();
    dial->MultiplyClicked();  // a second tap while the video plays asks for nothing more
    EXPECT_EQ(log.Count("ShowRewardedVideo:End_Level_Winning"), 1);
    Advance(3.5f);  // the video plays to the end
    EXPECT_FALSE(Shown(complete->dynamicCoinMultiplierWidget));
    EXPECT_EQ(complete->coinsPaid(), 300);
    complete->NormalRewardClicked();  // too late to take the plain reward as well
    Settle();
    EXPECT_EQ(save().coin_count, 400);
    EXPECT_EQ(Reread().coin_count, 400);
    EXPECT_EQ(complete->trackState(), 4);
}

TEST_F(LevelComplete, VideoClosedEarlyPaysNothingAndThePlainRewardStillCan) {
    publisher().script.videoOutcome = VideoOutcome::ClosedEarly;
    publisher().script.videoSeconds = 1;
    Win(1.0f);
    auto* dial = complete->dynamicCoinMultiplierWidget.get();
    dial->MultiplyClicked();
    Advance(0.5f);
    publisher().CloseVideo();
    Advance(0.5f);
    EXPECT_TRUE(Shown(complete->dynamicCoinMultiplierWidget));  // stays open, needle stopped
    EXPECT_FALSE(dial->sweeping());
    EXPECT_FALSE(complete->rewardGranted());
    EXPECT_EQ(save().coin_count, 100);
    Advance(1);
    complete->NormalRewardClicked();
    Settle();
    EXPECT_EQ(complete->coinsPaid(), 100);
    EXPECT_EQ(save().coin_count, 200);
    EXPECT_FALSE(Shown(complete->dynamicCoinMultiplierWidget));
}

TEST_F(LevelComplete, MoneyRollLevelIsBonusModeWithAThousandScaledReward) {
    facts.game_mode = TrackLevelFacts::Mode::key_item;
    facts.key_item_override = KeyItemID::money_roll;
    TrackLevel::Set(facts);
    Win(0.8f);
    EXPECT_TRUE(complete->bonusMode());
    EXPECT_FLOAT_EQ(complete->calculated_reward, 800);
    EXPECT_TRUE(complete->bonus_text->gameObject()->activeInHierarchy());
    ASSERT_TRUE(Shown(complete->BONUS_dynamicCoinMultiplierWidget));
    EXPECT_FALSE(Shown(complete->dynamicCoinMultiplierWidget));
    complete->BONUS_dynamicCoinMultiplierWidget->StopNeedleAt(-40);
    EXPECT_EQ(complete->BONUS_dynamicCoinMultiplierWidget->claim_multiply_rv_button->main_text->text,
              "<sprite=0>1600");
    // Passing the video up pays the amount the panel shows.
    EXPECT_EQ(complete->normal_reward_text->text, "$800");
    Advance(1.1f);
    complete->NormalRewardClicked();
    Settle();
    EXPECT_EQ(complete->coinsPaid(), 800);
    EXPECT_EQ(save().coin_count, 900);
}

TEST_F(LevelComplete, ChestRoomOpensFromThreeKeysAndTheChainWaitsForIt) {
    struct Case {
        int keys;
        bool room;
    };
    for (Case c : {Case{2, false}, Case{3, true}}) {
        SCOPED_TRACE(c.keys);
        TearDown();
        SetUp();
        auto* room = Make("ChestRoom")->AddComponent<ChestRewardsSystemWidget>();
        publisher().script.videoAvailable = false;
        save().chest_keys_count = c.keys;
        Win(0.5f);
        complete->NoAdsAvailableNormalRewardClicked();
        Settle();
        EXPECT_EQ(room->open(), c.room);
        if (c.room) {
            EXPECT_EQ(complete->trackState(), 3);
            EXPECT_FALSE(complete->my_canvas->gameObject()->activeSelf());
            room->CloseButtonClicked();
            room->CloseButtonClicked();  // a second close does not skip the next-level button
        }
        EXPECT_EQ(complete->trackState(), 4);
        EXPECT_TRUE(Shown(complete->next_level_button));
        EXPECT_TRUE(complete->my_canvas->gameObject()->activeSelf());
    }
}

// A won level that grants a key item as a gift: in a data set that allows gift conversations the chain
// stops at his words, and her answer (once, however often she taps) leads on to the next level, past the
// chest room and the next button; elsewhere the chain goes straight on to the next button.
TEST_F(LevelComplete, AGiftLevelTalksBeforeLeavingWhereTheDataSetAllowsIt) {
    for (bool allowed : {true, false}) {
        SCOPED_TRACE(allowed);
        TearDown();
        SetUp();
        auto set = std::make_shared<LevelIndexDataSet_SO>();
        set->gift_conversations_allowed = allowed;
        set->relationship_progress_allowed = false;
        Make("LevelManager")->AddComponent<LevelManager>()->levelIndexDataSet_SO = set;
        Make("lvl_gift")->AddComponent<LevelInstanceManager>()->GRANT_KEY_ITEM_AS_GIFT = KeyItemID::snowflake;
        std::vector<ConversationRequest> asked;
        ScenarioLinks::Get().openConversation = [&](const ConversationRequest& r) { asked.push_back(r); };
        publisher().script.videoAvailable = false;
        Win(1.0f);
        int left = 0;
        complete->onLeaving.Add([&] { ++left; });
        complete->NoAdsAvailableNormalRewardClicked();
        Settle();
        if (allowed) {
            EXPECT_EQ(complete->requiredConvoScenario(), ConvoScenario::grant_key_item_gift);
            ASSERT_EQ(asked.size(), 1u);
            EXPECT_EQ(asked[0].words, "I have a Gift for you!");
            EXPECT_EQ(asked[0].answer, "Thanks!");
            EXPECT_EQ(complete->trackState(), 2);
            EXPECT_EQ(left, 0);
            asked[0].answered();
            asked[0].answered();
            Settle();
            EXPECT_EQ(left, 1);
            EXPECT_EQ(log.Count("DoNext() => 3"), 0);
        } else {
            EXPECT_EQ(complete->requiredConvoScenario(), ConvoScenario::none);
            EXPECT_TRUE(asked.empty());
            EXPECT_EQ(complete->trackState(), 4);
            EXPECT_EQ(left, 0);
        }
    }
}

class LeavingTheLevel : public LevelComplete {
protected:
    void Catalogue(bool next_is_bonus) {
        auto* levels = Make("LevelManager")->AddComponent<LevelManager>();
        for (int i = 0; i < 4; ++i) {
            LevelIndexData entry;
            entry.level_name = "lvl_" + std::to_string(i);
            entry.is_bonus_level = next_is_bonus && i == 2;
            levels->levelIndexDatas.push_back(entry);
        }
        levels->MY_FAKE_LEVEL_INDEX = 1;
        save().fake_current_level_index = 1;
    }
    BonusLevelOfferUIWidget* Offer() {
        GameObject* go = Make("BonusOffer");
        auto* offer = go->AddComponent<BonusLevelOfferUIWidget>();
        offer->rVButtonWidget = VideoButton(go, "Play");
        go->SetActive(false);
        complete->bonusLevelOfferUIWidget = offer;
        return offer;
    }
    void ToNextButton() {
        complete->NormalRewardClicked();
        Settle();
        ASSERT_EQ(complete->trackState(), 4);
    }
};

TEST_F(LeavingTheLevel, NextButtonLoadsTheSavedLevelSceneOnce) {
    Catalogue(false);
    Win(1.0f);
    int left = 0;
    complete->onLeaving.Add([&] { ++left; });
    Advance(1.1f);
    ToNextButton();
    complete->next_level_button->Click();
    complete->DoNext();
    EXPECT_EQ(left, 1);
    Step(2);
    EXPECT_EQ(world().scenes().ActiveSceneName(), "level_2");
}

TEST_F(LeavingTheLevel, BonusLevelOfferDeclinedSkipsItAcceptedPlaysIt) {
    struct Case {
        bool watch;
        int fake_index, accepted;
    };
    for (Case c : {Case{false, 3, -1}, Case{true, 2, 2}}) {
        SCOPED_TRACE(c.watch);
        TearDown();
        SetUp();
        Catalogue(true);
        Win(1.0f);
        BonusLevelOfferUIWidget* offer = Offer();
        Advance(1.1f);
        ToNextButton();
        complete->NextLevelClicked();
        ASSERT_TRUE(offer->gameObject()->activeSelf());
        EXPECT_EQ(save().fake_current_level_index, 2);
        if (c.watch) {
            offer->PlayLevelClicked();
            Advance(3.4f);  // the video plays; its answer leaves the level
        } else {
            offer->SkipClicked();
            offer->SkipClicked();
            Step(2);
        }
        SaveData stored = Reread();
        EXPECT_EQ(stored.fake_current_level_index, c.fake_index);
        EXPECT_EQ(stored.bonus_level_accepted, c.accepted);
        EXPECT_EQ(world().scenes().ActiveSceneName(), "level_2");
    }
}

}  // namespace
}  // namespace lumette

namespace lumette {
namespace {

// Two dances to reveal in turn, the first one under way; then a level won and collected.
class RewardProgress : public LevelComplete {
protected:
    // first_owned: the first dance is hers already (bought in the store while its reveal was under way).
    std::shared_ptr<RewardItemsDataSet_SO> WinWithDances(RewardType type, float increment, float progress,
                                                         bool first_owned = false) {
        auto set = std::make_shared<RewardItemsDataSet_SO>();
        for (ItemID id : {ItemID::robot_dance, ItemID::twist_dance}) {
            auto meta = std::make_shared<StoreItemMetaData_SO>();
            meta->itemID = id;
            meta->itemCategoryID = ItemCategoryID::dance;
            auto reward = std::make_shared<RewardItem_SO>();
            reward->storeItemMetaData_SO = meta;
            reward->rewardType = type;
            reward->unlock_percentage_increment_per_level = increment;
            set->rewards.push_back(reward);
        }
        publisher().script.videoAvailable = false;
        save().storeSaveData.SetActiveReward(set->rewards[0]->storeItemMetaData_SO.get());
        save().storeSaveData.active_reward_progress = progress;
        if (first_owned) save().storeSaveData.PurchaseItem(ItemCategoryID::dance, ItemID::robot_dance, false);
        CompleteScreen();
        complete->rewards_dataset = set;
        Step();
        complete->SetUp(1.0f);
        Advance(0.2f);
        complete->NoAdsAvailableNormalRewardClicked();
        Settle();
        return set;
    }
};

TEST_F(RewardProgress, AFreeItemIsGrantedAtFullAndTheNextOneFollows) {
    auto set = WinWithDances(RewardType::free, 0.5f, 0.6f);
    // The reveal screen's claim of an item already handed over puts it on without buying it again.
    complete->RevealCallback(set->rewards[0], RevealStatus::reward_claimed, 1.f);
    // No reveal screen in this scene: the chain goes on, and the progress still counted.
    EXPECT_EQ(complete->trackState(), 4);
    SaveData stored = Reread();
    EXPECT_EQ(stored.storeSaveData.GetActiveItemID(ItemCategoryID::dance), ItemID::robot_dance);
    EXPECT_EQ(stored.storeSaveData.active_reward_id, ItemID::twist_dance);
    EXPECT_FLOAT_EQ(stored.storeSaveData.active_reward_progress, 0);
    ASSERT_EQ(stored.storeSaveData.handled_rewards.size(), 1u);
    const auto* dances = stored.storeSaveData.GetItemsInCategory(ItemCategoryID::dance);
    ASSERT_TRUE(dances);
    EXPECT_EQ(std::count_if(dances->saved_items.begin(), dances->saved_items.end(),
                            [](const auto& item) { return item.id == ItemID::robot_dance; }),
              1);
}

// A reward she owns already is never revealed: the next one takes its place and keeps the share of the
// levels won toward it, and nothing is bought or handed over twice.
TEST_F(RewardProgress, AnOwnedItemIsSkippedAndTheNextOneTakesItsProgress) {
    WinWithDances(RewardType::free, 0.3f, 0.3f, true);
    SaveData stored = Reread();
    EXPECT_EQ(stored.storeSaveData.active_reward_id, ItemID::twist_dance);
    EXPECT_NEAR(stored.storeSaveData.active_reward_progress, 0.6f, 1e-5);
    EXPECT_TRUE(stored.storeSaveData.handled_rewards.empty());
    EXPECT_FALSE(stored.storeSaveData.Owns(ItemCategoryID::dance, ItemID::twist_dance));
    const auto* dances = stored.storeSaveData.GetItemsInCategory(ItemCategoryID::dance);
    ASSERT_TRUE(dances);
    EXPECT_EQ(std::count_if(dances->saved_items.begin(), dances->saved_items.end(),
                            [](const auto& item) { return item.id == ItemID::robot_dance; }),
              1);
}

TEST_F(RewardProgress, AFullVideoClaimItemWaitsForThePlayersChoiceOnDisk) {
    enum class Choice { none, declined, claimed };
    for (Choice choice : {Choice::none, Choice::declined, Choice::claimed}) {
        SCOPED_TRACE(static_cast<int>(choice));
        save() = SaveData{};
        ItemID dance = save().storeSaveData.GetActiveItemID(ItemCategoryID::dance);
        auto set = WinWithDances(RewardType::rewarded_video_claim, 0.34f, 0.68f);
        // Fully revealed and on disk, but still the reward in hand.
        SaveData stored = Reread();
        EXPECT_NEAR(stored.storeSaveData.active_reward_progress, 1.02f, 1e-5);
        EXPECT_EQ(stored.storeSaveData.active_reward_id, ItemID::robot_dance);
        EXPECT_TRUE(stored.storeSaveData.handled_rewards.empty());
        if (choice != Choice::none)
            complete->RevealCallback(
                set->rewards[0],
                choice == Choice::claimed ? RevealStatus::reward_claimed : RevealStatus::reward_declined,
                choice == Choice::claimed ? 1.f : 1.02f);
        stored = Reread();
        EXPECT_EQ(stored.storeSaveData.handled_rewards.size(), choice == Choice::none ? 0u : 1u);
        EXPECT_EQ(stored.storeSaveData.active_reward_id,
                  choice == Choice::none ? ItemID::robot_dance : ItemID::twist_dance);
        EXPECT_EQ(stored.storeSaveData.GetActiveItemID(ItemCategoryID::dance),
                  choice == Choice::claimed ? ItemID::robot_dance : dance);
        world().Destroy(complete->gameObject());
        Step();
    }
}

}  // namespace
}  // namespace lumette
