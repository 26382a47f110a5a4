#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Camera.h"
#include "game/character/BodyPartWidgets.h"
#include "game/levels/LevelCatalogue.h"
#include "game/levels/LevelInstanceManager.h"
#include "game/minigames/MakeUpMiniGameUIWidget.h"
#include "game/minigames/MakeUpRules.h"
#include "game/minigames/MakeUpWidget.h"
#include "game/persistence/SaveDataManager.h"
#include "game/runners/CameraController.h"
#include "game/runners/GamePlayManager.h"
#include "game/runners/LumetteCharacterControllerWidget.h"
#include "game/shared/ReachedLedger.h"
#include "game/store/StoreSaveData.h"
#include "support/TestWorld.h"

namespace lumette {
namespace {

using namespace makeup;

TEST(MakeUpRules, ARayMeetsTheFaceAtThePictureItShows) {
    // A face of radius 0.5, stretched to 0.2 × 0.2 × 0.2 and standing at (0, 1.6, 0): the heroine's.
    Mat4 face = glm::translate(Mat4(1), Vec3(0, 1.6f, 0)) * glm::scale(Mat4(1), Vec3(0.4f));
    struct Case {
        const char* name;
        Vec3 from, toward;
        bool hit;
        Vec2 uv;
    };
    const Case cases[] = {
        {"from the front, at the middle", Vec3(0, 1.6f, 3), Vec3(0, 1.6f, 0), true, Vec2(0.25f, 0.5f)},
        {"from the right side", Vec3(3, 1.6f, 0), Vec3(0, 1.6f, 0), true, Vec2(0, 0.5f)},
        {"from above, at the crown", Vec3(0, 5, 0), Vec3(0, 1.6f, 0), true, Vec2(0, 1)},
        {"passing beside it", Vec3(0.5f, 1.6f, 3), Vec3(0.5f, 1.6f, 0), false, {}},
        {"looking away from it", Vec3(0, 1.6f, 3), Vec3(0, 1.6f, 6), false, {}},
        {"too far to reach", Vec3(0, 1.6f, 40), Vec3(0, 1.6f, 0), false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ray ray{c.from, glm::normalize(c.toward - c.from)};
        auto hit = HitFace(ray, face, 0.5f, 30);
        ASSERT_EQ(hit.has_value(), c.hit);
        if (!c.hit) continue;
        if (c.uv.y < 1) {
            EXPECT_NEAR(hit->uv.x, c.uv.x, 1e-3f);
        }
        EXPECT_NEAR(hit->uv.y, c.uv.y, 5e-3f);
        EXPECT_NEAR(glm::length(hit->point - Vec3(0, 1.6f, 0)), 0.2f, 1e-3f) << "on the face's surface";
    }
    // A point laid at a picture spot is hit at that spot again.
    for (Vec2 uv : {Vec2(0.25f, 0.37f), Vec2(0.19f, 0.59f), Vec2(0.6f, 0.2f)}) {
        Vec3 local = FacePoint(uv, 0.5f);
        Vec3 world = Vec3(face * Vec4(local, 1));
        Vec3 outward = glm::normalize(world - Vec3(0, 1.6f, 0));
        auto hit = HitFace({world + outward * 2.f, -outward}, face, 0.5f, 30);
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->uv.x, uv.x, 1e-3f);
        EXPECT_NEAR(hit->uv.y, uv.y, 1e-3f);
    }
}

TEST(MakeUpRules, StampsCursorAndTheDoneShare) {
    // A stamp of 16 × 16 at size 1 covers 32 × 32 pixels about its point (rows from the bottom up).
    Rect s = StampRect(Vec2(0.25f, 0.75f), 256, 128, Vec2(16), 1);
    EXPECT_FLOAT_EQ(s.center().x, 64);
    EXPECT_FLOAT_EQ(s.center().y, 96);
    EXPECT_FLOAT_EQ(s.width, 32);
    EXPECT_FLOAT_EQ(StampRect(Vec2(2, -1), 256, 128, Vec2(16), 2).center().x, 256)
        << "clamped to the picture";
    // The cursor moves with the finger, not to it, and stays inside the bounds.
    Rect bounds{0, 400, 1080, 1520};
    EXPECT_EQ(MoveCursor(Vec2(500, 900), Vec2(100, 100), Vec2(130, 80), 1, bounds), Vec2(530, 880));
    EXPECT_EQ(MoveCursor(Vec2(500, 900), Vec2(100, 100), Vec2(130, 80), 2, bounds), Vec2(560, 860));
    EXPECT_EQ(MoveCursor(Vec2(10, 410), Vec2(100, 100), Vec2(0, 0), 1, bounds), Vec2(0, 400));
    // Done at 80 of 100 points, not at 79.
    EXPECT_TRUE(TaskDone(80 / 100.f));
    EXPECT_FALSE(TaskDone(79 / 100.f));
    // Areas are the ovals in their rectangles: a 5 × 3 grid keeps 11 points, its four corners fall outside.
    const std::vector<Vec4> areas = {Vec4(0.2f, 0.3f, 0.1f, 0.1f), Vec4(0.5f, 0.5f, 0.2f, 0.2f)};
    auto spots = DetectorSpots(areas, 5, 3);
    ASSERT_EQ(spots.size(), 22u);
    for (Vec2 p : spots) EXPECT_TRUE(InRegions(areas, p));
    EXPECT_TRUE(InRegions(areas, Vec2(0.25f, 0.35f)));
    EXPECT_FALSE(InRegions(areas, Vec2(0.21f, 0.31f))) << "a rectangle's corner is off the oval";
    EXPECT_FALSE(InRegions(areas, Vec2(0.31f, 0.35f)));
}

class MakeUpParts : public TestWorld {};

TEST_F(MakeUpParts, DetectorsCountTheShareTouched) {
    auto* detectors = Make("Detectors")->AddComponent<ToolUseDetectorsWidget>();
    EXPECT_EQ(detectors->PercentageFinished(), 0) << "nothing to paint is nothing done";
    for (int i = 0; i < 10; ++i) {
        GameObject* p = Make("P", detectors->gameObject());
        p->transform().localPosition = Vec3(0.1f * i, 0, 0);
        detectors->colliders.emplace_back(p);
    }
    EXPECT_EQ(detectors->TouchAt(Vec3(0.05f, 0, 0), 0.06f), 2);
    EXPECT_FLOAT_EQ(detectors->PercentageFinished(), 0.2f);
    EXPECT_EQ(detectors->TouchAt(Vec3(0.05f, 0, 0), 0.06f), 0) << "a point is switched off once";
    EXPECT_EQ(detectors->NextUntouched(Vec3(0)), detectors->colliders[2].get());
}

TEST_F(MakeUpParts, OnlyMakeUpItemsChangeTheColour) {
    auto* station = Make("Station")->AddComponent<MakeUpWidget>();
    auto gold = std::make_shared<StoreItemMetaData_SO>();
    gold->itemCategoryID = ItemCategoryID::color;
    gold->itemID = ItemID::gold_makeup;
    auto dance = std::make_shared<StoreItemMetaData_SO>();
    dance->itemCategoryID = ItemCategoryID::dance;
    dance->itemID = ItemID::gold_makeup;  // the same number in another category
    station->makeUpColorData_list = {{gold, Color(1, 0.8f, 0.2f, 1), nullptr}};
    auto* tool = Make("Tool")->AddComponent<MakeUpToolWidget>();
    station->lipstick_tool = tool;
    station->UseStoreItemMetaData(*dance);
    EXPECT_EQ(tool->shownColor(), Color::White());
    station->UseStoreItemMetaData(*gold);
    EXPECT_EQ(tool->shownColor(), Color(1, 0.8f, 0.2f, 1));
    // A colour's look goes onto the face, its colour as the overlay colour.
    Material face, look;
    look.SetFloat("_Rim", 0.9f);
    MakeUpColorData data{gold, Color(0.5f, 0, 1, 1), std::make_shared<Material>(look)};
    data.ApplyMakeupColorDataToMe(face);
    EXPECT_FLOAT_EQ(face.GetFloat("_Rim"), 0.9f);
    EXPECT_EQ(face.GetColor("_OverlayColor"), Color(0.5f, 0, 1, 1));
}

// The make-up level as a player meets it, from a save that bought the gold colour in the store (and made
// it the active make-up): she runs into the station, the picker shows gold owned and chosen, winter is
// bought there, the finger paints her lips, and at 80 % the run goes on with the camera back behind her.
class MakeUpStation : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        saves = std::make_unique<SaveDataManager>(SaveCipherSettings::Load(world().content()));
        auto set = world().content().Load<LevelIndexDataSet_SO>("levels/dress_up_inserts");
        ASSERT_TRUE(set);
        for (size_t i = 0; i < set->levelIndexDatas.size(); ++i)
            if (set->levelIndexDatas[i].level_name == "lvl_lipstick_lounge")
                saves->save_data.fake_current_level_index = static_cast<int>(i);
        saves->save_data.main_tutorial_given = true;
        saves->save_data.storeSaveData.PurchaseItem(ItemCategoryID::color, ItemID::gold_makeup, true);
        ASSERT_TRUE(LoadScene("level_0"));
        Step(2);
        ASSERT_TRUE(LevelInstanceManager::instance);
        ASSERT_EQ(LevelInstanceManager::instance->name(), "lvl_lipstick_lounge");
    }
    // Runs with a finger held in the middle until a station stops her.
    MakeUpWidget* RunToTheStation() {
        Advance(3);
        GamePlayManager::instance->StartGamePlay();
        Advance(1);
        TouchDown(Screen::width() / 2.f, Screen::height() * 0.25f);
        for (int i = 0; i < 60 * 40 && !MakeUpWidget::active_station; ++i) Step();
        TouchUp();
        return MakeUpWidget::active_station.get();
    }
    std::unique_ptr<SaveDataManager> saves;
};

TEST_F(MakeUpStation, AColourBoughtInTheStorePaintsHerLipsAndTheRunGoesOn) {
    const Vec3 behind = CameraController::instance->my_camera->localPosition;
    MakeUpWidget* station = RunToTheStation();
    ASSERT_NE(station, nullptr);
    auto* her = LumetteCharacterControllerWidget::instance.get();
    EXPECT_TRUE(her->movementTakenOver()) << "the run stops at the station";
    Advance(0.8f);
    ASSERT_TRUE(station->painting());
    auto* panel = MakeUpMiniGameUIWidget::instance.get();
    ASSERT_TRUE(panel && panel->isOpen());
    // The picker offers the default and the six colours; gold, bought in the store, is owned and chosen.
    ASSERT_EQ(panel->storeItemButtonWidgets.size(), 7u);
    StoreItemButtonWidget* gold = nullptr;
    for (auto& b : panel->storeItemButtonWidgets)
        if (b->meta_data->itemID == ItemID::gold_makeup) gold = b.get();
    ASSERT_NE(gold, nullptr);
    EXPECT_TRUE(gold->meta_data->purchased);
    EXPECT_TRUE(gold->meta_data->selected);
    EXPECT_EQ(panel->makeup_meshVisualInsertWidgets.size(), 7u) << "each colour's button holds its lipstick";
    const Color goldColor = station->makeUpColorData_list[1].main_color;
    EXPECT_EQ(station->lipstick_tool->shownColor(), goldColor);
    EXPECT_NE(CameraController::instance->my_camera->localPosition, behind) << "the close-up";
    // A colour not owned is for sale here too: bought with coins, it is hers in every store and paints.
    StoreItemButtonWidget* winter = panel->storeItemButtonWidgets[3].get();
    ASSERT_EQ(winter->meta_data->itemID, ItemID::winter_makeup);
    EXPECT_FALSE(winter->meta_data->purchased);
    saves->save_data.coin_count = 700;
    winter->my_button->Click();
    EXPECT_EQ(saves->save_data.coin_count, 0);
    EXPECT_EQ(saves->save_data.storeSaveData.GetActiveItemID(ItemCategoryID::color), ItemID::winter_makeup);
    const Color winterColor = station->makeUpColorData_list[3].main_color;
    EXPECT_EQ(station->lipstick_tool->shownColor(), winterColor);
    EXPECT_FALSE(gold->meta_data->selected);
    EXPECT_TRUE(panel->makeup_meshVisualInsertWidgets[3]->showsSelected()) << "its lipstick stands up";
    EXPECT_FALSE(panel->makeup_meshVisualInsertWidgets[1]->showsSelected());

    // A drag that starts on the colours' panel scrolls there and leaves the cursor where it is.
    const Vec2 cursor = station->cursor();
    Drag(Vec2(Screen::width() / 2.f, Screen::height() * 0.15f),
         Vec2(Screen::width() / 2.f + 80, Screen::height() * 0.2f), 6);
    EXPECT_EQ(station->cursor(), cursor);
    // A finger dragged like a track pad takes the cursor over the lips still unpainted.
    Camera* cam = Camera::main();
    Vec2 finger(Screen::width() / 2.f, Screen::height() * 0.7f);
    TouchDown(finger.x, finger.y);
    for (int i = 0; i < 60 * 20 && station->painting(); ++i) {
        GameObject* spot = station->NextSpot();
        if (!spot) break;
        Vec3 at = cam->WorldToScreenPoint(spot->transform().position());
        Vec2 d = Vec2(at.x, at.y) - station->cursor();
        if (glm::length(d) > 20) d *= 20 / glm::length(d);
        finger += d;
        TouchMove(finger.x, finger.y);
    }
    EXPECT_FALSE(station->painting());
    EXPECT_TRUE(station->closed());
    EXPECT_GE(station->progress(), kDoneShare);
    TouchUp();
    // The whole area is filled in the colour chosen last, the rest of the face untouched.
    EXPECT_EQ(station->faceColorAt(Vec2(0.25f, 0.367f)), winterColor);
    EXPECT_EQ(station->faceColorAt(Vec2(0.25f, 0.6f)), Color::White());
    EXPECT_EQ(station->face()->face_material_instance->GetTexture(Material::kMainTexture)->width(), 256);
    Advance(1);
    EXPECT_FALSE(her->movementTakenOver()) << "she runs on";
    EXPECT_EQ(CameraController::instance->my_camera->localPosition, behind) << "the camera is back";
    EXPECT_FALSE(panel->isOpen());
    EXPECT_GE(ReachedLedger::Count("makeup_owned_color"), 1);
}

}  // namespace
}  // namespace lumette
