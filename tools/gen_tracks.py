#!/usr/bin/env python3
"""Writes the run content: element templates, the run rig, and the twelve quillomar tracks with their
target builds. Output is committed; rerun after changing this file:  python3 tools/gen_tracks.py"""
import json
import os
import random

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
TEMPLATES = os.path.join(ROOT, "templates")
DATA = os.path.join(ROOT, "data")

# Slot -> (build field, parts offered on the track). Every level asks for one part in each of its slots.
SLOTS = {
    "hair": ("hair_id", ["bun_hair", "bella_hair", "elsa_hair", "marge_hair", "mermaid_hair", "blossom_hair",
                         "anna_hair", "wilma_hair", "tangled_hair", "peach_hair", "daisy_hair", "jessie_hair"]),
    "outfit": ("outfit", ["bella_normal_outfit", "blossom_outfit", "wilma_outfit", "elsa_outfit", "mermaid_outfit",
                          "angel_girl_outfit", "cat_outfit", "tangled_outfit", "anna_outfit", "santa_outfit",
                          "peach_outfit", "winter_outfit"]),
    "skirt": ("skirt_id", ["mini_skirt", "wilma_skirt", "elsa_skirt", "blossom_skirt", "angel_skirt",
                           "tangled_skirt", "anna_skirt", "santa_skirt", "peach_skirt", "pink_skirt",
                           "golden_skirt", "winter_skirt"]),
    "hat": ("hat_id", ["halo_hat", "devil_horns_hat", "santa_hat", "elf_hat", "minnie_mouse_bow_hat",
                       "bopeep_hat", "jessie_hat", "peach_hat", "daisy_hat", "golden_hat", "sunflower_hat"]),
    "shoes": ("shoes_id", ["minnie_mouse_shoe", "daisy_duck_shoe", "safari_shoe", "bopeep_shoe", "jessie_shoe",
                           "peach_shoe", "daisy_shoe", "winter_shoe"]),
    "cape": ("cape_id", ["elsa_cape", "red_cape", "supergirl_cape", "anna_cape", "maleficent_cape"]),
}
SKINS = ["green", "yellow", "blue", "red", "pink", "orange", "purple"]
THEMES = ["Winter Party", "Garden Fairy", "Super Hero"]
DRESS_UP = ["normal", "normal", "freely_choose", "normal", "theme_based", "normal",
            "normal", "freely_choose", "normal", "theme_based", "normal", "normal"]
SOLO_LEVELS = {0, 6}  # the first level and one later one run without the rival
KEY_LEVELS = {1, 2, 5, 9}  # tracks with three chest keys each: enough for the chest room twice


def write(path, obj):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(obj, f, indent=1)
        f.write("\n")


def element_templates():
    write(os.path.join(TEMPLATES, "gate.json"), {
        "name": "Gate",
        "components": [{"type": "GateWidget", "center_point": "Center", "standardColor_SO": "standard_colors"}],
        "children": [{"name": "Center", "position": [0, 1, 0]}],
    })
    write(os.path.join(TEMPLATES, "gate_row.json"), {
        "name": "GateRow",
        "components": [{"type": "DualGatesWidget", "gates": ["Left", "Right"]}],
        "children": [{"template": "gate", "name": "Left", "position": [-0.6, 0, 0]},
                     {"template": "gate", "name": "Right", "position": [0.6, 0, 0]}],
    })
    write(os.path.join(TEMPLATES, "money_gate_pair.json"), {
        "name": "MoneyGatePair",
        "components": [
            {"type": "MoneyGatePairWidget", "good_gate": "Left", "bad_gate": "Right"},
            {"type": "DualGatesWidget", "gates": ["Left", "Right"], "gateType": "MONEY",
             "amounts": [20, 10], "gate_processes": ["add", "subtract"], "show_images_only": False},
        ],
        "children": [{"template": "gate", "name": "Left", "position": [-0.6, 0, 0]},
                     {"template": "gate", "name": "Right", "position": [0.6, 0, 0]}],
    })
    write(os.path.join(TEMPLATES, "parts_item.json"), {
        "name": "PartsItem",
        "components": [{"type": "PartsItemWidget", "bodyPartWidget_list": ["Holder/Part"],
                        "collection_effect_point": "", "parts_holder": "Holder"}],
        "children": [{"name": "Holder", "position": [0, 0.8, 0],
                      "children": [{"name": "Part", "components": [{"type": "BodyPartWidget"}]}]}],
    })
    write(os.path.join(TEMPLATES, "parts_row.json"), {
        "name": "PartsRow",
        "components": [{"type": "DualBodyPartsItemChoiceWidget", "partsItemWidgets": ["Left", "Right"]}],
        "children": [{"template": "parts_item", "name": "Left", "position": [-0.6, 0, 0]},
                     {"template": "parts_item", "name": "Right", "position": [0.6, 0, 0]}],
    })
    write(os.path.join(TEMPLATES, "coin.json"), {
        "name": "Coin",
        "components": [{"type": "MoneyItemWidget", "visual_holder": "Visual"}],
        "children": [{"name": "Visual", "position": [0, 0.6, 0]}],
    })
    write(os.path.join(TEMPLATES, "coin_row.json"), {
        "name": "CoinRow",
        "components": [{"type": "LayoutDataWidget", "section_length": 2.5}],
        "children": [{"template": "coin", "name": f"Coin{i}", "position": [0, 0, i * 0.8]} for i in range(3)],
    })
    write(os.path.join(TEMPLATES, "chest_key.json"), {
        "name": "ChestKey",
        "components": [{"type": "ChestKeyItemWidget", "visual_holder": "Visual", "collected_effect": "Sparkles"},
                       {"type": "SphereCollider", "radius": 0.45, "isTrigger": True, "center": [0, 0.8, 0]},
                       {"type": "LayoutDataWidget", "section_length": 1.5}],
        "children": [
            {"name": "Visual", "position": [0, 0.8, 0], "children": [
                {"name": "Bow", "position": [0, 0.18, 0], "scale": [0.3, 0.3, 0.08],
                 "components": [{"type": "MeshRenderer", "shape": {"kind": "sphere"}, "materials": ["materials/contest/ffd600"]}]},
                {"name": "Shaft", "position": [0, -0.08, 0], "scale": [0.08, 0.36, 0.08],
                 "components": [{"type": "MeshRenderer", "shape": {"kind": "box"}, "materials": ["materials/contest/ffd600"]}]},
                {"name": "Bit", "position": [0.07, -0.2, 0], "scale": [0.14, 0.07, 0.07],
                 "components": [{"type": "MeshRenderer", "shape": {"kind": "box"}, "materials": ["materials/contest/ffd600"]}]}]},
            {"name": "Sparkles", "position": [0, 0.8, 0],
             "components": [{"type": "ParticleSystem", "duration": 0.5, "emissionRate": 50,
                             "startLifetime": [0.5, 0.5], "startSpeed": [1.5, 1.5], "startSize": [0.08, 0.08],
                             "startColor": "#ffd600"}]}],
    })
    write(os.path.join(TEMPLATES, "finish_line.json"), {
        "name": "Finish", "tag": "LevelCompleteScenario",
        "components": [{"type": "LayoutDataWidget", "section_length": 4}],
        "children": [{"name": "Line", "components": [{"type": "LevelCompleteTrigger", "levelCompleteScenario": "Contest"}]},
                     {"template": "contest/judge_podium", "name": "Contest"}],
    })
    write(os.path.join(TEMPLATES, "run_rig.json"), {
        "name": "Rig",
        "children": [
            {"name": "Heroine",
             "components": [{"type": "LumetteCharacterControllerWidget"}],
             "children": [{"name": "Body", "tag": "Player"}]},
            {"name": "Bot", "components": [{"type": "BotControllerWidget",
                                            "direct_lumette_character_controller_reference": "Heroine"}]},
            {"name": "Managers", "components": [
                {"type": "GamePlayManager"},
                {"type": "TouchInteractionWidget", "touchInteractionProcessorWidget": "Heroine"},
                {"type": "CameraController", "my_camera": "Managers/Camera",
                 "background_colors": ["#bfe8ff", "#ffd6ec", "#e6dcff", "#d8ffe4"]},
                {"type": "BuildRequirementsUI"}],
             "children": [{"name": "Camera", "position": [0, 3.2, -5.5], "rotation": [18, 0, 0]}]},
            {"name": "Requirements", "position": [0, -50, 0], "components": [
                {"type": "LumetteRequirementsWidget", "rotation_holder": "Requirements/Turntable",
                 "direct_lumette_character_controller_reference": "Heroine"}],
             "children": [{"name": "Turntable"}]},
        ],
    })


def build(fields):
    return dict({"type": "CharacterStructureBuildData_SO", "head_id": "normal_head",
                 "torso_id": "normal_female_torso", "lowerbody_id": "normal_female_legs",
                 "skin_standardColor_id": "light_brown"}, **fields)


def level(index, rng):
    slots = list(SLOTS)
    rng.shuffle(slots)
    asked = slots[:4]
    target = {SLOTS[s][0]: SLOTS[s][1][(index * 5 + k * 3) % len(SLOTS[s][1])] for k, s in enumerate(asked)}
    skin = SKINS[index % len(SKINS)]
    target["skin_standardColor_id"] = skin
    name = f"run_{index + 1:02d}"
    write(os.path.join(DATA, f"{name}_target.json"), build(target))

    def wrong(slot):
        good = target[SLOTS[slot][0]]
        options = [p for p in SLOTS[slot][1] if p != good]
        return rng.choice(options)

    elements = []

    def add(obj):
        obj.setdefault("name", f"E{len(elements):02d}")
        elements.append(obj)

    add({"name": "StartCoins", "template": "coin_row"})
    for lap in range(8):
        slot = asked[lap % len(asked)]
        good = target[SLOTS[slot][0]]
        pair = [good, wrong(slot)]
        if rng.random() < 0.5:
            pair.reverse()
        if lap % 2 == 0:
            add({"template": "gate_row", "overrides": {"DualGatesWidget": {
                "gateType": "BODY_PART_SELECT", "bodyPartType": slot, "bodyPartIDs": pair}}})
        else:
            add({"template": "parts_row", "overrides": {"DualBodyPartsItemChoiceWidget": {
                "bodyPartType": slot, "bodyPartIDs": pair}}})
        side = rng.choice([-0.6, 0.0, 0.6])
        add({"template": "coin_row", "overrides": {"LayoutDataWidget": {"position_offset": [side, 0, 0]}}})
        if lap == 3:
            skins = [skin, rng.choice([s for s in SKINS if s != skin])]
            rng.shuffle(skins)
            add({"template": "gate_row", "overrides": {"DualGatesWidget": {"gateType": "skin", "skin_colors": skins}}})
        if lap in (2, 5):
            add({"template": "money_gate_pair"})
        if index in KEY_LEVELS and lap in (1, 3, 5):
            add({"name": f"Key{lap}", "template": "chest_key",
                 "overrides": {"LayoutDataWidget": {"position_offset": [[-0.6, 0.0, 0.6][lap % 3], 0, 0]}}})
        if lap == 4:
            add({"template": "offers/rv_shield_pickup"})  # a rewarded shield, shown while a video is available
        add({"name": f"Gap{lap}"})
    while len(elements) < 34:
        add({"template": "coin_row"})
    add({"name": "Finish", "template": "finish_line"})

    dress = DRESS_UP[index]
    settings = {"type": "RunLevelSettings", "level_ID": index, "multiplayer": index not in SOLO_LEVELS,
                "dress_up_mode": dress, "target": f"{name}_target", "starting": "run_start"}
    if dress == "theme_based":
        settings["dress_up_theme_name"] = THEMES[index % len(THEMES)]
    write(os.path.join(TEMPLATES, f"{name}.json"), {
        "name": name,
        "components": [settings],
        "children": [
            {"template": "run_rig"},
            {"name": "Track", "components": [{"type": "LayoutWidget"}], "children": elements},
        ],
    })
    return len(elements)


def main():
    element_templates()
    write(os.path.join(DATA, "run_start.json"), build({}))
    rng = random.Random(2026)
    for i in range(12):
        level(i, rng)


if __name__ == "__main__":
    main()
