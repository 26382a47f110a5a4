#!/usr/bin/env python3
"""Writes the growth items of the key-item levels: the items built into the heroine (an egg rolling
ahead of her, a money roll and a snowball she rides, a longer neck, longer legs, bigger hands, a bigger
head, a strong body, big ears and elephant's ears, a flower and a pair of wings on her back, a long braid,
a gift floating at her side and a cat walking beside her), the balls she rides, the collectables on the track in each item's look, the rows that
offer them, and the two finishes of a key-item level (the podium and the egg hatching). Run from the
repository root; the output is committed, the game only reads it. Rerun tools/gen_body_parts.py and
tools/gen_levels.py after changing it, and tools/gen_icons.sh after changing an item's look."""
import functools
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import content_json  # noqa: E402  the one JSON layout of every generator

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
TEMPLATES = os.path.join(ROOT, "templates")
DATA = os.path.join(ROOT, "data")

write = functools.partial(content_json.write_json, indent=1, one_line_numbers=True)

GOOD_FLASH = [0.35, 1.0, 0.45, 1.0]
BAD_FLASH = [1.0, 0.25, 0.3, 1.0]


def material(name, color, rim=0.45, outline=0.01):
    write(os.path.join(DATA, "materials", "key_items", name + ".json"),
          {"type": "Material", "shader": "toon", "colors": {"_BaseColor": color},
           "floats": {"_Outline": outline, "_Rim": rim}})
    return "materials/key_items/" + name


def shape(name, kind, mat, position=(0, 0, 0), scale=(1, 1, 1), rotation=(0, 0, 0), active=True, **dims):
    obj = {"name": name, "position": list(position), "rotation": list(rotation), "scale": list(scale),
           "components": [{"type": "MeshRenderer", "shape": dict({"kind": kind}, **dims), "materials": [mat]}]}
    if not active:
        obj["active"] = False
    return obj


def ref_points(lo_pos, lo_scale, hi_pos, hi_scale):
    return [{"name": "MinRef", "position": list(lo_pos), "scale": list(lo_scale)},
            {"name": "MaxRef", "position": list(hi_pos), "scale": list(hi_scale)}]


def widget(kind, item, **fields):
    return dict({"type": kind, "keyItemID": item, "good_overlay_color": GOOD_FLASH,
                 "bad_overlay_color": BAD_FLASH}, **fields)


# ---- the items on the heroine ------------------------------------------------------------------------

# Eggs: which pet each hatches, and its shell's colours.
EGGS = {"alpaca_egg": ("mounts/alpaca", "#fff4e0", "#ffb3cf"),
        "giraffe_egg": ("mounts/giraffe", "#ffe9a8", "#c98a3a"),
        "dragon_egg": ("mounts/dragon", "#d9fbe8", "#c59bff")}


def egg(item, pet, shell_color, spot_color):
    """An egg rolling on the road at her side, growing from a hand's size to as wide as she is."""
    shell = material(item + "_shell", shell_color)
    spot = material(item + "_spot", spot_color)
    spots = [shape(f"Spot{k}", "sphere", spot, p, (0.22, 0.22, 0.1), r)
             for k, (p, r) in enumerate([((0.25, 0.1, -0.26), (0, 45, 0)), ((-0.3, -0.05, -0.2), (0, -55, 0)),
                                         ((0.05, 0.3, -0.32), (20, 0, 0)), ((0.33, -0.2, 0.1), (0, 90, 0)),
                                         ((-0.2, 0.22, 0.25), (0, 140, 0))])]
    # Beside her and a little ahead, where the camera behind her sees it grow.
    return {"name": item, "position": [0.45, 0, 0.55],
            "components": [widget("RollingEggKeyItemWidget", item, visual_holder="Visual",
                                  min_ref_point="MinRef", max_ref_point="MaxRef",
                                  display_renderer="Visual/Roller/Shell", roller="Visual/Roller",
                                  contained_mount=pet)],
            "children": ref_points((0, 0.17, 0), (0.34, 0.34, 0.34), (0.15, 0.5, 0.2), (1, 1, 1)) + [
                {"name": "Visual", "position": [0, 0.17, 0], "scale": [0.34, 0.34, 0.34], "children": [
                    {"name": "Roller", "children": [shape("Shell", "sphere", shell, (0, 0, 0), (0.8, 1.0, 0.8))]
                     + spots}]}]}


def ride(name, mount, visual):
    """A ball she rides: a mount whose rider point is on its top; it grows under her. Its look hangs
    under one unturned object, which the egg hatching lifts over her head whole."""
    return {"name": name, "components": [
        {"type": "MountWidget", "mountID": mount, "rider_point": "RiderPoint", "move_speed": 3.0,
         "renderers": ["Look/" + visual[0]["name"]], "collides_from_ground": True}],
        "children": [{"name": "Look", "children": visual}, {"name": "RiderPoint", "position": [0, 0.9, 0]}]}


def money_roll_ride():
    bill = material("money_bill", "#7fd67a")
    band = material("money_band", "#e8ffe0")
    seal = material("money_seal", "#ffc629", rim=0.7)
    # A roll of bills lying across the road; it grows in height and depth, never in width.
    visual = [shape("Roll", "cylinder", bill, (0, 0.45, 0), (0.9, 0.95, 0.9), (0, 0, 90), segments=24)]
    for k, x in enumerate((-0.3, 0.3)):
        visual.append(shape(f"Band{k}", "cylinder", band, (x, 0.45, 0), (0.92, 0.1, 0.92), (0, 0, 90), segments=24))
    visual.append(shape("Seal", "cylinder", seal, (0, 0.45, 0), (0.93, 0.16, 0.93), (0, 0, 90), segments=24))
    return ride("MoneyRollRide", "money_roll", visual)


def snowball_look():
    snow = material("snow", "#f4fbff", rim=0.8)
    flake = material("snow_flake", "#9fd8ff", rim=0.6)
    visual = [shape("Ball", "sphere", snow, (0, 0.45, 0), (0.9, 0.9, 0.9))]
    for k, (p, r) in enumerate([((0.3, 0.6, -0.25), (0, 40, 30)), ((-0.32, 0.35, -0.22), (0, -40, -20)),
                                ((0.0, 0.78, -0.2), (40, 0, 0)), ((0.38, 0.3, 0.1), (0, 90, 10))]):
        visual.append(shape(f"Flake{k}", "box", flake, p, (0.16, 0.16, 0.03), r))
    return visual


def snowball_ride():
    return ride("SnowballRide", "snowball", snowball_look())


def snowball_gift():
    """The snowball the boyfriend brings as a gift before the snowball's level: a small one in his hands
    (her own is a ride built into her, with nothing to copy)."""
    return {"name": "SnowballGift",
            "children": [{"name": "Look", "position": [0, -0.16, 0.05], "scale": [0.36, 0.36, 0.36],
                          "children": snowball_look()}]}


def ridden_item(name, item, kind, grown):
    return {"name": name, "components": [widget(kind, item, min_ref_point="MinRef", max_ref_point="MaxRef")],
            "children": ref_points((0, 0, 0), (1, 1, 1), (0, 0, 0), grown)}


def bone_item(name, item, kind, **fields):
    """An item that stretches her own bones: nothing of its own to see."""
    return {"name": name, "components": [widget(kind, item, **fields)]}


def sunflower():
    """A flower on a stem on her back, facing the camera behind her; its petals come one by one."""
    stem = material("flower_stem", "#58c46b")
    centre = material("flower_centre", "#8a4b2a", rim=0.3)
    petal = material("flower_petal", "#ffd23f", rim=0.6)
    rings = []
    for k, (radius, count, z) in enumerate(((0.27, 18, 0.0), (0.42, 22, 0.03))):
        rings.append({"name": f"Ring{k}", "position": [0, 0, -0.04 - z], "rotation": [-90, 0, 0],
                      "components": [{"type": "CircularPositioningWidget", "thing_to_instantiate": f"Head/Ring{k}/Petal",
                                      "radius": radius, "create_count": count, "SET_UP_ON_START": True}],
                      "children": [{"name": "Petal", "active": False,
                                    "components": [{"type": "PetalWidget", "main_renderer": f"Head/Ring{k}/Petal/Leaf"}],
                                    "children": [shape("Leaf", "sphere", petal, (0.1, 0, 0), (0.26, 0.03, 0.11))]}]})
    return {"name": "Sunflower", "position": [0, 1.25, -0.3],
            "components": [widget("SunFlowerKeyItemWidget", "sunflower",
                                  circularPositioningWidgets=["Head/Ring0", "Head/Ring1"])],
            "children": [shape("Stem", "capsule", stem, (0, 0.3, 0), (1, 1, 1), (-12, 0, 0), radius=0.04, height=0.7),
                         {"name": "Head", "position": [0, 0.68, -0.12], "children": [
                             shape("Centre", "cylinder", centre, (0, 0, 0), (0.36, 0.06, 0.36), (-90, 0, 0), segments=20)]
                          + rings}]}


def long_hair():
    """A braid hanging from the back of her head; it trails behind her, longer as she grows it."""
    hair = material("braid", "#c07bff")
    tie = material("braid_tie", "#ff6fae")
    pieces, chain = [], []
    for k in range(10):
        r = 0.13 - k * 0.006
        pieces.append({"name": f"Piece{k}", "position": [0, 1.75 - k * 0.14, -0.2 - k * 0.08], "children": [
            shape("Ball", "sphere", tie if k == 9 else hair, (0, 0, 0), (r * 2, r * 2.2, r * 2))]})
        chain.append(f"Piece{k}")
    return {"name": "LongHair",
            "components": [widget("LongHairKeyItemWidget", "long_hair", hair_bone_chain=chain,
                                  display_renderer="Piece0/Ball", smooth_speed=0.5, segment_length=0.16)],
            "children": pieces}


def ears(name, item, skin_color, inner_color, root, flap, inner, grown):
    """Two ears, the item's own models; the item moves them onto her head's face scaler at set-up, so
    they are authored where they sit on the face (root: the left ear's pivot; flap and inner: (place,
    scale, turn) of its two shapes, which the right ear mirrors)."""
    outer = material(item + "_outer", skin_color, rim=0.5)
    lining = material(item + "_inner", inner_color, rim=0.3)
    sides = []
    for side, sign in (("L", 1), ("R", -1)):
        def mirrored(pos, rot):
            return (pos[0] * sign, pos[1], pos[2]), (rot[0], rot[1] * sign, rot[2] * sign)
        fp, fr = mirrored(flap[0], flap[2])
        ip, ir = mirrored(inner[0], inner[2])
        sides.append({"name": "Ear" + side, "position": [root[0] * sign, root[1], root[2]], "active": False,
                      "children": [shape("Outer", "sphere", outer, fp, flap[1], fr),
                                   shape("Inner", "sphere", lining, ip, inner[1], ir)]})
    return {"name": name, "components": [widget("EarsKeyItemWidget", item, min_ref_point="MinRef", max_ref_point="MaxRef",
                                                display_renderer="EarL/Outer", ears_scalers=["EarL", "EarR"],
                                                ears_renderers=["EarL/Outer", "EarR/Outer"])],
            "children": ref_points((0, 0, 0), (1, 1, 1), (0, 0, 0), grown) + sides}


def wings():
    """A pair of wings on her back, bare at first: their feathers come one by one, on the right and the
    left in turn, fanning out and up from the root."""
    feather = material("wing_feather", "#fff2fa", rim=0.7)
    bone = material("wing_bone", "#ffb8dc", rim=0.4)
    roots = []
    count = 14
    for side, sign in (("Right", 1), ("Left", -1)):
        feathers = []
        for k in range(count):
            a = math.radians(12 + 68 * k / (count - 1))  # from nearly level to nearly upright
            length = 0.3 + 0.025 * k
            d = (math.cos(a) * sign, math.sin(a), 0)
            base = (d[0] * 0.036 * k, d[1] * 0.022 * k, -0.007 * k)
            centre = [round(base[i] + d[i] * length / 2, 4) for i in range(3)]
            turn = -sign * (90 - math.degrees(a))
            feathers.append({"name": f"Feather{k}", "position": centre, "rotation": [0, 0, round(turn, 3)],
                             "components": [{"type": "PetalWidget", "main_renderer": f"{side}Wing/Feather{k}/Vane"}],
                             "children": [shape("Vane", "sphere", feather, (0, 0, 0), (0.07, length, 0.025))]})
        roots.append({"name": f"{side}Wing", "position": [0.06 * sign, 0, 0], "rotation": [0, -15 * sign, 0],
                      "children": [shape("Root", "sphere", bone, (0, 0, 0), (0.09, 0.09, 0.07))] + feathers})
    return {"name": "Wings", "position": [0, 1.32, -0.2],
            "components": [widget("SunFlowerKeyItemWidget", "feather", right_wing_root="RightWing",
                                  left_wing_root="LeftWing")],
            "children": roots}


def gift():
    """A wrapped present floating at her left side, from a box in her hand's size to one as tall as her
    waist."""
    paper = material("gift_paper", "#ff7ab8", rim=0.5)
    ribbon = material("gift_ribbon", "#ffe066", rim=0.7)
    visual = [shape("Box", "box", paper, (0, 0, 0), (0.6, 0.6, 0.6)),
              shape("RibbonX", "box", ribbon, (0, 0, 0), (0.62, 0.62, 0.12)),
              shape("RibbonZ", "box", ribbon, (0, 0, 0), (0.12, 0.62, 0.62)),
              shape("BowL", "sphere", ribbon, (-0.1, 0.36, 0), (0.2, 0.12, 0.1), (0, 0, 25)),
              shape("BowR", "sphere", ribbon, (0.1, 0.36, 0), (0.2, 0.12, 0.1), (0, 0, -25))]
    return {"name": "Gift", "components": [widget("KeyItemWidget", "gift", visual_holder="Visual", min_ref_point="MinRef",
                                                  max_ref_point="MaxRef", display_renderer="Visual/Box")],
            "children": ref_points((-0.5, 0.95, 0.25), (0.35, 0.35, 0.35), (-0.8, 0.8, 0.4), (1.1, 1.1, 1.1))
            + [{"name": "Visual", "position": [-0.5, 0.95, 0.25], "scale": [0.35, 0.35, 0.35], "children": visual}]}


def cat():
    """A cat walking beside her on the road, from a kitten to one as big as a pony."""
    fur = material("cat_fur", "#ffb15c", rim=0.5)
    cream = material("cat_cream", "#fff3e0", rim=0.3)
    pink = material("cat_pink", "#ff8fb0", rim=0.3)
    dark = material("cat_eye", "#3a2d4a", rim=0.2)
    legs = [shape(f"Leg{k}", "capsule", fur, (x, 0.12, z), (1, 1, 1), radius=0.045, height=0.24)
            for k, (x, z) in enumerate([(-0.08, 0.16), (0.08, 0.16), (-0.08, -0.16), (0.08, -0.16)])]
    head = [shape("Head", "sphere", fur, (0, 0.42, 0.28), (0.26, 0.24, 0.24)),
            shape("Muzzle", "sphere", cream, (0, 0.38, 0.38), (0.12, 0.08, 0.06)),
            shape("Nose", "sphere", pink, (0, 0.41, 0.41), (0.035, 0.025, 0.02)),
            shape("EyeL", "sphere", dark, (-0.055, 0.45, 0.385), (0.04, 0.05, 0.02)),
            shape("EyeR", "sphere", dark, (0.055, 0.45, 0.385), (0.04, 0.05, 0.02)),
            shape("EarL", "box", fur, (-0.075, 0.55, 0.27), (0.07, 0.08, 0.03), (0, 0, 20)),
            shape("EarR", "box", fur, (0.075, 0.55, 0.27), (0.07, 0.08, 0.03), (0, 0, -20))]
    visual = [shape("Body", "capsule", fur, (0, 0.27, 0), (1, 1, 1), (90, 0, 0), radius=0.12, height=0.5),
              shape("Belly", "sphere", cream, (0, 0.22, 0.02), (0.18, 0.14, 0.3)),
              shape("Tail", "capsule", fur, (0, 0.42, -0.3), (1, 1, 1), (-35, 0, 0), radius=0.035, height=0.32)]
    visual += head + legs
    return {"name": "Cat", "components": [widget("KeyItemWidget", "cat", visual_holder="Visual", min_ref_point="MinRef",
                                                 max_ref_point="MaxRef", display_renderer="Visual/Body")],
            "children": ref_points((-0.5, 0, 0.35), (0.5, 0.5, 0.5), (-0.85, 0, 0.4), (1.6, 1.6, 1.6))
            + [{"name": "Visual", "position": [-0.5, 0, 0.35], "scale": [0.5, 0.5, 0.5], "children": visual}]}


# The items built into the heroine, in the order of her list: (template name, object name).
ITEMS = ["alpaca_egg", "giraffe_egg", "dragon_egg", "money_roll", "snowball", "neck", "legs", "sunflower", "long_hair",
         "large_hands", "ears", "elephant_ears", "strong_body", "large_head", "gift", "wings", "cat"]
# The balls she rides, built into her as mounts.
RIDES = ["money_roll_ride", "snowball_ride"]


def item_templates():
    for item, (pet, shell, spot) in EGGS.items():
        write(os.path.join(TEMPLATES, "key_items", item + ".json"), egg(item, pet, shell, spot))
    write(os.path.join(TEMPLATES, "key_items", "money_roll.json"),
          ridden_item("MoneyRoll", "money_roll", "MoneyRollKeyItemWidget", (1, 2.1, 2.1)))
    write(os.path.join(TEMPLATES, "key_items", "snowball_gift.json"), snowball_gift())
    write(os.path.join(TEMPLATES, "key_items", "snowball.json"),
          ridden_item("Snowball", "snowflake", "SnowballKeyItemWidget", (2.1, 2.1, 2.1)))
    write(os.path.join(TEMPLATES, "key_items", "money_roll_ride.json"), money_roll_ride())
    write(os.path.join(TEMPLATES, "key_items", "snowball_ride.json"), snowball_ride())
    # Her neck rests at 0.08 and her thigh and shin at 0.4 each.
    write(os.path.join(TEMPLATES, "key_items", "neck.json"),
          bone_item("Neck", "neck", "NeckKeyItemWidget", MAX_NECK_DISTANCE=0.9))
    write(os.path.join(TEMPLATES, "key_items", "legs.json"),
          bone_item("Legs", "legs", "LongLegsKeyItemWidget", MAX_DISTANCE=0.95))
    # Hands up to three times their size: bigger ones would hide her.
    write(os.path.join(TEMPLATES, "key_items", "large_hands.json"),
          bone_item("LargeHands", "large_hands", "LargeHandsKeyItemWidget", min_scale=1, max_scale=3))
    write(os.path.join(TEMPLATES, "key_items", "sunflower.json"), sunflower())
    # Round ears standing up from the sides of her head, well over three times as big at full score; an
    # elephant's flat ears hanging back from them.
    write(os.path.join(TEMPLATES, "key_items", "ears.json"),
          ears("Ears", "ears", "#ffd7c2", "#ff9fc4", (-0.17, 0.22, -0.01),
               ((-0.04, 0.07, 0), (0.1, 0.15, 0.045), (0, 0, 25)), ((-0.04, 0.07, 0.02), (0.065, 0.1, 0.03), (0, 0, 25)),
               (3.6, 3.6, 3.6)))
    write(os.path.join(TEMPLATES, "key_items", "elephant_ears.json"),
          ears("ElephantEars", "elephant_ears", "#a9a6c8", "#ffb3cf", (-0.17, 0.17, -0.03),
               ((-0.08, -0.03, -0.03), (0.18, 0.23, 0.035), (0, -30, 8)),
               ((-0.078, -0.03, -0.012), (0.13, 0.17, 0.03), (0, -30, 8)), (3.4, 3.4, 3.4)))
    # A strong body: her torso from three quarters of its size to the strong torso's. Her spine bones
    # hang one from another, so their scales multiply: a multiplier of 1 already gives the strong torso's
    # shape at full score, where 2 would make her a ball filling the screen.
    write(os.path.join(TEMPLATES, "key_items", "strong_body.json"),
          bone_item("StrongBody", "strong_body", "StrongBodyKeyItemWidget", min_scale=0.75,
                    strong_scale_multiplier_max=1))
    write(os.path.join(TEMPLATES, "key_items", "large_head.json"),
          bone_item("LargeHead", "large_heads", "LargeHeadKeyItemWidget", min_scale=1, max_scale=1.9))
    write(os.path.join(TEMPLATES, "key_items", "gift.json"), gift())
    write(os.path.join(TEMPLATES, "key_items", "wings.json"), wings())
    write(os.path.join(TEMPLATES, "key_items", "cat.json"), cat())
    write(os.path.join(TEMPLATES, "key_items", "long_hair.json"), long_hair())


def heroine_children():
    """The objects tools/gen_body_parts.py puts into the heroine, hidden: (builtins, key item names,
    ride names)."""
    objects = [{"template": "key_items/" + t, "name": "KeyItem_" + t, "active": False} for t in ITEMS]
    objects += [{"template": "key_items/" + t, "name": "Ride_" + t, "active": False} for t in RIDES]
    return objects, ["KeyItem_" + t for t in ITEMS], ["Ride_" + t for t in RIDES]


# ---- the track -----------------------------------------------------------------------------------------

# Collectable kinds of the key-item manager: a good one in gold, a bad one in grey.
KINDS = [("type_zero", True, "#ffc629"), ("type_one", False, "#7d7890")]


def collectable():
    """A token spinning over the road in the look of the level's item: a small egg, a bill, a snowflake,
    a petal, a bow for the others."""
    base = material("collectable_base", "#ffffff", rim=0.7, outline=0)
    looks = {
        "none": [shape("Heart", "sphere", base, (0, 0, 0), (0.34, 0.34, 0.2))],
        "alpaca_egg": [shape("Egg", "sphere", base, (0, 0, 0), (0.3, 0.38, 0.3))],
        "giraffe_egg": [shape("Egg", "sphere", base, (0, 0, 0), (0.3, 0.38, 0.3))],
        "dragon_egg": [shape("Egg", "sphere", base, (0, 0, 0), (0.3, 0.38, 0.3))],
        "money_roll": [shape("Bill", "box", base, (0, 0, 0), (0.46, 0.26, 0.04))],
        "snowflake": [shape("Flake", "box", base, (0, 0, 0), (0.4, 0.4, 0.05), (0, 0, 45))],
        "sunflower": [shape("Petal", "sphere", base, (0, 0, 0), (0.18, 0.42, 0.06))],
        "ears": [shape("Ear", "sphere", base, (0, 0, 0), (0.26, 0.4, 0.08), (0, 0, 15))],
        "elephant_ears": [shape("Ear", "sphere", base, (0, 0, 0), (0.42, 0.5, 0.06))],
        "strong_body": [shape("Bar", "capsule", base, (0, 0, 0), (1, 1, 1), (0, 0, 90), radius=0.04, height=0.5),
                        shape("WeightL", "sphere", base, (-0.24, 0, 0), (0.2, 0.2, 0.2)),
                        shape("WeightR", "sphere", base, (0.24, 0, 0), (0.2, 0.2, 0.2))],
        "large_heads": [shape("Head", "sphere", base, (0, 0, 0), (0.4, 0.4, 0.4))],
        "gift": [shape("Box", "box", base, (0, 0, 0), (0.34, 0.34, 0.34), (0, 20, 0))],
        "feather": [shape("Feather", "sphere", base, (0, 0, 0), (0.12, 0.46, 0.04), (0, 0, 30))],
        "cat": [shape("Face", "sphere", base, (0, 0, 0), (0.36, 0.32, 0.16)),
                shape("EarL", "box", base, (-0.1, 0.17, 0), (0.09, 0.1, 0.04), (0, 0, 20)),
                shape("EarR", "box", base, (0.1, 0.17, 0), (0.09, 0.1, 0.04), (0, 0, -20))],
    }
    datas, children = [], []
    for item, parts in looks.items():
        holder = "Visual/" + item
        children.append({"name": item, "active": False, "children": parts})
        datas.append({"keyItemID": item, "holder": holder, "visual_renderer": holder + "/" + parts[0]["name"]})
    return {"name": "KeyItemCollectable",
            "components": [{"type": "KeyItemCollectableWidget", "visual_holder": "Visual", "keyItemVisualDatas": datas,
                            "effect_pos_point": "Visual"},
                           {"type": "SphereCollider", "isTrigger": True, "radius": 0.3, "center": [0, 0.7, 0]}],
            "children": [{"name": "Visual", "position": [0, 0.7, 0], "children": children}]}


def track_templates():
    write(os.path.join(TEMPLATES, "key_item_collectable.json"), collectable())
    # Three tokens in a line on each side of the road: good ones on one side, bad ones on the other. The
    # line runs back from the row's place, so the row stays ahead of her until its last token.
    for side in ("left", "right"):
        # Far enough apart that a runner between them touches neither.
        good_x, bad_x = (-0.7, 0.7) if side == "left" else (0.7, -0.7)
        children = []
        for k in range(3):
            children.append({"template": "key_item_collectable", "name": f"Good{k}", "position": [good_x, 0, -k * 0.8],
                             "overrides": {"KeyItemCollectableWidget": {"keyItemCollectableID": "type_zero"}}})
            children.append({"template": "key_item_collectable", "name": f"Bad{k}", "position": [bad_x, 0, -k * 0.8],
                             "overrides": {"KeyItemCollectableWidget": {"keyItemCollectableID": "type_one"}}})
        write(os.path.join(TEMPLATES, f"key_item_row_good_{side}.json"), {
            "name": "KeyItemRow", "components": [{"type": "LayoutDataWidget", "section_length": 3.2}],
            "children": children})


def manager_component():
    """The key-item manager of the run rig (tools/gen_tracks.py puts it there)."""
    return {"type": "KeyItemManager", "reference_material": material("collectable_reference", "#ffffff", 0.7, 0),
            "Data": [{"keyItemCollectableID": k, "IS_GOOD": good, "color": c} for k, good, c in KINDS],
            "KeyItemCollectableWidget_TEMPLATE": "key_item_collectable"}


# ---- the finishes --------------------------------------------------------------------------------------

def rect(anchor, pos, size):
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": [0.5, 0.5],
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


def label(name, pos, size, font_size, color, active=False):
    return {"name": name, "active": active, "components": [
        rect((0.5, 0.5), pos, size), {"type": "TextLabel", "text": "", "fontSize": font_size, "color": color}]}


def finish_stage(kind):
    """The end of a key-item level past the finish line: a podium that rises with her, the boyfriend
    beside it, the framing camera, confetti and the result's words on the screen. The podium stands far
    enough past the arch that the framing camera looks at her from this side of it."""
    egg = kind == "HatchEggLevelCompleteScenario"
    gold = material("podium_gold", "#ffd66b", rim=0.6)
    pink = material("podium_pink", "#ff8fc8", rim=0.5)
    white = material("podium_white", "#ffffff", rim=0.4)
    scenario = {"type": kind, "boyfriendCharacterStructureWidget": "Boyfriend", "podium": "Podium",
                "podium_tip": "Podium/Tip", "podium_rise_height": 1.0, "confetti_shower_effect": "Confetti",
                "frame_character_vcam": "FrameCam", "frame_character_target_group": "FrameGroup",
                "percentage_mtch_text": "ResultCanvas/Percent", "failed_text": "ResultCanvas/Failed",
                "extra_message_line_1_text": "ResultCanvas/Extra"}
    children = [
        {"name": "Base", "position": [0, 0, 6.5], "children": [
            shape("Plinth", "cylinder", pink, (0, 0.05, 0), (2.6, 0.1, 2.6), segments=32)]},
        {"name": "Podium", "position": [0, -1.0, 6.5], "children": [
            shape("Column", "cylinder", gold, (0, 0.6, 0), (1.5, 1.2, 1.5), segments=28),
            shape("Rim", "cylinder", white, (0, 1.22, 0), (1.6, 0.06, 1.6), segments=28),
            {"name": "Tip", "position": [0, 1.25, 0]}]},
        {"template": "boyfriend", "name": "Boyfriend", "position": [1.7, 0, 7.1], "rotation": [0, 200, 0]},
        {"name": "FrameGroup", "components": [{"type": "TargetGroup"}]},
        {"name": "FrameCam", "position": [0, 2.5, 1],
         "components": [{"type": "VirtualCamera", "priority": 30, "follow": "FrameGroup", "lookAt": "FrameGroup",
                         "followOffset": [0, 0.6, -5.8] if egg else [0, 0.4, -4.6], "followSpace": "world",
                         "followDamping": 0.3, "fieldOfView": 45}]},
        {"name": "Confetti", "position": [0, 4.5, 6.5],
         "components": [{"type": "ParticleSystem", "duration": 2.5, "emissionRate": 60, "startLifetime": [2.5, 2.5],
                         "startSpeed": [1.5, 1.5], "startSize": [0.08, 0.08], "gravity": 0.6, "emitShape": "box",
                         "boxSize": [4, 0.2, 3], "startColor": "#ffd600", "endColor": "#ff5fa2"}]},
        {"name": "ResultCanvas", "components": [{"type": "Canvas", "sortingOrder": 5}], "children": [
            label("Percent", (0, 520), (900, 220), 170, "#ffffff"),
            label("Failed", (0, 300), (900, 200), 140, "#ff4060"),
            label("Extra", (0, 300), (1000, 140), 84, "#ffd600")]},
    ]
    if egg:
        scenario["egg_content_reveal_particle_system"] = "Burst"
        children.append({"name": "Burst", "position": [0, 3, 6.5],
                         "components": [{"type": "ParticleSystem", "duration": 0.6, "emissionRate": 160,
                                         "startLifetime": [0.8, 1.1], "startSpeed": [2.5, 3.5],
                                         "startSize": [0.1, 0.18], "gravity": 0.3, "startColor": "#fff3a8",
                                         "endColor": "#ff8fd0"}]})
    return {"name": "Contest", "components": [scenario], "children": children}


def finish_templates():
    write(os.path.join(TEMPLATES, "key_items", "podium.json"), finish_stage("PodiumLevelCompleteScenario"))
    write(os.path.join(TEMPLATES, "key_items", "hatch_egg.json"), finish_stage("HatchEggLevelCompleteScenario"))


# The icon atlas's pictures of the items with a look of their own (growth gates show them): key item ->
# (template, object in it, turn). Items that only stretch her bones have none.
ICONS = {"alpaca_egg": ("alpaca_egg", "Visual", 0), "giraffe_egg": ("giraffe_egg", "Visual", 0),
         "dragon_egg": ("dragon_egg", "Visual", 0),
         "money_roll": ("money_roll_ride", "Look", 30), "snowflake": ("snowball_ride", "Look", 0),
         "sunflower": ("sunflower", "Head", 180), "long_hair": ("long_hair", "", 90),
         "ears": ("ears", "EarL", 20), "elephant_ears": ("elephant_ears", "EarL", 40),
         "gift": ("gift", "Visual", 20), "feather": ("wings", "RightWing", 180), "cat": ("cat", "Visual", 35)}


def icon_subjects():
    """Adds the items' pictures to the hand-written subjects list of the icon atlas (tools/gen_icons.sh)."""
    subjects = []
    for item, (template, path_in, yaw) in ICONS.items():
        subject = {"name": "keyitem_" + item, "template": "key_items/" + template}
        if path_in:
            subject["path"] = path_in
        if yaw:
            subject["yaw"] = yaw
        subjects.append(subject)
    content_json.write_icon_subjects(os.path.join(ROOT, "icons", "subjects.json"), "keyitem_", subjects)


def main():
    item_templates()
    track_templates()
    finish_templates()
    icon_subjects()


if __name__ == "__main__":
    main()
