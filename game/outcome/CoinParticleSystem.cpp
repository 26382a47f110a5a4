/*
 * Animates coins from the reward panel to the counter and pays out the amount in shares. SetUp
 * makes a Flight, GenerateCoins gives each coin a pool slot, a share and a CoinRoutine, and
 * CoinMovementComplete pays the share and frees the slot. Flights share the pool, where busy_
 * marks the slots in use, but keep their own totals. Each Flight is held by shared_ptr because its
 * routines outlive single calls. Disabling the object settles what is still unpaid, so credited
 * has to match what was paid at all times.
 */
#include "game/outcome/CoinParticleSystem.h"

#include <algorithm>

#include "engine/content/Registry.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/outcome/OutcomeRules.h"
#include "game/persistence/SaveDataManager.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(CoinParticleSystem);

Ref<CoinParticleSystem> CoinParticleSystem::coinParticleSystem;

namespace {
// May be null, so callers test it before use.
SaveDataManager* Saves() {
    return SaveDataManager::saveDataManager;
}
// Coins fly on a canvas or in the world: a UI element is placed by its rectangle, anything else by its
// transform.
Vec3 LocalPosition(const Transform& t) {
    if (auto* rect = t.GetComponent<RectTransform>()) return Vec3(rect->anchoredPosition, t.localPosition.z);
    return t.localPosition;
}
void SetLocalPosition(Transform& t, const Vec3& p) {
    // A UI element gets both positions, because LocalPosition reads x and y from the rectangle but
    // z from the transform.
    if (auto* rect = t.GetComponent<RectTransform>()) rect->anchoredPosition = Vec2(p.x, p.y);
    t.localPosition = p;
}
}  // namespace

void CoinParticleSystem::Awake() {
    // The most recently awakened instance is the one reached through the static reference.
    coinParticleSystem = this;
}

float CoinParticleSystem::SetUp(int amount, int coin_amount, MoneyAddedCallback moneyAddedCallback,
                                std::function<void()> animation_complete_callback, Camera* camera,
                                TextLabel* label, bool auto_update_money_save_data) {
    active_camera = camera;
    coin_go_to_UI_label_ = label;
    gameObject()->SetActive(true);
    vector0 = Vec3(0.5f);
    vector1 = Vec3(1);
    // A negative count becomes zero and takes the immediate payment path below.
    generation_limit = std::max(coin_amount, 0);
    real_money_amt = amount;
    last_flight_landed_ = 0;

    auto flight = std::make_shared<Flight>();
    flight->amount = amount;
    flight->coins = generation_limit;
    flight->auto_save = auto_update_money_save_data;
    flight->money_added = std::move(moneyAddedCallback);
    flight->complete = std::move(animation_complete_callback);
    // With the default delay of 0.02, ten coins give a stagger of 0.2 seconds. This covers only
    // the spacing of the starts, not the growing and flying that follow.
    float stagger = delay_between_coins * static_cast<float>(coin_amount);
    // The object was activated above, so it can only be inactive here because of a hidden parent.
    if (flight->coins == 0 || !gameObject()->activeInHierarchy()) {
        // Nothing to animate, or nowhere to show it (its screen is hidden): pay at once so the amount is
        // not lost, and hand back.
        Credit(*flight, amount);
        // Called only when coins were asked for; a flight of no coins reports through the
        // completion callback alone.
        if (flight->money_added && flight->coins > 0) flight->money_added(static_cast<float>(amount));
        if (flight->auto_save && Saves()) Saves()->saveGame();
        if (flight->complete) flight->complete();
        return stagger;
    }
    // Registered before any routine starts, since landing looks at flights_.back() and OnDisable
    // pays only the flights listed here.
    flights_.push_back(flight);
    GenerateCoins(flight);
    return stagger;
}

void CoinParticleSystem::GenerateCoins(const std::shared_ptr<Flight>& flight) {
    std::vector<int> shares = CoinShares(flight->amount, flight->coins);
    for (int i = 0; i < flight->coins; ++i) {
        Vec3 start(0);
        if (!start_positions.empty()) {
            auto& pick = start_positions[static_cast<size_t>(
                Random::Global().Range(0, static_cast<int>(start_positions.size())))];
            // An empty entry in the list leaves the start at the origin.
            if (pick) start = LocalPosition(*pick);
        }
        size_t coin = TakeCoin();
        // The share is stored in the slot, which stays busy until landing, so an overlapping
        // flight cannot overwrite it.
        moneyTransports[coin].value = shares[static_cast<size_t>(i)];
        if (GameObject* go = instantiated_coins[coin].get()) {
            Transform& t = go->transform();
            SetLocalPosition(t, start);
            t.localScale = vector0;
            t.SetLocalEulerAngles(Vec3(static_cast<float>(Random::Global().Range(0, 360)), 0,
                                       static_cast<float>(Random::Global().Range(0, 360))));
        }
        // Coin i waits i times the delay: with 0.02, coin 5 starts after 0.1 seconds.
        StartRoutine(CoinRoutine(coin, flight, delay_between_coins * static_cast<float>(i), start));
    }
}

size_t CoinParticleSystem::TakeCoin() {
    // From the end of the pool backwards, skipping coins still flying for another flight.
    for (size_t i = instantiated_coins.size(); i-- > 0;)
        if (!busy_[i] && instantiated_coins[i]) {
            busy_[i] = true;
            return i;
        }
    // No free coin is left, so the pool grows by one. The three vectors are parallel and must grow
    // together, as one index addresses them all. The new slot is already marked busy for the
    // caller.
    GameObject* parent = coins_holder ? coins_holder.get() : gameObject();
    GameObject* coin = coin_template ? world().Instantiate(coin_template.get(), parent)
                                     : world().CreateGameObject("Coin", parent);
    coin->SetActive(false);
    instantiated_coins.emplace_back(coin);
    moneyTransports.push_back(MoneyTransport{coin, 0});
    busy_.push_back(true);
    return instantiated_coins.size() - 1;
}

Routine CoinParticleSystem::CoinRoutine(size_t coin, std::shared_ptr<Flight> flight, float delay,
                                        Vec3 start) {
    co_await WaitSeconds(delay);
    Sparkle(start);
    co_await NextFrame();
    // Looked up again by index after each wait: another flight may have grown the vector
    // meanwhile, which would leave a kept reference dangling, and the object itself may be gone.
    if (GameObject* go = instantiated_coins[coin].get()) go->SetActive(true);
    // Pop in over one second, spinning.
    float began = Time::time();
    for (;;) {
        float t = std::clamp(Time::time() - began, 0.f, 1.f);
        if (GameObject* go = instantiated_coins[coin].get()) {
            go->transform().localScale = vector1 * grow_animation_curve.Evaluate(t);
            go->transform().localRotation =
                go->transform().localRotation * math::Euler(Vec3(0, 180, 0) * Time::deltaTime());
        }
        if (t >= 1) break;
        co_await NextFrame();
    }
    // The delay is waited a second time, which doubles the spacing of the departures. With 0.02,
    // coin 5 starts growing 0.1 seconds after coin 0 but flies off about 0.2 seconds after it.
    co_await WaitSeconds(delay);
    // Without a target the coin stays in place, yet the routine still runs to its end and pays the
    // share.
    Vec3 end = target ? LocalPosition(*target) : start;
    Vec3 remembered = vector1;
    if (GameObject* go = instantiated_coins[coin].get()) {
        go->SetActive(true);
        SetLocalPosition(go->transform(), start);
        remembered = go->transform().localScale;
    }
    began = Time::time();
    for (;;) {
        // A duration of zero or less jumps straight to the end instead of dividing by it.
        float t =
            move_coin_duration > 0 ? std::clamp((Time::time() - began) / move_coin_duration, 0.f, 1.f) : 1.f;
        if (GameObject* go = instantiated_coins[coin].get()) {
            SetLocalPosition(go->transform(), start + (end - start) * t);
            // Shrinking takes the first quarter of the flight: from scale 1 to 0.5, t = 0.125
            // gives 0.75, and from t = 0.25 on the coin stays at 0.5.
            go->transform().localScale = remembered + (vector0 - remembered) * std::clamp(4 * t, 0.f, 1.f);
            if (t >= 1) go->SetActive(false);
        }
        if (t >= 1) break;
        co_await WaitEndOfFrame();
    }
    co_await NextFrame();
    CoinMovementComplete(coin, flight);
}

void CoinParticleSystem::CoinMovementComplete(size_t coin, const std::shared_ptr<Flight>& flight) {
    int share = moneyTransports[coin].value;
    // Freed before the callbacks, so a flight started from one of them can reuse this coin.
    busy_[coin] = false;
    ++flight->landed;
    // Only the newest flight drives track_progress; landings of older ones leave it alone.
    if (flight == flights_.back()) last_flight_landed_ = flight->landed;
    Credit(*flight, share);
    if (flight->money_added) flight->money_added(static_cast<float>(share));
    if (flight->landed < flight->coins) return;
    // The routine's own shared_ptr keeps the flight alive after this, so its callbacks can still
    // be called. Removing it first also keeps OnDisable from settling it again if the completion
    // callback hides the object.
    std::erase(flights_, flight);
    if (flight->auto_save && Saves()) Saves()->saveGame();
    if (flight->complete) flight->complete();
}

void CoinParticleSystem::Credit(Flight& flight, int amount) {
    // Counted even when the owner does the paying, because OnDisable derives the unpaid rest from
    // it.
    flight.credited += amount;
    if (flight.auto_save && Saves()) Saves()->save_data.IncrementCoinCount(amount);
}

void CoinParticleSystem::Sparkle(const Vec3& local_position) {
    if (!sparkle_particle_system) return;
    GameObject* parent = coins_holder ? coins_holder.get() : gameObject();
    GameObject* sparkle = world().Instantiate(sparkle_particle_system.get(), parent);
    SetLocalPosition(sparkle->transform(), local_position);
    sparkle->SetActive(true);
    if (auto* ps = sparkle->GetComponent<ParticleSystem>()) ps->Play();
    // Sparkles are short: let them go once their effect has had time to play.
    Ref<GameObject> keep(sparkle);
    // The reference is passed as a parameter, not captured: parameters live in the coroutine's
    // frame, while the temporary lambda and its captures are gone after the first wait. It is
    // tested after the wait because the sparkle may already have been destroyed.
    StartRoutine([](Ref<GameObject> s) -> Routine {
        co_await WaitSeconds(2);
        if (s) s->world().Destroy(s.get());
    }(keep));
}

void CoinParticleSystem::Update() {
    float dt = Time::deltaTime();
    for (size_t i = 0; i < instantiated_coins.size(); ++i)
        if (GameObject* go = instantiated_coins[i].get(); go && go->activeSelf())
            go->transform().localRotation = go->transform().localRotation * math::Euler(rotation_axis * dt);
}

void CoinParticleSystem::OnDisable() {
    // The routines stop with the object: coins still in the air are paid now, never lost.
    auto open = std::move(flights_);
    flights_.clear();
    for (auto& f : open) {
        for (size_t i = 0; i < busy_.size(); ++i) busy_[i] = false;
        // A flight of 100 with 60 credited still owes 40.
        int rest = f->amount - f->credited;
        Credit(*f, rest);
        // A flight that leaves the paying to its owner hands the rest over the same way.
        if (!f->auto_save && f->money_added && rest != 0) f->money_added(static_cast<float>(rest));
        if (f->auto_save && Saves()) Saves()->saveGame();
    }
    for (auto& c : instantiated_coins)
        if (c) c->SetActive(false);
}

void CoinParticleSystem::TestMoneyAddedCallback(float) {}

}  // namespace lumette
