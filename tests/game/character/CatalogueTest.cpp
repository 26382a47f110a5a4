/*
 * Checks the parts catalogue and the colour tables with small data built in memory. The catalogue
 * tests fill db by hand: a slot needs a collection before AddToCollection accepts a part for it,
 * and GetBodyPart then searches by slot and id together. The colour tests cover the matching rule
 * for colours, where the first entry for a key wins and a miss yields a fallback colour.
 */
#include "engine/core/Log.h"
#include "game/character/BodyPartsDatabase_SO.h"
#include "game/character/StandardColorData_SO.h"
#include "support/TestWorld.h"

namespace lumette {
namespace {

using ID = BodyPartID;
using Slot = BodyPartType;

class Catalogue : public TestWorld {
protected:
    // Each call makes a new object, so two calls with one id give distinct widgets that share it;
    // the duplicate test relies on that.
    BodyPartWidget* Part(Slot type, ID id) {
        auto* w = Make(EnumName(id))->AddComponent<BodyPartWidget>();
        w->bodyPartType = type;
        w->bodyPartID = id;
        return w;
    }
    void AddCollection(Slot type) { db.collections.push_back({type, {}}); }
    BodyPartsDatabase_SO db;
};

TEST_F(Catalogue, LooksUpOnlyTheFirstCollectionOfASlot) {
    AddCollection(Slot::outfit);
    AddCollection(Slot::hair);
    AddCollection(Slot::hair);
    auto* mud = Part(Slot::outfit, ID::mud_coverup);
    ASSERT_TRUE(db.AddToCollection(mud));
    auto* bun = Part(Slot::hair, ID::bun_hair);
    ASSERT_TRUE(db.AddToCollection(bun));
    BodyPartTemplate late;
    late.bodyPartType = Slot::hair;
    late.bodyPartID = ID::elsa_hair;
    late.loaded = Part(Slot::hair, ID::elsa_hair);
    // Pushed by hand into index 2, since AddToCollection files hair in the first hair collection,
    // where the lookup finds it.
    db.collections[2].parts.push_back(late);

    EXPECT_EQ(db.GetBodyPart(Slot::outfit, ID::mud_coverup), mud);
    // The id is filed, but under outfit. Slot and id must both match, and there is no coverup
    // collection.
    EXPECT_EQ(db.GetBodyPart(Slot::coverup, ID::mud_coverup), nullptr);
    EXPECT_EQ(db.GetBodyPart(Slot::hair, ID::bun_hair), bun);
    EXPECT_EQ(db.GetBodyPart(Slot::hair, ID::elsa_hair), nullptr) << "only in the second hair collection";
    EXPECT_EQ(db.GetBodyPart(Slot::arm_left, ID::none), nullptr);
}

TEST_F(Catalogue, AddRefusesDuplicatesAndUnknownSlots) {
    AddCollection(Slot::hat);
    ASSERT_TRUE(db.AddToCollection(Part(Slot::hat, ID::halo_hat)));
    EXPECT_FALSE(db.AddToCollection(Part(Slot::hat, ID::halo_hat)));
    EXPECT_EQ(db.collections[0].parts.size(), 1u);
    // No cape collection exists, so the part is refused and the miss is logged; the catalogue does
    // not create the collection itself.
    EXPECT_FALSE(db.AddToCollection(Part(Slot::cape, ID::red_cape)));
    EXPECT_TRUE(log.Contains("No Such Catefory found cape"));
}

TEST_F(Catalogue, CreationDataParsesMarkerAndFirstNumber) {
    db.bodyPartCreationDatas.resize(3);
    db.bodyPartCreationDatas[0].raw_text = "//<LOWER_BODY_INSERT> 400";
    db.bodyPartCreationDatas[1].raw_text = "//<BODY_HAIR_INSERT> 1700";
    db.bodyPartCreationDatas[2].raw_text = "//<ELBOWS_INSERT> 2000";
    // Set before Validate so that the unknown marker has a slot to keep.
    db.bodyPartCreationDatas[2].bodyPartType = Slot::cape;
    db.Validate();
    EXPECT_EQ(db.bodyPartCreationDatas[0].bodyPartType, Slot::lower_body);
    EXPECT_EQ(db.bodyPartCreationDatas[0].category_starting_index, 400);
    EXPECT_EQ(db.bodyPartCreationDatas[0].id_entry_insert_markup, "//<LOWER_BODY_INSERT>");
    EXPECT_EQ(db.bodyPartCreationDatas[1].bodyPartType, Slot::body_hair);
    EXPECT_EQ(db.bodyPartCreationDatas[2].bodyPartType, Slot::cape) << "an unknown marker keeps its slot";
    // The returned pointer leads into the vector itself, so resizing bodyPartCreationDatas would
    // invalidate it.
    EXPECT_EQ(db.GetBodyPartCreationData(Slot::body_hair), &db.bodyPartCreationDatas[1]);
    EXPECT_EQ(db.GetBodyPartCreationData(Slot::tail), nullptr);
}

TEST_F(Catalogue, StandardColoursFirstEntryWinsElseNullColour) {
    StandardColorData_SO table;
    table.null_color = Color(1, 0, 1);
    // Red is listed twice with different values, so the result shows which entry was taken.
    table.colors = {{StandardColor::red, Color(1, 0, 0)}, {StandardColor::red, Color(0.5f, 0, 0)}};
    EXPECT_EQ(table.GetColor(StandardColor::red), Color(1, 0, 0));
    EXPECT_EQ(table.GetColor(StandardColor::none), Color(1, 0, 1));
}

}  // namespace
}  // namespace lumette

#include "game/character/ColorManager.h"

namespace lumette {
namespace {

TEST_F(Catalogue, ColorManagerFindsTheFirstEntryOfAnItemElseBlack) {
    auto* manager = Make("Colors")->AddComponent<ColorManager>();
    Step();
    EXPECT_EQ(ColorManager::instance.get(), manager);
    auto set = std::make_shared<CustomColorsDataSet_SO>();
    auto entry = [](ItemID id, Color c) {
        auto e = std::make_shared<CustomColorMetaData_S0>();
        e->itemID = id;
        e->color = c;
        return e;
    };
    // The values only need to differ: 1 has two entries and 2 has none.
    const ItemID item = static_cast<ItemID>(1);
    set->custom_colors = {entry(item, Color(1, 0, 0)), entry(item, Color(0, 1, 0))};
    manager->customColorsDataSet_SO = set;
    EXPECT_EQ(manager->GetColor(item), Color(1, 0, 0));
    EXPECT_EQ(manager->GetColor(static_cast<ItemID>(2)), Color::Black());
}

}  // namespace
}  // namespace lumette
