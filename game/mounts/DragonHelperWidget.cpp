/*
 * Runs the helper dragon from its hidden wait to its last coin. Activate frees it from its parent
 * and starts DragonRoutine, which each frame moves the dragon towards the runner and then scans
 * for bad elements. Each target gets its own FireAtRoutine, which flies a fireball, destroys the
 * element and hands a new coin to BringMoneyToPlayerRoutine. These routines overlap, so they hold
 * Refs and check them again after waiting, since a target, fireball or coin may be gone by then.
 */
#include "game/mounts/DragonHelperWidget.h"

#include <algorithm>

#include "engine/content/Registry.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/character/CharacterStructureWidget.h"
#include "game/hub/AssetsManager.h"
#include "game/keyitems/KeyItemCollectableWidget.h"
#include "game/runners/LumetteCharacterControllerWidget.h"
#include "game/shared/ReachedLedger.h"
#include "game/track/ChoiceMetaDataWidget.h"
#include "game/track/DetectionInfo.h"
#include "game/track/MoneyItemWidget.h"
#include "game/track/RunFeedback.h"
#include "game/track/RunnerContact.h"
#include "game/track/TrackInterfaces.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(DragonHelperWidget);
LUMETTE_REGISTER_METHOD(DragonHelperWidget, Activate);

Ref<DragonHelperWidget> DragonHelperWidget::scene_dragon;
Ref<DragonHelperWidget> DragonHelperWidget::ACTIVE_INSTANCE;

bool DragonShoots(IDetectionInfo& info) {
    ChoiceMetaDataWidget* record = info.GetChoiceMetaDataWidget();
    if (info.IsGood() || !record || record->is_bot_choice) return false;
    // Shrinking tokens are part of a key-item level's game, not dangers to clear away.
    return dynamic_cast<KeyItemCollectableWidget*>(info.GetBaseObject()) == nullptr;
}

void DragonHelperWidget::Awake() {
    // The copy beside the requirements model is no scene dragon: only the first, idle one is.
    if (!scene_dragon && auto_set_visibility_to_false_on_start) scene_dragon = this;
}

void DragonHelperWidget::Start() {
    // Activate may come before Start; without the ACTIVATED check the dragon would then be hidden
    // while helping.
    if (auto_set_visibility_to_false_on_start && !ACTIVATED) SetVisualVisibility(false);
}

void DragonHelperWidget::OnDestroy() {
    // Each static is cleared only if it points here, so destroying another copy leaves the
    // registered dragon in place.
    if (scene_dragon.get() == this) scene_dragon = nullptr;
    if (ACTIVE_INSTANCE.get() == this) ACTIVE_INSTANCE = nullptr;
}

void DragonHelperWidget::SetVisualVisibility(bool visible) {
    visible_ = visible;
    for (auto& r : visual_renderers)
        if (r) r->SetEnabled(visible);
}

void DragonHelperWidget::Activate() {
    if (ACTIVATED) return;
    ACTIVATED = true;
    // It leaves the rig where it waited and stays where it is in the world.
    gameObject()->SetParent(nullptr, true);
    // The layers are copied once, at activation. With no runner at that moment the mask keeps its
    // current value.
    if (auto* runner = LumetteCharacterControllerWidget::instance.get())
        detection_layermask = runner->shield_check_layermask;
    ACTIVE_INSTANCE = this;
    ReachedLedger::Note("dragon_helper");
    Log::Info("Dragon helper activated");
    StartRoutine(DragonRoutine());
}

Routine DragonHelperWidget::DragonRoutine() {
    SetVisualVisibility(true);
    for (;;) {
        float dt = world().time().deltaTime;
        if (auto* runner = LumetteCharacterControllerWidget::instance.get()) {
            Vec3 goal = runner->transform().position() + follow_offset_vector;
            Vec3 from = transform().position();
            // Closes a share of the remaining gap: at 0.02 seconds a frame that is 8 * 0.02 = 0.16
            // of it. The clamp stops a frame longer than 0.125 seconds from overshooting the goal.
            transform().SetPosition(from + (goal - from) * std::clamp(kFollowRate * dt, 0.f, 1.f));
            // Turns towards the identity rotation, so the dragon levels out in the world and does
            // not copy the runner's turns.
            transform().SetRotation(
                glm::slerp(transform().rotation(), Quat(1, 0, 0, 0), std::clamp(kFollowRate * dt, 0.f, 1.f)));
        }
        // Comes after the move, so the search is centred on the dragon's new place.
        ScanAndShoot();
        co_await NextFrame();
    }
}

int DragonHelperWidget::ScanAndShoot() {
    Collider* found[kDetectionSlots] = {};
    int n = Physics::OverlapSphere(transform().position(), kDetectionRadius, found, kDetectionSlots,
                                   detection_layermask);
    int c = 0;
    for (int i = 0; i < n; ++i) {
        Collider* collider = found[i];
        if (!collider || !collider->enabled()) continue;
        IDetectionInfo* info = DetectionInfoOf(*collider);
        if (!info || !DragonShoots(*info)) continue;
        Component* element = info->GetBaseObject();
        Log::Info(fmt("detection_info.GetType(){0}", element ? element->TypeName() : "?"));
        // Shots of one frame are staggered by their order: the first has no delay, the second
        // waits 0.05 seconds, the third 0.1.
        StartRoutine(
            FireAtRoutine(Ref<Transform>(&collider->transform()), Ref<Component>(element), ShotDelay(c)));
        // Done when the shot starts, not when it lands: the flight lasts many frames, and each of
        // them would otherwise fire at the same element again.
        collider->SetEnabled(false);
        ++c;
        ++shots_fired_;
    }
    return c;
}

Routine DragonHelperWidget::FireAtRoutine(Ref<Transform> target, Ref<Component> element, float delay) {
    if (delay > 0) co_await WaitSeconds(delay);
    if (my_aniamtor) my_aniamtor->SetTrigger("fire");
    ReachedLedger::Note("dragon_shot");
    // Read after the delay, because the dragon keeps moving while a staggered shot waits.
    Vec3 from = fire_from_point ? fire_from_point->position() : transform().position();
    GameObject* fireball = nullptr;
    if (fireball_template) {
        fireball = world().Instantiate(fireball_template.get());
        fireball->SetActive(true);
        fireball->transform().SetPosition(from);
        for (auto* effect : fireball->GetComponentsInChildren<ParticleSystem>()) effect->Play();
    }
    Ref<GameObject> ball(fireball);
    Vec3 aim = target ? target->position() : from;
    for (float elapsed = 0;; elapsed += world().time().deltaTime) {
        // Follows a moving target; if the target goes, the fireball flies on to its last known
        // position.
        if (target) aim = target->position();
        float t = std::clamp(elapsed / kFireballSeconds, 0.f, 1.f);
        if (ball) {
            // Measured from the fixed start, so the ball lands exactly on aim at t = 1 even if the
            // target moved. After 0.1 of the 0.25 seconds it is 0.4 of the way.
            Vec3 at = from + (aim - from) * t;
            ball->transform().SetPosition(at);
            // On arrival the direction shrinks to zero length and gives no heading, so the last
            // rotation is kept.
            if (glm::length(aim - at) > 0.0001f) ball->transform().SetRotation(math::LookRotation(aim - at));
        }
        if (t >= 1) break;
        co_await NextFrame();
    }
    // An element already gone is skipped here, but the shot still counts as a hit, explodes and
    // leaves a coin.
    if (auto* info = dynamic_cast<IDetectionInfo*>(element.get())) info->Die();
    ++hits_;
    if (ball) world().Destroy(ball.get());
    if (auto* blast = fireball_explosion_singleton.get()) {
        // One explosion effect serves all shots, so a later hit moves it and plays it again.
        blast->transform().SetPosition(aim);
        blast->gameObject()->SetActive(true);
        blast->Play();
    }
    RunFeedback::Sound(fireball_explosion_sound, 0.3f);
    MoneyItemWidget* coin_source = coin_template.get();
    if (!coin_source)
        if (auto* hub = AssetsManager::MyAssets.get()) coin_source = hub->moneyItemWidget_template.get();
    if (!coin_source) co_return;
    GameObject* copy = world().Instantiate(coin_source->gameObject());
    copy->SetActive(true);
    copy->transform().SetPosition(aim + Vec3(0, kCoinRise, 0));
    if (auto* coin = copy->GetComponent<MoneyItemWidget>())
        StartRoutine(BringMoneyToPlayerRoutine(Ref<MoneyItemWidget>(coin)));
}

Transform* DragonHelperWidget::CoinTarget() const {
    auto* runner = LumetteCharacterControllerWidget::instance.get();
    // With no runner the coin has no goal: it stays where it appeared for the flight time and is
    // then collected.
    if (!runner) return nullptr;
    if (auto* c = runner->characterStructureWidget.get(); c && c->body && c->body->hip_bone)
        return c->body->hip_bone.get();
    return &runner->transform();
}

Routine DragonHelperWidget::BringMoneyToPlayerRoutine(Ref<MoneyItemWidget> money) {
    if (!money) co_return;
    // With its triggers off, the coin cannot be picked up by contact on the way; Collect below is
    // what pays it out.
    SetTriggersEnabled(money->gameObject(), false);
    Vec3 from = money->transform().position();
    for (float elapsed = 0;; elapsed += world().time().deltaTime) {
        if (!money) co_return;
        float t = std::clamp(elapsed / kCoinFlightSeconds, 0.f, 1.f);
        // Looked up afresh each frame, so the coin follows the heroine as she runs and still
        // reaches her after 0.35 seconds.
        Transform* to = CoinTarget();
        Vec3 goal = to ? to->position() : from;
        money->transform().SetPosition(from + (goal - from) * t);
        if (t >= 1) break;
        co_await NextFrame();
    }
    money->Collect();
    ReachedLedger::Note("dragon_coin");
    world().Destroy(money->gameObject());
}

}  // namespace lumette
