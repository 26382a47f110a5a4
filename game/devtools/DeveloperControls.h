#pragma once
// What the developer's control panel and the window's shortcuts do to the game. Each change goes through
// the operation the game itself uses (a level jump is written as a won level writes the counters, coins
// arrive as run coins do), so what the panel sets is what a player could have reached.
#include <string>

#include "engine/services/LocalServices.h"

namespace lumette {

class World;

namespace developer {

// The developer switch, kept in the save record; off for players.
bool SwitchedOn();
// Sets it and saves; false without a save record.
bool SetSwitch(bool on);

// The level data set: 'A' or 'B' (the A/B group the levels are played in); takes effect at the next level.
char DataSet();
void SetDataSet(char set);

// Writes the level counters for level number n (from 1) and goes to that level through the curtain.
bool JumpToLevel(World& world, int levelNumber);
bool RestartLevel(World& world);
bool NextLevel(World& world);

// Adds (or, negative, takes) coins and chest keys, saved at once.
bool AddCoins(int amount);
bool AddKeys(int amount);

// The game clock's speed (0.1 to 8); returns the speed set.
float SetTimeScale(World& world, float scale);
// What the next rewarded videos answer (the local stand-in only).
bool SetVideoAnswer(World& world, VideoOutcome outcome);
const char* VideoAnswerName(VideoOutcome outcome);

}  // namespace developer
}  // namespace lumette
