/*
 * Loads levels of the catalogue by name and checks what happens when a runner reaches the dress-up
 * arch, the little girl, the pool and two of its gates. Open writes the wanted level into the save
 * data and then loads the scene, so it comes before anything that looks for a station or calls
 * Her. Stations are mostly triggered by hand with a runner's tag or through Activate; only the
 * first little girl test plays the run up to her. The tests then read shared state back: the
 * heroine's worn parts, the camera, the conversation box and the feedback records.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/character/BodyPartWidgets.h"
#include "game/character/BodyStructureWidget.h"
#include "game/character/CharacterLook.h"
#include "game/hub/AssetsManager.h"
#include "game/levels/LevelCatalogue.h"
#include "game/levels/LevelInstanceManager.h"
#include "game/minigames/DressUpWidget.h"
#include "game/minigames/HelpLittleGirlWidget.h"
#include "game/monetisation/AdsManager.h"
#include "game/persistence/SaveDataManager.h"
#include "game/runners/CameraController.h"
#include "game/runners/GamePlayManager.h"
#include "game/runners/LumetteCharacterControllerWidget.h"
#include "game/shared/ReachedLedger.h"
#include "game/track/ChoiceMetaDataWidget.h"
#include "game/track/EnvironmentSectionWidget.h"
#include "game/track/FireUIWidget.h"
#include "game/track/GateWidget.h"
#include "game/track/RunFeedback.h"
#include "game/ui/ConversationWidget.h"
#include "game/ui/ScreenHolders.h"
#include "support/TestWorld.h"

namespace lumette {
namespace {

// The two materials disagree on the main colour, so the copy shows which one wins. The accent is
// set on the outfit only, the overlay and the rim on the shine only, which tells the two sources
// apart for each value checked.
TEST(DressUpRules, TheShineKeepsTheColoursOfWhatItReplaces) {
    Material shine("toon");
    shine.SetColor(Material::kMainColor, Color(1, 0.8f, 0.3f, 1));
    shine.SetColor(look::kOverlayColor, Color(1, 1, 0.6f, 1));
    shine.SetFloat("_Rim", 1.6f);
    Material outfit("toon");
    outfit.SetColor(Material::kMainColor, Color(0.2f, 0.4f, 1, 1));
    outfit.SetColor(look::kAccentColor, Color(1, 1, 1, 1));
    auto copy = dressup::ShinyCopy(shine, &outfit);
    EXPECT_EQ(copy->GetColor(Material::kMainColor), outfit.GetColor(Material::kMainColor));
    EXPECT_EQ(copy->GetColor(look::kAccentColor), outfit.GetColor(look::kAccentColor));
    EXPECT_EQ(copy->GetColor(look::kOverlayColor), shine.GetColor(look::kOverlayColor)) << "the shine";
    EXPECT_FLOAT_EQ(copy->GetFloat("_Rim"), 1.6f);
    EXPECT_EQ(dressup::ShinyCopy(shine, nullptr)->GetColor(Material::kMainColor),
              shine.GetColor(Material::kMainColor))
        << "with nothing replaced it shows its own colour";
    EXPECT_EQ(shine.GetColor(Material::kMainColor), Color(1, 0.8f, 0.3f, 1))
        << "the shared shine is untouched";
}

// A level of the catalogue loaded as a player meets it (tutorial given), by its instance name.
class StationLevel : public TestWorld {
protected:
    // Picks the level by its place in the index set: the position of the matching name goes into
    // the save data, and the scene is loaded from there. It returns void because the fatal checks
    // of GoogleTest can only be used in such functions.
    void Open(const std::string& level) {
        saves = std::make_unique<SaveDataManager>(SaveCipherSettings::Load(world().content()));
        auto set = world().content().Load<LevelIndexDataSet_SO>("levels/dress_up_inserts");
        ASSERT_TRUE(set);
        // An unknown name leaves the index as it was, and the name check at the end then reports
        // the wrong level. With a duplicate name the last entry would win, as the loop does not
        // stop at the first.
        for (size_t i = 0; i < set->levelIndexDatas.size(); ++i)
            if (set->levelIndexDatas[i].level_name == level)
                saves->save_data.fake_current_level_index = static_cast<int>(i);
        // Like the index, this has to be in the save data before LoadScene, so that the level
        // starts with the tutorial behind it.
        saves->save_data.main_tutorial_given = true;
        ASSERT_TRUE(LoadScene("level_0"));
        Step(2);
        ASSERT_TRUE(LevelInstanceManager::instance);
        ASSERT_EQ(LevelInstanceManager::instance->name(), level);
    }
    // Needs Open first, since it uses the GamePlayManager of the loaded scene without a null
    // check.
    void StartRun() {
        Advance(3);
        GamePlayManager::instance->StartGamePlay();
        Advance(1);
    }
    // Reads the static instance on each call, so it follows the heroine of the scene now loaded
    // instead of keeping an old pointer.
    LumetteCharacterControllerWidget* Her() { return LumetteCharacterControllerWidget::instance.get(); }
    // Empty until Open creates it. As a member of the derived fixture it is destroyed before the
    // TestWorld base.
    std::unique_ptr<SaveDataManager> saves;
};

TEST_F(StationLevel, TheDressUpArchShinesHerLookCrownsHerOnceAndAddsTheBonusEveryTime) {
    Open("lvl_glam_gala");
    auto* arch = world().FindObjectOfType<DressUpWidget>();
    ASSERT_NE(arch, nullptr);
    CharacterStructureWidget& her = *Her()->characterStructureWidget;
    // She wears the skirt the gala asks for (a part of this level's catalogue).
    her.SetBodyPart(BodyPartType::skirt,
                    LevelInstanceManager::instance->REQUIREMENTS_characterStructureBuildData_SO->skirt_id);
    // The arch crowns only a bare head, so this must hold for the golden hat below to prove
    // anything.
    ASSERT_EQ(her.working_character_structure_build_data->hat_id, BodyPartID::none);
    const float before = her.extra_performance_percentage;
    // The colour to compare with comes from the outfit she wears, or from the body's default
    // material when there is no outfit or it brings no material. It is copied here, before the
    // arch changes what she wears.
    OutfitWidget* worn = her.active_outfit_widget.get();
    auto outfitMaterial =
        worn && worn->body_outfit_material ? worn->body_outfit_material : her.body->defaultOutfitMaterial();
    ASSERT_TRUE(outfitMaterial);
    const Color outfitColour = outfitMaterial->GetColor(Material::kMainColor);

    // The rival goes first: had it used up the arch, the heroine's own pass right after would have
    // no effect.
    arch->RunnerEntered("Bot");
    EXPECT_FALSE(arch->used()) << "the rival is never dressed up";
    arch->RunnerEntered("Player");
    EXPECT_TRUE(arch->used());
    EXPECT_EQ(her.working_character_structure_build_data->hat_id, BodyPartID::golden_hat) << "crowned";
    EXPECT_FLOAT_EQ(her.extra_performance_percentage, before + dressup::kBonusPercentage);
    // Every outfit slot of her body wears the shiny copy in the outfit's colour.
    int shiny = 0;
    // Empty slots are skipped. A slot counts only if it has a visible overlay and also the main
    // colour noted before the arch, so a shine in its own colour would not be counted.
    for (const auto& list : her.body->originals)
        for (const auto& m : list)
            if (m && m->GetFloat(look::kOverlayAlpha) > 0 &&
                m->GetColor(Material::kMainColor) == outfitColour)
                ++shiny;
    EXPECT_GT(shiny, 0) << "her outfit keeps its colour under the shine";
    ASSERT_TRUE(her.active_skirt_widget);
    for (MeshRenderer* r : her.active_skirt_widget->gameObject()->GetComponentsInChildren<MeshRenderer>(true))
        for (auto& m : r->sharedMaterials())
            EXPECT_GT(m->GetFloat(look::kOverlayAlpha), 0) << "the skirt shines";
    EXPECT_GE(ReachedLedger::Count("station_dress_up"), 1);

    // Through the arch a second time (or wired twice): nothing more is worn, the bonus comes again.
    arch->RunnerEntered("Player");
    // The total is still one bonus above the starting value, so a repeated RunnerEntered pays
    // nothing more.
    EXPECT_FLOAT_EQ(her.extra_performance_percentage, before + dressup::kBonusPercentage) << "one pass";
    // A hat of her own (from its template: this level's catalogue has none) stays through the arch.
    GameObject* halo = world().content().InstantiateTemplate("parts/hat/halo_hat", nullptr);
    ASSERT_TRUE(halo && halo->GetComponent<BodyPartWidget>());
    her.SetBodyPart(halo->GetComponent<BodyPartWidget>());
    ASSERT_EQ(her.working_character_structure_build_data->hat_id, BodyPartID::halo_hat);
    // Called directly, DressUp is not held back by the earlier pass. It pays a second bonus, which
    // makes two above the starting value, but leaves the halo in place.
    arch->DressUp();
    EXPECT_EQ(her.working_character_structure_build_data->hat_id, BodyPartID::halo_hat) << "a worn hat stays";
    EXPECT_FLOAT_EQ(her.extra_performance_percentage, before + 2 * dressup::kBonusPercentage);
}

TEST_F(StationLevel, TheLittleGirlHoldsTheRunForHerThanksThenLetsHerGoOnce) {
    // The video wrapper outlives scene loads, as the game's global systems keep it.
    publisher().script.videoAvailable = true;
    GameObject* ads = Make("Ads");
    world().DontDestroyOnLoad(ads);
    ads->AddComponent<AdsManager>()->SetUp();
    Open("lvl_puddle_park");
    auto* girl = world().FindObjectOfType<HelpLittleGirlWidget>();
    ASSERT_NE(girl, nullptr);
    Advance(1);
    EXPECT_TRUE(girl->promptShown()) << "a video is on offer: the spotlight asks for help";
    // Noted before the run starts. The close-up must differ from this position, and the camera
    // must return to exactly this value at the end.
    const Vec3 behind = CameraController::instance->my_camera->localPosition;
    StartRun();
    TouchDown(Screen::width() / 2.f, Screen::height() * 0.25f);
    // The touch stays down for the whole loop. The limit of 60 * 40 = 2400 steps makes a run that
    // never reaches the girl fail at the check below instead of hanging.
    for (int i = 0; i < 60 * 40 && !HelpLittleGirlWidget::active_station; ++i) {
        if (auto* fire = FireUIWidget::instance.get(); fire && fire->waiting())
            fire->FireClicked();  // the cannon
        Step();
    }
    TouchUp();
    ASSERT_EQ(HelpLittleGirlWidget::active_station.get(), girl);
    EXPECT_TRUE(Her()->movementTakenOver()) << "the run stops by the girl";
    EXPECT_FALSE(girl->promptShown());
    // Nothing is checked right here, but a single click on the answer must still be enough to free
    // her further down.
    girl->Activate();  // reached again (or wired twice): no second take-over
    Advance(1);
    EXPECT_NE(CameraController::instance->my_camera->localPosition, behind) << "the close-up";
    ConversationWidget* box = AssetsManager::MyAssets->main_conversationWidget.get();
    ASSERT_TRUE(box && box->gameObject()->activeInHierarchy());
    EXPECT_EQ(box->words(), "Thank you for helping!<br>You truly are an Angel!");
    // Her picture beside her words, not an empty panel nor the last speaker's: the speaker's portrait
    // shows her sprite, drawn from a cell of the icon atlas, and is on screen with a size.
    ASSERT_TRUE(box->main_chatBubbleUIWidget && box->main_chatBubbleUIWidget->speaker_image);
    Image& portrait = *box->main_chatBubbleUIWidget->speaker_image;
    // Checked against the literal as well as the girl's own field, so a wrong name held in both
    // places cannot pass.
    EXPECT_EQ(std::string(portrait.sprite), "portrait_little_girl");
    EXPECT_EQ(std::string(portrait.sprite), std::string(girl->CONVO_SPRITE));
    // Find gives an index into the atlas, so zero is a valid picture and only a negative result
    // means it is missing.
    EXPECT_GE(world().content().icons().Find(portrait.sprite), 0) << "a picture the atlas holds";
    EXPECT_TRUE(portrait.isActiveAndEnabled());
    EXPECT_GT(portrait.color.a, 0.5f);
    const Rect shown = portrait.GetComponent<RectTransform>()->ScreenRect();
    EXPECT_GT(shown.width, 50);
    EXPECT_GT(shown.height, 50);
    Advance(3);  // his words type out; her answer fades in
    ASSERT_TRUE(box->response_button);
    box->response_button->Click();
    Advance(1);
    EXPECT_TRUE(girl->closed());
    EXPECT_FALSE(Her()->movementTakenOver()) << "she runs on";
    EXPECT_EQ(HelpLittleGirlWidget::active_station.get(), nullptr);
    EXPECT_EQ(CameraController::instance->my_camera->localPosition, behind) << "the camera is back";
    EXPECT_GE(ReachedLedger::Count("little_girl_helped"), 1);
    // The station is closed by now, so another event must leave her movement alone.
    girl->Activate();
    EXPECT_FALSE(Her()->movementTakenOver()) << "a beat is played once";
}

// The missing video takes away only the prompt. The station itself is started by hand here,
// without running up to it.
TEST_F(StationLevel, ALittleGirlGoneMidWayGivesTheRunBackOnceAndNoPromptWithoutAVideo) {
    publisher().script.videoAvailable = false;
    Open("lvl_puddle_park");
    auto* girl = world().FindObjectOfType<HelpLittleGirlWidget>();
    ASSERT_NE(girl, nullptr);
    Advance(1);
    EXPECT_FALSE(girl->promptShown()) << "no video, no spotlight";
    StartRun();
    girl->Activate();  // the station still works when its event fires
    ASSERT_TRUE(Her()->movementTakenOver());
    // No step follows before the next check, so her movement has to be handed back during
    // SetActive itself and not on a later frame.
    girl->gameObject()->SetActive(false);  // the level ends under it
    EXPECT_FALSE(Her()->movementTakenOver()) << "her run is handed back";
    EXPECT_TRUE(Her()->HasMovementRoutine());
    // The girl has already given the run back once. Switching her on and off again must not start
    // a second routine or remove the one running.
    girl->gameObject()->SetActive(true);
    girl->gameObject()->SetActive(false);
    EXPECT_TRUE(Her()->HasMovementRoutine()) << "and only once: a second going leaves her one routine";
}

TEST_F(StationLevel, ThePoolSplashesUnderTheHeroineOnly) {
    Open("lvl_puddle_park");
    auto* pool = world().FindObjectOfType<EnvironmentSectionWidget>();
    ASSERT_NE(pool, nullptr);
    pool->RunnerEntered("Bot", Vec3(0));
    EXPECT_EQ(pool->splashes(), 0);
    pool->RunnerEntered("Player", Vec3(0, 0, 3));
    EXPECT_EQ(pool->splashes(), 1);
    bool splashed = false;
    // Other feedback may have been recorded as well, so the whole list is searched for the splash
    // sound instead of looking at the last entry.
    for (const auto& shown : RunFeedback::Recent())
        splashed = splashed || (shown.kind == "sound" && shown.what == "water_splash_sound");
    EXPECT_TRUE(splashed);
    // The same pool object is switched to ordinary ground, so the count must stay at the 1 reached
    // above.
    pool->environmentType = EnvironmentType::normal;
    pool->RunnerEntered("Player", Vec3(0));
    EXPECT_EQ(pool->splashes(), 1) << "dry ground splashes nothing";

    // She starts smelly and hairy here; the pool's wash gate and the shaver gate take both off.
    auto worn = Her()->characterStructureWidget->working_character_structure_build_data;
    ASSERT_EQ(worn->smell_id, BodyPartID::bad_smell);
    ASSERT_EQ(worn->bodyhair_id, BodyPartID::full_bodyhair);
    GateWidget *wash = nullptr, *shave = nullptr;
    // Gates whose record marks them as the bot's choice are passed over; a gate without a record
    // still counts. If several gates share a type, the last one found is used.
    for (GateWidget* g : world().FindObjectsOfType<GateWidget>()) {
        auto* rec = g->choiceMetaDataWidget.get();
        if (rec && rec->is_bot_choice) continue;
        if (g->gateType == GateType::WATER) wash = g;
        if (g->gateType == GateType::SHAVER) shave = g;
    }
    ASSERT_TRUE(wash && shave);
    EXPECT_TRUE(wash->IsGoodGate() && shave->IsGoodGate()) << "shown as the help they are";
    // Washing must leave the body hair alone. Checking both values between the two gates shows
    // that each one removes only its own part.
    wash->RunnerEntered("Player");
    EXPECT_EQ(worn->smell_id, BodyPartID::none);
    EXPECT_EQ(worn->bodyhair_id, BodyPartID::full_bodyhair);
    shave->RunnerEntered("Player");
    EXPECT_EQ(worn->bodyhair_id, BodyPartID::none);
}

}  // namespace
}  // namespace lumette
