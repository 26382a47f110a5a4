/*
 * Plays the store the way a player does, through its buttons, tabs and videos, and compares what
 * the screen shows with the save record and the file on disk. A typical test writes coins or
 * ownership straight into the live record, clicks, lets game time pass, then reads the item's
 * flags, the coin count and a fresh load of the file. Item flags, save record, video script and
 * log are shared state, so a test that runs several cases puts them back before each one.
 * Ownership written behind the screen's back reaches the buttons when the store opens or a tab is
 * chosen, which is why some tests close and reopen it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/services/Services.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEventSystem.h"
#include "game/boyfriend/BoyfriendCharacterStructureWidget.h"
#include "game/home/HomeRecords.h"
#include "game/monetisation/AdsManager.h"
#include "game/persistence/SaveDataManager.h"
#include "game/runners/GamePlayManager.h"
#include "game/store/Item3DDisplayWidget.h"
#include "game/store/StoreManager.h"
#include "game/store/StoreSaveData.h"
#include "support/TestWorld.h"

namespace lumette {
namespace {

// A level scene with its store, a save record and the video gateway, the store open on its first tab.
class StoreTest : public TestWorld {
protected:
    // The save manager is built, and its record blanked, before the scene loads, so whatever the
    // scene reads on starting comes from an empty record. The ads manager is set up before the
    // store opens, because the buttons draw differently when no video can be watched. A failed
    // ASSERT here keeps the test body from running, so the accessors below may dereference without
    // checking.
    void SetUp() override {
        TestWorld::SetUp();
        saves = std::make_unique<SaveDataManager>(SaveCipherSettings::Load(world().content()));
        saves->save_data = SaveData();
        ASSERT_TRUE(LoadScene("level_0"));
        ads = Make("Ads")->AddComponent<AdsManager>();
        Step(2);
        ads->SetUp();
        ASSERT_TRUE(StoreManager::instance);
        store().OpenStoreClicked();
        Step();
        ASSERT_TRUE(screen().isOpen());
    }
    // Valid once SetUp has passed its check of the instance; the tests take it as given.
    StoreManager& store() { return *StoreManager::instance; }
    StoreUIWidget& screen() { return *store().storeUIWidget; }
    // A reference into the live record, not a copy: edits made through it are what the store reads
    // next, but they reach the file only when something saves.
    StoreSaveData& owned() { return saves->save_data.storeSaveData; }
    // The id must belong to an item that has a button, since the result is a reference. A test
    // that may meet a hidden item calls ButtonOf itself and checks for null.
    StoreItemButtonWidget& Button(ItemID id) {
        StoreItemButtonWidget* b = screen().ButtonOf(id);
        EXPECT_NE(b, nullptr);
        return *b;
    }
    // A category without a record counts as 0 entries, so callers need no null check of their own.
    size_t Entries(ItemCategoryID category) {
        auto* record = owned().GetItemsInCategory(category);
        return record ? record->saved_items.size() : 0;
    }
    // The record as the save file holds it now.
    SaveData Stored() {
        SaveData stored;
        {
            // A second manager loads the file, so a change made only in memory does not show in
            // the result. The inner scope ends the reader before the static pointer is set back;
            // restoring it while the reader still lived would leave the reader's end to come after
            // the repair.
            SaveDataManager reader(SaveCipherSettings::Load(world().content()));
            reader.loadGame();
            stored = reader.save_data;
        }
        SaveDataManager::saveDataManager = saves.get();  // the reader published itself for its lifetime
        return stored;
    }
    // Owned by the fixture. Stored() points the static manager back at this object, so it has to
    // stay alive for the whole test.
    std::unique_ptr<SaveDataManager> saves;
    AdsManager* ads = nullptr;
};

// Every row goes through the same click, and the expected values differ only by price, coins and
// the video's answer. The two video rows that succeed keep their 10 coins: a video pays for the
// item in place of coins, not on top of them.
TEST_F(StoreTest, PurchasesFollowTheCoinsAndTheVideoAnswer) {
    struct Case {
        const char* name;
        ItemID item;
        ItemID was_active;  // the category's active item before
        int coins;
        bool video;
        // Read only on the rows with a video; the coin rows leave it at its default value.
        VideoOutcome outcome;
        bool bought;
        int coins_after;
        const char* placement;  // of the video asked for
    };
    // The first two rows sit on either side of the price: 500 coins against a price of 500 buys
    // and leaves 0, while 499 is refused and stays 499. The last row uses another category, whose
    // video is asked for under its own placement.
    const Case cases[] = {
        {"coins equal to the price",
         ItemID::prince_charming_boyfriend,
         ItemID::normal_boyfriend,
         500,
         false,
         {},
         true,
         0,
         ""},
        {"one coin short",
         ItemID::prince_charming_boyfriend,
         ItemID::normal_boyfriend,
         499,
         false,
         {},
         false,
         499,
         ""},
        {"video closed early", ItemID::beast_prince_boyfriend, ItemID::normal_boyfriend, 10, true,
         VideoOutcome::ClosedEarly, false, 10, "Skin_Store"},
        {"video watched", ItemID::beast_prince_boyfriend, ItemID::normal_boyfriend, 10, true,
         VideoOutcome::RewardedThenClosed, true, 10, "Skin_Store"},
        {"a make-up colour's video", ItemID::rainbow_makeup, ItemID::default_makeup, 10, true,
         VideoOutcome::RewardedThenClosed, true, 10, "MakeUp_Tool"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ItemCategoryID category = Button(c.item).meta_data->itemCategoryID;
        // Rows reuse items, so the previous row's purchase has to be undone first. Ownership lives
        // in two places, the save record and the flag on the item's data; clearing just one would
        // let the next click take the item as already owned.
        owned().UnPurchaseItem(category, c.item);
        Button(c.item).meta_data->purchased = false;
        // Gives a refused purchase something to keep: the same item must still be active
        // afterwards.
        owned().SetActiveItem(category, c.was_active);
        saves->save_data.coin_count = c.coins;
        // Saved before the click so that the file already holds the starting state. On a refused
        // row the check of the stored record then compares against this row's start and not
        // against the row before.
        saves->saveGame();
        publisher().script.videoOutcome = c.outcome;
        // Emptied for each row, or a message logged by an earlier row would satisfy the checks
        // below.
        log.Clear();
        screen().ItemButtonClicked(Button(c.item));
        // Five seconds give the video time to play and answer; a coin purchase is settled at the
        // click and needs no more than a moment.
        Advance(c.video ? 5 : 0.1f);
        EXPECT_EQ(Button(c.item).meta_data->purchased, c.bought);
        EXPECT_EQ(saves->save_data.coin_count, c.coins_after);
        // The active item follows the purchase: a bought item is selected at once, a refused one
        // leaves the selection where it was.
        EXPECT_EQ(owned().GetActiveItemID(category), c.bought ? c.item : c.was_active);
        SaveData stored = Stored();
        auto* record = stored.storeSaveData.GetItemsInCategory(category);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->active_item, c.bought ? c.item : c.was_active) << "saved at once";
        // The text is matched as the store logs it, spelling included, so a change to either has
        // to be made in both.
        if (!c.video) {
            EXPECT_EQ(log.Contains("Can NOTT Afford it"), !c.bought);
        }
        if (!c.video && !c.bought) {
            ASSERT_TRUE(screen().active_indication);
            EXPECT_TRUE(screen().active_indication->activeSelf()) << "the not-enough-money message";
        }
        if (c.video) {
            EXPECT_TRUE(log.Contains(std::string("ShowRewardedVideo:") + c.placement));
            // A failed video leaves the item waiting for the next answer; a paid one clears it.
            EXPECT_EQ(static_cast<bool>(screen().ITEM_TO_PURCHASE_BUTTON), !c.bought);
        }
    }
}

// Walks one category through buying, tapping again, buying a second item and going back to the
// first. The prices show in the balance: 5000 less 500 is 4500, and less another 1200 is 3300.
TEST_F(StoreTest, AnItemIsSoldOnceAndASecondOneJoinsItsCategory) {
    saves->save_data.coin_count = 5000;
    StoreItemButtonWidget& prince = Button(ItemID::prince_charming_boyfriend);
    prince.my_button->Click();
    prince.my_button->Click();  // a double tap: bought once, then only selected
    EXPECT_EQ(saves->save_data.coin_count, 4500);
    // One entry was in the category from the start and the prince is the second; the double tap
    // must not add a third.
    EXPECT_EQ(Entries(ItemCategoryID::him), 2u);
    Button(ItemID::jacksparrow_boyfriend).my_button->Click();
    EXPECT_EQ(saves->save_data.coin_count, 3300);
    int records = 0;
    // Adds 1 for each record of this category. A purchase that opened a new record instead of
    // joining the existing one would make it 2, and lookups by category could then miss items.
    for (auto& r : owned().categorized_saved_items) records += r.category == ItemCategoryID::him;
    EXPECT_EQ(records, 1);
    EXPECT_EQ(Entries(ItemCategoryID::him), 3u);
    EXPECT_EQ(owned().GetActiveItemID(ItemCategoryID::him), ItemID::jacksparrow_boyfriend);
    for (auto& e : owned().GetItemsInCategory(ItemCategoryID::him)->saved_items)
        EXPECT_EQ(e.category, ItemCategoryID::him);
    // Selecting an owned one again costs nothing and moves the selection.
    prince.my_button->Click();
    EXPECT_EQ(saves->save_data.coin_count, 3300);
    EXPECT_TRUE(prince.meta_data->selected);
    EXPECT_FALSE(Button(ItemID::jacksparrow_boyfriend).meta_data->selected);
    // Read from the file: moving the selection is saved as well, though no coins changed hands.
    EXPECT_EQ(Stored().storeSaveData.GetActiveItemID(ItemCategoryID::him), ItemID::prince_charming_boyfriend);
}

// A home item asks the home for its piece in the same save as the purchase; nothing else does, and a
// refused purchase asks for nothing.
TEST_F(StoreTest, AHomeItemBoughtAsksTheHomeForItsPieceInTheSameSave) {
    saves->save_data.coin_count = 500;
    screen().ItemButtonClicked(Button(ItemID::lava_lamp));  // 600: too dear
    EXPECT_TRUE(saves->save_data.requested_objects_to_unlock.empty());
    // 1200 less 500 for the prince and 600 for the lamp leaves the 100 expected below, so the
    // mirror takes no coins here.
    saves->save_data.coin_count = 1200;
    screen().ItemButtonClicked(Button(ItemID::prince_charming_boyfriend));
    screen().ItemButtonClicked(Button(ItemID::lava_lamp));
    screen().ItemButtonClicked(Button(ItemID::magic_mirror));
    screen().ItemButtonClicked(Button(ItemID::magic_mirror));  // owned: only selected
    SaveData stored = Stored();
    EXPECT_EQ(stored.coin_count, 100);
    // The whole list is compared, in order of purchase. It shows at once that the prince asked for
    // nothing, that the refused lamp left no trace, and that the second tap on the mirror added no
    // duplicate.
    EXPECT_EQ(stored.requested_objects_to_unlock,
              (std::vector<UnlockableID>{UnlockableID::lava_lamp, UnlockableID::magic_mirror}));
}

// A home item whose piece she already paid for with coins in the home is owned in the store: shown as
// owned, and a tap only selects it. A piece only half paid at its spot is still for sale.
TEST_F(StoreTest, AHomeItemPaidForInTheHomeIsOwnedAndNotSoldAgain) {
    // Closed first, so that the home record changes behind the store's back and the reopening
    // below has to notice it.
    store().StoreCloseRequested();
    MetaLevelSaveData& home =
        home_records::InitSaveData(saves->save_data.idleArcadeMetaSaveData, MetaLevelID::level_0);
    // An unlocked_version of 0 is what counts as paid for here, although the number is zero. The
    // mirror below gets progress alone, without a version, and stays for sale.
    home_records::RevealObject(home_records::RoomRecord(home, RoomID::room_1), UnlockableID::lava_lamp)
        .unlocked_version = 0;
    home_records::RevealObject(home_records::RoomRecord(home, RoomID::room_0), UnlockableID::magic_mirror)
        .unlock_progress = 0.5f;
    saves->save_data.coin_count = 1000;
    store().OpenStoreClicked();
    Step();
    TabContentData* homes = screen().TabOf(ItemCategoryID::meta_item);
    ASSERT_NE(homes, nullptr);
    // Choosing the tab selects its active item too, so the checks after it also show that arriving
    // on the tab buys nothing.
    screen().TabSelected(homes->tab_index);
    StoreItemButtonWidget& lamp = Button(ItemID::lava_lamp);
    EXPECT_TRUE(lamp.meta_data->purchased);
    EXPECT_FALSE(lamp.price_text->gameObject()->activeSelf());
    EXPECT_FALSE(Button(ItemID::magic_mirror).meta_data->purchased);
    screen().ItemButtonClicked(lamp);
    // The balance covers the lamp's 600, so an unwanted sale would show as a lower count and not
    // be hidden by a refusal.
    EXPECT_EQ(saves->save_data.coin_count, 1000);
    EXPECT_TRUE(saves->save_data.requested_objects_to_unlock.empty());
    screen().ItemButtonClicked(Button(ItemID::magic_mirror));
    SaveData stored = Stored();
    // The price is read from the item, so the check holds whatever the catalogue asks for the
    // mirror.
    EXPECT_EQ(stored.coin_count, 1000 - static_cast<int>(Button(ItemID::magic_mirror).meta_data->price));
    // Only the mirror is asked for. The lamp's piece already stands in the home, and owning it in
    // the store must not request it again.
    EXPECT_EQ(stored.requested_objects_to_unlock, std::vector<UnlockableID>{UnlockableID::magic_mirror});
    auto* owned_homes = stored.storeSaveData.GetItemsInCategory(ItemCategoryID::meta_item);
    ASSERT_NE(owned_homes, nullptr);
    EXPECT_EQ(owned_homes->saved_items.size(), 2u);  // the lamp owned, the mirror bought
}

// What became hers while the store was closed (a reward, a piece paid for in the home) shows as owned
// on every tab the moment the store opens, before its tab is chosen; what left the record shows for sale.
TEST_F(StoreTest, ItemsOwnedWhileClosedShowOwnedOnEveryTabAtOnce) {
    saves->save_data.coin_count = 1000;
    // Bought through the screen so that the button and its item are marked as owned; taking it out
    // of the record later then tests the change back to being for sale.
    screen().ItemButtonClicked(Button(ItemID::prince_charming_boyfriend));
    ASSERT_TRUE(Button(ItemID::prince_charming_boyfriend).meta_data->purchased);
    store().StoreCloseRequested();
    // The last argument makes the item its category's active one, which is why the dance is
    // expected to be selected below and not merely owned.
    owned().PurchaseItem(ItemCategoryID::dance, ItemID::twist_dance, true);  // a reward claimed
    MetaLevelSaveData& home =
        home_records::InitSaveData(saves->save_data.idleArcadeMetaSaveData, MetaLevelID::level_0);
    home_records::RevealObject(home_records::RoomRecord(home, RoomID::room_1), UnlockableID::lava_lamp)
        .unlocked_version = 0;
    owned().UnPurchaseItem(ItemCategoryID::him, ItemID::prince_charming_boyfriend);
    store().OpenStoreClicked();
    Step();
    // Taken right after opening. The loop below chooses no tab, so each button must already be
    // right whether or not its tab is the one in view.
    const int shown_tab = screen().active_tab;
    struct Case {
        ItemID id;
        bool owned;
        bool selected;
    };
    // The dance is owned and active; the lamp is owned through the home, which does not make it
    // active; the prince has lost both.
    for (const Case& c : {Case{ItemID::twist_dance, true, true}, Case{ItemID::lava_lamp, true, false},
                          Case{ItemID::prince_charming_boyfriend, false, false}}) {
        SCOPED_TRACE(EnumName(c.id));
        StoreItemButtonWidget& b = Button(c.id);
        EXPECT_EQ(b.meta_data->purchased, c.owned);
        EXPECT_EQ(b.icon_only_image->gameObject()->activeSelf(), c.owned);
        EXPECT_EQ(b.main_image->gameObject()->activeSelf(), !c.owned);
        EXPECT_EQ(b.price_text->gameObject()->activeSelf(), !c.owned);
        EXPECT_EQ(b.item_selected_image->gameObject()->activeSelf(), c.selected);
    }
    EXPECT_EQ(screen().active_tab, shown_tab);
    // The tab remembers its selected button separately from the item's flag, and the two have to
    // agree before the tab is first visited.
    EXPECT_EQ(screen().TabOf(ItemCategoryID::dance)->selected_button.get(), &Button(ItemID::twist_dance));
}

// Sets one item's data by hand to each combination and redraws its button. Ownership wins over the
// rest: a bought item is shown, without a price and pressable, even if its display state is hidden
// or no video is available.
TEST_F(StoreTest, ButtonsDrawOwnershipPriceAndVideoAvailability) {
    struct Case {
        const char* name;
        PurchaseMethod method;
        bool purchased;
        DisplayState state;
        bool video_available;
        bool shown;
        bool price_shown;
        std::string price;
        float alpha;
        bool pressable;
    };
    // Missing videos matter only to an unbought video item: it stays on show with its price text,
    // but at half alpha and not pressable. A blacked-out item that is not owned is not shown at
    // all.
    const Case cases[] = {
        {"for coins", PurchaseMethod::game_currency, false, DisplayState::visible, true, true, true,
         "$500  <sprite=0>", 1, true},
        {"owned", PurchaseMethod::game_currency, true, DisplayState::visible, true, true, false, "", 1, true},
        {"hidden until bought", PurchaseMethod::game_currency, false, DisplayState::blacked_out, true, false,
         false, "", 1, true},
        {"owned though hidden", PurchaseMethod::game_currency, true, DisplayState::hidden, true, true, false,
         "", 1, true},
        {"video, available", PurchaseMethod::rewarded_video, false, DisplayState::visible, true, true, true,
         "<color=#ffb700><sprite=4> FREE", 1, true},
        {"video, none to watch", PurchaseMethod::rewarded_video, false, DisplayState::visible, false, true,
         true, "<color=#ffb700><sprite=4> FREE", 0.5f, false},
        {"owned video item, none to watch", PurchaseMethod::rewarded_video, true, DisplayState::visible,
         false, true, false, "", 1, true},
        {"real money", PurchaseMethod::real_money, false, DisplayState::visible, true, true, true, "BUY", 1,
         true},
    };
    StoreItemButtonWidget& b = Button(ItemID::prince_charming_boyfriend);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A reference to the button's own data, so each change below is what RefreshUI reads.
        // Every field a row depends on is set again, which keeps one row from leaking into the
        // next.
        StoreItemMetaData_SO& item = *b.meta_data;
        item.purchaseMethod = c.method;
        item.purchased = c.purchased;
        item.default_display_state = c.state;
        item.selected = false;
        publisher().script.videoAvailable = c.video_available;
        // Video availability is handed to the screen first, and only then is the button redrawn,
        // so that it draws with this row's answer.
        screen().RefreshAdVisuals(c.video_available);
        b.RefreshUI();
        EXPECT_EQ(b.gameObject()->activeSelf(), c.shown);
        // For a button that is not shown, the remaining columns of the row have no meaning and are
        // not compared.
        if (!c.shown) continue;
        EXPECT_EQ(b.price_text->gameObject()->activeSelf(), c.price_shown);
        if (c.price_shown) {
            EXPECT_EQ(b.price_text->text, c.price);
        }
        EXPECT_EQ(b.icon_only_image->gameObject()->activeSelf(), c.purchased);
        EXPECT_EQ(b.main_image->gameObject()->activeSelf(), !c.purchased);
        EXPECT_FLOAT_EQ(b.price_text->color.a, c.alpha);
        EXPECT_EQ(b.my_button->interactable, c.pressable);
        EXPECT_FALSE(b.item_selected_image->gameObject()->activeSelf());
    }
    // The last row left videos available, so the coins button starts out usable; the call that
    // follows takes the video away and must switch it off.
    ASSERT_TRUE(screen().get_game_currency_rv_button);
    EXPECT_TRUE(screen().get_game_currency_rv_button->interactable());
    screen().RefreshAdVisuals(false);
    EXPECT_FALSE(screen().get_game_currency_rv_button->interactable());
}

TEST_F(StoreTest, ATabSelectsSavesAndPreviewsItsActiveItem) {
    auto* preview = dynamic_cast<Item3DDisplayWidget*>(store().item3DDisplayWidget.get());
    ASSERT_NE(preview, nullptr);
    // Put in the record without the screen knowing, so the tab has to take its selection from the
    // record when it is chosen.
    owned().PurchaseItem(ItemCategoryID::dance, ItemID::robot_dance, true);
    TabContentData* dance = screen().TabOf(ItemCategoryID::dance);
    ASSERT_NE(dance, nullptr);
    // The namespace is spelled out because inside the fixture the plain name means its Button()
    // method.
    dance->tabButtonWidget->GetComponent<lumette::Button>()->Click();
    EXPECT_EQ(screen().active_tab, dance->tab_index);
    ASSERT_TRUE(dance->selected_button);
    EXPECT_EQ(dance->selected_button->meta_data->itemID, ItemID::robot_dance);
    EXPECT_EQ(preview->showing(), ItemCategoryID::dance);
    // The purchase above was made in memory only; finding it in the file shows that choosing the
    // tab saved the record.
    EXPECT_EQ(Stored().storeSaveData.GetActiveItemID(ItemCategoryID::dance), ItemID::robot_dance);
    screen().TabSelected(screen().TabOf(ItemCategoryID::him)->tab_index);
    EXPECT_EQ(preview->showing(), ItemCategoryID::him);
    EXPECT_FALSE(dance->scroll_view->gameObject()->activeSelf());
    screen().TabSelected(screen().TabOf(ItemCategoryID::color)->tab_index);
    EXPECT_EQ(preview->showing(), ItemCategoryID::color);
}

// Allows one and a half steps of an 8-bit channel, about 0.006, since a colour stored in a picture
// is rounded. Alpha is not compared.
void ExpectColorNear(const Color& got, const Color& want) {
    EXPECT_NEAR(got.r, want.r, 1.5f / 255);
    EXPECT_NEAR(got.g, want.g, 1.5f / 255);
    EXPECT_NEAR(got.b, want.b, 1.5f / 255);
}

TEST_F(StoreTest, AMakeUpColourShowsOnHerLipsAndEyelidsAndGoesWithAnotherItem) {
    auto* preview = dynamic_cast<Item3DDisplayWidget*>(store().item3DDisplayWidget.get());
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(preview->character_animator);
    saves->save_data.coin_count = 5000;  // bought at the click if the screen did not know it was owned
    // Owned but not active, so it takes the click on its button to put the colour on.
    owned().PurchaseItem(ItemCategoryID::color, ItemID::gold_makeup, false);
    screen().TabSelected(screen().TabOf(ItemCategoryID::color)->tab_index);
    Button(ItemID::gold_makeup).my_button->Click();
    Step(2);
    ASSERT_EQ(preview->showing(), ItemCategoryID::color);
    HeadWidget* head = preview->character_animator->active_head_widget.get();
    ASSERT_TRUE(head && head->face_material_instance);
    const Texture2D* face = preview->facePicture();
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(head->face_material_instance->GetTexture(Material::kMainTexture).get(), face);
    auto gold = preview->MakeUpColorOf(ItemID::gold_makeup);
    ASSERT_TRUE(gold);
    // If the two colours were equal, the pixel checks below could pass without the gold ever being
    // painted.
    EXPECT_NE(*gold, *preview->MakeUpColorOf(ItemID::default_makeup));
    // The middle of each painted area (lips, both eyelids) in the colour; her cheek and forehead white.
    auto at = [&](float u, float v) {
        // Turns a position from 0 up to but not including 1 into a pixel: 0.25 on a picture 512
        // wide reads column 128. A value of 1 would fall just past the last pixel.
        return face->GetPixel(static_cast<int>(u * static_cast<float>(face->width())),
                              static_cast<int>(v * static_cast<float>(face->height())));
    };
    ASSERT_EQ(preview->makeup_areas.size(), 3u);
    // Each area holds a corner in x and y and a size in z and w, as fractions of the picture; x
    // 0.4 with z 0.2 puts the middle at 0.5.
    for (const Vec4& area : preview->makeup_areas)
        ExpectColorNear(at(area.x + area.z / 2, area.y + area.w / 2), *gold);
    ExpectColorNear(at(0.05f, 0.4f), Color::White());
    ExpectColorNear(at(0.25f, 0.9f), Color::White());
    // Her face faces the camera, whole in the picture.
    Camera* camera = preview->preview_camera.get();
    ASSERT_NE(camera, nullptr);
    const Bounds b = head->face_renderer->bounds();
    for (Vec3 p : {b.min, b.max}) {
        // In viewport terms the picture runs from 0 to 1 both ways, and a z above 0 lies in front
        // of the camera.
        Vec3 vp = camera->WorldToViewportPoint(p);
        EXPECT_GT(vp.z, 0);
        EXPECT_TRUE(vp.x > 0 && vp.x < 1 && vp.y > 0 && vp.y < 1) << vp.x << ", " << vp.y;
    }
    // Another item takes the colour off: her face shows its own picture again.
    screen().TabSelected(screen().TabOf(ItemCategoryID::dance)->tab_index);
    EXPECT_EQ(preview->showing(), ItemCategoryID::dance);
    EXPECT_NE(head->face_material_instance->GetTexture(Material::kMainTexture).get(), face);
}

TEST_F(StoreTest, ThePreviewFramesEachBoyfriendWhole) {
    auto* preview = dynamic_cast<Item3DDisplayWidget*>(store().item3DDisplayWidget.get());
    ASSERT_NE(preview, nullptr);
    Camera* camera = preview->preview_camera.get();
    ASSERT_NE(camera, nullptr);
    const ItemID boyfriends[] = {ItemID::normal_boyfriend, ItemID::prince_charming_boyfriend,
                                 ItemID::beast_prince_boyfriend, ItemID::jacksparrow_boyfriend,
                                 ItemID::ken_boyfriend};
    saves->save_data.coin_count = 100000;
    // All are owned beforehand but not made active, so each click below only selects and the test
    // does not depend on prices.
    for (ItemID id : boyfriends) owned().PurchaseItem(ItemCategoryID::him, id, false);
    screen().TabSelected(screen().TabOf(ItemCategoryID::him)->tab_index);
    for (ItemID id : boyfriends) {
        SCOPED_TRACE(EnumName(id));
        StoreItemButtonWidget* button = screen().ButtonOf(id);
        if (!button) continue;  // a boyfriend the store keeps hidden
        button->my_button->Click();
        ASSERT_EQ(preview->showing(), ItemCategoryID::him);
        // Half a turn later too: every corner of him stays inside the picture.
        for (int look = 0; look < 2; ++look) {
            // The second look adds 1.5 seconds to the first, time for the turning preview to show
            // him from the other side, where a wide or deep shape reaches other parts of the
            // picture.
            Advance(look == 0 ? 0.1f : 1.5f);
            int corners = 0;
            for (MeshRenderer* r : preview->boyfriendCharacterStructureWidget->gameObject()
                                       ->GetComponentsInChildren<MeshRenderer>()) {
                const Bounds b = r->bounds();
                for (int i = 0; i < 8; ++i) {
                    // The three low bits of i choose the maximum or minimum on each axis, so 0 to
                    // 7 gives every corner once: 5 is binary 101, the largest x, the smallest y
                    // and the largest z.
                    Vec3 p((i & 1) ? b.max.x : b.min.x, (i & 2) ? b.max.y : b.min.y,
                           (i & 4) ? b.max.z : b.min.z);
                    Vec3 vp = camera->WorldToViewportPoint(p);
                    EXPECT_TRUE(vp.z > 0 && vp.x >= 0 && vp.x <= 1 && vp.y >= 0 && vp.y <= 1)
                        << r->gameObject()->name << ": " << vp.x << ", " << vp.y;
                    ++corners;
                }
            }
            // Guards against an empty pass: with no renderers found, none of the corner checks
            // would have run.
            EXPECT_GT(corners, 0);
        }
    }
}

TEST_F(StoreTest, CoinsForAVideoArePaidWhenTheStoreClosesMidFlight) {
    saves->save_data.coin_count = 100;
    // An answer to another offer's video pays nothing here.
    screen().VideoAdRewardedListener(AdResponseData("Store_Gems", AdResponseType::SUCCESS));
    EXPECT_EQ(saves->save_data.coin_count, 100);
    screen().get_game_currency_rv_button->my_button->Click();
    Advance(4);  // the video ends and the coins start flying
    ASSERT_TRUE(screen().coinFlightUnderWay());
    // Part of the 400 coins is still in the air, so the balance has not yet gone from 100 to 500.
    // The closing below must therefore pay out the remainder itself.
    EXPECT_LT(saves->save_data.coin_count, 500);
    screen().close_button->Click();
    EXPECT_FALSE(screen().isOpen());
    EXPECT_EQ(saves->save_data.coin_count, 500);
    EXPECT_EQ(Stored().coin_count, 500);
    // Long enough for a flight left running to land; if it still paid, the balance would rise
    // above 500.
    Advance(3);
    EXPECT_EQ(saves->save_data.coin_count, 500) << "nothing paid twice";
}

// A video that fails keeps the item in ITEM_TO_PURCHASE_BUTTON, and the next rewarded answer
// completes that purchase even though it was asked for by the coins button. The one answer then
// gives both the item and the coins.
TEST_F(StoreTest, AFailedVideoLeavesTheItemWaitingForTheCoinsVideo) {
    publisher().script.videoOutcome = VideoOutcome::ClosedEarly;
    screen().ItemButtonClicked(Button(ItemID::beast_prince_boyfriend));
    Advance(5);
    EXPECT_FALSE(Button(ItemID::beast_prince_boyfriend).meta_data->purchased);
    publisher().script.videoOutcome = VideoOutcome::RewardedThenClosed;
    // Starting from 0 makes the final 400 exactly what the coins video pays, with nothing taken
    // for the item.
    saves->save_data.coin_count = 0;
    screen().GetGameCurrencyRVClicked();
    // Covers the video and the coin flight after it, so the count below is read once all the coins
    // have landed.
    Advance(8);
    EXPECT_TRUE(Button(ItemID::beast_prince_boyfriend).meta_data->purchased);
    EXPECT_EQ(saves->save_data.coin_count, 400);
    EXPECT_EQ(Entries(ItemCategoryID::him), 2u);
}

TEST_F(StoreTest, ClosingBringsTheStartScreenBackWithTheNewBoyfriend) {
    // With the store open, a tap anywhere lands on the store, never on the start screen behind it.
    UIEventSystem& ui = UIEventSystem::Of(world());
    ui.Tap(Vec2(input().screenWidth() / 2.f, input().screenHeight() / 2.f));
    Step(3);
    ASSERT_TRUE(GamePlayManager::instance);
    EXPECT_FALSE(GamePlayManager::instance->run_started());
    EXPECT_FALSE(store().open_store_button->activeSelf());

    Ref<BoyfriendCharacterStructureWidget> finish;
    auto* preview = dynamic_cast<Item3DDisplayWidget*>(store().item3DDisplayWidget.get());
    ASSERT_NE(preview, nullptr);
    // The preview has a boyfriend widget of its own, which has to be passed over; the one kept is
    // the widget out in the level that must pick up the new choice.
    for (auto* b : world().FindObjectsOfType<BoyfriendCharacterStructureWidget>(false))
        if (b != preview->boyfriendCharacterStructureWidget.get()) finish = b;
    ASSERT_TRUE(finish);
    saves->save_data.coin_count = 600;
    // 600 coins cover the price of 500, so this click buys and selects him; the level's widget is
    // checked only after the store has closed.
    Button(ItemID::prince_charming_boyfriend).my_button->Click();
    screen().close_button->Click();
    Step();
    EXPECT_TRUE(store().open_store_button->activeSelf());
    ASSERT_TRUE(finish->ACTIVE_BOYFRIEND);
    EXPECT_EQ(finish->ACTIVE_BOYFRIEND->itemID, ItemID::prince_charming_boyfriend);
    saves->save_data.main_tutorial_given = true;  // straight into the run
    GamePlayManager::instance->ActuallStartGamePlay();
    Step(2);
    EXPECT_FALSE(store().open_store_button->activeSelf()) << "no store once the run is under way";
}

TEST_F(StoreTest, ASectionWithoutItemsShowsNoTab) {
    auto catalogue = std::make_shared<StoreItemsDataSet_SO>();
    // The list is copied into a new catalogue, so the empty section added below stays out of the
    // one the open store uses.
    catalogue->categorizedItems = store().storeItemsDataSet_SO->categorizedItems;
    CategorizedItems empty;
    empty.itemCategoryMetaData_SO = std::make_shared<ItemCategoryMetaData_SO>();
    empty.itemCategoryMetaData_SO->itemCategoryID = ItemCategoryID::character;
    // Placed first on purpose: if the empty section were given a tab it would take index 0 and
    // shift the others, which the checks on the count and on the first tab would catch.
    catalogue->categorizedItems.insert(catalogue->categorizedItems.begin(), empty);
    // A second screen is set up beside the first, leaving the original untouched to compare
    // against.
    GameObject* copy = world().Instantiate(screen().gameObject(), screen().gameObject()->parent());
    auto* other = copy->GetComponent<StoreUIWidget>();
    other->SetUp(&store(), catalogue);
    EXPECT_EQ(other->tabs.size(), screen().tabs.size());
    EXPECT_EQ(other->active_tab, 0);
    EXPECT_EQ(other->tabs[0].category(), screen().tabs[0].category());
    EXPECT_TRUE(log.ContainsPart("has no items"));
}

}  // namespace
}  // namespace lumette
