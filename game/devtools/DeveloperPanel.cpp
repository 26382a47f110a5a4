/*
 * Builds the developer's card of buttons in code and keeps its labels in step with the game.
 * Toggle creates or destroys the whole panel, so nothing is laid out while it is closed. A button
 * runs its operation, mostly one from DeveloperControls, and then Refresh rewrites the labels;
 * PreUpdate does the same each frame, so coins earned in play show as well. Recording, download
 * and frame statistics come through optional functions set from outside.
 */
#include "game/devtools/DeveloperPanel.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Placing.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/devtools/DeveloperControls.h"
#include "game/levels/LevelInstanceManager.h"
#include "game/persistence/SaveDataManager.h"
#include "game/shared/ReachedLedger.h"

namespace lumette {

namespace {

// Opaque: the game keeps playing under the card, and its words must not show through the panel's.
const Color kCard(0.12f, 0.1f, 0.18f, 1.0f);
const Color kKey(0.32f, 0.27f, 0.45f);
const Color kText(0.96f, 0.94f, 1.0f);
constexpr float kRowHeight = 130;
// Must stay in ascending order: the clock button looks for the first speed above the present one.
constexpr float kSpeeds[] = {0.25f, 0.5f, 1, 2, 4};

TextLabel* Text(World& world, GameObject* parent, const std::string& text, Vec2 at, float width, float size) {
    GameObject* go = world.CreateGameObject("Label", parent);
    // Centred on its parent, in a box 1.6 times the font size high: 44 gives 70.4.
    PlaceRect(go, Vec2(0.5f), at, Vec2(width, size * 1.6f));
    auto* label = go->AddComponent<TextLabel>();
    label->text = text;
    label->fontSize = size;
    label->color = kText;
    return label;
}

}  // namespace

bool DeveloperPanel::Toggle() {
    // An open panel closes whatever the switch says; only opening asks for it.
    if (open()) {
        Close();
    } else if (developer::SwitchedOn()) {
        // Each opening starts the level picker from the level being played, not from the last
        // pick.
        level_ = LevelInstanceManager::GetLevelNumber();
        Build();
    } else {
        Log::Info(
            "The developer panel opens only with the developer switch on (Ctrl+Shift+D or --developer)");
    }
    return open();
}

void DeveloperPanel::Close() {
    if (GameObject* root = root_.get()) world_.Destroy(root);
    root_ = nullptr;
}

GameObject* DeveloperPanel::Row(float y) {
    GameObject* row = world_.CreateGameObject("Row", root_.get());
    // Hung from the middle of the top edge, so a more negative y lies lower. Rows step by
    // kRowHeight and are 16 shorter, which leaves the gap between them.
    PlaceRect(row, Vec2(0.5f, 1.0f), Vec2(0, y), Vec2(1000, kRowHeight - 16));
    return row;
}

TextLabel* DeveloperPanel::AddButton(GameObject* row, float x, float width, const std::string& text,
                                     std::function<void()> click) {
    GameObject* go = world_.CreateGameObject("Button", row);
    PlaceRect(go, Vec2(0.5f), Vec2(x, 0), Vec2(width, kRowHeight - 24));
    auto* image = go->AddComponent<Image>();
    image->sprite = "rounded_panel";
    image->color = kKey;
    // The click runs first so that the labels show its result. It may be the Close button's, which
    // is why Refresh begins by asking whether the panel is still open.
    go->AddComponent<Button>()->onClick.Add([this, click = std::move(click)] {
        click();
        Refresh();
    });
    // The label is returned so that Build can keep those whose text changes.
    return Text(world_, go, text, Vec2(0), width - 20, 44);
}

void DeveloperPanel::Build() {
    GameObject* root = world_.CreateGameObject("DeveloperPanel");
    // Level jumps and restarts load scenes, and the panel has to stay up through them.
    world_.DontDestroyOnLoad(root);
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>()->sortingOrder = kSortingOrder;
    // Must be set before the first Row call, since Row parents to it.
    root_ = root;

    // The card takes the taps on it; the game below the card still plays. It reaches past the screen's
    // top, so the game's top bar (settings, level, coins) is under it, not peeking above it.
    GameObject* card = world_.CreateGameObject("Card", root);
    // The centre lies 500 below the top edge and the card is 1050 high, so it ends 25 above that
    // edge.
    PlaceRect(card, Vec2(0.5f, 1.0f), Vec2(0, -500), Vec2(1040, 1050));
    auto* back = card->AddComponent<Image>();
    back->sprite = "rounded_panel";
    back->color = kCard;

    GameObject* title = Row(-110);
    Text(world_, title, "Developer", Vec2(-300, 0), 400, 56);
    AddButton(title, 380, 200, "Close", [this] { Close(); });
    // Starts empty; PreUpdate fills it in.
    stats_ = Text(world_, title, "", Vec2(80, 0), 420, 36);

    GameObject* levels = Row(-110 - kRowHeight);
    // The picker stops at 1 going down. It has no upper stop, but JumpToLevel refuses a number
    // above its limit.
    AddButton(levels, -400, 160, "-10", [this] { level_ = std::max(1, level_ - 10); });
    AddButton(levels, -230, 140, "-1", [this] { level_ = std::max(1, level_ - 1); });
    level_label_ = Text(world_, levels, "", Vec2(-40, 0), 220, 48);
    AddButton(levels, 150, 140, "+1", [this] { ++level_; });
    AddButton(levels, 310, 160, "+10", [this] { level_ += 10; });
    // The steps only change the picked number; the game moves when this button is pressed.
    AddButton(levels, 450, 100, "Go", [this] { developer::JumpToLevel(world_, level_); });

    GameObject* flow = Row(-110 - 2 * kRowHeight);
    set_label_ = AddButton(flow, -330, 320, "",
                           [] { developer::SetDataSet(developer::DataSet() == 'A' ? 'B' : 'A'); });
    AddButton(flow, 10, 320, "Restart level", [this] { developer::RestartLevel(world_); });
    AddButton(flow, 350, 320, "Next level", [this] { developer::NextLevel(world_); });

    GameObject* money = Row(-110 - 3 * kRowHeight);
    AddButton(money, -330, 320, "+1000 coins", [] { developer::AddCoins(1000); });
    AddButton(money, 10, 320, "+5 keys", [] { developer::AddKeys(5); });
    money_label_ = Text(world_, money, "", Vec2(350, 0), 320, 32);

    GameObject* clock = Row(-110 - 4 * kRowHeight);
    time_label_ = AddButton(clock, -250, 480, "", [this] {
        size_t i = 0;
        while (i < std::size(kSpeeds) && kSpeeds[i] <= time_scale_) ++i;
        // The search stops at the first faster speed: from 1 it finds 2. From 4 it runs off the
        // end with i = 5, and the remainder brings it back to 0.25.
        time_scale_ = developer::SetTimeScale(world_, kSpeeds[i % std::size(kSpeeds)]);
    });
    video_label_ = AddButton(clock, 250, 480, "", [this] {
        // Cycles rewarded, closed early, no answer and back to rewarded.
        video_ = video_ == VideoOutcome::RewardedThenClosed ? VideoOutcome::ClosedEarly
                 : video_ == VideoOutcome::ClosedEarly      ? VideoOutcome::NeverAnswers
                                                            : VideoOutcome::RewardedThenClosed;
        developer::SetVideoAnswer(world_, video_);
    });

    GameObject* tools = Row(-110 - 5 * kRowHeight);
    AddButton(tools, -330, 320, "Reload content", [this] {
        // The loaded content must be forgotten before the restart, or the level could come back
        // from what is already in memory.
        world_.content().ForgetLoaded();
        developer::RestartLevel(world_);
    });
    // Decided once, while building: these functions must be set before the panel opens for their
    // buttons to appear.
    if (recording) {
        record_label_ = AddButton(tools, 10, 320, "", [this] {
            if (toggleRecording) toggleRecording();
        });
    }
    if (downloadRecording) AddButton(tools, 350, 320, "Download", [this] { downloadRecording(); });

    GameObject* ledger = Row(-110 - 6 * kRowHeight - 10);
    reached_ = Text(world_, ledger, "", Vec2(0), 980, 30);
    // Gives the labels made with empty text their first words.
    Refresh();
}

void DeveloperPanel::Refresh() {
    if (!open()) return;
    if (auto* l = level_label_.get()) l->text = fmt("Level {0}", level_);
    if (auto* l = set_label_.get()) l->text = fmt("Data set {0}", std::string(1, developer::DataSet()));
    if (auto* l = time_label_.get()) l->text = fmt("Time x{0}", time_scale_);
    if (auto* l = video_label_.get()) l->text = fmt("Next video: {0}", developer::VideoAnswerName(video_));
    // The label is there only if the recording button was built, so its reference is tested like
    // the others.
    if (auto* l = record_label_.get()) l->text = recording && recording() ? "Stop recording" : "Record";
    if (auto* l = money_label_.get()) {
        auto* saves = SaveDataManager::saveDataManager;
        l->text =
            saves ? fmt("{0} coins, {1} keys", saves->save_data.coin_count, saves->save_data.chest_keys_count)
                  : std::string();
    }
}

namespace {
// The features met in play so far, the most met first, as many as fit one line.
std::string ReachedLine() {
    auto counts = ReachedLedger::Counts();
    std::vector<std::pair<std::string, int>> seen(counts.begin(), counts.end());
    // A stable sort keeps features with equal counts in the ledger's order, so they do not swap
    // places from frame to frame.
    std::stable_sort(seen.begin(), seen.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    if (seen.empty()) return "Reached: nothing met yet";
    // Counts all the features met, including those the line has no room for.
    std::string line = fmt("Reached {0}:", seen.size());
    // The length is tested before each addition, so the last entry may carry the line past 60
    // characters but is not cut.
    for (size_t i = 0; i < seen.size() && line.size() < 60; ++i)
        line += fmt(" {0} {1}", seen[i].first, seen[i].second);
    return line;
}
}  // namespace

void DeveloperPanel::PreUpdate() {
    if (!open()) return;
    // Without a statistics function the field is blank.
    if (auto* l = stats_.get()) l->text = frameStats ? frameStats() : std::string();
    if (auto* l = reached_.get()) l->text = ReachedLine();
    Refresh();
}

}  // namespace lumette
