/*
 * Exercises how stored poses reach transforms in the store, in three stages. Records are first
 * applied to a bare transform and read back from it, then a preview instantiates a placeable
 * template whose record poses the copy, and last a button's redraws move the holder inside an
 * insert. The tests build their objects in the test world, and the preview test also writes its
 * own content files there, which have to exist before anything loads them.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/store/Item3DDisplayWidget.h"
#include "game/store/StoreButtonVisualInsertWidget.h"
#include "game/store/StorePlacement.h"
#include "support/TestWorld.h"

namespace lumette {
namespace {

class StorePlacementTest : public TestWorld {};

// Compares by component with a tolerance, since rotations read back as Euler angles need not
// return bit for bit.
void ExpectPlacementNear(const Vec3& a, const Vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}

TEST_F(StorePlacementTest, RecordsPoseATransformForTheWorldOrTheStore) {
    PlaceableData_SO record;
    record.world_placement_data = {Vec3(1, 2, 3), Vec3(0, 90, 0), Vec3(2)};
    record.storePlacementData = {Vec3(0, -1, 0), Vec3(10, 0, 20), Vec3(0.5f)};
    Transform& model = Make("Model")->transform();
    // Both types pose the same model, so the second pass also shows that position, rotation and
    // scale left by the first are all replaced.
    for (PlacementType type : {PlacementType::world, PlacementType::store}) {
        SCOPED_TRACE(EnumName(type));
        const StorePlacementData& want = record.Placement(type);
        record.ApplyPlacement(type, model);
        ExpectPlacementNear(model.localPosition, want.local_position);
        ExpectPlacementNear(model.localEulerAngles(), want.local_euler_angles);
        ExpectPlacementNear(model.localScale, want.local_scale);
    }
    // Taking a pose back writes only the record of that type.
    model.localPosition = Vec3(7, 0, 0);
    // The model still carries the store rotation and scale from the last pass; only the positions
    // are compared here.
    record.SetPlacement(PlacementType::world, model);
    ExpectPlacementNear(record.world_placement_data.local_position, Vec3(7, 0, 0));
    ExpectPlacementNear(record.storePlacementData.local_position, Vec3(0, -1, 0));
    // A single-pose record poses, and is never written back.
    PlacementData_SO pose;
    pose.pose.local_position = Vec3(0, 4, 0);
    pose.ApplyPlacementData(model);
    ExpectPlacementNear(model.localPosition, Vec3(0, 4, 0));
    model.localPosition = Vec3(9);
    // The model now stands at (9, 9, 9), yet the record must keep (0, 4, 0).
    pose.SetPlacementData(model);
    ExpectPlacementNear(pose.pose.local_position, Vec3(0, 4, 0));
    EXPECT_EQ(StorePlacementData{}.local_scale, Vec3(1)) << "an unscaled pose by default";
}

TEST_F(StorePlacementTest, APlaceableWithoutARecordKeepsItsPose) {
    auto* placeable = Make("Model")->AddComponent<PlaceableWidget>();
    placeable->transform().localPosition = Vec3(3, 0, 0);
    // With no record assigned, the call must leave the position alone and log the reason, not
    // reset the model to a default pose.
    placeable->ApplyPlacementData(PlacementType::store);
    ExpectPlacementNear(placeable->transform().localPosition, Vec3(3, 0, 0));
    EXPECT_TRUE(log.ContainsPart("no placement record"));
}

TEST_F(StorePlacementTest, ThePreviewFindsAPlaceableModelByItem) {
    WriteFile("templates/lipstick.json",
              R"({"name": "Lipstick", "components": [{"type": "PlaceableWidget", "itemID": 201,
                  "placeableData_SO": "pose"}]})");
    WriteFile("data/pose.json", R"({"type": "PlaceableData_SO", "item_id": 201,
                  "storePlacementData": {"local_position": [0, 2, 0]}})");
    // From here templates and data resolve under the temporary directory, so the name "pose" in
    // the template leads to the record written just above.
    UseContent(tempDir());
    auto* preview = Make("Preview")->AddComponent<Item3DDisplayWidget>();
    preview->item_holder = &Make("Holder", preview->gameObject())->transform();
    auto set = std::make_shared<PlaceableWidgetsDataSet_SO>();
    // The first entry names a template that was never written, so the lookup has to match on the
    // item and not simply take the first entry.
    set->placeableWidgets = {{ItemID::winter_makeup, Template{"missing"}},
                             {ItemID::gold_makeup, Template{"lipstick"}}};
    preview->placeableWidgetsDataSet_SO = Asset<PlaceableWidgetsDataSet_SO>(set);
    GameObject* copy = preview->GetPlaceableAsset(ItemID::gold_makeup);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->parent(), preview->item_holder->gameObject());
    ExpectPlacementNear(copy->transform().localPosition, Vec3(0, 2, 0));  // posed for the store
    EXPECT_NE(preview->GetPlaceableAsset(ItemID::gold_makeup), copy) << "a new copy each time";
    // An item absent from the set gives null, so callers must check the result before using it.
    EXPECT_EQ(preview->GetPlaceableAsset(ItemID::rainbow_makeup), nullptr);
}

// A button with an insert: the insert sits in the button and takes the selected or unselected pose on
// every redraw, while it is enabled.
TEST_F(StorePlacementTest, AnInsertFollowsItsButtonsSelection) {
    // Builds the canvas and button first, then an insert outside that hierarchy, so that the later
    // parent check shows SetUp doing the attaching.
    GameObject* canvas = Make("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* b = Make("Button", canvas);
    b->AddComponent<RectTransform>();
    auto* button = b->AddComponent<StoreItemButtonWidget>();
    auto item = std::make_shared<StoreItemMetaData_SO>();
    item->itemCategoryID = ItemCategoryID::color;
    item->itemID = ItemID::gold_makeup;
    item->purchased = true;
    button->SetUp(Asset<StoreItemMetaData_SO>(item), nullptr);

    GameObject* i = Make("Insert");
    i->AddComponent<RectTransform>();
    auto* insert = i->AddComponent<MeshVisualInsertWidget>();
    GameObject* holder = Make("Holder", i);
    holder->AddComponent<RectTransform>();
    // This holder is what moves between the two poses; the insert's own transform stays put in the
    // button.
    insert->internal_mesh_holder = &holder->transform();
    GameObject* up = Make("Selected", i);
    // The two marker objects carry the poses as plain transforms: selected is 40 up at scale 1.3,
    // unselected is 10 down at the default scale.
    up->AddComponent<RectTransform>()->anchoredPosition = Vec2(0, 40);
    up->transform().localScale = Vec3(1.3f);
    GameObject* down = Make("Unselected", i);
    down->AddComponent<RectTransform>()->anchoredPosition = Vec2(0, -10);
    insert->selected_positioning_transform = &up->transform();
    insert->unselected_positioning_transform = &down->transform();
    // A scale other than 1 makes it visible that SetUp normalises the insert once it is inside the
    // button.
    i->transform().localScale = Vec3(3);

    insert->SetUp(*button);
    EXPECT_EQ(i->parent(), b);
    ExpectPlacementNear(i->transform().localScale, Vec3(1));
    auto* place = holder->GetComponent<RectTransform>();
    // The button has not been selected yet, so SetUp alone already gives the unselected pose.
    EXPECT_EQ(place->anchoredPosition, Vec2(0, -10));
    button->Select();
    EXPECT_TRUE(insert->showsSelected());
    EXPECT_EQ(place->anchoredPosition, Vec2(0, 40));
    ExpectPlacementNear(holder->transform().localScale, Vec3(1.3f));
    button->UnSelect();
    EXPECT_EQ(place->anchoredPosition, Vec2(0, -10));
    // Switched off, it no longer follows; switched on again, it follows from the next redraw.
    insert->SetEnabled(false);
    button->Select();
    // The button is selected now, but the disabled insert keeps the pose it had when it was
    // switched off.
    EXPECT_EQ(place->anchoredPosition, Vec2(0, -10));
    insert->SetEnabled(true);
    // The selection changed while the insert was off, so a redraw is needed to bring the holder
    // from -10 to 40.
    button->RefreshUI();
    EXPECT_EQ(place->anchoredPosition, Vec2(0, 40));
}

}  // namespace
}  // namespace lumette
