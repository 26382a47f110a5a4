/*
 * Takes a chaser one way from idle through chasing to dead. ActivateChase starts a coroutine that,
 * after a short wait, moves the body toward the current runner each frame. The chase ends by
 * contact, through OnTriggerEnter and RunnerCaught, or by timeout, and both finish in Die.
 * target_type picks both the runner followed and the tag that counts as a catch, so the two stay
 * in step.
 */
#include "game/track/AlertedEnemyWidget.h"

#include "engine/content/Registry.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/runners/BotControllerWidget.h"
#include "game/runners/CharacterBridge.h"
#include "game/runners/LumetteCharacterControllerWidget.h"
#include "game/shared/ReachedLedger.h"
#include "game/track/RunFeedback.h"
#include "game/track/RunnerContact.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(AlertedEnemyWidget);
LUMETTE_REGISTER_METHOD(AlertedEnemyWidget, ActivateChase);
LUMETTE_REGISTER_METHOD(AlertedEnemyWidget, SetTargetToBot);

void AlertedEnemyWidget::Awake() {
    EnsureTriggerSphere(gameObject(), 0.45f, Vec3(0, 0.6f, 0));
    // The gate stays hidden; RunnerCaught hands its effect to the runner directly.
    if (auto* gate = my_internal_gate_widget.get()) gate->gameObject()->SetActive(false);
}

void AlertedEnemyWidget::Start() {
    if (auto* gate = my_internal_gate_widget.get()) gate->gameObject()->SetActive(false);
}

void AlertedEnemyWidget::Init() {
    if (choiceMetaDataWidget && choiceMetaDataWidget->is_bot_choice) SetTargetToBot();
}

void AlertedEnemyWidget::SetTargetToBot() {
    target_type = "Bot";
    if (auto* volume = my_trigger_event_widget.get()) volume->SetTargetToBot();
}

void AlertedEnemyWidget::ActivateChase() {
    if (chasing_ || dead_) return;
    chasing_ = true;
    Vec3 at = alert_point ? alert_point->position() : transform().position() + Vec3(0, 1.5f, 0);
    if (target_type == "Player") {
        RunFeedback::Sound("exclamation_alert_sound", 0.3f);
        ReachedLedger::Note("hazard_chaser");
    }
    RunFeedback::Effect("item_collected_bad_effect", at);
    // The clock starts before the wake delay, so about 4.5 of the 5 seconds are spent moving; at
    // chase_speed 1 that covers roughly 4.5 units.
    chase_start_ = world().time().time;
    StartRoutine(ChaseRoutine());
}

// Looked up anew each frame. With no such runner it gives null, and the chaser stands still while
// its time runs on.
Transform* AlertedEnemyWidget::Target() const {
    CharacterControllerWidget* runner = nullptr;
    if (target_type == "Player")
        runner = LumetteCharacterControllerWidget::instance.get();
    else if (target_type == "Bot")
        runner = BotControllerWidget::instance.get();
    if (!runner) return nullptr;
    if (auto* c = runner->characterStructureWidget.get()) return &c->transform();
    return &runner->transform();
}

Routine AlertedEnemyWidget::ChaseRoutine() {
    co_await WaitSeconds(kWakeSeconds);
    while (!dead_) {
        if (world().time().time - chase_start_ >= kChaseSeconds) {
            Die();
            co_return;
        }
        if (Transform* target = Target()) {
            Transform& me = Mover();
            Vec3 to = target->position() - me.position();
            to.y = 0;
            float length = glm::length(to);
            // With the height difference dropped, a target straight above or below leaves a
            // near-zero length; the zero direction avoids dividing by it, and the old facing is
            // kept.
            Vec3 dir = length < 0.00001f ? Vec3(0) : to / length;
            me.SetPosition(me.position() + dir * world().time().deltaTime * chase_speed);
            if (length >= 0.00001f) me.SetRotation(math::LookRotation(dir, Vec3(0, 1, 0)));
        }
        co_await NextFrame();
    }
}

void AlertedEnemyWidget::OnTriggerEnter(Collider& other) {
    RunnerContact contact = ContactOf(other);
    RunnerCaught(contact.tag, contact.body);
}

void AlertedEnemyWidget::RunnerCaught(const std::string& tag, GameObject* runner_body) {
    if (dead_ || tag.empty() || tag != target_type) return;
    if (auto* gate = my_internal_gate_widget.get()) {
        if (tag == "Player") {
            if (auto* runner = LumetteCharacterControllerWidget::instance.get()) runner->GateCollected(*gate);
        } else {
            // The touched body may sit above or below the character in the hierarchy, so children
            // are searched first, then parents.
            CharacterStructureWidget* character =
                runner_body ? runner_body->GetComponentInChildren<CharacterStructureWidget>() : nullptr;
            if (!character && runner_body)
                character = runner_body->GetComponentInParent<CharacterStructureWidget>();
            character_bridge::ApplyGate(character, *gate);
        }
    }
    Log::Info(fmt("AlertedEnemyWidget caught {0}", tag));
    Die();
}

// dead_ turns a second call into a no-op and also ends the chase loop.
void AlertedEnemyWidget::Die() {
    if (dead_) return;
    dead_ = true;
    RunFeedback::Effect("mud_explosion", Mover().position() + Vec3(0, 1, 0));
    gameObject()->SetActive(false);
}

}  // namespace lumette
