#pragma once
// The arithmetic of a level's outcome: stars, the match-scaled reward, the next level scene, the coin
// shares of a flight and the multiplier dial. Plain functions so tests call them without a scene.
#include <vector>

namespace lumette {

// 3 stars at a full match (or better), 2 from half, else 1.
int LevelStars(float percentage);

// reward scaled by the match, truncated toward zero and never negative. A match handed over as
// percent / 100 is not exact in float (57 % arrives as 0.5699999…): the product is taken to the nearest
// thousandth before truncation, so the amount agrees with the whole percent the player was shown.
int ScaledReward(float percentage, float reward);

// The scene index after a won level: the next one, or back to the first past the last level scene.
int NextLevelSceneIndex(int level_ID, int max_level_index);

// How many coins fly for a multiplier: 1 → 20 … 5 → 60, anything else 50.
int FlyingCoinsForMultiplier(float multiplier);

// What each coin of a flight carries: every coin but the last carries amount / (coins − 1), the last
// the remainder, so the shares add up to amount exactly. One coin carries it all; no coins, nothing.
std::vector<int> CoinShares(int amount, int coins);

// The dial section containing |angle|, by the sections' upper bounds in increasing order: a section
// covers from the previous bound (0 for the first) up to, not including, its own; the last one also
// takes its bound and anything past it (the end of the needle's sweep). -1 only without sections.
int SectionIndexForAngle(const std::vector<float>& max_angles, float angle);

// The needle's z angle t (0..1) into a sweep: 0 → -175 going forward, -175 → 0 going back, eased.
float NeedleAngle(float t, bool forward);

}  // namespace lumette

namespace lumette {

// Relationship progress after a won level: the manual increment when one is given, else 0.35 in the
// first levels (level_ID 2 or less) and 0.21 later.
float RelationshipProgressAfterLevel(float progress, float manual_progress_increment, int level_ID);

}  // namespace lumette
