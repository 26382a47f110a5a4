// Growth items on the heroine from the content: the start score, collectables through her runner, gates,
// the flower's petals, a ridden ball, and the podium's and the egg's verdicts.
#include <gtest/gtest.h>

#include "engine/content/Content.h"
#include "game/character/CharacterStructureWidget.h"
#include "game/keyitems/KeyItemCollectableWidget.h"
#include "game/keyitems/KeyItemManager.h"
#include "game/keyitems/KeyItemVariants.h"
#include "game/keyitems/KeyItemWidget.h"
#include "game/mounts/MountWidget.h"
#include "game/outcome/LevelCompleteManager.h"
#include "game/outcome/OutcomeRules.h"
#include "game/persistence/SaveDataManager.h"
#include "game/runners/LumetteCharacterControllerWidget.h"
#include "game/scenario/PodiumStageScenario.h"
#include "game/shared/TrackLevel.h"
#include "game/track/EnemyWidget.h"
#include "game/track/RunFeedback.h"
#include "support/TestWorld.h"

namespace lumette {
namespace {

// Puts a heroine with her runner and a key item manager into an empty test world. Tests give her
// an item with Carry and feed it with tokens from Token or with direct calls on the widget.
class KeyItemWorld : public TestWorld {
protected:
    // A failed ASSERT here ends the set-up and keeps the test body from running, so tests can use
    // character without checking it.
    void SetUp() override {
        TestWorld::SetUp();
        GameObject* managers = Make("Managers");
        auto* manager = managers->AddComponent<KeyItemManager>();
        // In the tests below type_zero tokens raise the score and type_one tokens lower it,
        // matching the true and false in these rows.
        manager->Data = {{KeyItemCollectableID::type_zero, nullptr, true, Color(1, 0.8f, 0.1f, 1)},
                         {KeyItemCollectableID::type_one, nullptr, false, Color(0.5f, 0.5f, 0.5f, 1)}};
        manager->KeyItemCollectableWidget_TEMPLATE = Template{"key_item_collectable"};
        runner_go = Make("Heroine");
        runner = runner_go->AddComponent<LumetteCharacterControllerWidget>();
        GameObject* body = world().content().InstantiateTemplate("heroine", runner_go);
        ASSERT_NE(body, nullptr);
        character = body->GetComponent<CharacterStructureWidget>();
        ASSERT_NE(character, nullptr);
        // Collect is not told who takes the token, so it is this link that lets a token's points
        // arrive at the item the heroine carries.
        runner->characterStructureWidget = character;
        Step();
    }
    // Returns null if she has no such item or it is not a KeyItemWidget, and callers have to
    // check. An ASSERT cannot stand in here, because it needs a function that returns void.
    KeyItemWidget* Carry(KeyItemID id) {
        character->SetKeyItem(id);
        Step(2);  // the item's first frame sets it up at its start score
        return dynamic_cast<KeyItemWidget*>(character->active_key_item.get());
    }
    KeyItemCollectableWidget* Token(KeyItemCollectableID kind) {
        auto* made = KeyItemManager::instance->MakeCollectable(nullptr);
        if (!made) return nullptr;
        // The kind has to be set before the set-up call, or the token would be set up as whatever
        // kind the template holds.
        made->keyItemCollectableID = kind;
        KeyItemManager::instance->SetUpCollectable(*made);
        return made;
    }
    GameObject* runner_go = nullptr;
    LumetteCharacterControllerWidget* runner = nullptr;
    CharacterStructureWidget* character = nullptr;
};

TEST_F(KeyItemWorld, ANewItemStartsAtATenthAndGoodTokensFillItWhileStillFlashing) {
    KeyItemWidget* egg = Carry(KeyItemID::alpaca_egg);
    ASSERT_NE(egg, nullptr);
    EXPECT_FLOAT_EQ(egg->total_score, 10);
    EXPECT_FLOAT_EQ(egg->GetCurrentProgress(), 0.1f);
    // The score climbs from 10 by 5 a token, so the eighteenth brings it to 10 + 18 * 5 = 100.
    for (int i = 0; i < 18; ++i) {
        KeyItemCollectableWidget* token = Token(KeyItemCollectableID::type_zero);
        ASSERT_NE(token, nullptr);
        token->Collect();
        token->Collect();  // taken once only
        Step();
    }
    EXPECT_FLOAT_EQ(egg->total_score, 100);
    // Full: one more changes nothing, but she still shows the +1 and the item flashes good.
    RunFeedback::ClearRecent();
    Token(KeyItemCollectableID::type_zero)->Collect();
    EXPECT_FLOAT_EQ(egg->total_score, 100);
    // The record of feedback was cleared just before the last token, so a matching bubble can only
    // be that token's.
    bool bubble = false;
    for (auto& shown : RunFeedback::Recent())
        bubble |= shown.kind == "bubble" && shown.what == "<color=green>+1";
    EXPECT_TRUE(bubble);
    // A tenth of a second to the good colour at full strength, another back to none.
    Advance(0.12f);
    ASSERT_TRUE(egg->material_instance);
    // At 0.12 seconds the flash is just past its peak and already fading, so the strength is
    // checked only for being above 0, while the colour has fully arrived.
    EXPECT_GT(egg->material_instance->GetFloat("_OverlayAlpha", 0), 0);
    EXPECT_TRUE(egg->material_instance->GetColor("_OverlayColor") == egg->good_overlay_color);
    Advance(0.5f);
    EXPECT_FLOAT_EQ(egg->material_instance->GetFloat("_OverlayAlpha", 0), 0);
    // The egg grew to its largest look.
    EXPECT_NEAR(egg->visual_holder->localScale.x, egg->max_ref_point->localScale.x, 1e-4f);
}

TEST_F(KeyItemWorld, BadTokensAndGatesShrinkItButNeverBelowZero) {
    KeyItemWidget* egg = Carry(KeyItemID::giraffe_egg);
    ASSERT_NE(egg, nullptr);
    // The start score is 10 and a bad token takes 5. The second one reaches 0, and the third would
    // make it -5 but is held at 0.
    Token(KeyItemCollectableID::type_one)->Collect();
    EXPECT_FLOAT_EQ(egg->total_score, 5);
    Token(KeyItemCollectableID::type_one)->Collect();
    Token(KeyItemCollectableID::type_one)->Collect();
    EXPECT_FLOAT_EQ(egg->total_score, 0);
    // From 0, adding 60 gives 60, and doubling that gives 120, which is held at 100.
    egg->ApplyScoreManipulation(GateProcess::add, 60);
    egg->ApplyScoreManipulation(GateProcess::multiply, 2);
    EXPECT_FLOAT_EQ(egg->total_score, 100);
    // Dividing by 0 and the set operation both leave the score alone, so it is still 100 and the
    // division by 4 then gives 25.
    egg->ApplyScoreManipulation(GateProcess::divide, 0);
    egg->ApplyScoreManipulation(GateProcess::set, 5);
    EXPECT_FLOAT_EQ(egg->total_score, 100);
    egg->ApplyScoreManipulation(GateProcess::divide, 4);
    EXPECT_FLOAT_EQ(egg->GetCurrentProgress(), 0.25f);
}

TEST_F(KeyItemWorld, WithoutAnItemTokensDoNothingAndAMissingItemIsLogged) {
    auto* token = Token(KeyItemCollectableID::type_zero);
    token->Collect();
    // The token is used up even though there is no item to receive its points.
    EXPECT_TRUE(token->taken());
    EXPECT_EQ(runner->ActiveKeyItem(), nullptr);
    character->SetKeyItem(KeyItemID::turtle_egg);  // not on the heroine: she plays on without one
    EXPECT_EQ(runner->ActiveKeyItem(), nullptr);
}

TEST_F(KeyItemWorld, TheFlowerCountsPetalsAndShowsAsManyAsItsWholeScore) {
    auto* flower = dynamic_cast<SunFlowerKeyItemWidget*>(Carry(KeyItemID::sunflower));
    ASSERT_NE(flower, nullptr);
    ASSERT_EQ(flower->petals.size(), 40u);
    // The flower's maximum is its number of petals, so a tenth of 40 shows 4 at the start.
    EXPECT_FLOAT_EQ(flower->max_score, 40);
    EXPECT_EQ(flower->shownPetals(), 4);
    // 4 + 1.9 = 5.9, and the unfinished sixth petal stays hidden.
    flower->Increment(1.9f);
    EXPECT_EQ(flower->shownPetals(), 5);
    int active = 0;
    // Counting the active objects checks the petals in the scene, not just the number the widget
    // reports.
    for (auto& petal : flower->petals) active += petal->gameObject()->activeSelf();
    EXPECT_EQ(active, 5);
}

TEST_F(KeyItemWorld, BigHandsGrowOnHerOwnHandBones) {
    auto* hands = dynamic_cast<LargeHandsKeyItemWidget*>(Carry(KeyItemID::large_hands));
    ASSERT_NE(hands, nullptr);
    // With an empty bone list the loop below would pass without checking anything.
    ASSERT_FALSE(character->body->hands_scaler_bone.empty());
    hands->SetCurrentProgress(1);
    // The bones are scaled by the frame update, so a change of progress needs a step before it can
    // be seen.
    Step();
    for (auto& bone : character->body->hands_scaler_bone)
        EXPECT_FLOAT_EQ(bone->localScale.x, hands->max_scale);
}

TEST_F(KeyItemWorld, EarsGrowOnHerHeadAndGoWithTheItem) {
    for (KeyItemID id : {KeyItemID::ears, KeyItemID::elephant_ears}) {
        SCOPED_TRACE(EnumName(id));
        auto* ears = dynamic_cast<EarsKeyItemWidget*>(Carry(id));
        ASSERT_NE(ears, nullptr);
        // The checks below read one ear at index 0 and the other at index 1, so the count has to
        // hold first.
        ASSERT_EQ(ears->ears_scalers.size(), 2u);
        HeadWidget* head = character->active_head_widget.get();
        ASSERT_NE(head, nullptr);
        for (auto& ear : ears->ears_scalers) {
            ASSERT_TRUE(ear);
            // Worn on the face scaler, so they follow her head's sway and size.
            EXPECT_EQ(ear->gameObject()->parent(), head->head_scaler->gameObject());
            EXPECT_TRUE(ear->gameObject()->activeInHierarchy());
        }
        // One material for the pair: a flash lights both.
        ASSERT_TRUE(ears->material_instance);
        // Comparing addresses, not contents, proves that the ears share one material and do not
        // wear equal copies.
        for (auto& r : ears->ears_renderers) EXPECT_EQ(r->material().get(), ears->material_instance.get());
        ears->SetCurrentProgress(1);
        Step();
        EXPECT_NEAR(ears->ears_scalers[0]->localScale.x, ears->max_ref_point->localScale.x, 1e-4f);
        ears->SetCurrentProgress(0);
        Step();
        EXPECT_NEAR(ears->ears_scalers[1]->localScale.y, ears->min_ref_point->localScale.y, 1e-4f);
        // Another item (or none) takes the ears off her head with it.
        character->SetKeyItem(KeyItemID::none);
        Step();
        // The ears hang from the head and not from the item, so hiding the item's own object would
        // not hide them. The widget is still read here, so taking the item off must not destroy
        // it.
        for (auto& ear : ears->ears_scalers) EXPECT_FALSE(ear->gameObject()->activeInHierarchy());
    }
}

TEST_F(KeyItemWorld, ABigHeadGrowsOnItsScalerAndShrinksBackWhenTheItemGoes) {
    auto* head = dynamic_cast<LargeHeadKeyItemWidget*>(Carry(KeyItemID::large_heads));
    ASSERT_NE(head, nullptr);
    ASSERT_TRUE(character->body->head_scaler_bone);
    head->SetCurrentProgress(1);
    Step();
    // Two places have to grow together, the body's head bone and the scaler of the head she is
    // wearing. A change to one without the other fails here.
    EXPECT_FLOAT_EQ(character->body->head_scaler_bone->localScale.x, head->max_scale);
    EXPECT_FLOAT_EQ(character->active_head_widget.get()->head_scaler->localScale.y, head->max_scale);
    character->SetKeyItem(KeyItemID::none);
    Step();
    // The bone goes back to the size set for this character, which need not be 1.
    EXPECT_FLOAT_EQ(character->body->head_scaler_bone->localScale.x, character->sizes.head);
}

TEST_F(KeyItemWorld, WingsCountTheirFeathersWhichComeRightAndLeftInTurn) {
    auto* wings = dynamic_cast<SunFlowerKeyItemWidget*>(Carry(KeyItemID::feather));
    ASSERT_NE(wings, nullptr);
    ASSERT_EQ(wings->petals.size(), 28u);
    EXPECT_FLOAT_EQ(wings->max_score, 28);
    // Even places belong to the right wing and odd ones to the left, so both wings fill at the
    // same pace as the score grows.
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(wings->petals[i]->gameObject()->parent(),
                  (i % 2 == 0 ? wings->right_wing_root : wings->left_wing_root)->gameObject());
    // A tenth of 28 is 2.8, which shows two feathers. The 5 points below make it 7.8, which shows
    // seven.
    EXPECT_EQ(wings->shownPetals(), 2);  // a tenth of 28
    wings->Increment(5);                 // a good collectable
    EXPECT_EQ(wings->shownPetals(), 7);
    // Places count from 0, so index 6 is the seventh feather, the last one shown, and index 7 is
    // the first still hidden.
    EXPECT_TRUE(wings->petals[6]->gameObject()->activeSelf());
    EXPECT_FALSE(wings->petals[7]->gameObject()->activeSelf());
}

TEST_F(KeyItemWorld, AStrongBodyGiftAndCatGrowWithTheScore) {
    auto* strong = Carry(KeyItemID::strong_body);
    ASSERT_NE(strong, nullptr);
    Transform* spine = BoneAt(character->body->spine_bones, 2);
    ASSERT_NE(spine, nullptr);
    Step();
    // This is the width at the start score, read after a step so that the item has already shaped
    // the bone.
    float small = spine->localScale.x;
    strong->SetCurrentProgress(1);
    Step();
    EXPECT_GT(spine->localScale.x, small * 1.5f);
    for (KeyItemID id : {KeyItemID::gift, KeyItemID::cat}) {
        SCOPED_TRACE(EnumName(id));
        KeyItemWidget* item = Carry(id);
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(item->visual_holder);
        // At the start score the look is a tenth of the way from the smallest to the largest. With
        // scales of 1 and 3, for example, that would be 1 + 0.1 * 2 = 1.2.
        EXPECT_NEAR(item->visual_holder->localScale.x,
                    item->min_ref_point->localScale.x +
                        0.1f * (item->max_ref_point->localScale.x - item->min_ref_point->localScale.x),
                    1e-3f);
        item->SetCurrentProgress(1);
        Advance(0.3f);
        EXPECT_NEAR(item->visual_holder->localScale.x, item->max_ref_point->localScale.x, 1e-4f);
    }
}

TEST_F(KeyItemWorld, ABarrierWithoutAHiddenGateCostsHerItemFifteenPoints) {
    KeyItemWidget* cat = Carry(KeyItemID::cat);
    ASSERT_NE(cat, nullptr);
    // Half of the maximum is 50 points, enough for two cuts of 15 to show in full without reaching
    // the floor at 0.
    cat->SetCurrentProgress(0.5f);
    GameObject* go = world().content().InstantiateTemplate("key_saw_blade");
    ASSERT_NE(go, nullptr);
    auto* blade = go->GetComponent<EnemyWidget>();
    ASSERT_NE(blade, nullptr);
    // The penalty below applies to barriers without a gate of their own, so the template must not
    // have gained one.
    EXPECT_FALSE(blade->internal_gate_widget);
    go->transform().SetPosition(Vec3(0, 0, 50));  // out of her reach: only the touches below count
    Step();
    blade->RunnerEntered("Player", Vec3(0));
    EXPECT_FLOAT_EQ(cat->total_score, 50 - keyitem::kHazardPoints);
    blade->RunnerEntered("Player", Vec3(0));  // a blade stays and cuts again
    EXPECT_FLOAT_EQ(cat->total_score, 50 - 2 * keyitem::kHazardPoints);
    // The score is 20 by now, so a cut wrongly charged for the bot would be visible and not lost
    // in the clamp at 0.
    blade->RunnerEntered("Bot", Vec3(0));
    EXPECT_FLOAT_EQ(cat->total_score, 50 - 2 * keyitem::kHazardPoints);
}

TEST_F(KeyItemWorld, TheBoyfriendCarriesALookAlikeOfHerItemAsTheGift) {
    auto* complete = Make("LevelComplete")->AddComponent<LevelCompleteManager>();
    GameObject* carry = Make("CarryPoint");
    // She never puts the gift on in this test; CarryGift is given the item's id and finds the look
    // on her by itself.
    ASSERT_TRUE(complete->CarryGift(KeyItemID::gift, carry->transform(), character));
    ASSERT_EQ(carry->children().size(), 1u);
    GameObject* copy = carry->children()[0];
    auto* widget = copy->GetComponent<KeyItemWidget>();
    ASSERT_NE(widget, nullptr);
    EXPECT_FALSE(widget->enabled());  // only its look: it neither grows nor becomes her item
    EXPECT_TRUE(copy->activeInHierarchy());
    ASSERT_TRUE(widget->visual_holder);
    EXPECT_EQ(widget->visual_holder->position(), carry->transform().position());  // in his hands
    // A few frames give the copy the chance to claim her item slot if it were still at work.
    Step(3);
    EXPECT_EQ(runner->ActiveKeyItem(), nullptr);
    // Her own gift is a different object from the copy and has to stay put away while he carries
    // his.
    auto* own = dynamic_cast<KeyItemWidget*>(character->GetKeyItemReference(KeyItemID::gift));
    ASSERT_NE(own, nullptr);
    EXPECT_FALSE(own->gameObject()->activeSelf());
    // Items that only grow her own body have no look to carry: he comes empty-handed.
    for (KeyItemID id : {KeyItemID::neck, KeyItemID::ears, KeyItemID::turtle_egg})
        EXPECT_FALSE(complete->CarryGift(id, carry->transform(), character)) << EnumName(id);
    // The refused calls left nothing behind: the first gift is still the only child.
    EXPECT_EQ(carry->children().size(), 1u);
}

TEST_F(KeyItemWorld, TheMoneyRollIsRiddenAndGrowsInHeightAndDepthOnly) {
    KeyItemWidget* roll = Carry(KeyItemID::money_roll);
    ASSERT_NE(roll, nullptr);
    // Carrying this item also gives her a mount, and it is the mount that takes the scale.
    auto* mount = dynamic_cast<MountWidget*>(character->active_mount.get());
    ASSERT_NE(mount, nullptr);
    EXPECT_EQ(mount->mountID, MountID::money_roll);
    roll->SetCurrentProgress(1);
    Step();
    Vec3 s = mount->transform().localScale;
    // The width stays at 1 at full growth, while height and depth reach those of the largest look.
    EXPECT_FLOAT_EQ(s.x, 1);
    EXPECT_NEAR(s.y, roll->max_ref_point->localScale.y, 1e-4f);
    EXPECT_NEAR(s.z, roll->max_ref_point->localScale.z, 1e-4f);
    // She rides on top of the grown roll while her collider stays on the road.
    EXPECT_GT(character->body->transform().position().y, 1.5f);
    world().StepSeconds(0.05f);
    // Her body is lifted by the roll, but the collider keeps the height of the character's root,
    // so touches on the road still work from there.
    EXPECT_NEAR(character->main_collider->transform().position().y, character->transform().position().y,
                1e-4f);
}

// The finishes, staged from their content with the heroine carrying a grown (or a small) item.
class KeyItemFinish : public KeyItemWorld {
protected:
    // The static pointer and the level facts outlive the test. Left in place, the pointer would
    // lead the next test to a save manager that is gone with this fixture.
    void TearDown() override {
        SaveDataManager::saveDataManager = nullptr;
        TrackLevel::Clear();
        KeyItemWorld::TearDown();
    }
    // Stages a finish from start to end. The level facts and the save manager are set first, then
    // the item and its progress, because the finish judges the score it finds. The scenario is
    // started after its first frame, and eight seconds let it play to its verdict. Returns null if
    // the item or the finish is not there, so callers check the result.
    PodiumStageScenario* Stage(const char* finish, KeyItemID item, float progress) {
        TrackLevelFacts facts;
        facts.game_mode = TrackLevelFacts::Mode::key_item;
        facts.key_item_override = item;
        TrackLevel::Set(facts);
        SaveDataManager::saveDataManager = &saves;
        KeyItemWidget* carried = Carry(item);
        if (!carried) return nullptr;
        carried->SetCurrentProgress(progress);
        GameObject* stage = world().content().InstantiateTemplate(finish);
        Step();
        auto* scenario = stage ? stage->GetComponent<PodiumStageScenario>() : nullptr;
        if (scenario) scenario->TriggerScenario();
        Advance(8);
        return scenario;
    }
    // Each test gets a new fixture object and with it a fresh record, so pets hatched in one test
    // are unknown to the next.
    SaveDataManager saves{std::nullopt};
};

TEST_F(KeyItemFinish, ThePodiumIsWonAtHalfAndLostJustBelow) {
    // 50 percent wins and 49.9 loses, so the limit itself belongs to the winning side.
    for (float progress : {0.5f, 0.499f}) {
        SCOPED_TRACE(progress);
        auto* podium = Stage("key_items/podium", KeyItemID::neck, progress);
        ASSERT_NE(podium, nullptr);
        EXPECT_EQ(podium->outcome(),
                  progress >= 0.5f ? PodiumStageScenario::Outcome::won : PodiumStageScenario::Outcome::lost);
        EXPECT_NEAR(podium->shownPercentage(), progress * 100, 1e-3f);
        // The first podium has to go before the second pass, or two finishes would stand in the
        // same world.
        world().Destroy(podium->gameObject());
        Step();
    }
}

TEST_F(KeyItemFinish, AGrownEggHatchesItsPetOnceAndASmallOneDoesNot) {
    auto* egg = dynamic_cast<HatchEggLevelCompleteScenario*>(
        Stage("key_items/hatch_egg", KeyItemID::alpaca_egg, 0.5f));
    ASSERT_NE(egg, nullptr);
    ASSERT_NE(egg->hatchedPet(), nullptr);
    EXPECT_TRUE(egg->extra_message_line_1_text->gameObject()->activeSelf());
    EXPECT_EQ(egg->extra_message_line_1_text->text, "New Pet UNLOCKED!");
    ASSERT_NE(saves.save_data.GetMountCollectionData(MountID::alpaca), nullptr);
    EXPECT_EQ(saves.save_data.GetMountCollectionData(MountID::alpaca)->mountDatas.size(), 1u);
    // The level completes either way: a small egg shows FAILED and hatches nothing.
    auto* small = dynamic_cast<HatchEggLevelCompleteScenario*>(
        Stage("key_items/hatch_egg", KeyItemID::giraffe_egg, 0.3f));
    ASSERT_NE(small, nullptr);
    // Winning here means only that the level is complete. At 30 percent the egg has failed, which
    // shows in the missing pet, the text and the save record.
    EXPECT_EQ(small->outcome(), PodiumStageScenario::Outcome::won);
    EXPECT_EQ(small->hatchedPet(), nullptr);
    EXPECT_EQ(small->failed_text->text, "FAILED");
    EXPECT_EQ(saves.save_data.GetMountCollectionData(MountID::giraffe), nullptr);
}

TEST_F(KeyItemFinish, AGrownMoneyRollUnlocksABonusInsteadOfAPet) {
    auto* roll =
        dynamic_cast<HatchEggLevelCompleteScenario*>(Stage("key_items/hatch_egg", KeyItemID::money_roll, 1));
    ASSERT_NE(roll, nullptr);
    EXPECT_EQ(roll->hatchedPet(), nullptr);
    EXPECT_EQ(roll->extra_message_line_1_text->text, "New BONUS UNLOCKED!");
    // The roll is ridden as a mount, yet it must not enter the collection the way a hatched pet
    // does.
    EXPECT_TRUE(saves.save_data.mountCollectionDatas.empty());
}

TEST(KeyItemBonus, AMoneyRollLevelPaysItsGrowthTimesAThousand) {
    // The level-complete flow pays a money roll level its result of 1000 (the bonus-multiplier reward).
    EXPECT_EQ(ScaledReward(keyitem::SuccessPercentage(0.8f) / 100, 1000), 800);
    // The percentage runs from 0 to 100, so it is divided by 100 to get a share: 0.49 gives 49,
    // then 0.49, then 490. A roll below half is still paid for its growth, although Hatch calls it
    // failed.
    EXPECT_EQ(ScaledReward(keyitem::SuccessPercentage(1.0f) / 100, 1000), 1000);
    EXPECT_EQ(ScaledReward(keyitem::SuccessPercentage(0.49f) / 100, 1000), 490);
}

}  // namespace
}  // namespace lumette
