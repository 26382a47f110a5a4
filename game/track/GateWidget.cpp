/*
 * Judges a gate against the level's target build, fills in what its panel shows, and hands it to
 * the runner that passes through. Start calls UpdateGateVisual, which settles gateColor and then
 * calls RefreshDisplay; that writes the texts, picture, tint and visibility from the gate's
 * settings, and GateSign reads the display from there. A trigger contact ends in RunnerEntered,
 * which gives the gate to the player's controller or the bot's character before switching it off.
 */
#include "game/track/GateWidget.h"

#include "engine/content/Registry.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/character/CharacterStructureWidget.h"
#include "game/character/StandardColorData_SO.h"
#include "game/runners/CharacterBridge.h"
#include "game/runners/LumetteCharacterControllerWidget.h"
#include "game/shared/CharacterStructureBuildData_SO.h"
#include "game/shared/MountStructureBuildData_SO.h"
#include "game/shared/TrackLevel.h"
#include "game/track/ChoiceMetaDataWidget.h"
#include "game/track/DualGatesWidget.h"
#include "game/track/RunFeedback.h"
#include "game/track/RunnerContact.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(GateWidget);

std::string DisplayData::GetSprite(GateProcess p) const {
    if (p == GateProcess::subtract || p == GateProcess::divide) return negative_display_sprite;
    if (p == GateProcess::add || p == GateProcess::multiply) return positive_display_sprite;
    return {};
}

void GateWidget::Awake() {
    // With 2.2 as the full height, a centre at 1.1 puts the foot of the box at the gate's own
    // origin.
    EnsureTriggerBox(gameObject(), Vec3(1.15f, 2.2f, 0.3f), Vec3(0, 1.1f, 0));
}

void GateWidget::Start() {
    UpdateGateVisual(TrackLevel::TargetBuild());
}

void GateWidget::OnTriggerEnter(Collider& other) {
    RunnerContact contact = ContactOf(other);
    RunnerEntered(contact.tag, contact.body);
}

void GateWidget::UpdateGateVisual(const CharacterStructureBuildData_SO* build) {
    if (!AUTO_COLOR_GATE_BASED_ON_THE_REQUIREMENTS) return;
    // Stays false without a build and for types that have no case below, such as MONEY;
    // AutoGateColor also gets the type and process to decide by.
    bool has = false;
    if (build) {
        switch (gateType) {
            case GateType::torso_select:
                has = build->torso_id == bodyPartID;
                break;
            case GateType::skin:
                has = build->IsCorrect(extra_info_standardColor);
                break;
            case GateType::BODY_PART_SELECT:
                has = build->IsCorrect(bodyPartType, bodyPartID);
                break;
            case GateType::COMPLETE_OUTFIT:
                // The asset is tested before it is dereferenced, so a gate without an outfit
                // counts as not matching.
                has =
                    characterStructureBuildData_SO && OutfitMatches(*characterStructureBuildData_SO, *build);
                break;
            default:
                break;
        }
    }
    auto color = AutoGateColor(gateType, gateProcess, has);
    // In a level that asks for a pet look, the pet's gates say whether they bring it closer.
    if (const auto* pet = TrackLevel::Get().pet_target.get()) {
        // The switch above has no case for the two pet types, so the pet's answer replaces
        // whatever AutoGateColor returned for them.
        if (gateType == GateType::MOUNT_PART_SELECT) color = PetGateColor(pet->IsCorrect(mountPartID));
        if (gateType == GateType::MOUNT_SKIN_COLOR_SELECT)
            color = PetGateColor(pet->IsCorrect(extra_info_standardColor));
    }
    if (!color) return;  // a mount gate keeps the author's colour and display
    // Set before RefreshDisplay, which takes both the frame and the panel colour from it.
    gateColor = *color;
    RefreshDisplay();
}

// Rebuilds the display from the current settings without judging the colour again. A lookup that
// finds no row leaves main_sprite as it was, so a picture set on the gate survives a table without
// its entry.
void GateWidget::RefreshDisplay() {
    frame_color = GateFrameColor(gateColor);

    const BodyPartDisplayData* partDisplay = nullptr;
    // The first row with the part's identifier wins and later duplicates are ignored. A body part
    // gate uses the row twice, for its picture and its title.
    for (auto& d : bodyPartDisplayDatas)
        if (d.bodyPartID == bodyPartID) {
            partDisplay = &d;
            break;
        }
    switch (gateType) {
        case GateType::BODY_PART_SELECT:
            if (partDisplay) main_sprite = partDisplay->sprite;
            break;
        case GateType::key_item:
            for (auto& d : keyItemDisplayDatas)
                if (d.keyItemID == keyItemID) {
                    main_sprite = d.sprite;
                    break;
                }
            break;
        case GateType::MOUNT_PART_SELECT:
            for (auto& d : mountPartDisplayDatas)
                if (d.mountPartID == mountPartID) {
                    main_sprite = d.sprite;
                    break;
                }
            break;
        case GateType::mount:
            for (auto& d : mountDisplayDatas)
                if (d.mountID == mountID) {
                    main_sprite = d.sprite;
                    break;
                }
            break;
        default:
            for (auto& d : display_data_list)
                if (d.gate_type == gateType) {
                    std::string s = d.GetSprite(gateProcess);
                    // A matching row ends the search even when it gives no picture: a set gate
                    // gets an empty name here and keeps its main_sprite.
                    if (!s.empty()) main_sprite = s;
                    break;
                }
            break;
    }

    if (gateType == GateType::BODY_PART_SELECT) {
        // Without a row the title stays as it was. With a row but no custom text it becomes the
        // type's name, which DescribeGateSign recognises as no title of its own and replaces with
        // the part's name.
        if (partDisplay)
            title_text =
                partDisplay->custom_title_text.empty() ? EnumName(gateType) : partDisplay->custom_title_text;
    } else if (gateType == GateType::mount) {
        title_text = EnumName(mountID);
    } else {
        title_text = EnumName(gateType);
    }

    // When the process and amount give no text, body_text keeps its earlier value.
    if (auto text = GateAmountText(gateProcess, amount)) body_text = *text;
    main_sprite_tint =
        standardColor_SO ? standardColor_SO->GetColor(extra_info_standardColor) : Color::White();
    visibility = GateVisibility(gateDisplayMode, show_image_only, gateType);
    if (auto* panel = panel_renderer.get())
        if (auto material = panel->material()) material->SetMainColor(GatePanelColor(gateColor));
}

void GateWidget::RunnerEntered(const std::string& tag, GameObject* body) {
    // Without a center_point the effect plays at the gate's own position.
    Vec3 at = center_point ? center_point->position() : transform().position();
    if (tag == "Player") {
        RunFeedback::Effect("gate_collected_good", at);
        Log::Info("Gate Collected Player");
        // Runs while the gate is still active and its settings are intact. Without a controller
        // the gate is used up all the same.
        if (auto* runner = LumetteCharacterControllerWidget::instance.get()) runner->GateCollected(*this);
    } else if (tag == "Bot" && !player_only_gate) {
        RunFeedback::Effect("gate_collected_good", at);
        Log::Info("Gate Collected Bot");
        CharacterStructureWidget* character =
            body ? body->GetComponentInChildren<CharacterStructureWidget>() : nullptr;
        // The character is sought below the body first, then above it; it can still be null when
        // passed to ApplyGate.
        if (!character && body) character = body->GetComponentInParent<CharacterStructureWidget>();
        character_bridge::ApplyGate(character, *this);
    } else {
        // A bot at a player-only gate also ends here, so the gate and its row stay available to
        // the player.
        return;
    }
    // One pass takes one gate of a row: the neighbours stop counting.
    if (GameObject* row = gameObject()->parent(); row && row->GetComponent<DualGatesWidget>())
        for (auto* other : row->GetComponentsInChildren<GateWidget>())
            if (other != this) SetTriggersEnabled(other->gameObject(), false);
    // Only the gate that was taken is deactivated whole; its neighbours just lose their triggers.
    gameObject()->SetActive(false);
}

void GateWidget::SetChoiceMetaDataWidget(ChoiceMetaDataWidget* record) {
    choiceMetaDataWidget = record;
}
ChoiceMetaDataWidget* GateWidget::GetChoiceMetaDataWidget() {
    return choiceMetaDataWidget.get();
}

void GateWidget::Die() {
    // Listeners run before the gate is deactivated. RunnerEntered does not come through here, so
    // taking a gate does not raise this event.
    die_event.Invoke();
    gameObject()->SetActive(false);
}

}  // namespace lumette
