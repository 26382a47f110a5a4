/*
 * Drives the hub of a loaded level scene: labels, sounds, effects, bubbles, haptics and photos,
 * along with the trigger volumes and animation events that objects in a level use. The fixture has
 * loaded and stepped the scene before each test, so hub() and the static instances are ready when
 * a test begins. A test acts through the save record, RunFeedback or objects it makes, lets frames
 * pass and reads the outcome from the scene. The fixture makes the save manager before the scene,
 * and the money label and the haptics follow its record.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/services/Services.h"
#include "game/hub/HubFixture.h"
#include "game/hub/SoundsManager.h"
#include "game/hub/TriggerEventWidget.h"
#include "game/hub/VFXManager.h"
#include "game/track/RunFeedback.h"
#include "game/ui/MoneyCountDisplayWidget.h"

namespace lumette {
namespace {

TEST_F(HubTest, LevelSceneShowsItsLabelsAndPlaysTheRunsFeedback) {
    EXPECT_EQ(hub().level_number_text->text, " LEVEL 1");
    EXPECT_EQ(MoneyCountDisplayWidget::instance->money_text_display->text, "<sprite=0>100");
    // The label starts at 100, and 100 + 1134 = 1234. No frame passes before the next check, so
    // the label has to follow the count at once.
    saves->save_data.IncrementCoinCount(1134);
    EXPECT_EQ(MoneyCountDisplayWidget::instance->money_text_display->text, "<sprite=0>1234");
    EXPECT_EQ(hub().ShortFemaleName(-1), "Tia");  // any level id names someone

    // The run's sounds, effects and bubbles reach the hub.
    auto& audio = world().System<AudioSystem>();
    // Any sound played while the scene started would otherwise count towards the exact totals
    // below.
    audio.ClearLog();
    RunFeedback::Sound("positive_gate_sound", 0.3f);
    RunFeedback::Sound("coin_pickup");  // another name for a clip of the hub's
    RunFeedback::Sound("no_such_sound");
    EXPECT_EQ(audio.PlayCount("positive_gate_sound"), 1);
    EXPECT_EQ(audio.PlayCount("coin_sound"), 1);
    EXPECT_TRUE(log.Contains("SoundsManager: no sound named no_such_sound"));
    RunFeedback::Effect("gate_collected_good", Vec3(1, 0, 12));
    ParticleSystem* effect = VFXManager::instace->gate_collected_good.get();
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->isPlaying());
    EXPECT_EQ(effect->transform().position(), Vec3(1, 0, 12));
    RunFeedback::Bubble("+1", Vec3(540, 900, 0));
    auto bubbles = hub().main_canvas->gameObject()->GetComponentsInChildren<TextBubbleUIWidget>();
    ASSERT_EQ(bubbles.size(), 1u);  // the template itself is hidden
    EXPECT_EQ(bubbles[0]->display_text->text, "+1");
    Advance(1);
    EXPECT_TRUE(hub().main_canvas->gameObject()->GetComponentsInChildren<TextBubbleUIWidget>().empty());
}

TEST_F(HubTest, HapticsFollowTheSaveRecordsSwitch) {
    // The pulse count is not held by the fixture, so pulses from an earlier test could still be in
    // it.
    Haptics::ResetCount();
    saves->save_data.vibration_allowed = false;
    hub().PlayHaptics();
    EXPECT_EQ(Haptics::pulseCount(), 0);
    saves->save_data.vibration_allowed = true;
    hub().PlayHaptics();
    EXPECT_EQ(Haptics::pulseCount(), 1);
}

TEST_F(HubTest, PhotoIsSavedOrReportsFalseAndTheCameraIsOffEitherWay) {
    GameObject* view = Make("View");
    view->transform().localPosition = Vec3(0, 2, -5);
    Camera* camera = view->AddComponent<Camera>();
    camera->fieldOfView = 40;
    Camera* photo = hub().camera_to_take_saveable_pictures_with.get();
    ASSERT_NE(photo, nullptr);
    struct Case {
        const char* name;
        bool saved;
    };
    // The refused name comes second, so the same photo camera is also used again after a finished
    // photo.
    for (Case c : {Case{"photo_7", true}, Case{"../escape", false}}) {
        SCOPED_TRACE(c.name);
        // Keeping every answer, not just the last, also shows that the callback runs exactly once
        // for each photo, whether it succeeds or not.
        std::vector<bool> results;
        hub().TakeSaveablePhoto(camera, c.name, [&](bool ok) { results.push_back(ok); });
        // One frame in, the camera is on and has taken over the view's lens and place; two frames
        // later the photo is over. Stepping all three at once would miss the first state.
        Step();
        EXPECT_TRUE(photo->gameObject()->activeInHierarchy());
        EXPECT_EQ(photo->fieldOfView, 40);
        EXPECT_EQ(photo->transform().position(), Vec3(0, 2, -5));
        Step(2);
        EXPECT_EQ(results, std::vector<bool>{c.saved});
        EXPECT_FALSE(photo->gameObject()->activeSelf());
        EXPECT_EQ(photo->targetTexture, nullptr);
    }
    auto image = saves->LoadImage("photo_7");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->pixels.size(), RawImage::kBytes);
    // The photo camera stays the hub's when the camera it followed goes with its scene.
    world().Destroy(view);
    Step();
    EXPECT_TRUE(hub().camera_to_take_saveable_pictures_with);
}

TEST_F(HubTest, TriggerVolumeFiresOnceAndOnlyForItsTag) {
    GameObject* volume = Make("Volume");
    volume->AddComponent<BoxCollider>()->isTrigger = true;
    auto* widget = volume->AddComponent<TriggerEventWidget>();
    int fired = 0;
    widget->trigger_events.runtime.Add([&] { ++fired; });
    // Kinematic bodies stay where the test puts them. They start three units short of the volume,
    // so the first step finds none of them inside.
    auto body = [&](const char* tag, float x) {
        GameObject* go = Make(tag);
        go->tag = tag;
        go->transform().localPosition = Vec3(x, 0, -3);
        go->AddComponent<Rigidbody>()->isKinematic = true;
        go->AddComponent<BoxCollider>();
        return go;
    };
    GameObject* bot = body("Bot", 0);
    GameObject* first = body("Player", 0.2f);
    GameObject* second = body("Player", -0.2f);
    Step();
    // All three enter together. The bot has the wrong tag and the two heroines are worth one
    // firing between them, so the count is 1, and the volume then switches itself off.
    for (GameObject* go : {bot, first, second}) go->transform().localPosition.z = 0;
    Advance(0.1f);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(volume->activeSelf());

    // Aimed at the bot, a fresh volume ignores the heroines standing in it.
    bot->transform().localPosition.z = 20;
    // The bot has to be gone before the new volume is made in the same place, or it would be
    // inside from the start.
    Advance(0.1f);
    GameObject* other = Make("BotVolume");
    other->AddComponent<BoxCollider>()->isTrigger = true;
    auto* botWidget = other->AddComponent<TriggerEventWidget>();
    botWidget->SetTargetToBot();
    int botFired = 0;
    botWidget->trigger_events.runtime.Add([&] { ++botFired; });
    Advance(0.1f);
    EXPECT_EQ(botFired, 0);
    bot->transform().localPosition.z = 0;
    Advance(0.1f);
    EXPECT_EQ(botFired, 1);
}

TEST_F(HubTest, AnimationEventsRunTheirNamedActionsOnly) {
    GameObject* go = Make("Animated");
    auto controller = std::make_shared<AnimatorController>();
    AnimatorState hop;
    hop.name = "hop";
    hop.duration = 0.2f;
    hop.endEvent = "hop_landed";
    controller->states = {hop};
    auto* animator = go->AddComponent<Animator>();
    animator->controller = controller;
    auto* trigger = go->AddComponent<CommonAnimationsTrigger>();
    std::vector<std::string> ran;
    // Two entries share a name, and the event reaches only the first of them.
    for (const char* name : {"hop_landed", "hop_landed", "wave"}) {
        lumette::TriggerEvent entry;
        entry.event_name = name;
        trigger->EVENTS.push_back(std::move(entry));
    }
    trigger->EVENTS[0].EVENT.runtime.Add([&] { ran.push_back("first"); });
    trigger->EVENTS[1].EVENT.runtime.Add([&] { ran.push_back("second"); });
    trigger->EVENTS[2].EVENT.runtime.Add([&] { ran.push_back("wave"); });
    Step();
    animator->Play("hop");
    // 0.3 seconds runs past the hop's 0.2, so its end event has fired by the time the list is
    // read.
    Advance(0.3f);
    EXPECT_EQ(ran, std::vector<std::string>{"first"});
    trigger->TriggerEvent("nobody");
    trigger->TriggerEvent("Wave");  // names compare exactly
    EXPECT_EQ(ran.size(), 1u);
}

}  // namespace
}  // namespace lumette
