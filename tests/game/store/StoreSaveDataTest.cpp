/*
 * Covers the player's saved store state and how it is laid over the authored catalogue. Purchases
 * are grouped in one record per category, which also remembers the active item, while the reward
 * in progress and the handled rewards are kept apart from these. The last test loads the real
 * catalogue from content and applies a save entry to it, which changes the loaded item in place.
 */
#include <gtest/gtest.h>

#include "game/store/StoreCatalogue.h"
#include "game/store/StoreSaveData.h"
#include "support/TestWorld.h"

namespace lumette {
namespace {

TEST(StoreSaveData, BuyingIntoACategoryKeepsOneRecordAndMakesTheItemActive) {
    StoreSaveData s;
    EXPECT_EQ(s.GetItemsInCategory(ItemCategoryID::dance), nullptr);
    EXPECT_EQ(s.GetActiveItemID(ItemCategoryID::dance), ItemID::none);
    s.PurchaseItem(ItemCategoryID::dance, ItemID::normal_dance, true);
    s.PurchaseItem(ItemCategoryID::dance, ItemID::robot_dance, true);
    // The last argument decides whether the purchase becomes active: normal_dance and then
    // robot_dance take the place in turn, while snake_dance is only added and leaves robot_dance
    // active.
    s.PurchaseItem(ItemCategoryID::dance, ItemID::snake_dance, false);
    ASSERT_EQ(s.categorized_saved_items.size(), 1u);
    // A reference to the stored list, not a copy, so the size check after the repeated purchase
    // would see a duplicate.
    const auto& items = s.GetItemsInCategory(ItemCategoryID::dance)->saved_items;
    ASSERT_EQ(items.size(), 3u);
    EXPECT_TRUE(items[1].purchased);
    EXPECT_EQ(items[1].displayState, DisplayState::leave_as_is);
    EXPECT_EQ(items[1].category, ItemCategoryID::dance);                // each entry names its category
    s.PurchaseItem(ItemCategoryID::dance, ItemID::robot_dance, false);  // owned already: no second entry
    EXPECT_EQ(items.size(), 3u);
    EXPECT_EQ(s.GetActiveItemID(ItemCategoryID::dance), ItemID::robot_dance);
    s.SetActiveItem(ItemCategoryID::dance, ItemID::snake_dance);
    EXPECT_EQ(s.GetActiveItemID(ItemCategoryID::dance), ItemID::snake_dance);
    s.SetActiveItem(ItemCategoryID::him, ItemID::normal_boyfriend);  // no record: nothing is created
    EXPECT_EQ(s.GetItemsInCategory(ItemCategoryID::him), nullptr);
}

TEST(StoreSaveData, RemovingTheActiveItemActivatesTheFirstRemaining) {
    // Has to exist before the removals, because the test checks lines they log.
    LogCapture log;
    StoreSaveData s;
    s.PurchaseItem(ItemCategoryID::color, ItemID::default_makeup, false);
    s.PurchaseItem(ItemCategoryID::color, ItemID::gold_makeup, true);
    s.UnPurchaseItem(ItemCategoryID::color, ItemID::gold_makeup);
    EXPECT_TRUE(log.Contains("UnPurchaseItem color , gold_makeup"));
    EXPECT_TRUE(log.Contains("ITEM REMOVED gold_makeup"));
    // gold_makeup was active and is gone, so the choice falls to default_makeup, the only entry
    // left.
    EXPECT_EQ(s.GetActiveItemID(ItemCategoryID::color), ItemID::default_makeup);
    s.UnPurchaseItem(ItemCategoryID::color, ItemID::rainbow_makeup);  // not owned: nothing changes
    s.UnPurchaseItem(ItemCategoryID::mount, ItemID::alpaca_mount);    // no record: nothing changes
    EXPECT_EQ(s.GetItemsInCategory(ItemCategoryID::color)->saved_items.size(), 1u);
    s.UnPurchaseItem(ItemCategoryID::color, ItemID::default_makeup);
    // With the last item removed there is nothing to fall back on, and the active item reads as
    // none.
    EXPECT_EQ(s.GetActiveItemID(ItemCategoryID::color), ItemID::none);
}

TEST(StoreSaveData, RewardsAreRecordedByTheirStoreItem) {
    StoreItemMetaData_SO reward;
    reward.itemCategoryID = ItemCategoryID::meta_item;
    reward.itemID = ItemID::lava_lamp;
    StoreSaveData s;
    // Starts above zero so that the reset made by choosing a new reward can be seen.
    s.active_reward_progress = 0.7f;
    s.SetActiveReward(&reward);
    EXPECT_EQ(s.active_reward_id, ItemID::lava_lamp);
    EXPECT_EQ(s.active_reward_category_id, ItemCategoryID::meta_item);
    EXPECT_EQ(s.active_reward_progress, 0);
    // Null is a valid argument and clears the active reward.
    s.SetActiveReward(nullptr);
    EXPECT_EQ(s.active_reward_id, ItemID::none);
    // Having been the active reward does not record an item; only AddHandledreward creates the
    // entry.
    EXPECT_EQ(s.GetRewardSaveData(ItemID::lava_lamp), nullptr);
    s.AddHandledreward(reward);
    ASSERT_NE(s.GetRewardSaveData(ItemID::lava_lamp), nullptr);
    EXPECT_EQ(s.GetRewardSaveData(ItemID::lava_lamp)->category, ItemCategoryID::meta_item);
}

class StoreCatalogue : public TestWorld {};

TEST_F(StoreCatalogue, MainCatalogueHasEveryCategoryWithAFirstItem) {
    // The path is relative to the content root and has no extension.
    auto set = world().content().Load<StoreItemsDataSet_SO>("store/main_store_catalogue");
    ASSERT_TRUE(set);
    for (ItemCategoryID c : {ItemCategoryID::him, ItemCategoryID::dance, ItemCategoryID::character,
                             ItemCategoryID::color, ItemCategoryID::mount, ItemCategoryID::meta_item}) {
        SCOPED_TRACE(EnumName(c));
        const CategorizedItems* section = set->GetCategorizedItems(c);
        ASSERT_NE(section, nullptr);
        ASSERT_FALSE(section->items.empty());
        // The first item must agree with the section it sits in, since its own category field is
        // stored separately.
        EXPECT_EQ(section->items[0]->itemCategoryID, c);
    }
    // A save entry updates its catalogue item; leave_as_is keeps the authored display state.
    StoreItemSaveData entry{ItemID::robot_dance, ItemCategoryID::none, true, DisplayState::leave_as_is};
    // The entry's own category is none here, so the section searched comes from the second
    // argument.
    StoreItemMetaData_SO* item = set->ModifyItem(entry, ItemCategoryID::dance);
    ASSERT_NE(item, nullptr);
    DisplayState authored = item->default_display_state;
    EXPECT_TRUE(item->purchased);
    EXPECT_EQ(item->default_display_state, authored);
    entry.displayState = DisplayState::hidden;
    set->ModifyItem(entry, ItemCategoryID::dance);
    // Read through the pointer from the earlier call, which shows that the second call changed
    // that same item.
    EXPECT_EQ(item->default_display_state, DisplayState::hidden);
    // robot_dance is not in this section, so nothing matches and the result is null.
    EXPECT_EQ(set->ModifyItem(entry, ItemCategoryID::him), nullptr);
}

}  // namespace
}  // namespace lumette
