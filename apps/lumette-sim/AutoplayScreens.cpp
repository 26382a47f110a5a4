/*
 * Drives the screens after a finish by polling: Play calls Step once a frame, Step first copies
 * results into the report and then offers the frame to one screen handler after another until one
 * of them taps. The handlers reach buttons through Tap, or through AskVideo when the button asks
 * for a video, and Tap sets the pause that Ready enforces. The "asked" members live as long as the
 * player object, so an offer is considered once and not again on later frames. Play ends when the
 * level object is gone or nothing has moved for too long.
 */
#include "apps/lumette-sim/AutoplayScreens.h"

#include <cctype>
#include <cstdlib>

#include "engine/services/LocalServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIEventSystem.h"
#include "game/core/LoadingScreenManager.h"
#include "game/hub/AssetsManager.h"
#include "game/levels/LevelInstanceManager.h"
#include "game/outcome/LevelCompleteManager.h"
#include "game/outcome/LevelContinueWidget.h"
#include "game/outcome/LevelFailManager.h"
#include "game/persistence/SaveDataManager.h"
#include "game/requirements/BuildRequirementsUI.h"
#include "game/rewards/ChestRewardsSystemWidget.h"
#include "game/rewards/ObjectRevealProgressionUIWidget.h"
#include "game/runners/RunCoins.h"
#include "game/scenario/JudgePodiumLevelCompleteScenario.h"
#include "game/scenario/PodiumStageScenario.h"
#include "game/ui/ConversationWidget.h"

namespace lumette {

namespace {

constexpr double kReactionSeconds = 0.25;  // between two taps, in real time
constexpr double kStallSeconds = 60;       // real seconds with nothing to tap before the run counts as stuck

bool Shown(const GameObject* go) {
    return go && go->activeInHierarchy();
}
template <class T>
bool Shown(const Ref<T>& c) {
    if constexpr (std::is_same_v<T, GameObject>)
        return Shown(c.get());
    else
        return c && Shown(c->gameObject());
}
// Gives null for a hidden widget, which Tappable refuses, so an offer not yet on screen does not
// use up its one chance.
Button* ButtonOf(const Ref<RVButtonWidget>& rv) {
    return rv && Shown(rv) ? rv->my_button.get() : nullptr;
}
bool Tappable(const Button* b) {
    return b && b->IsInteractable();
}
bool Tappable(const Ref<Button>& b) {
    return Tappable(b.get());
}

// The amount a reward label names: its last number ("$120", "<sprite=0>240"); -1 when it has none.
int AmountOn(const Ref<TextLabel>& label) {
    if (!label) return -1;
    const std::string& s = label->text;
    size_t end = s.size();
    while (end > 0 && !std::isdigit(static_cast<unsigned char>(s[end - 1]))) --end;
    // The second loop stops at the first non-digit going left: in "<sprite=0>240" end is 13 and
    // begin stops at 10, so the 0 inside the tag is not read and the result is 240.
    size_t begin = end;
    while (begin > 0 && std::isdigit(static_cast<unsigned char>(s[begin - 1]))) --begin;
    return begin == end ? -1 : std::atoi(s.substr(begin, end - begin).c_str());
}

ObjectRevealProgressionUIWidget* RevealScreen(World& world) {
    if (auto* lcm = LevelCompleteManager::instance.get(); lcm && lcm->objectRevealProgressionUIWidget)
        return lcm->objectRevealProgressionUIWidget.get();
    return world.FindObjectOfType<ObjectRevealProgressionUIWidget>(true);
}

// Looked up afresh on each call, unlike the reveal screen, which the constructor finds once and
// keeps.
ConversationWidget* ConversationScreen(World& world) {
    if (auto* hub = AssetsManager::MyAssets.get(); hub && hub->main_conversationWidget)
        return hub->main_conversationWidget.get();
    return world.FindObjectOfType<ConversationWidget>();
}

// Walks up to the root and puts each parent's name in front, so a button in a panel on a canvas
// reads "canvas/panel/button".
std::string PathOf(const GameObject* go) {
    std::string path;
    for (; go; go = go->parent()) path = go->name + (path.empty() ? "" : "/" + path);
    return path;
}
std::string NameOf(const Button* b) {
    return b ? PathOf(b->gameObject()) : std::string("none");
}

// Notes a problem on the report, once.
void AddProblem(FinishReport& r, const std::string& note) {
    // Handlers run again every frame, so a lasting problem would otherwise be appended each time.
    // The test is a substring search: a note contained in an earlier one is dropped too.
    if (r.problem.find(note) == std::string::npos) r.problem += (r.problem.empty() ? "" : "; ") + note;
}

}  // namespace

// A null result can go straight to Tap, which refuses it.
Button* FindButtonCalling(GameObject* root, const std::string& call) {
    if (!root) return nullptr;
    for (auto* b : root->GetComponentsInChildren<Button>(true))
        for (const auto& c : b->onClickCalls.calls)
            if (c.call == call) return b;
    return nullptr;
}

int SavedCoins() {
    auto* saves = SaveDataManager::saveDataManager;
    return saves ? saves->save_data.coin_count : RunCoins::Count();
}

Vec2 ScreenCentreOf(const GameObject& g) {
    auto* r = g.GetComponent<RectTransform>();
    return r ? r->ScreenRect().center() : Vec2(0);
}

// The publisher may be null, so each use of it is guarded. If no reveal screen is found here,
// Reveal does nothing for this player's whole life.
ScreenPlayer::ScreenPlayer(World& world, Random& rng, const VideoHabits& habits)
    : world_(world),
      rng_(rng),
      habits_(habits),
      publisher_(world.services().localPublisher()),
      reveal_(RevealScreen(world)) {}

// Each call takes one draw from the shared seeded source, so adding, removing or reordering calls
// changes every later decision of a run with the same seed.
bool ScreenPlayer::Wants(double chance) {
    return rng_.Value() < chance;
}

// Only a repeat of the last entry is dropped: a screen noted on many frames in a row gives one
// entry, while A, B, A gives three. Play takes growth of this list as progress.
void ScreenPlayer::Passed(FinishReport& r, const std::string& screen) {
    if (r.screens.empty() || r.screens.back() != screen) r.screens.push_back(screen);
}

// Taps the centre of the button, but only after a raycast shows that this button is what the point
// hits. The pause before the next tap starts even if the tap did not click; the screen is noted
// only if it did.
bool ScreenPlayer::Tap(Button* button, FinishReport& r, const char* what) {
    if (!Tappable(button)) return false;
    auto* rect = button->gameObject()->GetComponent<RectTransform>();
    if (!rect) return false;
    Vec2 point = rect->ScreenRect().center();
    UIEventSystem& ui = UIEventSystem::Of(world_);
    UIEventSystem::Hit hit = ui.Raycast(point);
    if (hit.button != button) {
        // A player could not reach it either: say so once and leave it.
        std::string note = std::string(what) + " button " + NameOf(button) + " is covered by " +
                           (hit.button    ? NameOf(hit.button)
                            : hit.graphic ? hit.graphic->gameObject()->name
                                          : std::string("nothing"));
        AddProblem(r, note);
        return false;
    }
    bool clicked = ui.Tap(point);
    nextTapAt_ = world_.time().unscaledTime + kReactionSeconds;
    if (clicked) Passed(r, what);
    return clicked;
}

// The outcome is scripted before the tap, so it is already in place when the click asks for the
// video. With mustWatch the chance is not drawn at all. An entry goes into the report only if the
// tap clicked.
bool ScreenPlayer::AskVideo(Button* button, const std::string& placement, FinishReport& r, bool mustWatch) {
    if (!Tappable(button)) return false;
    bool watched = mustWatch || Wants(habits_.watchChance);
    if (publisher_)
        publisher_->script.videoOutcome =
            watched ? VideoOutcome::RewardedThenClosed : VideoOutcome::ClosedEarly;
    if (!Tap(button, r, placement.c_str())) return false;
    Json v;
    v["placement"] = placement;
    v["answer"] = watched ? "watched" : "closed_early";
    r.videos.push_back(v);
    return true;
}

// Runs on each Step, even while a video or the curtain blocks tapping, and leaves the report alone
// while the contest is running. A podium stage has no rival, so contestBot keeps its 0.
void ScreenPlayer::NoteContest(FinishReport& r) {
    if (auto* podium = dynamic_cast<PodiumStageScenario*>(LevelCompleteScenario::instance.get())) {
        // Scored alone: the podium and the egg report her percentage only.
        if (podium->outcome() == PodiumStageScenario::Outcome::running) return;
        r.contestSeen = true;
        r.outcome = podium->outcome() == PodiumStageScenario::Outcome::won ? "won" : "lost";
        r.contestHeroine = podium->shownPercentage();
        // An egg that burst says what came out of it instead of a grade.
        if (auto* words = podium->extra_message_line_1_text.get(); words && words->gameObject()->activeSelf())
            r.verdict = words->text;
        return;
    }
    auto* contest = dynamic_cast<JudgePodiumLevelCompleteScenario*>(LevelCompleteScenario::instance.get());
    if (!contest || contest->outcome() == JudgePodiumLevelCompleteScenario::Outcome::running) return;
    bool won = contest->outcome() == JudgePodiumLevelCompleteScenario::Outcome::won;
    // This has to come before the outcome is overwritten below: a win counts as turned round only
    // if an earlier frame had already recorded a loss.
    if (r.contestSeen && r.outcome == "lost" && won) r.ruined = true;  // the re-score turned it round
    r.contestSeen = true;
    r.outcome = won ? "won" : "lost";
    r.contestHeroine = contest->NOTED_PLAYER_SCORE;
    r.contestBot = contest->NOTED_BOT_SCORE;
}

// Takes one action per call: the next-level button once the reward is granted, and before that the
// multiplier video or, failing it, whichever plain collect button can be tapped.
bool ScreenPlayer::LevelComplete(FinishReport& r) {
    auto* lcm = LevelCompleteManager::instance.get();
    if (!lcm || !Shown(lcm->my_canvas)) return false;
    Passed(r, "level_complete");
    // The verdict the contest showed her ("PERFECT!" for a full match), still held by the run's panel.
    if (auto* panel = BuildRequirementsUI::instance.get(); panel && panel->extra_lines_shown)
        r.verdict = panel->extra_message_line_1_text;
    if (lcm->rewardGranted()) {
        return Tappable(lcm->next_level_button) && Tap(lcm->next_level_button.get(), r, "next_level");
    }
    auto& widget =
        lcm->bonusMode() ? lcm->BONUS_dynamicCoinMultiplierWidget : lcm->dynamicCoinMultiplierWidget;
    if (widget && Shown(widget)) {
        // While the claim's video is pending nothing else is tapped, so the plain reward is not
        // collected on top of it.
        if (widget->waitingForVideo()) return false;
        Button* claim = ButtonOf(widget->claim_multiply_rv_button);
        if (!multiplierAsked_ && Tappable(claim)) {
            // Set before the draw, so a refusal is final. Drawn again on each frame, a 0.6 chance
            // would be refused five times running only about once in a hundred, and nearly every
            // offer would end up taken.
            multiplierAsked_ = true;
            if (Wants(habits_.takeOfferChance) && AskVideo(claim, "End_Level_Winning", r)) {
                // The needle stopped at the tap: the button now names what the video pays.
                r.coinsShown = AmountOn(widget->claim_multiply_rv_button->main_text);
                return true;
            }
        }
    }
    if (Tappable(lcm->normal_reward_button) && Tap(lcm->normal_reward_button.get(), r, "collect")) {
        // The label is read only after a tap that clicked, so coinsShown names the button really
        // used.
        r.coinsShown = AmountOn(lcm->normal_reward_text);
        return true;
    }
    if (Tappable(lcm->NOAdsAvailableNormalCollectButton) &&
        Tap(lcm->NOAdsAvailableNormalCollectButton.get(), r, "collect")) {
        r.coinsShown = AmountOn(lcm->NOAdsAvailableNormalCollectButton_text);
        return true;
    }
    if (Tappable(lcm->bonus_collect_reward_button) &&
        Tap(lcm->bonus_collect_reward_button.get(), r, "collect")) {
        r.coinsShown = AmountOn(lcm->bonus_collect_reward_button_text);
        return true;
    }
    return false;
}

// Tries the buttons in a fixed order, and those not on offer simply fail in Tap. A declined claim
// or boost falls through to the plain buttons in the same frame.
bool ScreenPlayer::Reveal(FinishReport& r) {
    auto* reveal = reveal_.get();
    if (!reveal || !reveal->open() || !Shown(reveal->gameObject())) return false;
    Passed(r, "reward_reveal");
    if (Tap(reveal->get_button.get(), r, "reward_get")) return true;
    if (Button* claim = ButtonOf(reveal->claim_unlocked_rv_button); Tappable(claim) && !claimAsked_) {
        claimAsked_ = true;
        if (Wants(habits_.takeOfferChance) && AskVideo(claim, "Claim_Unlocked_Item", r)) return true;
    }
    if (Tap(reveal->no_thanks_button.get(), r, "reward_no_thanks")) return true;
    if (Button* boost = ButtonOf(reveal->progress_boost_rv_button); Tappable(boost) && boostsAsked_ < 1) {
        ++boostsAsked_;
        if (Wants(habits_.takeOfferChance) && AskVideo(boost, "Item_Progression_Boost", r)) return true;
    }
    if (Tap(reveal->ok_for_progress_boost.get(), r, "reward_ok")) return true;
    return Tap(reveal->ok_button.get(), r, "reward_ok");
}

bool ScreenPlayer::ChestRoom(FinishReport& r) {
    auto* room = ChestRewardsSystemWidget::instance.get();
    if (!room || !room->open()) return false;
    Passed(r, "chest_room");
    // One chest is opened per call, and the pause set by Tap spaces them out. A chest that takes
    // no tap is passed over for the next one.
    if (room->KeysHeld() > 0) {
        for (auto& chest : room->chest_buttons)
            if (chest && !chest->opened() && Tap(chest->my_button.get(), r, "chest")) {
                ++r.chestsOpened;
                return true;
            }
    }
    // Every chest shows its prize before the player moves on.
    int shown = 0, opened = 0;
    for (auto& chest : room->chest_buttons) {
        if (!chest || !chest->opened()) continue;
        ++opened;
        if (Shown(chest->main_text)) ++shown;
    }
    // With three chests open and two prizes showing, 2 < 3 holds the player here until the third
    // label appears; the sum below reads those labels.
    if (shown < opened) return false;
    Button* more = ButtonOf(room->get_more_keys_rv_button);
    // More keys are worth asking for only while a chest is still shut: with 9 chests, 3 open
    // passes and 9 open does not.
    if (Tappable(more) && keyVideosAsked_ < 1 && opened < static_cast<int>(room->chest_buttons.size())) {
        ++keyVideosAsked_;
        if (Wants(habits_.takeOfferChance) && AskVideo(more, "Extra_Keys", r)) return true;
    }
    // Summed from zero each time, since several frames can get here before the room closes. A
    // label without a number gives -1, which max turns into 0: 50, unread and 100 make 150, not
    // 149.
    r.chestCoins = 0;
    for (auto& chest : room->chest_buttons)
        if (chest && chest->opened()) r.chestCoins += std::max(0, AmountOn(chest->main_text));
    if (Tap(room->no_thanks_button.get(), r, "chest_no_thanks")) return true;
    return Tap(room->close_button.get(), r, "chest_close");
}

// No answer is given while the text is still being typed; the call returns false and is tried
// again on a later frame.
bool ScreenPlayer::Conversation(FinishReport& r) {
    auto* convo = ConversationScreen(world_);
    if (!convo || !Shown(convo->gameObject()) || convo->isTyping()) return false;
    if (!Tappable(convo->response_button)) return false;
    Passed(r, "conversation");
    return Tap(convo->response_button.get(), r, "conversation");
}

bool ScreenPlayer::BonusOffer(FinishReport& r) {
    auto* lcm = LevelCompleteManager::instance.get();
    auto* offer = lcm ? lcm->bonusLevelOfferUIWidget.get() : nullptr;
    if (!offer || !Shown(offer->gameObject())) return false;
    Passed(r, "bonus_level_offer");
    if (Button* play = ButtonOf(offer->rVButtonWidget); Tappable(play) && !bonusAsked_) {
        bonusAsked_ = true;
        if (Wants(habits_.takeOfferChance) && AskVideo(play, "Play_Special_Level", r)) return true;
    }
    // The skip button is found by its authored call, so this string must match it exactly;
    // otherwise the lookup gives null and the offer is not skipped.
    return Tap(FindButtonCalling(offer->gameObject(), "BonusLevelOfferUIWidget.SkipClicked"), r,
               "bonus_skip");
}

bool ScreenPlayer::Failed(FinishReport& r, int attempt) {
    auto* fail = LevelFailManager::instance.get();
    if (!fail || !fail->shown()) {
        // A level without a rival has no failed screen: a lost contest leaves the retry button on top.
        auto* hub = AssetsManager::MyAssets.get();
        auto* level = LevelInstanceManager::instance.get();
        // The tap is the last term of the condition, so it is tried only for a lost level without
        // a rival, and retryTapped_ is set only if it clicked.
        if (r.outcome != "lost" || !level || level->multiplayer || !hub ||
            !Tap(hub->retry_button_TOP.get(), r, "retry_top"))
            return false;
        retryTapped_ = true;
        return true;
    }
    Passed(r, "failed");
    Button* ruin = ButtonOf(fail->ruin_opponents_outfit_button);
    // From the second attempt on, the video is asked for without a draw and watched to the end. If
    // the contest is then scored as won, NoteContest marks the report as ruined.
    if (attempt >= 2 && !ruinAsked_ && Tappable(ruin)) {
        ruinAsked_ = true;
        if (AskVideo(ruin, "Ruin_Opponents_Outfit_Win", r, true)) return true;
    }
    if (Tap(FindButtonCalling(fail->my_canvas.get(), "LevelFailManager.RetryLevel"), r, "retry")) {
        retryTapped_ = true;
        return true;
    }
    return false;
}

namespace {
constexpr double kSkipChance = 0.3;
}  // namespace

// Checks Ready itself because it can be called from outside Step, for a death on the track, where
// nothing else has checked it.
bool ScreenPlayer::Continue(FinishReport& r) {
    auto* cont = LevelContinueWidget::instance.get();
    if (!cont || !cont->isOpen() || !Ready()) return false;
    Passed(r, "continue");
    // One video per run: mostly a revive, sometimes the skip to a won finish.
    if (!reviveAsked_) {
        // A draw below 0.3 picks the skip button, otherwise the revive. takeOfferChance plays no
        // part here: if the chosen button can be tapped, its video is asked for.
        bool skip = Wants(kSkipChance);
        Button* chosen = ButtonOf(skip ? cont->skip_rv_button : cont->revive_rv_button);
        if (Tappable(chosen)) {
            reviveAsked_ = true;
            if (AskVideo(chosen, skip ? "Skip_Level_RV" : "Revive_RV", r)) return true;
        }
    }
    // Declining restarts the level, so it sets the same flag as a retry; restartAsked and Play's
    // result both read it.
    if (Tap(cont->no_thanks_button.get(), r, "continue_no_thanks")) {
        retryTapped_ = true;
        return true;
    }
    return false;
}

bool ScreenPlayer::Ready() const {
    if (publisher_ && publisher_->videoPlaying()) return false;
    // The curtain, covering or on its way, is not tapped through; nor is a screen already being left.
    if (auto* curtain = LoadingScreenManager::loading_screen_manager.get();
        curtain && (curtain->loading_screen_is_covering_screen || Shown(curtain->actual_screen)))
        return false;
    // Leaving waits on the bonus-level offer when the next level is one: that still takes a tap.
    if (auto* lcm = LevelCompleteManager::instance.get();
        lcm && lcm->leaving() && !Shown(lcm->bonusLevelOfferUIWidget))
        return false;
    // A tap at 10.00 seconds allows the next one from 10.25.
    return world_.time().unscaledTime >= nextTapAt_;
}

// Zero stars is taken as no result yet, so the report keeps its defaults until the screen has one;
// later frames overwrite it with the latest values.
void ScreenPlayer::NoteLevelComplete(FinishReport& r) {
    auto* lcm = LevelCompleteManager::instance.get();
    if (!lcm || lcm->stars() == 0) return;
    r.stars = lcm->stars();
    r.coinsPaid = lcm->coinsPaid();
}

// The || chain stops at the first handler that taps, so at most one button is clicked per frame.
// The results are noted before the Ready check, so an outcome that appears behind a video or the
// curtain is not missed.
bool ScreenPlayer::Step(FinishReport& r, int attempt) {
    NoteContest(r);
    NoteLevelComplete(r);
    if (!Ready()) return false;
    // Topmost first: the screens that open over the level-complete panel.
    return Continue(r) || ChestRoom(r) || Reveal(r) || BonusOffer(r) || Conversation(r) ||
           Failed(r, attempt) || LevelComplete(r);
}

// The loop lasts as long as the level that was current at the start, so the retry or next level
// counts as done only when that level object is gone.
FinishReport ScreenPlayer::Play(int attempt, float timeoutSeconds) {
    FinishReport r;
    Ref<LevelInstanceManager> played(LevelInstanceManager::instance.get());
    double start = world_.time().unscaledTime;
    double lastMove = start;
    size_t screensSeen = 0;
    std::string outcomeSeen;
    while (played) {
        double now = world_.time().unscaledTime;
        if (Step(r, attempt) || r.screens.size() != screensSeen || r.outcome != outcomeSeen ||
            (publisher_ && publisher_->videoPlaying())) {
            lastMove = now;
            screensSeen = r.screens.size();
            outcomeSeen = r.outcome;
        }
        // Once the level is being left there is nothing more to tap, so the stall check is lifted
        // and only the longer limit below applies.
        bool leaving =
            retryTapped_ || (LevelCompleteManager::instance && LevelCompleteManager::instance->leaving());
        if (!leaving && (now - lastMove > kStallSeconds || now - start > timeoutSeconds)) {
            std::string where = r.screens.empty() ? std::string("the finish") : r.screens.back();
            AddProblem(r, "nothing to tap after " + where);
            r.end = FinishReport::End::stuck;
            return r;
        }
        // Reached only while leaving: with a timeout of 120, a player not leaving is stuck after
        // 120 seconds, and a level being left gets until 180.
        if (now - start > timeoutSeconds + kStallSeconds) {
            AddProblem(r, "the level was not left");
            r.end = FinishReport::End::stuck;
            return r;
        }
        // Time moves on only here; without this step neither the level nor the two limits above
        // could end the loop.
        world_.StepFrames(1);
    }
    r.end = retryTapped_ ? FinishReport::End::retry : FinishReport::End::next_level;
    return r;
}

}  // namespace lumette
