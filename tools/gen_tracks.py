#!/usr/bin/env python3
"""Writes the run content: the track element templates, the run rig of the level scenes, and the target
builds of the levels. tools/gen_levels.py calls course() to lay each level instance's track. Output is
committed; rerun both after changing this file:  python3 tools/gen_tracks.py && python3 tools/gen_levels.py"""
import json
import math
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
# Dress-up mode by level: most levels ask for a build, some let her choose freely or by a theme.
DRESS_UP = ["normal", "normal", "freely_choose", "normal", "theme_based", "normal", "normal",
            "freely_choose", "normal", "theme_based", "normal", "normal", "normal", "normal", "theme_based"]
LEVEL_COUNT = len(DRESS_UP)
KEY_LEVELS = {1, 2, 5, 9}  # tracks with three chest keys each: enough for the chest room twice
TRACK_START = 6  # world units of free road before the first element; the bot starts 3 in
SECTION = 2.5    # the layout's default space per element
FINISH_LENGTH = 4
RUN_OUT = 16     # road after the finish line


def write(path, obj):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(obj, f, indent=1)
        f.write("\n")


def shape(kind, material, position=(0, 0, 0), scale=(1, 1, 1), name="Visual", **dims):
    return {"name": name, "position": list(position), "scale": list(scale),
            "components": [{"type": "MeshRenderer", "shape": dict({"kind": kind}, **dims),
                            "materials": [material]}]}


def element_templates():
    write(os.path.join(TEMPLATES, "gate.json"), {
        "name": "Gate",
        "components": [{"type": "GateWidget", "center_point": "Center", "standardColor_SO": "standard_colors",
                        "panel_renderer": "Panel"},
                       {"type": "BoxCollider", "isTrigger": True, "size": [1.15, 2.2, 0.3], "center": [0, 1.1, 0]}],
        "children": [{"name": "Center", "position": [0, 1, 0]},
                     shape("box", "materials/palette/ffffff", (-0.55, 1.1, 0), (0.08, 2.2, 0.08), "PostL"),
                     shape("box", "materials/palette/ffffff", (0.55, 1.1, 0), (0.08, 2.2, 0.08), "PostR"),
                     shape("box", "materials/palette/00c4ff", (0, 1.25, 0), (1.05, 1.5, 0.04), "Panel")],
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
                        "collection_effect_point": "", "parts_holder": "Holder"},
                       {"type": "SphereCollider", "isTrigger": True, "radius": 0.45, "center": [0, 0.8, 0]}],
        "children": [{"name": "Holder", "position": [0, 0.8, 0],
                      "children": [{"name": "Part", "components": [{"type": "BodyPartWidget"}]},
                                   shape("sphere", "materials/palette/ffffff", (0, 0, 0), (0.5, 0.5, 0.5),
                                         "Bubble")]},
                     shape("cylinder", "materials/palette/ffffff", (0, 0.02, 0), (0.6, 0.02, 0.6), "Pad")],
    })
    write(os.path.join(TEMPLATES, "parts_row.json"), {
        "name": "PartsRow",
        "components": [{"type": "DualBodyPartsItemChoiceWidget", "partsItemWidgets": ["Left", "Right"]}],
        "children": [{"template": "parts_item", "name": "Left", "position": [-0.6, 0, 0]},
                     {"template": "parts_item", "name": "Right", "position": [0.6, 0, 0]}],
    })
    write(os.path.join(TEMPLATES, "coin.json"), {
        "name": "Coin",
        "components": [{"type": "MoneyItemWidget", "visual_holder": "Visual"},
                       {"type": "SphereCollider", "isTrigger": True, "radius": 0.35, "center": [0, 0.6, 0]}],
        "children": [dict(shape("cylinder", "materials/palette/ffd23f", (0, 0.6, 0), (0.4, 0.05, 0.4)),
                          rotation=[0, 0, 90])],
    })
    write(os.path.join(TEMPLATES, "coin_row.json"), {
        "name": "CoinRow",
        "components": [{"type": "LayoutDataWidget", "section_length": SECTION}],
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
        "components": [{"type": "LayoutDataWidget", "section_length": FINISH_LENGTH}],
        "children": [{"template": "contest/judge_podium", "name": "Contest"},
                     {"name": "Line",
                      "components": [{"type": "LevelCompleteTrigger", "levelCompleteScenario": "Contest"},
                                     {"type": "BoxCollider", "isTrigger": True, "size": [8, 3, 0.5],
                                      "center": [-1.5, 1.5, 0]}]},
                     shape("box", "materials/palette/ffffff", (-1.5, 0.01, 0), (8, 0.02, 0.6), "Stripe")],
    })
    write(os.path.join(TEMPLATES, "run_rig.json"), {
        "name": "Rig",
        "children": [
            {"name": "Heroine",
             "components": [{"type": "LumetteCharacterControllerWidget"}],
             "children": [{"template": "heroine", "name": "Body", "tag": "Player"}]},
            {"name": "Bot", "components": [{"type": "BotControllerWidget",
                                            "direct_lumette_character_controller_reference": "Heroine"}]},
            {"name": "Managers", "components": [
                {"type": "GamePlayManager", "start_screen": "RunCanvas/StartScreen"},
                {"type": "TouchInteractionWidget", "touchInteractionProcessorWidget": "Heroine"},
                {"type": "CameraController", "my_camera": "Managers/Camera",
                 "background_colors": ["#bfe8ff", "#ffd6ec", "#e6dcff", "#d8ffe4"]}],
             "children": [{"name": "Camera", "position": [0, 3.2, -5.5], "rotation": [18, 0, 0],
                           "components": [{"type": "Camera", "fieldOfView": 60, "clearFlags": "skybox"}]}]},
            # The target build's model, far below the road, filmed by its own camera for the start screen.
            {"name": "Requirements", "position": [0, -50, 0], "components": [
                {"type": "LumetteRequirementsWidget", "rotation_holder": "Requirements/Turntable",
                 "direct_lumette_character_controller_reference": "Heroine", "my_camera": "Requirements/Camera",
                 "picture_size": [400, 500]}],
             "children": [{"name": "Turntable"},
                          {"name": "Camera", "position": [0, 1, -4], "components": [
                              {"type": "Camera", "projection": "orthographic", "orthographicSize": 1.2,
                               "clearFlags": "solidColor", "backgroundColor": "#ffe3f1", "nearClipPlane": 0.1,
                               "farClipPlane": 20}]}]},
            # The run's screen: the coin counter is the hub's; this holds the target build and the start.
            {"name": "RunCanvas", "components": [{"type": "Canvas", "sortingOrder": 10}],
             "children": [
                 {"template": "hub/requirements_panel", "name": "RequirementsPanel"},
                 {"name": "StartScreen", "components": [
                     {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                     {"type": "Image", "color": "#00000000"},
                     {"type": "Button", "onClick": [{"target": "Managers", "call": "GamePlayManager.StartGamePlay"}]}],
                  "children": [{"template": "hub/start_hint", "name": "Hint"}]}]},
        ],
    })


def build(fields):
    return dict({"type": "CharacterStructureBuildData_SO", "head_id": "normal_head",
                 "torso_id": "normal_female_torso", "lowerbody_id": "normal_female_legs",
                 "skin_standardColor_id": "light_brown"}, **fields)


def target_name(index):
    return f"run_{index + 1:02d}_target"


def spline_points(index, length):
    """A road that starts straight, then swings gently from side to side; straight for some levels."""
    amplitude = [0, 3, 5, 0, 4, 6, 3, 5, 0, 4, 6, 3, 5, 4, 2][index % LEVEL_COUNT]
    points = [[0, 0, 0], [0, 0, 12]]
    z = 12
    k = 0
    while z < length:
        z += 16
        k += 1
        points.append([round(amplitude * math.sin(k * 0.9 + index), 3), 0, z])
    return [{"position": p} for p in points]


def course(index, root_path):
    """The objects of one level's track: its road spline and the laid elements. root_path names the
    object they sit under (for the layout's reference to the spline). Returns (objects, element count)."""
    rng = random.Random(2026 + index * 7919)
    slots = list(SLOTS)
    rng.shuffle(slots)
    asked = slots[:4]
    target = {SLOTS[s][0]: SLOTS[s][1][(index * 5 + k * 3) % len(SLOTS[s][1])] for k, s in enumerate(asked)}
    skin = SKINS[index % len(SKINS)]
    target["skin_standardColor_id"] = skin
    write(os.path.join(DATA, target_name(index) + ".json"), build(target))

    def wrong(slot):
        good = target[SLOTS[slot][0]]
        return rng.choice([p for p in SLOTS[slot][1] if p != good])

    elements = []

    def add(obj):
        obj.setdefault("name", f"E{len(elements):02d}")
        elements.append(obj)

    add({"name": "StartCoins", "template": "coin_row"})
    laps = 7 + index % 4
    for lap in range(laps):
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
        if lap == 4:
            grow = rng.choice(["neck", "legs", "hands"])
            add({"template": "gate_row", "overrides": {"DualGatesWidget": {
                "gateType": grow, "amounts": [0.5, 0.5], "gate_processes": ["add", "subtract"]}}})
        add({"name": f"Gap{lap}"})
    while len(elements) < 30:
        add({"template": "coin_row"})
    add({"name": "Finish", "template": "finish_line"})

    laid = TRACK_START + SECTION * (len(elements) - 1) + FINISH_LENGTH
    path = {"name": "Path", "components": [{"type": "Spline", "splineType": "smooth",
                                             "points": spline_points(index, laid + RUN_OUT)}]}
    track = {"name": "Track",
             "components": [{"type": "LayoutWidget", "splineComputer": f"{root_path}Path"},
                            {"type": "LayoutDataWidget", "distance_from_start_on_external_spline": TRACK_START}],
             "children": elements}
    return [path, track], len(elements)


def main():
    element_templates()
    write(os.path.join(DATA, "run_start.json"), build({}))
    for i in range(LEVEL_COUNT):
        course(i, "")


if __name__ == "__main__":
    main()
