#pragma once
// The autoplayer after the finish line: it watches the contest, then goes through the screens that
// follow (level complete, reward reveal, conversation, chest room, next level or the failed screen) by
// tapping their buttons through the UI event system, as a player would. Rewarded videos are answered by
// the local publisher, scripted per request from the seeded random source.
#include <string>
#include <vector>

#include "engine/Engine.h"

namespace lumette {

class Button;
class LocalPublisher;
class ObjectRevealProgressionUIWidget;

// How the autoplayer treats rewarded videos: whether any are offered in a level, and how each one it
// asks for ends.
struct VideoHabits {
    double availableChance = 0.8;  // a level in which videos can be had
    double watchChance = 0.7;      // a requested video watched to the end (else closed early)
    float videoSeconds = 1.5f;     // how long the stand-in's video plays
    double takeOfferChance = 0.6;  // an offered video is asked for at all
};

// What happened after one finish.
struct FinishReport {
    enum class End { next_level, retry, stuck };
    End end = End::stuck;
    std::string problem;  // set when stuck, or when a screen misbehaved on the way
    bool contestSeen = false;
    std::string outcome;       // "won" / "lost", as the contest decided
    float contestHeroine = 0;  // the contest's noted percentages
    float contestBot = 0;
    bool ruined = false;  // won after the outfit-ruining video
    std::string verdict;  // the praise line the won contest showed, if any
    int stars = 0;
    int coinsPaid = 0;    // what the level-complete screen paid
    int coinsShown = -1;  // the amount on the label the player collected by (-1: none read)
    int chestCoins = 0;   // prizes shown in opened chests
    int chestsOpened = 0;
    Json videos = Json::array();       // {"placement", "answer"} per video asked for
    std::vector<std::string> screens;  // the screens passed, in order
};

// Plays the screens after one finish until the level is left (next level or retry) or nothing moves.
class ScreenPlayer {
public:
    ScreenPlayer(World& world, Random& rng, const VideoHabits& habits);

    // attempt: 1 for the first play of a level. A second loss of the level takes the outfit-ruining
    // video when it is offered; other losses retry.
    FinishReport Play(int attempt, float timeoutSeconds);
    // The continue screen after a death on the track: a revive video, or no thanks (the level
    // restarts). True when it tapped something.
    bool Continue(FinishReport& r);
    // Answers a conversation on screen (a story beat on the track, or one of the flow's); false when none
    // waits for an answer yet.
    bool Conversation(FinishReport& r);
    bool restartAsked() const { return retryTapped_; }

private:
    bool Step(FinishReport& r, int attempt);
    bool Tap(Button* button, FinishReport& r, const char* what);
    bool AskVideo(Button* button, const std::string& placement, FinishReport& r, bool mustWatch = false);
    void Passed(FinishReport& r, const std::string& screen);
    bool Wants(double chance);
    void NoteContest(FinishReport& r);
    void NoteLevelComplete(FinishReport& r);
    bool Ready() const;  // no video on screen, no curtain, and the last tap is a moment ago

    bool LevelComplete(FinishReport& r);
    bool Reveal(FinishReport& r);
    bool ChestRoom(FinishReport& r);
    bool BonusOffer(FinishReport& r);
    bool Failed(FinishReport& r, int attempt);

    World& world_;
    Random& rng_;
    VideoHabits habits_;
    LocalPublisher* publisher_ = nullptr;
    Ref<ObjectRevealProgressionUIWidget> reveal_;
    double nextTapAt_ = 0;
    bool multiplierAsked_ = false;
    int boostsAsked_ = 0;
    int keyVideosAsked_ = 0;
    bool bonusAsked_ = false;
    bool claimAsked_ = false;
    bool ruinAsked_ = false;
    bool reviveAsked_ = false;
    bool retryTapped_ = false;  // retry or no thanks: the level is played again
};

// The first button under root whose authored click calls the given "Type.Method"; null if none.
Button* FindButtonCalling(GameObject* root, const std::string& call);
// The coins in the save record (the run's count before there is one).
int SavedCoins();
// Where an interface element's centre is on the screen, in pixels; the origin if it has no rectangle.
Vec2 ScreenCentreOf(const GameObject& g);
inline Vec2 ScreenCentreOf(const Component& c) {
    return ScreenCentreOf(*c.gameObject());
}

}  // namespace lumette
