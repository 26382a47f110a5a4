#pragma once
// The developer's control panel, drawn with the game's own UI over everything but the video stand-in:
// jump to any level of either data set, add coins and keys, the clock's speed, what the next rewarded
// video answers, restart and next level, reload the content, start and stop a recording, the frame
// time and draw calls, and the features met in play so far (the reached ledger). It opens only while the
// developer switch is on; the front ends open it (F1 in the window, a long press in a corner in the browser)
// and fill in what only they know.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/services/LocalServices.h"

namespace lumette {

class GameObject;
class TextLabel;

class DeveloperPanel final : public WorldSystem {
public:
    explicit DeveloperPanel(World& world) : world_(world) {}
    static DeveloperPanel& Of(World& world) { return world.System<DeveloperPanel>(); }

    static constexpr int kSortingOrder = 31000;  // above the game, below the video stand-in

    // Opens (only with the developer switch on) or closes it; returns whether it is open.
    bool Toggle();
    bool open() const { return root_.get() != nullptr; }
    void Close();

    // From the front end: a line of what it measures (frame time, draw calls), and the recording.
    std::function<std::string()> frameStats;
    std::function<bool()> recording;          // null: this front end cannot record
    std::function<void()> toggleRecording;    // starts or stops (and keeps) a recording
    std::function<void()> downloadRecording;  // the browser's download of the last recording

    int chosenLevel() const { return level_; }
    void PreUpdate() override;

private:
    void Build();
    void Refresh();
    GameObject* Row(float y);
    TextLabel* AddButton(GameObject* row, float x, float width, const std::string& text,
                         std::function<void()> click);

    World& world_;
    Ref<GameObject> root_;
    Ref<TextLabel> stats_, level_label_, set_label_, time_label_, video_label_, record_label_, money_label_,
        reached_;
    int level_ = 1;
    float time_scale_ = 1;
    VideoOutcome video_ = VideoOutcome::RewardedThenClosed;
};

}  // namespace lumette
