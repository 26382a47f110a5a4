/*
 * Carries a collectable from set-up to being taken. Start asks the KeyItemManager to set it up,
 * and the manager calls back into SetUp with a look, a material and good or bad; if that fails,
 * only the look is chosen. A contact tagged Player leads to Collect, which shuts the collectable
 * down, fires the effects and hands it to the runner. The pitch and time of the last good sound
 * belong to no single object, so they outlive each collectable until ResetSharedPitch clears them.
 */
#include "game/keyitems/KeyItemCollectableWidget.h"

#include "engine/audio/AudioSystem.h"
#include "engine/content/Registry.h"
#include "engine/core/World.h"
#include "game/keyitems/KeyItemManager.h"
#include "game/keyitems/KeyItemRules.h"
#include "game/runners/LumetteCharacterControllerWidget.h"
#include "game/track/RunFeedback.h"
#include "game/track/RunnerContact.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(KeyItemCollectableWidget);

namespace {
constexpr const char* kCollectSound = "key_item_collect_sound_GOOD";
constexpr float kCollectVolume = 0.1f;
constexpr float kBadPitch = 0.2f;
const Vec3 kSpin{0, 180, 0};

// Shared by every collectable: quick runs of good ones climb in pitch.
double last_good_time = 0;
float shared_pitch = 1;
}  // namespace

void KeyItemCollectableWidget::ResetSharedPitch() {
    last_good_time = 0;
    shared_pitch = 1;
}

void KeyItemCollectableWidget::Awake() {
    EnsureTriggerSphere(gameObject(), 0.3f, Vec3(0, 0.7f, 0));
}

void KeyItemCollectableWidget::Start() {
    // MakeCollectable raises this flag and sets the object up itself; a second SetUp here would
    // start another SpinRoutine and turn the holder twice a frame.
    if (set_up_by_owner) return;
    auto* manager = KeyItemManager::instance.get();
    if (!manager || !manager->SetUpCollectable(*this)) SetVisual(KeyItemManager::LevelKeyItem(), nullptr);
}

void KeyItemCollectableWidget::SetUp(KeyItemID key_id, std::shared_ptr<Material> shared_mat, bool is_good) {
    IS_GOOD = is_good;
    gameObject()->SetActive(true);
    SetVisual(key_id, std::move(shared_mat));
    spinning_ = true;
    StartRoutine(SpinRoutine());
}

void KeyItemCollectableWidget::SetVisual(KeyItemID id, std::shared_ptr<Material> shared_mat) {
    // The look of the level's key item; an item without a look of its own shows the general one.
    ACTIVE_keyItemVisualData = -1;
    // The loop runs to the end, so with duplicate entries the last match wins. The fallback loop
    // below works the same way.
    for (size_t i = 0; i < keyItemVisualDatas.size(); ++i)
        if (keyItemVisualDatas[i].keyItemID == id) ACTIVE_keyItemVisualData = static_cast<int>(i);
    if (ACTIVE_keyItemVisualData < 0)
        for (size_t i = 0; i < keyItemVisualDatas.size(); ++i)
            if (keyItemVisualDatas[i].keyItemID == KeyItemID::none)
                ACTIVE_keyItemVisualData = static_cast<int>(i);
    // Each holder is switched, not just the chosen one, so a change of look hides the old one and
    // an index of -1 hides them all.
    for (size_t i = 0; i < keyItemVisualDatas.size(); ++i)
        if (auto& holder = keyItemVisualDatas[i].holder)
            holder->SetActive(static_cast<int>(i) == ACTIVE_keyItemVisualData);
    if (ACTIVE_keyItemVisualData < 0 || !shared_mat) return;
    if (auto& r = keyItemVisualDatas[static_cast<size_t>(ACTIVE_keyItemVisualData)].visual_renderer) {
        r->SetSharedMaterial(shared_mat);
        MY_MAIN_COLOR = shared_mat->color();
    }
}

// Turns 180 degrees a second about y, so a frame of 0.02 s adds 3.6 degrees. The loop ends at its
// next check after Collect clears spinning_.
Routine KeyItemCollectableWidget::SpinRoutine() {
    while (spinning_) {
        if (visual_holder)
            visual_holder->localRotation =
                visual_holder->localRotation * math::Euler(kSpin * world().time().deltaTime);
        co_await NextFrame();
    }
}

void KeyItemCollectableWidget::OnTriggerEnter(Collider& other) {
    // The rival does not take collectables.
    if (ContactOf(other).tag == "Player") Collect();
}

void KeyItemCollectableWidget::Collect() {
    // The flag goes up before any effect or call to the runner, so a second contact cannot count
    // the same collectable twice.
    if (taken_) return;
    taken_ = true;
    spinning_ = false;
    SetTriggersEnabled(gameObject(), false);
    if (visual_holder) visual_holder->gameObject()->SetActive(false);
    Vec3 effect_at = effect_pos_point ? effect_pos_point->position() : transform().position();
    if (IS_GOOD) {
        RunFeedback::Effect("gate_collected_good", transform().position());
        RunFeedback::Effect("item_collected_good_effect", effect_at);
    } else {
        RunFeedback::Effect("item_collected_bad_effect", effect_at);
    }
    if (auto* runner = LumetteCharacterControllerWidget::instance.get())
        runner->KeyItemCollectableCollected(*this);
}

void KeyItemCollectableWidget::PlayGoodCollectSound() {
    double now = world().time().time;
    keyitem::CollectPitch next = keyitem::NextGoodCollectPitch(last_good_time, now, shared_pitch);
    shared_pitch = next.pitch;
    // Stored after every good sound, so the window runs from the previous collectable and not from
    // the start of the streak: sounds at 10.0, 10.4 and 10.8 s all count as quick.
    last_good_time = now;
    if (next.own_source)
        world().System<AudioSystem>().PlayOneShot(kCollectSound, kCollectVolume, shared_pitch);
    else
        RunFeedback::Sound(kCollectSound, kCollectVolume);
}

void KeyItemCollectableWidget::PlayBadCollectSound() {
    world().System<AudioSystem>().PlayOneShot(kCollectSound, kCollectVolume, kBadPitch);
}

}  // namespace lumette
