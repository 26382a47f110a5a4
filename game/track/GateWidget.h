/*
 * Holds a gate's settings, the picture tables it looks itself up in, and the display values worked
 * out from them. Some display members are both input and output: title_text, body_text and
 * main_sprite can be set through Fields and are overwritten only when RefreshDisplay has something
 * to put there. GateSign reads the members directly, but derived ones such as main_sprite_tint
 * follow a changed setting only after RefreshDisplay runs.
 */
#pragma once
// One gate: a framed panel the runners pass through, carrying one change. Its colour tells whether it
// helps toward the level's target build; the heroine's gates pay into the run, the bot's go to its
// character.
#include <string>
#include <vector>
#include "engine/ui/PictureNames.h"

#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/render/MeshRenderer.h"
#include "game/character/StandardColorData_SO.h"
#include "game/shared/BodyPartTypes.h"
#include "game/shared/CharacterStructureBuildData_SO.h"
#include "game/shared/KeyItemTypes.h"
#include "game/shared/MountTypes.h"
#include "game/track/ChoiceMetaDataWidget.h"
#include "game/track/GateRules.h"
#include "game/track/TrackInterfaces.h"

namespace lumette {

class CharacterStructureBuildData_SO;
class StandardColorData_SO;
class ChoiceMetaDataWidget;

// Pictures by gate type: the negative one for subtract and divide.
struct DisplayData {
    // The key of the row. RefreshDisplay searches these rows only for types without a table of
    // their own, so a row for key_item or mount here is not consulted.
    GateType gate_type = GateType::none;
    PictureName positive_display_sprite;
    PictureName negative_display_sprite;
    // Empty for set and none: the picture stays.
    std::string GetSprite(GateProcess the_process_type) const;
    template <class V>
    void Fields(V& v) {
        v("gate_type", gate_type);
        v("positive_display_sprite", positive_display_sprite);
        v("negative_display_sprite", negative_display_sprite);
    }
};
// Matched on bodyPartID alone, without the part's type. It is the one table row that can also
// supply a title.
struct BodyPartDisplayData {
    BodyPartID bodyPartID = BodyPartID::none;
    PictureName sprite;
    // Empty means the gate's title becomes the type's name.
    std::string custom_title_text;
    template <class V>
    void Fields(V& v) {
        v("bodyPartID", bodyPartID);
        v("sprite", sprite);
        v("custom_title_text", custom_title_text);
    }
};
// Compared with the gate's own keyItemID; the level's override, which GateSign falls back on,
// plays no part in this lookup.
struct KeyItemDisplayData {
    KeyItemID keyItemID = KeyItemID::none;
    PictureName sprite;
    template <class V>
    void Fields(V& v) {
        v("keyItemID", keyItemID);
        v("sprite", sprite);
    }
};
// Carries no title, since a mount gate takes its title from the mount's identifier.
struct MountDisplayData {
    MountID mountID = MountID::none;
    PictureName sprite;
    template <class V>
    void Fields(V& v) {
        v("mountID", mountID);
        v("sprite", sprite);
    }
};

struct MountPartDisplayData {
    MountPartID mountPartID = MountPartID::none;
    PictureName sprite;
    template <class V>
    void Fields(V& v) {
        v("mountPartID", mountPartID);
        v("sprite", sprite);
    }
};

class GateWidget : public Component, public IDetectionInfo {
    LUMETTE_COMPONENT(GateWidget)
public:
    // When true, a bot passing through changes nothing and leaves the gate standing.
    bool player_only_gate = false;
    // When false, UpdateGateVisual returns at once, leaving gateColor and the display as they are.
    bool AUTO_COLOR_GATE_BASED_ON_THE_REQUIREMENTS = true;
    GateProcess gateProcess = GateProcess::add;
    GateType gateType = GateType::none;
    // A body part gate is checked by type and identifier together, a torso gate by bodyPartID
    // alone.
    BodyPartType bodyPartType = BodyPartType::head;
    BodyPartID bodyPartID = BodyPartID::none;
    // With none, GateSign shows the level's key_item_override instead.
    KeyItemID keyItemID = KeyItemID::none;
    MountID mountID = MountID::none;
    MountPartID mountPartID = MountPartID::none;
    // The colour that skin and pet colour gates give. It also picks main_sprite_tint, whatever the
    // gate's type.
    StandardColor extra_info_standardColor = StandardColor::none;
    // The look a complete-outfit gate dresses her in (its clothes); no other gate uses it.
    Asset<CharacterStructureBuildData_SO> characterStructureBuildData_SO;
    // The amount the panel shows. AppliedAmount may differ from it through the two hidden-amount
    // members below.
    float amount = 1;
    bool USE_HIDDEN_AMOUNT = false;
    float HIDDEN_AMOUNT = -1;
    std::vector<DisplayData> display_data_list;
    std::vector<BodyPartDisplayData> bodyPartDisplayDatas;
    std::vector<KeyItemDisplayData> keyItemDisplayDatas;
    std::vector<MountDisplayData> mountDisplayDatas;
    std::vector<MountPartDisplayData> mountPartDisplayDatas;
    Ref<Transform> center_point;
    bool show_image_only = false;
    GateDisplayMode gateDisplayMode = GateDisplayMode::normal;
    // Without this palette main_sprite_tint is white.
    Asset<StandardColorData_SO> standardColor_SO;
    // An input when automatic colouring is off, otherwise replaced by UpdateGateVisual when it
    // finds a colour. IsGoodGate reads it, so an answer before Start reflects the colour first
    // set.
    GateColor gateColor = GateColor::blue;
    Ref<ChoiceMetaDataWidget> choiceMetaDataWidget;
    EventList die_event;
    Ref<MeshRenderer> panel_renderer;  // the panel that shows the gate's colour

    // What the panel shows now; the gate's visuals read it.
    std::string title_text;
    std::string body_text;
    std::string main_sprite;
    // The f suffix keeps the division in floating point, giving about 0.855; 218 / 255 in integers
    // would be 0.
    Color frame_color{0, 218 / 255.f, 1, 1};
    Color main_sprite_tint = Color::White();
    GatePanelVisibility visibility;

    // Leaves out frame_color, main_sprite_tint and visibility, which RefreshDisplay recomputes on
    // every call. The members are passed as lvalues, so a visitor can write them as well as read
    // them.
    template <class V>
    void Fields(V& v) {
        v("player_only_gate", player_only_gate);
        v("AUTO_COLOR_GATE_BASED_ON_THE_REQUIREMENTS", AUTO_COLOR_GATE_BASED_ON_THE_REQUIREMENTS);
        v("gateProcess", gateProcess);
        v("gateType", gateType);
        v("bodyPartType", bodyPartType);
        v("bodyPartID", bodyPartID);
        v("keyItemID", keyItemID);
        v("mountID", mountID);
        v("characterStructureBuildData_SO", characterStructureBuildData_SO);
        v("mountPartID", mountPartID);
        v("extra_info_standardColor", extra_info_standardColor);
        v("amount", amount);
        v("USE_HIDDEN_AMOUNT", USE_HIDDEN_AMOUNT);
        v("HIDDEN_AMOUNT", HIDDEN_AMOUNT);
        v("display_data_list", display_data_list);
        v("bodyPartDisplayDatas", bodyPartDisplayDatas);
        v("keyItemDisplayDatas", keyItemDisplayDatas);
        v("mountDisplayDatas", mountDisplayDatas);
        v("mountPartDisplayDatas", mountPartDisplayDatas);
        v("center_point", center_point);
        v("show_image_only", show_image_only);
        v("gateDisplayMode", gateDisplayMode);
        v("standardColor_SO", standardColor_SO);
        v("gateColor", gateColor);
        v("choiceMetaDataWidget", choiceMetaDataWidget);
        v("die_event", die_event);
        v("panel_renderer", panel_renderer);
        v("title_text", title_text);
        v("body_text", body_text);
        v("main_sprite", main_sprite);
    }

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(Collider& other) override;

    // Colour from a build (normally the level's target), then the whole display.
    void UpdateGateVisual(const CharacterStructureBuildData_SO* build);
    // Call after changing a setting the panel shows. If the change could alter whether the gate
    // helps, call UpdateGateVisual instead, since this keeps gateColor.
    void RefreshDisplay();
    // A runner's body with this tag came through.
    void RunnerEntered(const std::string& tag, GameObject* body = nullptr);
    float AppliedAmount() const { return GateAppliedAmount(amount, USE_HIDDEN_AMOUNT, HIDDEN_AMOUNT); }
    bool IsGoodGate() const { return IsGoodGateColor(gateColor); }

    // IDetectionInfo
    bool IsGood() override { return IsGoodGate(); }
    void SetChoiceMetaDataWidget(ChoiceMetaDataWidget* record) override;
    ChoiceMetaDataWidget* GetChoiceMetaDataWidget() override;
    Component* GetBaseObject() override { return this; }
    void Die() override;
};

}  // namespace lumette
