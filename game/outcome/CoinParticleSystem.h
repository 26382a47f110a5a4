#pragma once
// The coin flight: a number of coins pop in at the reward panel and fly to the money counter, each
// crediting its share of the amount as it lands; the last landing saves and hands control back.
// Coin objects are pooled for the life of the object and reused by later flights.
#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Component.h"

namespace lumette {

class Camera;
class TextLabel;

using MoneyAddedCallback = std::function<void(float amount)>;

// One pooled coin and the coins it carries in its current flight.
struct MoneyTransport {
    Ref<GameObject> money;
    int value = 0;
};

class CoinParticleSystem : public Component {
    LUMETTE_COMPONENT(CoinParticleSystem)
public:
    static Ref<CoinParticleSystem> coinParticleSystem;

    Ref<GameObject> coin_template;  // hidden original, copied into the pool
    Ref<GameObject> coins_holder;
    Ref<Transform> target;  // local position in the holder where coins land
    std::vector<AnimationCurve> curves;
    std::vector<Ref<Transform>> start_positions;
    Vec3 vector1{1, 1, 1};
    Vec3 vector0{0.5f, 0.5f, 0.5f};
    AnimationCurve grow_animation_curve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    Ref<GameObject> sparkle_particle_system;  // hidden original, copied at each coin's start
    Ref<GameObject> coin_go_to_UI_pos;
    Vec3 rotation_axis{0, 180, 0};
    float move_coin_duration = 0.2f;
    float delay_between_coins = 0.02f;

    template <class V>
    void Fields(V& v) {
        v("coin_template", coin_template);
        v("coins_holder", coins_holder);
        v("target", target);
        v("curves", curves);
        v("start_positions", start_positions);
        v("grow_animation_curve", grow_animation_curve);
        v("sparkle_particle_system", sparkle_particle_system);
        v("rotation_axis", rotation_axis);
        v("move_coin_duration", move_coin_duration);
        v("delay_between_coins", delay_between_coins);
    }

    void Awake() override;
    void Update() override;
    void OnDisable() override;

    // Starts a flight and returns its stagger length. Flights may overlap: each keeps its own amount,
    // landed count and callbacks. With auto_update_money_save_data the landed shares go into the save
    // record, saved on the last landing. A flight of no coins credits the amount and completes at once.
    float SetUp(int real_money_amt, int coin_amount, MoneyAddedCallback moneyAddedCallback,
                std::function<void()> animation_complete_callback, Camera* active_camera,
                TextLabel* coin_go_to_UI_label, bool auto_update_money_save_data = true);
    void TestMoneyAddedCallback(float amt);

    // Pool and flights, for tests and tools.
    size_t poolSize() const { return moneyTransports.size(); }
    int flightsInProgress() const { return static_cast<int>(flights_.size()); }
    int track_progress() const { return last_flight_landed_; }

private:
    struct Flight {
        int amount = 0;
        int coins = 0;
        int landed = 0;
        int credited = 0;
        bool auto_save = true;
        MoneyAddedCallback money_added;
        std::function<void()> complete;
    };
    void GenerateCoins(const std::shared_ptr<Flight>& flight);
    size_t TakeCoin();
    Routine CoinRoutine(size_t coin, std::shared_ptr<Flight> flight, float delay, Vec3 start);
    void CoinMovementComplete(size_t coin, const std::shared_ptr<Flight>& flight);
    void Sparkle(const Vec3& local_position);
    static void Credit(Flight& flight, int amount);

    int generation_limit = 0;
    int real_money_amt = 0;
    Ref<Camera> active_camera;
    Ref<TextLabel> coin_go_to_UI_label_;
    std::vector<Ref<GameObject>> instantiated_coins;
    std::vector<MoneyTransport> moneyTransports;
    std::vector<bool> busy_;
    std::vector<std::shared_ptr<Flight>> flights_;
    int last_flight_landed_ = 0;
};

}  // namespace lumette
