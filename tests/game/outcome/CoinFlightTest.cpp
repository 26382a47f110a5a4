/*
 * Flies coins to the counter and checks that the money in memory and on disk matches what was
 * asked for. A flight splits its amount over its coins, credits a share per landing and completes
 * once at the end. Flights draw on one growing pool, and one that cannot be shown or is cut short
 * pays without the animation.
 */
#include <numeric>

#include "OutcomeFixture.h"

namespace lumette {
namespace {

class CoinFlight : public OutcomeTest {
protected:
    struct Record {
        std::vector<float> shares;
        int completions = 0;
    };
    // The callbacks keep a reference to the record, so it has to outlive the flight.
    void Fly(CoinParticleSystem* flight, int amount, int coins, Record& r) {
        flight->SetUp(
            amount, coins, [&r](float share) { r.shares.push_back(share); }, [&r] { ++r.completions; },
            nullptr, nullptr, true);
    }
};

TEST_F(CoinFlight, EachLandingCreditsItsShareAndTheLastSavesOnce) {
    // Inside this fixture CoinFlight names the class itself, so the inherited helper of the same
    // name must be reached through its base.
    CoinParticleSystem* flight = CoinFlight::OutcomeTest::CoinFlight();
    Record r;
    float stagger = flight->SetUp(
        103, 20, [&r](float share) { r.shares.push_back(share); }, [&r] { ++r.completions; }, nullptr,
        nullptr, true);
    EXPECT_FLOAT_EQ(stagger, 0.4f);
    Advance(0.5f);
    EXPECT_EQ(save().coin_count, 100);  // still popping in
    EXPECT_EQ(r.completions, 0);
    Advance(1.5f);
    Advance(2);
    ASSERT_EQ(r.shares.size(), 20u);
    // 103 over 20 coins gives 5 each. Nineteen of them bring 95, and the last carries the
    // remaining 8.
    EXPECT_EQ(r.shares.front(), 5);
    EXPECT_EQ(r.shares.back(), 8);
    EXPECT_EQ(r.completions, 1);
    EXPECT_EQ(save().coin_count, 203);
    EXPECT_EQ(Reread().coin_count, 203);
    EXPECT_EQ(flight->poolSize(), 20u);
    EXPECT_EQ(flight->flightsInProgress(), 0);
}

TEST_F(CoinFlight, PooledCoinsAreReusedAndOverlappingFlightsKeepTheirOwnAmounts) {
    CoinParticleSystem* flight = CoinFlight::OutcomeTest::CoinFlight();
    Record big, small;
    Fly(flight, 600, 60, big);
    Advance(5);
    ASSERT_EQ(big.completions, 1);
    ASSERT_EQ(save().coin_count, 700);

    // A smaller flight takes 20 of the 60 pooled coins and credits exactly its own amount.
    Fly(flight, 100, 20, small);
    Advance(5);
    EXPECT_EQ(flight->poolSize(), 60u);
    EXPECT_EQ(small.completions, 1);
    EXPECT_EQ(small.shares.size(), 20u);
    EXPECT_EQ(save().coin_count, 800);

    // Two flights in the air at once: neither takes the other's coins or shares.
    Record a, b;
    // The second flight starts while the first is still in the air. The sums show that no share is
    // lost or swapped.
    Fly(flight, 7, 50, a);
    Advance(0.3f);
    Fly(flight, 320, 40, b);
    Advance(5);
    EXPECT_EQ(a.completions, 1);
    EXPECT_EQ(b.completions, 1);
    EXPECT_EQ(std::accumulate(a.shares.begin(), a.shares.end(), 0.f), 7);
    EXPECT_EQ(std::accumulate(b.shares.begin(), b.shares.end(), 0.f), 320);
    // With 50 of the 60 pooled coins flying, 10 are free for the 40 asked for, so 30 are added.
    EXPECT_EQ(flight->poolSize(), 90u);
    // 800 plus 7 plus 320.
    EXPECT_EQ(save().coin_count, 1127);
    EXPECT_EQ(Reread().coin_count, 1127);
}

TEST_F(CoinFlight, NoCoinsCompletesAtOnceAndAStoppedFlightStillPays) {
    CoinParticleSystem* flight = CoinFlight::OutcomeTest::CoinFlight();
    Record none;
    Fly(flight, 40, 0, none);
    EXPECT_EQ(none.completions, 1);  // before SetUp returned
    EXPECT_EQ(save().coin_count, 140);
    EXPECT_EQ(Reread().coin_count, 140);

    // Asked to fly while its screen is hidden (the chest room pays through it): paid at once.
    GameObject* screen = Make("HiddenScreen");
    flight->gameObject()->SetParent(screen);
    screen->SetActive(false);
    Record hidden;
    Fly(flight, 25, 25, hidden);
    EXPECT_EQ(hidden.completions, 1);
    EXPECT_EQ(save().coin_count, 165);
    screen->SetActive(true);

    Record cut;
    Fly(flight, 60, 20, cut);
    Advance(1.5f);
    // Switching the object off pays the outstanding shares at once: 165 plus the full 60 is 225,
    // also on disk.
    flight->gameObject()->SetActive(false);  // its screen goes mid-flight
    EXPECT_EQ(save().coin_count, 225);
    EXPECT_EQ(Reread().coin_count, 225);
}

}  // namespace
}  // namespace lumette
