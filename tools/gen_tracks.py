#!/usr/bin/env python3
"""Writes the run content: the track element templates, the run rig of the level scenes, and the target
builds of the levels. tools/gen_levels.py calls course() to lay each level instance's track. Output is
committed; rerun both after changing this file:  python3 tools/gen_tracks.py && python3 tools/gen_levels.py"""
import functools
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_body_parts  # noqa: E402  which outfits bring a skirt
import gen_mounts  # noqa: E402  the pets' parts and target looks
import gen_key_items  # noqa: E402  the key-item manager, collectables and finishes

import content_json  # the one JSON layout of every generator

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
# Dress-your-pet levels, by level index: the pet's target look (tools/gen_mounts.py) their track asks for.
PET_LEVELS = {12: "pet_alpaca_target", 13: "pet_giraffe_target", 31: "pet_unicorn_target"}
# Key-item levels among the first LEVEL_COUNT, by level index: their tracks are key_course(), without a
# target build (the later key-item levels lie past LEVEL_COUNT).
KEY_ITEM_TRACKS = {4}
KEY_LEVELS = {1, 2, 5, 9}  # tracks with three chest keys each: enough for the chest room twice
TRACK_START = 6  # world units of free road before the first element; the bot starts 3 in
SECTION = 2.5    # the layout's default space per element
FINISH_LENGTH = 4
RUN_OUT = 16     # road after the finish line
# Hazards of the later levels, by level index: lap -> [(template, sideways place)]. A bomb or a barrier
# takes one side of the road and leaves the other free; the chaser waits off the road on the right.
HAZARDS = {
    15: {1: [("bomb", 0.6)], 2: [("barrier", -0.6)], 3: [("bomb", -0.6)], 5: [("bomb", 0.6)],
         6: [("barrier", 0.6)]},
    16: {1: [("saw_blade", 0.6)], 2: [("chaser", 0.0)], 3: [("moving_barrier", 0.0)], 4: [("bomb", -0.6)],
         6: [("saw_blade", -0.6)], 7: [("chaser", 0.0)]},
    27: {1: [("bomb", 0.6)], 2: [("scissors", -0.6)], 3: [("saw_blade", 0.6)], 5: [("bomb", -0.6)],
         6: [("scissors", 0.6)], 7: [("moving_barrier", 0.0)]},
    28: {2: [("scissors", 0.6)], 3: [("chaser", 0.0)], 5: [("saw_blade", -0.6)], 6: [("bomb", 0.6)]},
    # Where the helper dragon is offered: dangers for it to clear, none that ends the run.
    30: {1: [("barrier", 0.6)], 2: [("saw_blade", -0.6)], 3: [("chaser", 0.0)], 4: [("barrier", -0.6)],
         5: [("moving_barrier", 0.0)], 6: [("saw_blade", 0.6)]},
    33: {1: [("saw_blade", -0.6)], 2: [("barrier", 0.6)], 3: [("moving_barrier", 0.0)], 4: [("chaser", 0.0)],
         5: [("barrier", -0.6)], 6: [("saw_blade", 0.6)], 7: [("barrier", 0.6)]},
}

def size_gate(kind, process, amount):
    """The overrides of a one-sided gate that changes a proportion."""
    return {"DualGatesWidget": {"gateType": kind, "amounts": [amount], "gate_processes": [process]}}


def helper_gate(kind):
    """The overrides of a one-sided gate that helps her whatever the target (a wash, a shave): shown green."""
    return {"DualGatesWidget": {"gateType": kind, "amounts": [1], "gate_processes": ["none"],
                                "AUTO_COLOR_GATE_BASED_ON_THE_REQUIREMENTS": False, "gateColors": ["green"]}}


# The run's own track elements in later levels, by level index: lap -> [(template, sideways place)], or
# (template, sideways place, overrides).
EXTRAS = {
    17: {1: [("coin_ring", 0.0)], 2: [("jump_ramp", 0.0)], 4: [("coin_ring", 0.0)], 5: [("slide_bar", 0.0)],
         6: [("coin_ring", 0.0)]},
    18: {1: [("jump_hurdle", 0.0)], 2: [("money_row3", 0.0)], 3: [("wall_run", 0.0)], 4: [("cannon", 0.0)],
         5: [("spiral_loop", 0.0)], 6: [("jump_ramp", 0.0)]},
    27: {1: [("coin_sway", 0.0)], 2: [("button_coins", 0.6)], 3: [("coin_block", 0.0)], 4: [("turntable", 0.0)],
         6: [("money_row3", 0.0)]},
    28: {1: [("turntable", 0.0)], 2: [("coin_block", 0.0)], 3: [("button_coins", -0.6)], 4: [("cannon", 0.0)],
         5: [("jump_hurdle", 0.0)], 6: [("coin_sway", 0.0)], 0: [("slide_bar", 0.0)]},
    29: {1: [("makeup_station", 0.0)], 3: [("eyeshadow_station", 0.0)], 5: [("coin_ring", 0.0)]},
    32: {1: [("jump_ramp", 0.0)], 2: [("coin_ring", 0.0)], 3: [("jump_hurdle", 0.0)], 5: [("coin_sway", 0.0)],
         6: [("slide_bar", 0.0)]},
    # The gala: gates that change her proportions beside the road, a row choosing her build, and at the
    # end the dress-up arch that puts a shine on her outfit and a crown on her head.
    42: {1: [("size_gate", 0.95, size_gate("head", "multiply", 1.5))], 2: [("torso_row", 0.0)],
         3: [("size_gate", -0.95, size_gate("arms", "add", 0.5))],
         5: [("size_gate", 0.95, size_gate("ears", "add", 1))], 6: [("dress_up_station", 0.0)]},
    # The park: she starts smelly and hairy; the pool's gate washes her, a button by the road lifts a
    # fountain's jet, a cannon is aimed by the finger, a shaver gate smooths her, and a little girl by the
    # road waits for her help.
    43: {1: [("water_section", 0.0), ("size_gate", 0.6, helper_gate("WATER"))], 2: [("button_fountain", 0.6)],
         3: [("aim_cannon", 0.0)], 4: [("size_gate", -0.6, helper_gate("SHAVER"))], 6: [("little_girl", 0.0)]},
}
# Levels whose target crown is the dress-up arch's: no hat gates, the golden hat asked for.
DRESS_UP_STATION = {42}
# How far from the road's middle a level's size gates stand (0.6 by default: there a runner down the
# middle still brushes them). Where several proportions are on offer, they stand far enough out that
# she takes a gate only by steering into it.
SIZE_GATE_SIDE = {42: 0.95}
# Levels whose pick-up rows are held out by robot arms.
ROBOT_ARMS = {42}
# Levels with a row of two complete looks, by level index: the lap it stands in.
OUTFIT_ROWS = {43: 5}
OUTFIT_PIECES = [("outfit", "outfit"), ("skirt", "skirt_id"), ("shoes", "shoes_id")]
# Levels whose heroine starts with long hair (the scissors there are worth meeting).
LONG_HAIR_START = {27}
# Levels whose heroine starts smelly and hairy (the wash and shaver gates there are worth meeting).
UNWASHED_START = {43}
# Levels that bring a little dragon of their own: a video pick-up on the track instead of the start offer.
DRAGON_PICKUP = {9}
# Levels whose body-part gate rows offer three parts; and the size gate's process and amount by level.
THREE_WAY = {18, 28}
SIZE_PROCESS = {17: ("set", 1.4), 18: ("multiply", 1.3), 19: ("divide", 1.5), 28: ("set", 0.8)}
# How far ahead each jump (and the cannon's flight) lands: its section is this plus the usual space.
JUMP_FORWARD = {"jump_ramp": 8, "jump_hurdle": 4, "wall_run": 7, "slide_bar": 5, "spiral_loop": 6, "cannon": 12,
                "aim_cannon": 12}
# Roads made of pieces by the path builder, by level index: (piece length, sideways swing over it).
ROADS = {
    17: [(14, 0), (18, 3.5), (16, -2), (20, -3), (18, 4), (16, 0), (22, -3.5), (18, 2)],
    18: [(12, 0), (24, -4), (20, 0), (24, 5), (20, 0), (26, -3), (20, 0)],
    27: [(16, 0), (14, -3), (14, 3), (18, -2.5), (16, 2.5), (20, 0), (18, -3), (16, 3)],
    28: [(14, 0), (26, 5), (22, -5), (18, 0), (24, 4), (20, -2), (22, 0)],
}


write = functools.partial(content_json.write_json, indent=1)


def shape(kind, material, position=(0, 0, 0), scale=(1, 1, 1), name="Visual", **dims):
    return {"name": name, "position": list(position), "scale": list(scale),
            "components": [{"type": "MeshRenderer", "shape": dict({"kind": kind}, **dims),
                            "materials": [material]}]}


def world_material(name, color, rim=None, alpha=None):
    """A material of the track's look under content/data/materials/world/; returns its content name."""
    colors = {"_BaseColor": color if alpha is None else color[:7] + "%02x" % round(alpha * 255)}
    data = {"type": "Material", "shader": "toon", "colors": colors}
    if rim is not None:
        data["floats"] = {"_Rim": rim}
    if alpha is not None:
        data["transparent"] = True
    write(os.path.join(DATA, "materials", "world", name + ".json"), data)
    return "materials/world/" + name


def rect(anchor_min, anchor_max):
    return {"type": "RectTransform", "anchorMin": list(anchor_min), "anchorMax": list(anchor_max),
            "sizeDelta": [0, 0]}


def text(name, anchor_min, anchor_max, size, color="#ffffff", value=""):
    return {"name": name, "components": [
        rect(anchor_min, anchor_max),
        {"type": "TextLabel", "text": value, "fontSize": size, "autoSize": True, "fontSizeMin": size * 0.35,
         "fontSizeMax": size, "color": color}]}


def sign(name, position, size, children, scale=0.01):
    """A panel in the scene (a world-space canvas): size in canvas units, `scale` world units each."""
    return {"name": name, "position": list(position), "scale": [scale, scale, scale],
            "components": [{"type": "RectTransform", "sizeDelta": list(size)},
                           {"type": "Canvas", "renderMode": "worldSpace"}, {"type": "CanvasGroup"}],
            "children": children}


# The world's colours by level, in turn: road, curb stripe, ground, sky.
LOOKS = [
    {"road_color": "#ffd6e8", "curb_alternate_color": "#ff6fae", "ground_color": "#bff0cf",
     "sky_top": "#74bfff", "sky_horizon": "#ffe3f1"},
    {"road_color": "#e3d9ff", "curb_alternate_color": "#8f6bff", "ground_color": "#c9f2d6",
     "sky_top": "#7cc4ff", "sky_horizon": "#fde7ff"},
    {"road_color": "#ffe5c9", "curb_alternate_color": "#ff8a5c", "ground_color": "#d7f5c0",
     "sky_top": "#6fc6ff", "sky_horizon": "#fff0db"},
    {"road_color": "#d4f1ff", "curb_alternate_color": "#3fb4ff", "ground_color": "#c4f0e0",
     "sky_top": "#69b6ff", "sky_horizon": "#e6f6ff"},
]

STAGE_CENTER = 4.4   # the round stage past the finish line, where the judges' spots are
STAGE_RADIUS = 4.3


def finish_arch(white):
    """An arch with a banner over the finish line; the road draws the chequered band under it, and the
    track's scenery moves the pillars out to the road's edges."""
    pink = world_material("arch_pink", "#ff7ac3", rim=0.4)
    gold = world_material("arch_gold", "#ffc629", rim=0.6)
    sides = []
    for name, x in (("Left", -2.4), ("Right", 2.4)):
        parts = [shape("capsule", pink, (0, 1.7, 0), (1, 1, 1), "Pillar", radius=0.2, height=3.4)]
        for k, y in enumerate((0.8, 1.6, 2.4)):
            parts.append(shape("cylinder", white, (0, y, 0), (0.44, 0.08, 0.44), f"Band{k}"))
        parts.append(shape("sphere", gold, (0, 3.55, 0), (0.5, 0.5, 0.5), "Ball"))
        sides.append({"name": name, "position": [x, 0, 0], "children": parts})
    banner = [shape("box", pink, (0, 3.05, 0), (4.6, 0.75, 0.14), "Banner"),
              shape("box", white, (0, 3.05, 0), (4.4, 0.6, 0.16), "BannerFace"),
              sign("BannerSign", (0, 3.05, -0.1), (440, 60), [text("Text", (0, 0), (1, 1), 50, "#ff4fa3", "FINISH")])]
    return {"name": "Arch",
            "components": [{"type": "FinishArch", "left": "Arch/Left", "right": "Arch/Right",
                            "banner": "Arch/Banner", "banner_face": "Arch/BannerFace", "sign": "Arch/BannerSign"}],
            "children": sides + banner}


def contest_stage(white):
    """The round stage the contest is held on: a rimmed platform, a backdrop with bulbs, curtains."""
    # Floors take no rim light: seen low and flat, a rim would wash them out to white.
    base = world_material("stage_base", "#b18cff", rim=0.3)
    floor = world_material("stage_floor", "#ffc2e2", rim=0)
    rim_white = world_material("stage_rim", "#ffffff", rim=0)
    curtain = world_material("stage_curtain", "#ff5fa2", rim=0.5)
    bulb = world_material("stage_bulb", "#fff3a8", rim=1.0)
    r = STAGE_RADIUS
    # The floor sits just under the runners' feet, so the judges' spot mats on it stay in sight.
    parts = [shape("cylinder", base, (0, -0.2125, STAGE_CENTER), (r * 2, 0.1875, r * 2), "Base", segments=40),
             shape("cylinder", rim_white, (0, -0.02, STAGE_CENTER), (r * 2, 0.005, r * 2), "Rim", segments=40),
             shape("cylinder", floor, (0, -0.01, STAGE_CENTER), ((r - 0.35) * 2, 0.005, (r - 0.35) * 2),
                   "Floor", segments=40)]
    back = STAGE_CENTER + r - 0.4
    parts.append(shape("box", base, (0, 2.0, back), (6.4, 4.0, 0.3), "Backdrop"))
    parts.append(shape("box", floor, (0, 2.0, back - 0.05), (5.8, 3.4, 0.3), "BackdropFace"))
    parts.append(sign("Title", (0, 2.8, back - 0.25), (520, 70),
                      [text("Text", (0, 0), (1, 1), 64, "#ff4fa3", "<sprite=2> Style Show <sprite=2>")]))
    for i in range(7):
        x = (i - 3) * 0.9
        parts.append(shape("sphere", bulb, (x, 4.05, back - 0.2), (0.28, 0.28, 0.28), f"Bulb{i}"))
    for name, x in (("L", -3.3), ("R", 3.3)):
        parts.append(shape("capsule", curtain, (x, 2.1, back - 0.3), (1, 1, 1), "Curtain" + name,
                           radius=0.45, height=4.2))
    return {"name": "Stage", "children": parts}


def element_templates():
    white = world_material("white", "#ffffff", rim=0.35)
    hazard_templates(white)
    scissors_template(white)
    mechanism_templates(white)
    jump_templates(white)
    cannon_template(white)
    makeup_station_template(white)
    dress_up_station_template(white)
    little_girl_template(white)
    water_section_template()
    unicorn_ride_template(white)
    gold = world_material("coin_gold", "#ffb81f", rim=0.6)
    gold_face = world_material("coin_face", "#ffe36b", rim=0.5)
    # Nearly opaque: the row behind must not read through a near sign.
    panel = world_material("gate_panel", "#33b8ff", alpha=0.94)
    write(os.path.join(TEMPLATES, "gate.json"), {
        "name": "Gate",
        "components": [{"type": "GateWidget", "center_point": "Center", "standardColor_SO": "standard_colors",
                        "panel_renderer": "Panel"},
                       {"type": "BoxCollider", "isTrigger": True, "size": [1.15, 2.2, 0.3], "center": [0, 1.1, 0]},
                       {"type": "GateSign", "gate": "", "title": "Sign/Title", "big": "Sign/Big",
                        "disc": "Sign/Disc", "picture": "Sign/Picture", "verdict": "Sign/Verdict",
                        "group": "Sign"}],
        "children": [{"name": "Center", "position": [0, 1, 0]},
                     shape("capsule", white, (-0.53, 1.15, 0), (1, 1, 1), "PostL", radius=0.07, height=2.3),
                     shape("capsule", white, (0.53, 1.15, 0), (1, 1, 1), "PostR", radius=0.07, height=2.3),
                     shape("box", white, (0, 2.0, 0), (1.06, 0.1, 0.1), "TopBar"),
                     shape("sphere", gold, (-0.53, 2.34, 0), (0.17, 0.17, 0.17), "KnobL"),
                     shape("sphere", gold, (0.53, 2.34, 0), (0.17, 0.17, 0.17), "KnobR"),
                     shape("box", panel, (0, 1.2, 0), (1.0, 1.5, 0.03), "Panel"),
                     # The sign stands just in front of the panel, on the side the runners come from.
                     sign("Sign", (0, 1.22, -0.05), (96, 142), [
                         text("Title", (0.02, 0.74), (0.98, 0.97), 24),
                         {"name": "Disc", "active": False, "components": [
                             rect((0.22, 0.3), (0.78, 0.7)),
                             {"type": "Image", "sprite": "circle", "preserveAspect": True}]},
                         {"name": "Picture", "active": False, "components": [
                             rect((0.1, 0.26), (0.9, 0.74)),
                             {"type": "Image", "sprite": "", "preserveAspect": True, "raycastTarget": False}]},
                         # Good or bad without the colour: a tick or a cross in the top corner.
                         {"name": "Verdict", "active": False, "components": [
                             rect((0.7, 0.8), (0.98, 0.99)),
                             {"type": "Image", "sprite": "check", "preserveAspect": True, "raycastTarget": False}]},
                         text("Big", (0.03, 0.05), (0.97, 0.72), 40)])],
    })
    write(os.path.join(TEMPLATES, "gate_row.json"), {
        "name": "GateRow",
        "components": [{"type": "DualGatesWidget", "gates": ["Left", "Right"]}],
        "children": [{"template": "gate", "name": "Left", "position": [-0.6, 0, 0]},
                     {"template": "gate", "name": "Right", "position": [0.6, 0, 0]}],
    })
    # A size gate stands on one side of the road only: changing her proportions is never part of a
    # target, so the other side must leave a way past it.
    write(os.path.join(TEMPLATES, "size_gate.json"), {
        "name": "SizeGate",
        "components": [{"type": "DualGatesWidget", "gates": ["Only"]},
                       {"type": "LayoutDataWidget", "section_length": SECTION}],
        "children": [{"template": "gate", "name": "Only"}],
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
    # Coins three ways: doubled, a handful more, or halved.
    write(os.path.join(TEMPLATES, "money_row3.json"), {
        "name": "MoneyRow3",
        "components": [{"type": "DualGatesWidget", "gates": ["Left", "Middle", "Right"], "gateType": "MONEY",
                        "amounts": [2, 15, 2], "gate_processes": ["multiply", "add", "divide"],
                        "show_images_only": False},
                       {"type": "LayoutDataWidget", "section_length": SECTION}],
        "children": [{"template": "gate", "name": n, "position": [x, 0, 0], "scale": [0.72, 1, 1]}
                     for n, x in (("Left", -0.8), ("Middle", 0.0), ("Right", 0.8))],
    })
    write(os.path.join(TEMPLATES, "parts_item.json"), {
        "name": "PartsItem",
        "components": [{"type": "PartsItemWidget", "bodyPartWidget_list": ["Holder/Part"],
                        "collection_effect_point": "", "parts_holder": "Holder"},
                       {"type": "SphereCollider", "isTrigger": True, "radius": 0.45, "center": [0, 0.8, 0]},
                       {"type": "PickupSign", "item": "", "label": "Label/Name", "pad": "Pad", "group": "Label",
                        "picture": "Holder/Picture/Image", "gift": "Holder/Gift"}],
        "children": [{"name": "Holder", "position": [0, 0.8, 0],
                      "children": [{"name": "Part", "components": [{"type": "BodyPartWidget"}]},
                                   # The part's own picture floats in the soap bubble; a part without one
                                   # comes as a wrapped gift.
                                   dict(sign("Picture", (0, 0, 0), (62, 62), [
                                       {"name": "Image", "components": [
                                           rect((0, 0), (1, 1)),
                                           {"type": "Image", "sprite": "", "preserveAspect": True,
                                            "raycastTarget": False}]}]), active=False),
                                   {"name": "Gift", "children": [
                                       shape("box", world_material("gift", "#ff6fae", rim=0.4), (0, 0, 0),
                                             (0.34, 0.34, 0.34), "Box"),
                                       shape("box", white, (0, 0, 0), (0.36, 0.36, 0.08), "RibbonA"),
                                       shape("box", white, (0, 0, 0), (0.08, 0.36, 0.36), "RibbonB")]},
                                   shape("sphere", world_material("bubble", "#dff4ff", rim=0.9, alpha=0.35),
                                         (0, 0, 0), (0.72, 0.72, 0.72), "Bubble")]},
                     shape("cylinder", white, (0, 0.02, 0), (0.6, 0.02, 0.6), "Pad"),
                     # Narrower than the row's spacing (1.2), so the names of two pick-ups side by side
                     # keep a clear gap; tall enough for a two-word name on two lines at a readable size.
                     sign("Label", (0, 1.45, 0), (84, 46), [text("Name", (0, 0), (1, 1), 24)])],
    })
    # Her build, two ways: strong (the gate that adds) or slim (the one that takes away).
    write(os.path.join(TEMPLATES, "torso_row.json"), {
        "name": "TorsoRow",
        "components": [{"type": "DualGatesWidget", "gates": ["Left", "Right"], "gateType": "torso_select",
                        "bodyPartIDs": ["strong_male_torso", "normal_female_torso"], "amounts": [1, 1],
                        "gate_processes": ["add", "subtract"]},
                       {"type": "LayoutDataWidget", "section_length": SECTION}],
        "children": [{"template": "gate", "name": "Left", "position": [-0.6, 0, 0]},
                     {"template": "gate", "name": "Right", "position": [0.6, 0, 0]}],
    })
    # Two complete looks (an outfit with its skirt and shoes): the gate passed puts on every piece of its look.
    write(os.path.join(TEMPLATES, "outfit_row.json"), {
        "name": "OutfitRow",
        "components": [{"type": "DualGatesWidget", "gates": ["Left", "Right"], "gateType": "COMPLETE_OUTFIT",
                        "show_images_only": False},
                       {"type": "LayoutDataWidget", "section_length": SECTION}],
        "children": [{"template": "gate", "name": "Left", "position": [-0.6, 0, 0]},
                     {"template": "gate", "name": "Right", "position": [0.6, 0, 0]}],
    })
    # Two pick-ups held out over the road by robot arms, one from each side; an arm swings up and away
    # once its item is taken.
    steel = world_material("robot_steel", "#b8c4dc", rim=0.8)
    joint = world_material("robot_joint", "#ff7ac3", rim=0.5)

    def robot_arm(side):
        x = -1.75 if side < 0 else 1.75
        reach = 1.15  # from the joint to the claw, over the item
        name = "ArmL" if side < 0 else "ArmR"
        return {"name": name, "position": [x, 0, 0],
                "components": [{"type": "RoboArmWidget", "parts_item": "Left" if side < 0 else "Right",
                                "my_animation": name, "joint": f"{name}/Joint",
                                "retracted_degrees": [0, 0, 75 if side < 0 else -75]},
                               {"type": "Animation", "clips": [{"name": "collected_legacy", "duration": 0.8}]}],
                "children": [
                    shape("cylinder", steel, (0, 0.05, 0), (0.5, 0.1, 0.5), "Base", segments=16),
                    shape("cylinder", steel, (0, 0.9, 0), (0.16, 1.7, 0.16), "Post", segments=12),
                    {"name": "Joint", "position": [0, 1.8, 0], "children": [
                        shape("sphere", joint, (0, 0, 0), (0.26, 0.26, 0.26), "Knuckle"),
                        shape("box", steel, (-side * reach / 2, 0, 0), (reach, 0.12, 0.14), "Beam"),
                        shape("cylinder", joint, (-side * reach, -0.22, 0), (0.1, 0.44, 0.1), "Wrist", segments=10),
                        dict(shape("box", steel, (-side * reach - 0.1, -0.5, 0), (0.05, 0.22, 0.1), "FingerA"),
                             rotation=[0, 0, 15]),
                        dict(shape("box", steel, (-side * reach + 0.1, -0.5, 0), (0.05, 0.22, 0.1), "FingerB"),
                             rotation=[0, 0, -15])]}]}

    write(os.path.join(TEMPLATES, "robot_arms.json"), {
        "name": "RobotArms",
        "components": [{"type": "DualBodyPartsItemChoiceWidget", "partsItemWidgets": ["Left", "Right"]},
                       {"type": "LayoutDataWidget", "section_length": SECTION}],
        "children": [{"template": "parts_item", "name": "Left", "position": [-0.6, 0, 0]},
                     {"template": "parts_item", "name": "Right", "position": [0.6, 0, 0]},
                     robot_arm(-1), robot_arm(1)],
    })
    # Three narrower gates across the whole road: one of them must be taken.
    write(os.path.join(TEMPLATES, "gate_row3.json"), {
        "name": "GateRow3",
        "components": [{"type": "DualGatesWidget", "gates": ["Left", "Middle", "Right"]}],
        "children": [{"template": "gate", "name": n, "position": [x, 0, 0], "scale": [0.72, 1, 1]}
                     for n, x in (("Left", -0.8), ("Middle", 0.0), ("Right", 0.8))],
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
        # The holder spins about the vertical; the coin stands on edge inside it.
        "children": [{"name": "Visual", "position": [0, 0.6, 0], "children": [
            dict(shape("cylinder", gold, (0, 0, 0), (0.5, 0.06, 0.5), "Rim"), rotation=[90, 0, 0]),
            dict(shape("cylinder", gold_face, (0, 0, 0), (0.36, 0.075, 0.36), "Face"), rotation=[90, 0, 0])]}],
    })
    write(os.path.join(TEMPLATES, "coin_row.json"), {
        "name": "CoinRow",
        "components": [{"type": "LayoutDataWidget", "section_length": SECTION}],
        "children": [{"template": "coin", "name": f"Coin{i}", "position": [0, 0, i * 0.8]} for i in range(3)],
    })
    # A ring of coins flat on the road, laid when the level starts; she runs through it.
    write(os.path.join(TEMPLATES, "coin_ring.json"), {
        "name": "CoinRing",
        "components": [{"type": "LayoutDataWidget", "section_length": SECTION}],
        "children": [{"name": "Ring", "position": [0, 0, 1.0],
                      "components": [{"type": "CircularPositioningWidget", "thing_to_instantiate": "Ring/Coin",
                                      "radius": 0.9, "create_count": 8, "SET_UP_ON_START": True}],
                      "children": [{"template": "coin", "name": "Coin", "active": False}]}],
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
                     finish_arch(white), contest_stage(white)],
    })
    # Key-item levels end on a podium or at an egg hatching instead of the judged contest.
    for name, contest in (("finish_podium", "key_items/podium"), ("finish_egg", "key_items/hatch_egg")):
        write(os.path.join(TEMPLATES, name + ".json"), {
            "name": "Finish", "tag": "LevelCompleteScenario",
            "components": [{"type": "LayoutDataWidget", "section_length": FINISH_LENGTH}],
            "children": [{"template": contest, "name": "Contest"},
                         {"name": "Line",
                          "components": [{"type": "LevelCompleteTrigger", "levelCompleteScenario": "Contest"},
                                         {"type": "BoxCollider", "isTrigger": True, "size": [8, 3, 0.5],
                                          "center": [-1.5, 1.5, 0]}]},
                         finish_arch(white), contest_stage(white)],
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
                gen_key_items.manager_component(),
                {"type": "TouchInteractionWidget", "touchInteractionProcessorWidget": "Heroine"},
                {"type": "CameraController", "my_camera": "Managers/Camera",
                 "background_colors": ["#bfe8ff", "#ffd6ec", "#e6dcff", "#d8ffe4"]}],
             "children": [{"name": "Camera", "position": [0, 3.2, -5.5], "rotation": [18, 0, 0],
                           "components": [{"type": "Camera", "fieldOfView": 60, "clearFlags": "skybox"}]}]},
            # The helper dragon of the start screen's offer, hidden until it is taken.
            {"template": "helpers/mini_dragon", "name": "MiniDragon", "position": [0, 2.3, 0]},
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
            {"name": "RunCanvas", "components": [{"type": "Canvas", "sortingOrder": 9}],
             "children": [
                 {"template": "hub/requirements_panel", "name": "RequirementsPanel"},
                 # The cannon's button, shown while she waits in the barrel.
                 {"name": "FirePanel", "components": [
                     {"type": "FireUIWidget", "panel": "RunCanvas/FirePanel/Panel",
                      "fire_button_text": "RunCanvas/FirePanel/Panel/Button/Text"}],
                  "children": [{"name": "Panel", "components": [
                      {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0.16], "sizeDelta": [0, 0]}],
                      # Low and compact: the road beside the barrel (the last gates passed) stays in view.
                      "children": [{"name": "Button", "components": [
                          {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
                           "sizeDelta": [420, 150]},
                          {"type": "Image", "sprite": "rounded_panel", "color": "#ff4f8b"},
                          {"type": "Button", "onClick": [{"target": "RunCanvas/FirePanel",
                                                          "call": "FireUIWidget.FireClicked"}]}],
                          "children": [text("Text", (0, 0), (1, 1), 80, "#ffffff", "Fire!")]}]}]},
                 {"name": "StartScreen", "components": [
                     {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                     {"type": "Image", "color": "#00000000"},
                     {"type": "Button", "onClick": [{"target": "Managers", "call": "GamePlayManager.StartGamePlay"}]}],
                  "children": [{"template": "hub/start_hint", "name": "Hint"}]}]},
        ],
    })


def hidden_gate(amount):
    """The gate a hazard applies on a hit: a few coins lost, so the look (and a 100 % finish) is untouched."""
    return {"template": "gate", "name": "HitGate", "active": False,
            "overrides": {"GateWidget": {"gateType": "MONEY", "gateProcess": "subtract", "amount": amount,
                                         "AUTO_COLOR_GATE_BASED_ON_THE_REQUIREMENTS": False}}}


def pressure_button(pad, top, events):
    """A pressure button on the road (the element's child "Button"): pressed by her, it fires `events`."""
    return {"name": "Button",
            "components": [{"type": "PhysicalButtonWidget", "switch_moveable_Section": "Button/Top",
                            "button_top_renderer": "Button/Top/Cap", "triggered_events": events},
                           {"type": "BoxCollider", "isTrigger": True, "size": [0.9, 0.6, 0.9], "center": [0, 0.3, 0]}],
            "children": [shape("cylinder", pad, (0, 0.04, 0), (0.9, 0.08, 0.9), "Base", segments=20),
                         {"name": "Top", "position": [0, 0.08, 0], "children": [
                             shape("cylinder", top, (0, 0.05, 0), (0.6, 0.1, 0.6), "Cap", segments=20)]}]}


def burst(name, color, rate=60, speed=2.5):
    return {"name": name, "position": [0, 0.5, 0], "active": False,
            "components": [{"type": "ParticleSystem", "duration": 0.4, "emissionRate": rate,
                            "startLifetime": [0.5, 0.7], "startSpeed": [speed, speed], "startSize": [0.12, 0.18],
                            "startColor": color}]}


def hazard_templates(white):
    """The track's hazards: a bomb that ends the run, a barrier, a spinning saw blade, a chaser and a
    barrier that slides from side to side."""
    black = world_material("bomb_black", "#2c2540", rim=0.7)
    spark = world_material("bomb_spark", "#ffcf3f", rim=1.0)
    wood = world_material("barrier_stripe", "#ff5a7a", rim=0.4)
    steel = world_material("saw_steel", "#c9d3e6", rim=0.8)
    mud = world_material("chaser_mud", "#8b5a3c", rim=0.4)
    eye = world_material("chaser_eye", "#ffffff", rim=0.2)
    write(os.path.join(TEMPLATES, "bomb.json"), {
        "name": "Bomb",
        "components": [{"type": "BombWidget", "visual_holder": "Visual", "collected_effect": "Boom"},
                       {"type": "SphereCollider", "isTrigger": True, "radius": 0.4, "center": [0, 0.5, 0]},
                       {"type": "LayoutDataWidget", "section_length": SECTION}],
        "children": [{"name": "Visual", "position": [0, 0.5, 0], "children": [
            shape("sphere", black, (0, 0, 0), (0.7, 0.7, 0.7), "Ball"),
            shape("cylinder", white, (0, 0.38, 0), (0.18, 0.12, 0.18), "Cap"),
            shape("capsule", black, (0.05, 0.5, 0), (1, 1, 1), "Fuse", radius=0.03, height=0.22),
            shape("sphere", spark, (0.08, 0.64, 0), (0.12, 0.12, 0.12), "Spark")]},
            burst("Boom", "#ffb347", 90, 3.5)],
    })
    # A barrier and a saw blade take coins through their hidden gate; on key-item tracks they come
    # without one ("key_" templates) and cost her growth item points instead.
    for prefix, gated in (("", True), ("key_", False)):
        gate = {"internal_gate_widget": "HitGate"} if gated else {}
        write(os.path.join(TEMPLATES, prefix + "barrier.json"), {
            "name": "Barrier",
            "components": [dict({"type": "EnemyWidget"}, **gate),
                           {"type": "BoxCollider", "isTrigger": True, "size": [1.1, 1.0, 0.3], "center": [0, 0.5, 0]},
                           {"type": "LayoutDataWidget", "section_length": SECTION}],
            "children": [shape("box", white, (0, 0.55, 0), (1.1, 0.34, 0.14), "Board"),
                         shape("box", wood, (-0.3, 0.55, -0.01), (0.22, 0.36, 0.15), "StripeL"),
                         shape("box", wood, (0.3, 0.55, -0.01), (0.22, 0.36, 0.15), "StripeR"),
                         shape("box", white, (-0.45, 0.25, 0), (0.08, 0.5, 0.08), "LegL"),
                         shape("box", white, (0.45, 0.25, 0), (0.08, 0.5, 0.08), "LegR")]
            + ([hidden_gate(10)] if gated else []),
        })
        write(os.path.join(TEMPLATES, prefix + "saw_blade.json"), {
            "name": "SawBlade",
            "components": [dict({"type": "EnemyWidget", "enemyType": "sawblades", "enemy_dies_on_trigger": False},
                                **gate, spinner="Disc"),
                           {"type": "BoxCollider", "isTrigger": True, "size": [0.9, 1.0, 0.2], "center": [0, 0.5, 0]},
                           {"type": "LayoutDataWidget", "section_length": SECTION}],
            "children": [{"name": "Disc", "position": [0, 0.5, 0], "children": [
                dict(shape("cylinder", steel, (0, 0, 0), (0.9, 0.05, 0.9), "Blade", segments=10), rotation=[90, 0, 0]),
                dict(shape("cylinder", wood, (0, 0, 0), (0.25, 0.08, 0.25), "Hub"), rotation=[90, 0, 0])]},
                shape("box", black, (0, 0.05, 0), (1.2, 0.1, 0.3), "Slot")]
            + ([hidden_gate(5)] if gated else []),
        })
    write(os.path.join(TEMPLATES, "chaser.json"), {
        "name": "Chaser",
        "components": [{"type": "LayoutDataWidget", "section_length": SECTION}],
        "children": [
            {"name": "Mud", "position": [1.8, 0, 2.5],
             "components": [{"type": "AlertedEnemyWidget", "chase_speed": 1.6, "my_internal_gate_widget": "Mud/HitGate",
                             "alert_point": "Mud/Alert", "my_trigger_event_widget": "Watch"},
                            {"type": "SphereCollider", "isTrigger": True, "radius": 0.45, "center": [0, 0.5, 0]}],
             "children": [shape("sphere", mud, (0, 0.45, 0), (0.8, 0.7, 0.8), "Blob"),
                          shape("sphere", eye, (-0.15, 0.6, -0.33), (0.16, 0.16, 0.1), "EyeL"),
                          shape("sphere", eye, (0.15, 0.6, -0.33), (0.16, 0.16, 0.1), "EyeR"),
                          {"name": "Alert", "position": [0, 1.4, 0]},
                          hidden_gate(10)]},
            # Crossing this line wakes the chaser ahead.
            {"name": "Watch",
             "components": [{"type": "TriggerEventWidget",
                             "trigger_events": [{"target": "Mud", "call": "AlertedEnemyWidget.ActivateChase"}]},
                            {"type": "BoxCollider", "isTrigger": True, "size": [3, 2, 0.3], "center": [0, 1, 0]}]}],
    })
    write(os.path.join(TEMPLATES, "moving_barrier.json"), {
        "name": "MovingBarrier",
        "components": [{"type": "RigidbodyMoverWidget", "rigidbody_to_move": "Barrier", "speed": 0.5,
                        "point_1": "End1", "point_2": "End2"},
                       {"type": "LayoutDataWidget", "section_length": SECTION}],
        "children": [{"name": "End1", "position": [-0.95, 0, 0]}, {"name": "End2", "position": [-0.15, 0, 0]},
                     {"template": "barrier", "name": "Barrier", "position": [-0.95, 0, 0], "scale": [0.6, 1, 1],
                      "overrides": {"LayoutDataWidget": {"section_length": 0}}}],
    })


def scissors_template(white):
    """Scissors standing open on the road, at head height: they fly to her hair and snip it away."""
    blade = world_material("scissors_blade", "#dfe6f2", rim=0.9)
    handle = world_material("scissors_handle", "#ff6fae", rim=0.5)
    write(os.path.join(TEMPLATES, "scissors.json"), {
        "name": "Scissors",
        "components": [{"type": "ScissorsWidget", "visual_holder": "Visual", "action_complete_particles": "Done",
                        "y_movement_curve": {"keys": [{"time": 0, "value": 0}, {"time": 0.5, "value": 0.6},
                                                      {"time": 1, "value": 0}]}},
                       {"type": "BoxCollider", "isTrigger": True, "size": [0.9, 1.8, 0.3], "center": [0, 0.9, 0]},
                       {"type": "LayoutDataWidget", "section_length": SECTION}],
        "children": [{"name": "Visual", "position": [0, 1.1, 0], "children": [
            dict(shape("box", blade, (0.12, 0.22, 0), (0.07, 0.55, 0.03), "BladeL"), rotation=[0, 0, 18]),
            dict(shape("box", blade, (-0.12, 0.22, 0), (0.07, 0.55, 0.03), "BladeR"), rotation=[0, 0, -18]),
            shape("sphere", white, (0, 0, -0.02), (0.08, 0.08, 0.06), "Pin"),
            dict(shape("cylinder", handle, (-0.14, -0.22, 0), (0.2, 0.05, 0.2), "RingL", segments=14),
                 rotation=[90, 0, 0]),
            dict(shape("cylinder", handle, (0.14, -0.22, 0), (0.2, 0.05, 0.2), "RingR", segments=14),
                 rotation=[90, 0, 0])]},
            shape("cylinder", white, (0, 0.4, 0), (0.06, 0.8, 0.06), "Stand", segments=8),
            burst("Done", "#ffd1ea", 70, 2.0)],
    })


def mechanism_templates(white):
    """Coins laid by patterns (a swaying line, a block), a pressure button that lowers a block of coins
    hung out of reach, and a turntable carrying three pick-ups round, with pinwheels beside it."""
    write(os.path.join(TEMPLATES, "coin_sway.json"), {
        "name": "CoinSway",
        "components": [{"type": "PatternLayoutWidget", "patternType": "anim_curve", "distance_between_things": 0.8,
                        "time_difference_between_things": 0.12, "movement_speed": 0.5,
                        "animate_continuously_on_start": True,
                        "layout_curve": {"loop": True, "keys": [
                            {"time": 0, "value": 0, "outTangent": 2.8}, {"time": 0.25, "value": 0.7},
                            {"time": 0.5, "value": 0, "inTangent": -2.8, "outTangent": -2.8},
                            {"time": 0.75, "value": -0.7}, {"time": 1, "value": 0, "inTangent": 2.8}]}},
                       {"type": "LayoutDataWidget", "section_length": 2 * SECTION}],
        "children": [{"template": "coin", "name": f"Coin{i}"} for i in range(6)],
    })
    write(os.path.join(TEMPLATES, "coin_block.json"), {
        "name": "CoinBlock",
        "components": [{"type": "LayoutDataWidget", "section_length": SECTION}],
        "children": [{"name": "Block", "position": [-0.5, 0, 0.5],
                      "components": [{"type": "PatternLayoutWidget", "patternType": "cube_grid", "width": 3,
                                      "depth": 2, "height": 2, "distance_between_things": 0.5}],
                      "children": [{"template": "coin", "name": f"Coin{i}"} for i in range(12)]}],
    })
    pad = world_material("button_base", "#b9a7e8", rim=0.4)
    button_top = world_material("button_top", "#ffffff", rim=0.5)
    write(os.path.join(TEMPLATES, "button_coins.json"), {
        "name": "ButtonCoins",
        "components": [{"type": "LayoutDataWidget", "section_length": 2 * SECTION}],
        "children": [
            pressure_button(pad, button_top, [{"target": "Coins", "call": "PatternLayoutWidget.LowerToGround"}]),
            # Hung high over the road until the button is pressed.
            {"name": "Coins", "position": [0, 0, 1.6],
             "components": [{"type": "PatternLayoutWidget", "patternType": "cube_grid", "width": 1, "depth": 5,
                             "height": 1, "distance_between_things": 0.7, "pos_offset": [0, 2.4, 0]}],
             "children": [{"template": "coin", "name": f"Coin{i}"} for i in range(5)]},
            {"name": "Windmill", "position": [1.0, 0, 0.3], "children": [
                shape("cylinder", white, (0, 0.8, 0), (0.08, 1.6, 0.08), "Pole", segments=8),
                {"name": "Sails", "position": [0, 1.6, -0.06],
                 "components": [{"type": "RotationWidget", "rotation_vector": [0, 0, 120]}],
                 "children": [dict(shape("box", pad, (0, 0.25, 0), (0.12, 0.5, 0.02), f"Sail{k}"),
                                   rotation=[0, 0, k * 90]) for k in range(4)]}]}],
    })
    # A pressure button beside the road and a fountain past the curb whose jet rises when it is pressed.
    stone = world_material("fountain_stone", "#d9d2e9", rim=0.4)
    jet = world_material("fountain_jet", "#8fd8ff", rim=0.9, alpha=0.75)
    # The rival's lane has no copy: its fountain, past her curb, would stand in the heroine's lane.
    write(os.path.join(TEMPLATES, "button_fountain.json"), {
        "name": "ButtonFountain",
        "components": [{"type": "LayoutDataWidget", "section_length": SECTION},
                       {"type": "ChoiceMetaDataWidget", "MARK_AS_DO_NOT_COPY": True}],
        "children": [
            pressure_button(pad, button_top, [{"target": "Fountain", "call": "AnimationPlayerWidget.Play",
                                               "arg": "jet_rise"}]),
            {"name": "Fountain", "position": [1.8, 0, 4.5],
             "components": [{"type": "Animation", "clips": [{"name": "jet_rise", "duration": 0.9}]},
                            {"type": "AnimationPlayerWidget", "animated": "Fountain/Jet",
                             "played_offset": [0, 1.3, 0]}],
             "children": [
                 shape("cylinder", stone, (0, 0.25, 0), (1.3, 0.5, 1.3), "Basin", segments=20),
                 shape("cylinder", stone, (0, 0.6, 0), (0.3, 0.7, 0.3), "Column", segments=12),
                 # Hidden in the column until the clip lifts it.
                 {"name": "Jet", "position": [0, -0.3, 0], "children": [
                     shape("cylinder", jet, (0, 0.9, 0), (0.18, 0.9, 0.18), "Stream", segments=12),
                     shape("sphere", jet, (0, 1.4, 0), (0.5, 0.32, 0.5), "Crown")]}]}],
    })
    disc = world_material("turntable_disc", "#ffc2e0", rim=0.4)
    sail = world_material("pinwheel", "#7fd3ff", rim=0.5)
    radius = 0.45
    points = []
    for k in range(3):
        angle = 2 * math.pi * k / 3
        points.append({"name": f"P{k}", "position": [round(radius * math.cos(angle), 3), 0.1,
                                                     round(radius * math.sin(angle), 3)],
                       "children": [{"template": "parts_item", "name": "Item", "scale": [0.8, 0.8, 0.8]}]})

    def pinwheel(name, x):
        return {"name": name, "position": [x, 0, 1.2], "children": [
            shape("cylinder", white, (0, 0.6, 0), (0.06, 1.2, 0.06), "Stick", segments=8),
            {"name": "Head", "position": [0, 1.25, 0], "components": [{"type": "Spinner", "Speed": 0.6}],
             "children": [dict(shape("box", sail, (0.18, 0, 0), (0.36, 0.03, 0.14), f"Blade{k}"),
                               rotation=[0, k * 90, 0]) for k in range(4)]}]}

    write(os.path.join(TEMPLATES, "turntable.json"), {
        "name": "Turntable",
        "components": [{"type": "CircularConveyorWidget", "rotated_content_holder": "Table", "speed": 0.2,
                        "placement_points": [f"Table/P{k}" for k in range(3)], "keep_points_facing_forward": True,
                        "botChoiceWidget": "BotZone"},
                       {"type": "DualBodyPartsItemChoiceWidget",
                        "partsItemWidgets": [f"Table/P{k}/Item" for k in range(3)]},
                       {"type": "LayoutDataWidget", "section_length": SECTION + 1}],
        "children": [{"name": "Table", "position": [0, 0, 1.2],
                      "children": [shape("cylinder", disc, (0, 0.05, 0), (1.5, 0.1, 1.5), "Disc", segments=24)]
                      + points},
                     pinwheel("PinwheelL", -1.7), pinwheel("PinwheelR", 1.7),
                     # The rival's lane copy takes one of its pick-ups here, by its plan.
                     {"name": "BotZone", "active": False, "position": [0, 0, 1.2],
                      "components": [{"type": "BotChoiceWidget"},
                                     {"type": "BoxCollider", "isTrigger": True, "size": [2.6, 2, 1], "center": [0, 1, 0]}]}],
    })


# A hop over the track: up fast, down fast; the height is jump_multiplier.
HOP = {"keys": [{"time": 0, "value": 0, "outTangent": 4}, {"time": 0.5, "value": 1},
                {"time": 1, "value": 0, "inTangent": -4}]}
FLAT = {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 0}]}


def jump_templates(white):
    """The jumps: a ramp with coins along the flight, a hurdle cleared with a side flip, a wall run on
    her left, a bar slid under and a loop run round. Each lands ahead on the road, placed by the layout;
    its section leaves room for the flight."""
    ramp = world_material("ramp_candy", "#ff9ad5", rim=0.4)
    mint = world_material("ramp_mint", "#7fe3c4", rim=0.4)
    lilac = world_material("ramp_lilac", "#b79cff", rim=0.5)
    pad = world_material("landing_pad", "#fff1a8", rim=0.3)

    def jump(name, jump_type, visuals, curve=HOP, height=1.4, coins=True, side=0.0, extra=None):
        forward = JUMP_FORWARD[name]
        fields = {"type": "JumpItemWidget", "jumpType": jump_type, "go_to_point": "Landing",
                  "jump_curve": curve, "jump_multiplier": height, "position_go_to_pos_on_spline": True,
                  "go_to_pos_forward_distance_on_main_spline": forward,
                  "go_to_pos_x_displacement_on_main_spline": side, "thing_y_offset": 0}
        fields.update(extra or {})
        children = visuals + [{"name": "Landing", "children": [
            shape("cylinder", pad, (0, 0.01, 0), (1.6, 0.02, 0.8), "Pad", segments=20)]}]
        if coins:
            fields["thing_to_place_along_path"] = "PathCoin"
            children.append({"template": "coin", "name": "PathCoin", "active": False})
        write(os.path.join(TEMPLATES, name + ".json"), {
            "name": name.title().replace("_", ""),
            "components": [fields,
                           {"type": "BoxCollider", "isTrigger": True, "size": [2.6, 2, 0.4], "center": [0, 1, 0]},
                           {"type": "LayoutDataWidget", "section_length": forward + SECTION}],
            "children": children})

    jump("jump_ramp", "crouched_spin", [
        dict(shape("box", ramp, (0, 0.2, -0.6), (2.2, 0.08, 1.4), "Slope"), rotation=[-16, 0, 0]),
        shape("box", white, (-1.1, 0.2, -0.6), (0.08, 0.4, 1.4), "RailL"),
        shape("box", white, (1.1, 0.2, -0.6), (0.08, 0.4, 1.4), "RailR")])
    jump("jump_hurdle", "flip_side_jump", [
        shape("box", mint, (0, 0.45, 0.3), (2.2, 0.12, 0.12), "Bar"),
        shape("box", white, (-1.05, 0.25, 0.3), (0.08, 0.5, 0.08), "LegL"),
        shape("box", white, (1.05, 0.25, 0.3), (0.08, 0.5, 0.08), "LegR")], height=1.2)
    jump("wall_run", "left_run_on_wall", [
        shape("box", lilac, (-1.5, 1.0, 3.5), (0.15, 2.0, 7.0), "Wall"),
        shape("box", white, (-1.5, 2.05, 3.5), (0.2, 0.1, 7.0), "WallTop")],
        curve=FLAT, height=0, coins=False, side=-0.7)
    jump("slide_bar", "slide", [
        shape("box", ramp, (0, 1.05, 2.5), (2.2, 0.14, 0.14), "Bar"),
        shape("box", white, (-1.05, 0.55, 2.5), (0.08, 1.1, 0.08), "PostL"),
        shape("box", white, (1.05, 0.55, 2.5), (0.08, 1.1, 0.08), "PostR")], curve=FLAT, height=0, coins=False)
    # The loop: a ring of blocks across the road (laid by a circular positioning), and the point she
    # follows round it, which turns with the ring's axis.
    radius = 1.3
    jump("spiral_loop", "spiral_run", [
        {"name": "Axis", "position": [0, radius, 3], "children": [{"name": "Ref", "position": [0, -radius, 0]}]},
        {"name": "Ring", "position": [0, radius, 3], "rotation": [90, 0, 0],
         "components": [{"type": "CircularPositioningWidget", "thing_to_instantiate": "Ring/Block",
                         "radius": radius + 0.15, "create_count": 16, "SET_UP_ON_START": True}],
         "children": [dict(shape("box", lilac, (0, 0, 0), (0.12, 0.5, 0.45), "Block"), active=False)]}],
        curve=FLAT, height=0, coins=False, extra={"rotation_axis": "Axis", "target_ref_point": "Axis/Ref"})


AIM_LAYER = 9  # the aimed cannon's wheel and sight: what its sight's ray and its small view see


def cannon_template(white):
    """The cannon stations: she waits in the barrel while the wheel of coin gates spins ahead, up high;
    "Fire!" stops the wheel and shoots her through it, and the gate she meets pays her. The aimed cannon's
    wheel stands still: her finger moves a sight over its tiles and "Fire!" turns the one under it into
    her path."""
    cannon("cannon", white, aimed=False)
    cannon("aim_cannon", white, aimed=True)


def layered(obj, layer):
    """obj and everything under it on `layer` (objects without one keep the default)."""
    if layer:
        obj["layer"] = layer
        for child in obj.get("children", []):
            if "template" not in child:
                layered(child, layer)
    return obj


def cannon(name, white, aimed):
    body = world_material("cannon_body", "#6d5bd0", rim=0.5)
    rim = world_material("cannon_rim", "#ffc629", rim=0.6)
    colors = ["#ff7ac3", "#7fd3ff", "#ffd54f", "#8ff0a4", "#c59bff", "#ff8a7a"]
    gates = [("add", 10), ("add", 20), ("multiply", 2), ("add", 30), ("add", 50), ("subtract", 10)]
    labels = ["+10", "+20", "x2", "+30", "+50", "-10"]
    layer = AIM_LAYER if aimed else 0
    sectors = []
    for i, ((process, amount), label) in enumerate(zip(gates, labels)):
        mat = world_material(f"wheel_{i}", colors[i], rim=0.4)
        sectors.append({
            "name": f"S{i}", "rotation": [0, 0, i * 60],
            "components": [{"type": "CollisionSelectionWidget", "gateWidget": f"Wheel/S{i}/Gate"},
                           {"type": "BoxCollider", "isTrigger": True, "size": [0.8, 0.8, 0.5],
                            "center": [0, 0.9, 0]}],
            "children": [layered(shape("box", mat, (0, 0.9, 0), (0.78, 0.78, 0.12), "Tile"), layer),
                         sign("Sign", (0, 0.9, -0.08), (80, 60), [text("Text", (0, 0), (1, 1), 40, "#ffffff", label)]),
                         {"template": "gate", "name": "Gate", "active": False,
                          "overrides": {"GateWidget": {"gateType": "MONEY", "gateProcess": process, "amount": amount,
                                                       "AUTO_COLOR_GATE_BASED_ON_THE_REQUIREMENTS": False}}}]})
        if layer:
            sectors[-1]["layer"] = layer
    forward = JUMP_FORWARD["cannon"]
    station = {"type": "CannonWidget", "character_wait_point": "WaitPoint", "big_wheel_rotation_axis": "Wheel",
               # Its camera stands low behind the barrel, so she sits in view under the whole wheel.
               "cannon_camera": True, "cannon_view_position": [-1.3, 2.1, -5.0], "cannon_view_look_at": [0.4, 2.6, 4],
               "collisionSelectionCollectionWidget": "Wheel", "randomize_selection_collection": True,
               "physical_aim_icon": "Barrel/Aim", "fire_effect": "Muzzle"}
    children = [
        shape("cylinder", body, (0, 0.25, 0), (1.3, 0.5, 1.3), "Base", segments=20),
        {"name": "Barrel", "position": [0, 0.6, 0], "rotation": [-52, 0, 0], "children": [
            shape("cylinder", body, (0, 0.5, 0), (0.8, 1.0, 0.8), "Tube", segments=20),
            shape("cylinder", rim, (0, 1.0, 0), (0.9, 0.08, 0.9), "Rim", segments=20),
            shape("sphere", rim, (0, 1.25, 0), (0.18, 0.18, 0.18), "Aim")]},
        {"name": "WaitPoint", "position": [0, 0.9, 0.3]},
        burst("Muzzle", "#ffd54f", 80, 3.0),
        {"name": "Landing", "children": [shape("cylinder", world_material("landing_pad", "#fff1a8", rim=0.3),
                                               (0, 0.01, 0), (1.6, 0.02, 0.8), "Pad", segments=20)]},
        {"name": "Wheel", "position": [0, 3.4, 6],
         "components": [{"type": "CollisionSelectionCollectionWidget",
                         "collisionSelectionWidgets": [f"Wheel/S{i}" for i in range(6)]}],
         "children": [layered(shape("cylinder", white, (0, 0, 0.05), (0.5, 0.1, 0.5), "Hub", segments=16)
                              | {"rotation": [90, 0, 0]}, layer)]
         + sectors}]
    if aimed:
        station.update({"weapon_controller": "Sight", "sight": "Sight", "randomize_selection_collection": False})
        children.append(aim_sight(layer))
    write(os.path.join(TEMPLATES, name + ".json"), {
        "name": "AimCannon" if aimed else "Cannon",
        "components": [
            station,
            {"type": "JumpItemWidget", "TRIGGER_ON_CONTACT": False, "go_to_point": "Landing",
             "start_from_point": "WaitPoint", "jump_curve": HOP, "jump_multiplier": 3.6,
             "position_go_to_pos_on_spline": True, "go_to_pos_forward_distance_on_main_spline": forward},
            {"type": "BoxCollider", "isTrigger": True, "size": [2.6, 2, 0.4], "center": [0, 1, -0.8]},
            {"type": "LayoutDataWidget", "section_length": forward + SECTION}],
        "children": children,
    })


def aim_sight(layer):
    """The aimed cannon's sight, just before its wheel: a ring the finger drags over the tiles (the barrel
    turns after it), and a small view at the top of the screen that frames the wheel and the ring."""
    ring = world_material("sight_ring", "#ff2f6d", rim=0.8)
    bars = [layered(dict(shape("box", ring, (0, 0, 0), (0.5, 0.07, 0.04), f"Bar{k}"), rotation=[0, 0, k * 45]),
                    layer) for k in range(0, 180, 45)]
    tiles = [f"Wheel/S{i}/Tile" for i in range(6)]
    return {"name": "Sight", "position": [0, 3.4, 5.75], "active": False,
            "components": [{"type": "WeaponControllerWidget", "object_to_rotate": "Barrel",
                            "aim_indicator": "Sight/Hand", "Hand": "Sight/Hand",
                            "RightHandRigidbody": "Sight/Hand", "MAX_FINGER_DISTANCE": 60, "MOVEMENT_SPEED": 2.6,
                            "hand_reach": 1.6, "rotation_sensitivity": 8, "layerMask": 1 << layer}],
            "children": [
                {"name": "Hand", "layer": layer, "components": [{"type": "Rigidbody"}],
                 "children": bars + [layered(shape("sphere", ring, (0, 0, 0), (0.09, 0.09, 0.05), "Dot"), layer)]},
                {"name": "View", "position": [0, 0, -10],
                 "components": [{"type": "Camera", "projection": "orthographic", "orthographicSize": 2.4,
                                 "clearFlags": "solidColor", "backgroundColor": "#fff4fb",
                                 "viewportRect": [0.64, 0.55, 0.33, 0.186], "depth": 1,
                                 "cullingMask": 1 << layer, "nearClipPlane": 0.3, "farClipPlane": 30},
                                {"type": "TrackTargets", "targets": tiles + ["Sight/Hand"],
                                 "boundingBoxPadding": 0.35, "minimumOrthographicSize": 1.2, "zoomSpeed": 8}]}]}


# The make-up station's colours: the store's make-up items (content/data/store/items) and how they look.
MAKEUP_COLORS = [("gold_makeup", "#e8b33a"), ("rainbow_makeup", "#b45cff"), ("winter_makeup", "#5fb8ff"),
                 ("sunflower_makeup", "#ffcf26"), ("purple_makeup", "#8a3cc9"),
                 ("black_and_while_polka_makeup", "#3a2a3a")]
MAKEUP_DEFAULT = "#ff4f7d"  # the colour every player starts with (the default make-up item)
# The face's picture: u runs round from her right side (her front at 0.25), v from the chin up; each area
# is the oval in its rectangle (x, y, width, height). The store's preview paints the same areas.
LIPS_AREA = [[0.2, 0.335, 0.1, 0.065]]
EYELID_AREAS = [[0.167, 0.56, 0.05, 0.06], [0.283, 0.56, 0.05, 0.06]]


def makeup_station_template(white):
    """The make-up stations: a vanity beside the road; the run stops at its line, the camera closes in on
    her face and the finger paints her lips with a lipstick, or her eyelids with a brush (the tool's look
    is posed by its placement record). Both take their colours from the store's make-up."""
    makeup_station("makeup_station", "MakeUpStation", "lipstick", "Drag to paint her lips!", lipstick_model)
    makeup_station("eyeshadow_station", "EyeshadowStation", "eyeshadow", "Drag to paint her eyelids!", brush_model)


def lipstick_model(tip):
    """The tip at the model's origin, the body behind it along y."""
    gold = world_material("lipstick_gold", "#ffc629", rim=0.6)
    return [shape("cylinder", tip, (0, 0.02, 0), (0.034, 0.04, 0.034), "Tip", segments=12),
            shape("cylinder", gold, (0, 0.085, 0), (0.042, 0.09, 0.042), "Body", segments=12)]


def brush_model(tip):
    """A soft round brush: its coloured tuft at the model's origin, the long handle behind it along y."""
    handle = world_material("brush_handle", "#b58cff", rim=0.5)
    return [shape("sphere", tip, (0, 0.015, 0), (0.04, 0.05, 0.04), "Tip"),
            shape("cylinder", handle, (0, 0.11, 0), (0.018, 0.16, 0.018), "Body", segments=10)]


def makeup_station(file_name, name, kind, instructions, tool_model):
    wood = world_material("vanity_wood", "#f6c7dc", rim=0.4)
    mirror = world_material("vanity_mirror", "#cfeeff", rim=0.7)
    gold = world_material("lipstick_gold", "#ffc629", rim=0.6)
    tip = world_material("lipstick_tip", MAKEUP_DEFAULT, rim=0.3)
    colours = [{"storeItemMetaData_SO": f"store/items/{item}", "main_color": colour}
               for item, colour in MAKEUP_COLORS]
    write(os.path.join(TEMPLATES, f"{file_name}.json"), {
        "name": name,
        "components": [
            {"type": "MakeUpWidget", "instructions": instructions, "makeUpType": kind,
             "lipstick_mask": LIPS_AREA, "detector_columns": 6, "detector_rows": 3,
             "tool_reach": 0.02,
             "eyeshadow_mask": EYELID_AREAS,
             "system_visual_holder": "Vanity", "lipstick_tool": "Tool",
             "task_complete_particle_system": "Sparkle", "tool_color": MAKEUP_DEFAULT,
             "DEFAULT_MAKE_UP_COLOR_DATA": {"storeItemMetaData_SO": "store/items/default_makeup",
                                            "main_color": MAKEUP_DEFAULT},
             "use_makeup_color_data_list": True, "makeUpColorData_list": colours},
            {"type": "BoxCollider", "isTrigger": True, "size": [2.6, 2, 0.4], "center": [0, 1, 0]},
            {"type": "LayoutDataWidget", "section_length": SECTION * 2}],
        "children": [
            {"name": "Vanity", "position": [1.7, 0, 0.4], "rotation": [0, -30, 0], "children": [
                shape("box", wood, (0, 0.45, 0), (0.9, 0.9, 0.5), "Table"),
                shape("box", wood, (0, 1.35, 0.2), (0.8, 0.9, 0.08), "Frame"),
                shape("box", mirror, (0, 1.35, 0.15), (0.65, 0.75, 0.04), "Mirror"),
                shape("sphere", gold, (-0.25, 0.96, -0.05), (0.12, 0.12, 0.12), "Jar"),
                shape("cylinder", tip, (0.2, 1.0, -0.05), (0.06, 0.2, 0.06), "Stick", segments=12)]},
            {"name": "Tool", "active": False,
             "components": [{"type": "MakeUpToolWidget", "visual": "Tool/Visual",
                             "colored_section_renderer": "Tool/Visual/Model/Tip"}],
             "children": [{"name": "Visual", "children": [{
                 "name": "Model",
                 "components": [{"type": "PlaceableWidget", "itemID": 200,
                                 "placeableData_SO": "store/placements/lipstick"}],
                 "children": tool_model(tip)}]}]},
            burst("Sparkle", "#ff9ad5", 90, 2.0) | {"position": [0, 1.4, 0]}],
    })


def dress_up_station_template(white):
    """The dress-up station: an arch of lights across the road. Running through it, her outfit, skirt and
    shoes take on a golden shine over their own colours, a crown appears when she wears no hat, and the
    judges give her a bonus."""
    shine = "materials/world/dress_up_shine"
    write(os.path.join(DATA, shine + ".json"), {
        "type": "Material", "shader": "toon",
        "colors": {"_BaseColor": "#ffd24a", "_OverlayColor": "#ffd447"},
        "floats": {"_Rim": 1.6, "_Outline": 0.012, "_OverlayAlpha": 0.5}})
    post = world_material("glam_post", "#c99bff", rim=0.6)
    gold = world_material("glam_gold", "#ffc629", rim=0.9)
    bulb = world_material("glam_bulb", "#fff6c2", rim=1.2)
    # Tall enough for the run camera, which stands higher than her, to pass under the top bar.
    bulbs = [shape("sphere", bulb, (x, 3.75, -0.02), (0.16, 0.16, 0.16), f"Bulb{k}")
             for k, x in enumerate((-1.2, -0.8, -0.4, 0.0, 0.4, 0.8, 1.2))]
    bulbs += [shape("sphere", bulb, (side * 1.45, y, -0.12), (0.13, 0.13, 0.13), f"Side{'L' if side < 0 else 'R'}{k}")
              for side in (-1, 1) for k, y in enumerate((0.7, 1.5, 2.3, 3.1))]
    write(os.path.join(TEMPLATES, "dress_up_station.json"), {
        "name": "DressUpStation",
        "components": [
            {"type": "DressUpWidget", "main_material_to_apply": shine, "sparkle_effect": "Sparkle"},
            {"type": "BoxCollider", "isTrigger": True, "size": [2.6, 2, 0.4], "center": [0, 1, 0]},
            {"type": "LayoutDataWidget", "section_length": SECTION * 2}],
        "children": [
            shape("box", post, (-1.45, 1.87, 0), (0.24, 3.74, 0.24), "PostL"),
            shape("box", post, (1.45, 1.87, 0), (0.24, 3.74, 0.24), "PostR"),
            shape("box", gold, (0, 3.75, 0), (3.14, 0.26, 0.26), "Top"),
            shape("sphere", gold, (-1.45, 3.98, 0), (0.3, 0.3, 0.3), "KnobL"),
            shape("sphere", gold, (1.45, 3.98, 0), (0.3, 0.3, 0.3), "KnobR"),
            sign("Sign", (0, 4.25, -0.05), (300, 70),
                 [{"name": "Panel", "components": [rect((0, 0), (1, 1)),
                                                   {"type": "Image", "sprite": "rounded_panel", "color": "#ffffffee"}]},
                  text("Text", (0, 0), (1, 1), 46, "#b0488a", "<sprite=2> Glam Up! <sprite=2>")]),
            {"name": "Sparkle", "active": False, "components": [{
                "type": "ParticleSystem", "duration": 1.2, "emissionRate": 70, "startLifetime": [0.5, 0.9],
                "startSpeed": [0.6, 1.4], "startSize": [0.05, 0.1], "startColor": "#fff0a0",
                "endColor": "#ffc62900", "emitShape": "sphere", "shapeRadius": 0.45, "maxParticles": 90}]}]
        + bulbs})


def little_girl_template(white):
    """The little girl's story beat: a muddy girl crying by the road with a sign asking for help. The run
    stops when the heroine reaches her; the girl is cleaned up, cheers and thanks her. The rival's lane
    has no copy of her."""
    skin = world_material("girl_skin", "#ffd9c2", rim=0.3)
    mud = world_material("girl_mud", "#8b6a4c", rim=0.3)
    clean = world_material("girl_clean", "#ff9fd0", rim=0.5)
    hair = world_material("girl_hair", "#8d5532", rim=0.4)  # brown, as she reads in every light
    dark = world_material("girl_eye", "#2c2540", rim=0.1)
    board = world_material("girl_sign", "#fff6e0", rim=0.2)

    def tear(side, x):
        return {"name": "Tears" + side, "position": [x, 0.96, 0.12], "components": [{
            "type": "ParticleSystem", "looping": True, "playOnAwake": True, "duration": 1, "emissionRate": 10,
            "startLifetime": [0.5, 0.7], "startSpeed": [0.2, 0.4], "startSize": [0.03, 0.05],
            "startColor": [0.55, 0.8, 1.0, 0.95], "endColor": [0.55, 0.8, 1.0, 0.0], "gravity": 0.25,
            "emitShape": "cone", "coneAngle": 20, "shapeRadius": 0.01, "simulationSpace": "world",
            "maxParticles": 30}]}

    body = [shape("capsule", skin, (-0.06, 0.18, 0), (1, 1, 1), "LegL", radius=0.04, height=0.36),
            shape("capsule", skin, (0.06, 0.18, 0), (1, 1, 1), "LegR", radius=0.04, height=0.36),
            shape("cone", mud, (0, 0.5, 0), (1, 1, 1), "Dress", radius=0.2, height=0.42),
            shape("capsule", mud, (0, 0.72, 0), (1, 1, 1), "Top", radius=0.09, height=0.3),
            shape("sphere", skin, (0, 0.95, 0), (0.26, 0.26, 0.26), "Head"),
            shape("sphere", hair, (0, 1.0, -0.03), (0.28, 0.26, 0.27), "Hair"),
            shape("sphere", hair, (-0.15, 0.94, -0.02), (0.1, 0.1, 0.1), "TailL"),
            shape("sphere", hair, (0.15, 0.94, -0.02), (0.1, 0.1, 0.1), "TailR"),
            shape("sphere", dark, (-0.05, 0.97, 0.12), (0.035, 0.04, 0.02), "EyeL"),
            shape("sphere", dark, (0.05, 0.97, 0.12), (0.035, 0.04, 0.02), "EyeR"),
            dict(shape("capsule", skin, (-0.14, 0.95, 0.04), (1, 1, 1), "ArmL", radius=0.03, height=0.32),
                 rotation=[0, 0, -25]),
            dict(shape("capsule", skin, (0.14, 0.95, 0.04), (1, 1, 1), "ArmR", radius=0.03, height=0.32),
                 rotation=[0, 0, 25]),
            {"name": "Sign", "position": [0, 1.32, 0.06], "children": [
                shape("box", board, (0, 0, 0), (0.5, 0.26, 0.03), "Board"),
                sign("Words", (0, 0, 0.02), (100, 50), [text("Text", (0, 0), (1, 1), 30, "#c0468f", "Help!")],
                     scale=0.0048) | {"rotation": [0, 180, 0]}]},
            tear("L", -0.05), tear("R", 0.05)]
    write(os.path.join(TEMPLATES, "little_girl.json"), {
        "name": "LittleGirl",
        "components": [
            {"type": "HelpLittleGirlWidget", "thing_to_rotate": "Girl/Visual", "tears": [
                "Girl/Visual/TearsL", "Girl/Visual/TearsR"], "focus_on_point": "Girl/Visual/Head",
             "main_renderer": ["Girl/Visual/Dress", "Girl/Visual/Top"], "clean_material": clean,
             "lumette_stand_point": "StandPoint", "happy_paritcles": "Hearts",
             "sign_being_held": "Girl/Visual/Sign", "little_girl_point": "Girl/Point",
             "little_girl_visual": "Girl", "girl_close_up_position": [-1.3, 2.3, 4.3],
             "girl_close_up_look_at": [0.45, 0.42, 0.5], "CONVO_SPRITE": "portrait_little_girl"},
            {"type": "ChoiceMetaDataWidget", "MARK_AS_DO_NOT_COPY": True},
            {"type": "BoxCollider", "isTrigger": True, "size": [2.6, 2, 0.4], "center": [0, 1, 0]},
            {"type": "LayoutDataWidget", "section_length": SECTION * 2}],
        "children": [
            {"name": "Girl", "position": [0.95, 0, 0.7], "children": [
                {"name": "Visual", "rotation": [0, -90, 0], "children": body},
                {"name": "Point", "position": [0, 1.0, 0]},
                shape("cylinder", mud, (0.1, 0.01, 0.05), (0.9, 0.02, 0.6), "Puddle", segments=18)]},
            {"name": "StandPoint", "position": [0.2, 0, 0.35]},
            {"name": "Hearts", "position": [0.95, 1.1, 0.7], "active": False, "components": [{
                "type": "ParticleSystem", "duration": 1.5, "emissionRate": 40, "startLifetime": [0.8, 1.2],
                "startSpeed": [0.4, 0.9], "startSize": [0.06, 0.1], "startColor": "#ff6fae", "endColor": "#ffd1ea00",
                "gravity": -0.2, "emitShape": "sphere", "shapeRadius": 0.3, "maxParticles": 60}]}]})


WATER_LENGTH = 7  # the pool's length along the road; the elements laid over it stand in the water


def under_see_through(obj):
    """A wide see-through surface drawn before every other see-through one (a pool under the gates'
    panels and the shield standing in it), whatever their distances to the camera."""
    obj["components"].append({"type": "SortingLayerWidget", "sorting_order": -10})
    return obj


def water_section_template():
    """A pool across the road: she splashes as she runs in. The elements after it in the track's list
    stand over the water until its far edge."""
    water = world_material("water", "#5fc4ff", rim=0.8, alpha=0.7)
    foam = world_material("water_foam", "#e8f7ff", rim=0.5)
    write(os.path.join(TEMPLATES, "water_section.json"), {
        "name": "WaterSection",
        "components": [
            {"type": "EnvironmentSectionWidget", "environmentType": "water"},
            {"type": "BoxCollider", "isTrigger": True, "size": [3, 2, 0.6], "center": [0, 1, 0.3]},
            {"type": "LayoutDataWidget", "section_length": SECTION}],
        "children": [under_see_through(shape("box", water, (0, 0.03, WATER_LENGTH / 2), (2.9, 0.04, WATER_LENGTH),
                                             "Pool")),
                     shape("box", foam, (0, 0.04, 0.05), (2.95, 0.05, 0.12), "EdgeNear"),
                     shape("box", foam, (0, 0.04, WATER_LENGTH - 0.05), (2.95, 0.05, 0.12), "EdgeFar")]})


# The unicorn ride: how far its rainbow road runs (station space), how high it rises, and how much the
# track after it is pushed (the drop-off extension and the runway, 25 each).
RIDE_ROAD = 46
RIDE_HEIGHT = 3
RIDE_PUSH = 50
RIDE_SECTION = 7  # the station's own space: the drop-off mark after it lands just past the road's end
RAINBOW = ["#ff5a6e", "#ff9f43", "#ffd93d", "#6fdc8c", "#5ab8ff", "#b58cff"]


def unicorn_ride_template(white):
    """The unicorn ride station: an arch with its sign over the road, a hidden gate that puts her on the
    unicorn, and the rainbow road (its own spline) that appears when she runs in: a ramp up and a long
    straight of coloured stripes with coins along it, and at its end a trigger that jumps her down."""
    stripes = [world_material(f"rainbow_{i}", c, rim=0.5) for i, c in enumerate(RAINBOW)]
    arch = world_material("ride_arch", "#ff8fd0", rim=0.5)
    ramp_len = math.hypot(13, RIDE_HEIGHT)
    ramp_angle = -math.degrees(math.atan2(RIDE_HEIGHT, 13))
    bridge = []
    width = 2.4 / len(stripes)
    for i, mat in enumerate(stripes):
        x = -1.2 + width * (i + 0.5)
        bridge.append(dict(shape("box", mat, (x, RIDE_HEIGHT / 2 - 0.05, 6.5), (width, 0.1, ramp_len), f"Ramp{i}"),
                           rotation=[ramp_angle, 0, 0]))
        flat = RIDE_ROAD - 13
        bridge.append(shape("box", mat, (x, RIDE_HEIGHT - 0.05, 13 + flat / 2), (width, 0.1, flat), f"Flat{i}"))
    bridge.append(shape("box", white, (0, RIDE_HEIGHT - 0.12, 13 + (RIDE_ROAD - 13) / 2), (2.7, 0.06, RIDE_ROAD - 13),
                        "Base"))
    for side in (-1, 1):
        bridge.append(shape("box", white, (side * 1.25, RIDE_HEIGHT + 0.1, 13 + (RIDE_ROAD - 13) / 2),
                            (0.1, 0.2, RIDE_ROAD - 13), f"Rail{'L' if side < 0 else 'R'}"))
    coins = [{"template": "coin", "name": f"Coin{k}", "position": [0, RIDE_HEIGHT, 15 + k * 1.5]}
             for k in range(20)]
    write(os.path.join(TEMPLATES, "unicorn_ride.json"), {
        "name": "UnicornRide",
        "components": [
            {"type": "UnicornRideWidget", "splineComputer": "Road", "internal_gate_widget": "Gate",
             "rainbow_bridge_renderer": "Road/Bridge/Base", "money_pattern_layout_widget": "RoadCoins",
             "things_to_scale_to_unit": ["Road/Bridge"],
             "jump_down_curve": {"keys": [{"time": 0, "value": 0, "outTangent": 1.2}, {"time": 0.35, "value": 0.2},
                                          {"time": 1, "value": 0, "inTangent": -0.6}]}},
            {"type": "LayoutDataWidget", "section_length": RIDE_SECTION,
             "MARK_EVERYTHING_AFTER_ME_AS_POSITION_ADJUSTABLE": True}],
        "children": [
            # The way in (a trigger goes once it has fired, so it is an object of its own).
            {"name": "Entry", "components": [
                {"type": "BoxCollider", "isTrigger": True, "size": [2.6, 2, 0.4], "center": [0, 1, 0]},
                {"type": "TriggerEventWidget", "trigger_events": [{"target": ".", "call": "UnicornRideWidget.Activate"}]}]},
            {"template": "gate", "name": "Gate", "active": False,
             "overrides": {"GateWidget": {"gateType": "mount", "mountID": "unicorn"}}},
            {"name": "Road", "components": [{"type": "Spline", "splineType": "linear", "points": [
                {"position": [0, 0, 0.3]}, {"position": [0, RIDE_HEIGHT, 13]}, {"position": [0, RIDE_HEIGHT, RIDE_ROAD]}]}],
             "children": [{"name": "Bridge", "active": False, "scale": [0.05, 0.05, 0.05], "children": bridge}]},
            {"name": "RoadCoins", "active": False, "children": coins},
            {"name": "RoadEnd", "position": [0, RIDE_HEIGHT, RIDE_ROAD - 0.8],
             "components": [{"type": "BoxCollider", "isTrigger": True, "size": [3, 2.4, 0.6], "center": [0, 1.2, 0]},
                            {"type": "TriggerEventWidget", "trigger_events": [
                                {"target": ".", "call": "UnicornRideWidget.PlayerReachedTheEndTriggered"}]}]},
            shape("box", arch, (-1.45, 1.3, 0), (0.22, 2.6, 0.22), "PostL"),
            shape("box", arch, (1.45, 1.3, 0), (0.22, 2.6, 0.22), "PostR"),
            shape("box", arch, (0, 2.65, 0), (3.1, 0.22, 0.22), "Top"),
            sign("Sign", (0, 3.1, -0.05), (300, 70),
                 [{"name": "Panel", "components": [rect((0, 0), (1, 1)),
                                                   {"type": "Image", "sprite": "rounded_panel", "color": "#ffffffee"}]},
                  text("Text", (0, 0), (1, 1), 46, "#c0468f", "Rainbow Ride")]),
        ]})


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


def built_road(pieces, length):
    """A road the path builder joins from straight pieces when the level loads; each piece swings
    sideways by its amount with an eased curve, so the joins stay smooth. The last piece is repeated
    straight until the road is long enough."""
    children = []
    total = -1
    pieces = list(pieces)
    while total < length:
        piece_length, swing = pieces[len(children)] if len(children) < len(pieces) else (20, 0)
        curve = {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": swing}]}
        children.append({"name": f"Piece{len(children)}", "components": [{
            "type": "PathBuilderDataWidget", "splineBuilderDataType": "stright_line", "distance": piece_length,
            "x_curve": curve, "curve_extraction_resolution": 8}]})
        total += piece_length + 1
    return {"name": "Path", "components": [{"type": "Spline", "splineType": "smooth"}, {"type": "PathBuilderWidget"}],
            "children": children}


def track_objects(index, root_path, elements):
    """A level's road spline, its laid elements and its scenery. Returns (objects, element count)."""
    laid = TRACK_START + SECTION * (len(elements) - 1) + FINISH_LENGTH
    laid += sum(JUMP_FORWARD.get(e.get("template"), 0) for e in elements)
    rides = sum(1 for e in elements if e.get("template") == "unicorn_ride")
    laid += rides * (RIDE_PUSH + RIDE_SECTION - SECTION)
    if index in ROADS:
        path = built_road(ROADS[index], laid + RUN_OUT)
    else:
        path = {"name": "Path", "components": [{"type": "Spline", "splineType": "smooth",
                                                 "points": spline_points(index, laid + RUN_OUT)}]}
    track = {"name": "Track",
             "components": [{"type": "LayoutWidget", "splineComputer": f"{root_path}Path"},
                            {"type": "LayoutDataWidget", "distance_from_start_on_external_spline": TRACK_START}],
             "children": elements}
    scenery = dict({"type": "TrackScenery", "spline": f"{root_path}Path", "finish": f"{root_path}Track/Finish",
                    "seed": index + 1}, **LOOKS[index % len(LOOKS)])
    if rides:
        scenery["finish_moved_by"] = rides * RIDE_PUSH
    return [path, track, {"name": "Scenery", "components": [scenery]}], len(elements)


def course(index, root_path, ride=None):
    """The objects of one level's track: its road spline and the laid elements. root_path names the
    object they sit under (for the layout's reference to the spline). Returns (objects, element count)."""
    rng = random.Random(2026 + index * 7919)
    slots = list(SLOTS)
    rng.shuffle(slots)
    if index in DRESS_UP_STATION:
        slots.remove("hat")  # the crown comes from the dress-up arch
    asked = slots[:4]
    target = {SLOTS[s][0]: SLOTS[s][1][(index * 5 + k * 3) % len(SLOTS[s][1])] for k, s in enumerate(asked)}
    if index in DRESS_UP_STATION:
        target["hat_id"] = "golden_hat"
    # An outfit that brings its own skirt makes that skirt part of the look she is asked for.
    own = gen_body_parts.outfit_skirt(target.get("outfit"), gen_body_parts.skirt_names())
    if own:
        target["skirt_id"] = own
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
    if ride:
        # A gate that puts her on a mount for the rest of the run, on one side of the road.
        add({"name": "RideGate", "template": "gate", "overrides": {
            "GateWidget": {"gateType": "mount", "mountID": ride}},
            "position": [0, 0, 0]})
    laps = 7 + index % 4
    for lap in range(laps):
        slot = asked[lap % len(asked)]
        good = target[SLOTS[slot][0]]
        pair = [good, wrong(slot)]
        if rng.random() < 0.5:
            pair.reverse()
        if lap % 2 == 0 and index in THREE_WAY:
            three = [good, wrong(slot), wrong(slot)]
            while three[1] == three[2]:
                three[2] = wrong(slot)
            rng.shuffle(three)
            add({"template": "gate_row3", "overrides": {"DualGatesWidget": {
                "gateType": "BODY_PART_SELECT", "bodyPartType": slot, "bodyPartIDs": three}}})
        elif lap % 2 == 0:
            add({"template": "gate_row", "overrides": {"DualGatesWidget": {
                "gateType": "BODY_PART_SELECT", "bodyPartType": slot, "bodyPartIDs": pair}}})
        else:
            add({"template": "robot_arms" if index in ROBOT_ARMS else "parts_row", "overrides": {
                "DualBodyPartsItemChoiceWidget": {"bodyPartType": slot, "bodyPartIDs": pair}}})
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
        if lap == 1 and index in DRAGON_PICKUP:
            add({"template": "offers/rv_dragon_pickup"})
        if lap == 4:
            add({"template": "offers/rv_shield_pickup"})  # a rewarded shield, shown while a video is available
        if lap == 4:
            grow = rng.choice(["neck", "legs", "hands"])
            process, amount = SIZE_PROCESS.get(index, ("add" if index % 2 == 0 else "subtract", 0.5))
            add({"template": "size_gate", "overrides": {
                "DualGatesWidget": {"gateType": grow, "amounts": [amount], "gate_processes": [process]},
                "LayoutDataWidget": {"position_offset": [SIZE_GATE_SIDE.get(index, 0.6) * (1 if index % 2 == 0 else -1),
                                                          0, 0]}}})
        for template, side, *more in HAZARDS.get(index, {}).get(lap, []) + EXTRAS.get(index, {}).get(lap, []):
            overrides = {"LayoutDataWidget": {"position_offset": [side, 0, 0]}}
            for kind, fields in (more[0] if more else {}).items():
                overrides.setdefault(kind, {}).update(fields)
            if template == "turntable":
                # Three pick-ups of the slot the next lap asks for again: a miss here can be mended.
                spin = asked[(lap + 1) % len(asked)]
                three = [target[SLOTS[spin][0]], wrong(spin), wrong(spin)]
                while three[1] == three[2]:
                    three[2] = wrong(spin)
                rng.shuffle(three)
                overrides["DualBodyPartsItemChoiceWidget"] = {"bodyPartType": spin, "bodyPartIDs": three}
            add({"template": template, "overrides": overrides})
        if OUTFIT_ROWS.get(index) == lap:
            add(outfit_row(index, target, wrong, rng))
        if ride == "unicorn" and lap == 2:
            unicorn_ride(root_path, add)
        add({"name": f"Gap{lap}"})
    while len(elements) < 30:
        add({"template": "coin_row"})
    add({"name": "Finish", "template": "finish_line"})

    return track_objects(index, root_path, elements)


def outfit_row(index, target, wrong, rng):
    """A row of two complete looks: the pieces of the target's look that it asks for (outfit, skirt,
    shoes), and the same pieces chosen wrong. Each look is a build record of its own."""
    right = {field: target[field] for slot, field in OUTFIT_PIECES if field in target}
    other = {field: wrong(slot) for slot, field in OUTFIT_PIECES if field in target}
    names = []
    for k, look in enumerate((right, other)):
        name = f"looks/run_{index + 1:02d}_look_{k}"
        write(os.path.join(DATA, name + ".json"), dict({"type": "CharacterStructureBuildData_SO"}, **look))
        names.append(name)
    rng.shuffle(names)
    return {"template": "outfit_row", "overrides": {"DualGatesWidget": {"characterStructureBuildData_SOs": names}}}


def unicorn_ride(root_path, add):
    """The unicorn ride station and the mark on the track where she lands after its rainbow road; the
    mark and everything after it are pushed ahead by the ride when she runs in."""
    pad = world_material("landing_pad", "#fff1a8", rim=0.3)
    add({"name": "Rainbow", "template": "unicorn_ride", "overrides": {"UnicornRideWidget": {
        "DROP_PLAYER_TO_LAYOUT_DATA_POINT": f"{root_path}Track/DropOff"}}})
    add({"name": "DropOff", "tag": "UNICORN_DROP_OFF_POINT",
         "components": [{"type": "LayoutDataWidget", "section_length": SECTION}],
         "children": [shape("cylinder", pad, (0, 0.01, 0), (1.8, 0.02, 1.0), "Pad", segments=20)]})


# Barriers and saw blades on key-item tracks, by level index: lap -> [(template, sideways place)]. Each
# one met costs her item 15 points. Two on the neck's and the legs' tracks, three on the giraffe egg's, the
# braid's and the hands'; more on the later items. None on the first items' tracks (the money roll, the
# alpaca egg, the snowball), which teach the gates and pick-ups first, nor on the flower's and the wings'
# tracks: their scores count petals and feathers, and 15 of them would be about half.
KEY_HAZARDS = {
    21: {2: [("barrier", -0.6)], 5: [("saw_blade", 0.6)]},
    23: {3: [("saw_blade", 0.6)], 6: [("barrier", -0.6)]},
    24: {1: [("barrier", 0.6)], 4: [("saw_blade", -0.6)], 6: [("barrier", -0.6)]},
    25: {2: [("saw_blade", -0.6)], 4: [("barrier", 0.6)], 7: [("saw_blade", 0.6)]},
    26: {1: [("saw_blade", 0.6)], 3: [("barrier", -0.6)], 5: [("saw_blade", -0.6)]},
    37: {1: [("barrier", 0.6)], 3: [("saw_blade", -0.6)], 5: [("barrier", -0.6)], 6: [("saw_blade", 0.6)]},
    38: {2: [("saw_blade", 0.6)], 4: [("barrier", -0.6)], 6: [("barrier", 0.6)]},
    39: {1: [("saw_blade", -0.6)], 2: [("barrier", 0.6)], 5: [("saw_blade", 0.6)], 7: [("barrier", -0.6)]},
    41: {1: [("barrier", -0.6)], 3: [("barrier", 0.6)], 4: [("saw_blade", -0.6)], 6: [("saw_blade", 0.6)]},
}

# Key-item gate rows, in turn: (good side, bad side) as (process, amount). Every process appears.
KEY_GATES = [(("add", 15), ("subtract", 15)), (("multiply", 1.5), ("divide", 2)),
             (("add", 10), ("divide", 1.5)), (("multiply", 2), ("subtract", 20))]


def key_course(index, root_path, finish):
    """The track of a key-item level: rows of collectables (good ones on one side of the road, bad ones on
    the other) and rows of key-item gates that grow or shrink her item, coins between them, and the
    finish on a podium or at the egg hatching. Returns (objects, element count)."""
    rng = random.Random(6011 + index * 7919)
    elements = []

    def add(obj):
        obj.setdefault("name", f"E{len(elements):02d}")
        elements.append(obj)

    add({"name": "StartCoins", "template": "coin_row"})
    for lap in range(8):
        add({"template": "key_item_row_good_" + rng.choice(["left", "right"])})
        add({"template": "coin_row", "overrides": {"LayoutDataWidget": {
            "position_offset": [rng.choice([-0.6, 0.0, 0.6]), 0, 0]}}})
        if lap % 2 == 1:
            good, bad = KEY_GATES[(lap // 2 + index) % len(KEY_GATES)]
            pair = [good, bad]
            rng.shuffle(pair)
            add({"template": "gate_row", "overrides": {"DualGatesWidget": {
                "gateType": "key_item", "amounts": [a for _, a in pair], "gate_processes": [p for p, _ in pair],
                "show_images_only": False}}})
        if lap == 4:
            add({"template": "money_gate_pair"})
        for template, side in KEY_HAZARDS.get(index, {}).get(lap, []):
            add({"template": "key_" + template, "overrides": {"LayoutDataWidget": {"position_offset": [side, 0, 0]}}})
        add({"name": f"Gap{lap}"})
    while len(elements) < 30:
        add({"template": "coin_row"})
    add({"name": "Finish", "template": "finish_" + finish})
    return track_objects(index, root_path, elements)


def mount_parts_item(path, part, x):
    """A pick-up that dresses the pet with one part, shown floating in a soap bubble; path is its own
    path in the scene, for the references."""
    name = path.rsplit("/", 1)[1]
    return {"name": name, "position": [x, 0, 0],
            "components": [{"type": "MountPartsItemWidget", "mount_parts_list": [path + "/Holder/Part"],
                            "parts_holder": path + "/Holder", "collection_effect_point": path + "/Holder",
                            "my_collider": path},
                           {"type": "SphereCollider", "isTrigger": True, "radius": 0.45, "center": [0, 0.8, 0]}],
            "children": [{"name": "Holder", "position": [0, 0.8, 0], "children": [
                {"template": "mount_parts/" + part, "name": "Part", "scale": [1.3, 1.3, 1.3]},
                shape("sphere", "materials/world/bubble", (0, 0, 0), (0.7, 0.7, 0.7), "Bubble")]},
                shape("cylinder", "materials/world/white", (0, 0.02, 0), (0.6, 0.02, 0.6), "Pad")]}


PET_KINDS = [("hat", "hat_point"), ("glasses", "glasses_point"), ("necklace", "necklace_point"),
             ("shoes", "shoes_point_1"), ("extra", "spine_1")]


def pet_course(index, look_name, root_path):
    """The track of a dress-your-pet level: she rides her pet from the start and meets, for each part
    its target look asks for, a gate row or a pair of floating pick-ups offering that part and another of
    its kind, and a row of colours for its coat. Returns (objects, element count)."""
    rng = random.Random(4049 + index * 7919)
    look = gen_mounts.PET_LOOKS[look_name]
    mount = look["mount"]
    placement = {name: place for name, (place, _) in gen_mounts.PARTS.items()}
    elements = []

    def add(obj):
        obj.setdefault("name", f"E{len(elements):02d}")
        elements.append(obj)

    add({"name": "StartCoins", "template": "coin_row"})
    asked = [(kind, look[kind]) for kind, _ in PET_KINDS if look.get(kind, "none") != "none"]
    for lap, (kind, good) in enumerate(asked):
        others = [n for n in gen_mounts.parts_for(mount) if placement[n] == placement[good] and n != good]
        pair = [good, rng.choice(others)] if others else [good]
        rng.shuffle(pair)
        if lap % 2 == 0 and len(pair) == 2:
            add({"template": "gate_row", "overrides": {"DualGatesWidget": {
                "gateType": "MOUNT_PART_SELECT", "mountPartIDs": pair}}})
        else:
            name = f"E{len(elements):02d}"
            base = f"{root_path}Track/{name}"
            sides = [-0.6, 0.6] if len(pair) == 2 else [rng.choice([-0.6, 0.6])]
            add({"name": name, "children": [mount_parts_item(f"{base}/Item{k}", part, x)
                                            for k, (part, x) in enumerate(zip(pair, sides))]})
        add({"template": "coin_row", "overrides": {"LayoutDataWidget": {
            "position_offset": [rng.choice([-0.6, 0.0, 0.6]), 0, 0]}}})
        if lap == 1:
            skin = look["skin_standardColor_id"]
            skins = [skin, rng.choice([c for c in SKINS if c != skin])]
            rng.shuffle(skins)
            add({"template": "gate_row", "overrides": {"DualGatesWidget": {
                "gateType": "MOUNT_SKIN_COLOR_SELECT", "gate_main_sprite_colors": skins}}})
        if lap == 2:
            add({"template": "money_gate_pair"})
    while len(elements) < 18:
        add({"template": "coin_row"})
    add({"name": "Finish", "template": "finish_line"})
    return track_objects(index, root_path, elements)


def pet_start(look_name):
    """The starting build of a dress-your-pet level: her own look, on her pet; the level's requirements
    build is the same, so only the pet's look is asked for."""
    name = "pets/" + look_name.replace("_target", "_start")
    write(os.path.join(DATA, name + ".json"), build({"mount": gen_mounts.PET_LOOKS[look_name]["mount"]}))
    return name


def main():
    element_templates()
    write(os.path.join(DATA, "run_start.json"), build({}))
    write(os.path.join(DATA, "run_start_long_hair.json"), build({"hair_id": "mermaid_hair"}))
    write(os.path.join(DATA, "run_start_unwashed.json"), build({"smell_id": "bad_smell", "bodyhair_id": "full_bodyhair"}))
    for i in range(LEVEL_COUNT):
        if i not in PET_LEVELS and i not in KEY_ITEM_TRACKS:
            course(i, "")


if __name__ == "__main__":
    main()
