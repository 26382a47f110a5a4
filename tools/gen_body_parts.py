#!/usr/bin/env python3
"""Writes the body-part catalogue (content/data/body_parts.json), one template per part
(content/templates/parts/<slot>/<part>.json) from the part list in game/shared/BodyPartTypes.h, the
heroine (content/templates/heroine.json) and the materials they draw with (content/data/materials/).

Every part is built from primitives on the bone its slot hangs on. Shapes vary by the part's place in its
slot and colours come from the words of its name, so two parts of one slot never look alike.
Run from the repository root: tools/gen_body_parts.py
"""
import colorsys
import functools
import hashlib
import os
import re

import content_json  # the one JSON layout of every generator
import gen_key_items  # the growth items and rides built into the heroine

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TYPES_H = os.path.join(ROOT, "game/shared/BodyPartTypes.h")
DATA = os.path.join(ROOT, "content/data/body_parts.json")
TEMPLATES = os.path.join(ROOT, "content/templates/parts")

MATERIALS = os.path.join(ROOT, "content/data/materials")

# Whether templates carry mesh renderers (the render model's components).
WITH_MESHES = os.environ.get("LUMETTE_PART_MESHES", "1") == "1"

# The character's own materials: skin takes the skin tint, the outfit slots take the outfit's material.
SKIN_MATERIAL = "materials/character_skin"
OUTFIT_MATERIAL = "materials/character_outfit"
IMPACT_MATERIAL = "materials/impact_flash"
MUD_MATERIAL = "materials/mud"
SKIN = [0.992, 0.87, 0.78, 1.0]
OUTFIT = [1.0, 0.55, 0.78, 1.0]      # her own dress before any outfit: candy pink
BOT_OUTFIT = [0.45, 0.62, 1.0, 1.0]  # the rival's: periwinkle blue
HAIR = [0.45, 0.27, 0.16, 1.0]       # her own short hair: chestnut
BOT_HAIR = [0.2, 0.16, 0.3, 1.0]     # the rival's: near black
# Unit shapes as the pieces are sized: spheres and boxes 1 across, capsules and cylinders 2 tall, cones 1.
SHAPES = {"sphere": {"kind": "sphere"}, "box": {"kind": "box"}, "capsule": {"kind": "capsule"},
          "cylinder": {"kind": "cylinder"}, "cone": {"kind": "cone", "height": 1}}
PALETTE = {}
MOUNTS = ["alpaca", "giraffe", "unicorn"]  # built into the heroine; their templates are tools/gen_mounts.py's

BLOCK_SLOT = {1: "hair", 2: "head", 3: "torso", 4: "lower_body", 5: "wings", 6: "outfit", 7: "skirt", 8: "hat",
              9: "gloves", 10: "tail", 11: "helmet", 12: "cape", 13: "shoes", 14: "glasses", 15: "smell",
              16: "outfit", 17: "body_hair"}
WIDGET = {"hair": "HairWidget", "head": "HeadWidget", "outfit": "OutfitWidget", "skirt": "SkirtWidget",
          "hat": "HatWidget", "gloves": "GlovesWidet", "tail": "TailWidget", "helmet": "HelmetWidget",
          "cape": "CapeWidget", "shoes": "ShoeWidget", "glasses": "GlassesWidget", "smell": "SmellWidget",
          "wings": "WingsWidget", "lower_body": "LowerBodyWidget", "body_hair": "BodyHairWidget",
          "torso": "BodyPartWidget"}
# The bone each slot hangs on (the character attaches the copy there).
BONE = {"hair": "head.hair_holder", "hat": "head.hair_holder", "helmet": "head.hair_holder",
        "glasses": "head.hair_holder", "skirt": "body.hip_bone", "cape": "body.spine_bones[3]",
        "tail": "body.spine_bones[0]", "gloves": "body.hands_scaler_bone[i]", "shoes": "body.foots_scaler_bone[i]",
        "outfit": "body materials", "head": "own head", "torso": "spine scaling", "lower_body": "built-in",
        "wings": "built-in", "smell": "built-in", "body_hair": "built-in"}

# Colour words: candy colours on a pale world.
WORDS = {
    "elsa": "#9fdcff", "anna": "#3a6fd8", "bella": "#ffd23f", "marge": "#4aa3ff", "medusa": "#5fbf6a",
    "mermaid": "#29c7ac", "blossom": "#ff7eb6", "bubbles": "#7fd1ff", "buttercup": "#7ddf64", "wilma": "#ff8c42",
    "betty": "#111111", "dragon": "#b5172b", "squid": "#ff4f9a", "batgirl": "#3d3b52", "supergirl": "#2f6bff",
    "tangled": "#c58cff", "incredible": "#e63946", "mommy": "#ff3ea5", "sailor": "#ffffff", "moon": "#ffd700",
    "venus": "#ff9f1c", "harley": "#e0245e", "wednesday": "#2b2d42", "robot": "#ff7a00", "bopeep": "#ffc6e0",
    "bopeed": "#ffc6e0", "jessie": "#e63946", "peach": "#ff9ecf", "daisy": "#ffe156", "bun": "#8a5a3c",
    "angel": "#fff4d6", "devil": "#d7263d", "cat": "#fefefe", "hulk": "#4caf50", "giraffe": "#f4c150",
    "ladybug": "#e5383b", "maleficent": "#5b2a86", "santa": "#e63946", "elf": "#2a9d4a", "flowergirl": "#ffafcc",
    "monkey": "#9c6644", "pink": "#ff8fc7", "yellow": "#ffd60a", "ranger": "#ff8fc7", "minnie": "#ff3b5c",
    "duck": "#8ecae6", "elephant": "#a9b4c2", "golden": "#ffcf33", "sunflower": "#ffc300", "winter": "#cfe8ff",
    "trinity": "#1b1b1f", "halo": "#fff1a8", "horns": "#c1121f", "red": "#e63946", "pig": "#ffb3c6",
    "clown": "#ffffff", "safari": "#c9a66b", "plant": "#52b788", "sweet": "#ff9ff3", "bad": "#7a9e3b",
    "mud": "#7b5434", "goo": "#7bd389", "full": "#5c3d2e", "normal": "#f2c6a0", "strong": "#f2c6a0",
    "bow": "#ff3b5c", "lady": "#b5172b", "girl": "#ff8fc7", "good": "#2a9d8f",
}


def read_parts():
    text = open(TYPES_H).read()
    block = text[text.index("#define LUMETTE_BODY_PART_IDS"):]
    block = block[: block.index("\n\n")]
    return [(n, int(v)) for n, v in re.findall(r"X\((\w+), (-?\d+)\)", block) if n != "none"]


def hex_rgb(h):
    h = h.lstrip("#")
    return [int(h[i:i + 2], 16) / 255 for i in (0, 2, 4)]


def digest(name, salt=""):
    return int(hashlib.sha256((salt + name).encode()).hexdigest()[:8], 16)


def part_colors(name):
    words = name.split("_")
    picks = [WORDS[w] for w in words if w in WORDS]
    if picks:
        main = hex_rgb(picks[0])
    else:
        h = (digest(name) % 360) / 360
        main = list(colorsys.hls_to_rgb(h, 0.62, 0.75))
    h, l, s = colorsys.rgb_to_hls(*main)
    shift = ((digest(name, "accent") % 120) + 60) / 360
    accent = list(colorsys.hls_to_rgb((h + shift) % 1, min(0.85, max(0.45, l)), max(0.55, s)))
    if len(picks) > 1 and picks[1] != picks[0]:
        accent = hex_rgb(picks[1])
    return [round(c, 3) for c in main] + [1.0], [round(c, 3) for c in accent] + [1.0]


def piece(name, mesh, pos, scale, color, rot=(0, 0, 0)):
    return {"name": name, "mesh": mesh, "position": list(pos), "rotation": list(rot), "scale": list(scale),
            "color": color}


# The head: a sphere of radius HEAD_R whose centre is the attach point of hair, hats, helmets and glasses.
HEAD_R = 0.19
HAIR_R = 0.215  # hair sits this far out, so the heroine's own short hair never shows through a new one


def shapes(slot, index, name, main, accent):
    """The primitive pieces of one part, in the local space of its attach point."""
    v = index % 6
    k = 1 + (index // 6) * 0.1
    R = HEAD_R
    if slot == "hair":
        h = HAIR_R * 2
        base = [piece("Cap", "sphere", (0, 0.035, -0.035), (h * k, h * 0.97, h * k), main),
                piece("Bangs", "sphere", (0, 0.12, 0.09), (h * 0.8, 0.13, 0.2), main, (-20, 0, 0))]
        extra = [
            [piece("Bun", "sphere", (0, 0.25, -0.05), (0.19, 0.17, 0.19), main)],
            [piece("Long", "capsule", (0, -0.2, -0.13), (0.36, 0.3 * k, 0.16), main)],
            [piece("TailL", "capsule", (-0.21, -0.06, -0.03), (0.12, 0.16 * k, 0.12), main, (0, 0, -18)),
             piece("TailR", "capsule", (0.21, -0.06, -0.03), (0.12, 0.16 * k, 0.12), main, (0, 0, 18)),
             piece("TieL", "sphere", (-0.19, 0.08, -0.03), (0.06, 0.06, 0.06), accent),
             piece("TieR", "sphere", (0.19, 0.08, -0.03), (0.06, 0.06, 0.06), accent)],
            [piece("Braid", "capsule", (0, -0.27, -0.19), (0.1, 0.26 * k, 0.1), main, (14, 0, 0)),
             piece("BraidTie", "sphere", (0, -0.5, -0.25), (0.07, 0.07, 0.07), accent)],
            [piece("Bob", "sphere", (0, -0.04, -0.04), (0.5 * k, 0.36, 0.46), main)],
            [piece("Puff", "sphere", (0, 0.09, -0.06), (0.52 * k, 0.42, 0.5), main)],
        ][v]
        return base + extra + [piece("Band", "cylinder", (0, 0.1, -0.02), (h * 1.02, 0.018, h * 1.02), accent, (-25, 0, 0))]
    if slot == "hat":
        top = HAIR_R
        return [
            [piece("Halo", "cylinder", (0, top + 0.13, 0), (0.34, 0.02, 0.34), main),
             piece("Glow", "cylinder", (0, top + 0.13, 0), (0.22, 0.024, 0.22), accent)],
            [piece("HornL", "cone", (-0.1, top + 0.04, 0.03), (0.08, 0.18, 0.08), main, (0, 0, 22)),
             piece("HornR", "cone", (0.1, top + 0.04, 0.03), (0.08, 0.18, 0.08), main, (0, 0, -22))],
            [piece("Cone", "cone", (0, top + 0.12, -0.01), (0.36, 0.34 * k, 0.36), main, (0, 0, -10)),
             piece("Rim", "cylinder", (0, top - 0.03, -0.01), (0.42, 0.06, 0.42), accent),
             piece("Pom", "sphere", (0.05, top + 0.3 * k, -0.01), (0.1, 0.1, 0.1), accent)],
            [piece("BowL", "sphere", (-0.1, top + 0.02, 0.02), (0.16, 0.11, 0.06), main, (0, 0, 15)),
             piece("BowR", "sphere", (0.1, top + 0.02, 0.02), (0.16, 0.11, 0.06), main, (0, 0, -15)),
             piece("Knot", "sphere", (0, top + 0.02, 0.04), (0.06, 0.06, 0.06), accent)],
            [piece("Brim", "cylinder", (0, top - 0.01, 0), (0.6 * k, 0.025, 0.6 * k), main),
             piece("Crown", "cylinder", (0, top + 0.06, 0), (0.32, 0.14, 0.32), main),
             piece("Ribbon", "cylinder", (0, top + 0.02, 0), (0.33, 0.04, 0.33), accent)],
            [piece("Tiara", "box", (0, top + 0.02, 0.08), (0.26, 0.07, 0.03), main, (-20, 0, 0)),
             piece("Gem", "sphere", (0, top + 0.08, 0.1), (0.06, 0.06, 0.04), accent)],
        ][v]
    if slot == "helmet":
        ear = [(0.12, 0.14, 0.05), (0.09, 0.22, 0.06), (0.06, 0.14, 0.06), (0.22, 0.22, 0.05),
               (0.06, 0.06, 0.06), (0.1, 0.1, 0.1)][v]
        # Big enough to cover the fullest hair: an animal head over hers.
        return [piece("Shell", "sphere", (0, 0.06, -0.035), (0.58 * k, 0.57, 0.59), main),
                piece("EarL", "sphere", (-0.21, 0.28, 0), ear, accent, (0, 0, 20)),
                piece("EarR", "sphere", (0.21, 0.28, 0), ear, accent, (0, 0, -20)),
                piece("Snout", ["sphere", "box", "capsule"][index % 3], (0, -0.04, R + 0.08), (0.14, 0.1, 0.08),
                      accent)]
    if slot == "glasses":
        return [piece("LensL", "cylinder", (-0.07, 0.02, R - 0.01), (0.1, 0.012, 0.1), main, (90, 0, 0)),
                piece("LensR", "cylinder", (0.07, 0.02, R - 0.01), (0.1, 0.012, 0.1), main, (90, 0, 0)),
                piece("Bridge", "box", (0, 0.03, R), (0.06, 0.015, 0.015), accent),
                piece("ArmL", "box", (-0.16, 0.03, 0.06), (0.015, 0.015, 0.24), accent),
                piece("ArmR", "box", (0.16, 0.03, 0.06), (0.015, 0.015, 0.24), accent)]
    if slot == "skirt":
        # A cone whose tip hides inside the waist: what shows is a flared skirt below the hips.
        length = [0.22, 0.42, 0.3, 0.36, 0.26, 0.48][v] * k
        flare = [0.5, 0.44, 0.56, 0.62, 0.68, 0.5][v]
        tall = length + 0.22
        top = 0.14
        return [piece("Skirt", "cone", (0, top - tall / 2, 0), (flare, tall, flare), main),
                piece("Hem", "cylinder", (0, top - tall + 0.01, 0), (flare * 1.02, 0.03, flare * 1.02), accent),
                piece("Waist", "cylinder", (0, 0.1, 0), (0.31, 0.05, 0.27), accent)]
    if slot == "cape":
        length = [0.62, 0.82, 0.72, 0.9, 0.76, 0.66][v] * k
        width = [0.4, 0.5, 0.44, 0.54, 0.46, 0.42][v]
        # A flat cone: narrow at the shoulders, flaring to the hem.
        return [piece("Cape", "cone", (0, 0.08 - length / 2, -0.16), (width * 1.15, length, 0.05), main, (8, 0, 0)),
                piece("Collar", "capsule", (0, 0.08, -0.06), (0.09, 0.19, 0.09), accent, (0, 0, 90))]
    if slot == "tail":
        return [
            [piece("Tail", "capsule", (0, 0.08, -0.26), (0.07, 0.22, 0.07), main, (-50, 0, 0)),
             piece("Tip", "sphere", (0, 0.22, -0.42), (0.09, 0.09, 0.09), accent)],
            [piece("Tail", "capsule", (0, 0.04, -0.3), (0.07, 0.26, 0.07), main, (-70, 0, 0)),
             piece("Curl", "sphere", (0, 0.16, -0.52), (0.12, 0.12, 0.12), main)],
            [piece("Tail", "capsule", (0, -0.1, -0.2), (0.06, 0.2, 0.06), main, (-20, 0, 0)),
             piece("Tuft", "sphere", (0, -0.3, -0.27), (0.1, 0.14, 0.1), accent)],
        ][index % 3]
    if slot == "gloves":
        return [piece("Glove", "sphere", (0, -0.01, 0), (0.14 * k, 0.15, 0.13), main),
                piece("Cuff", "cylinder", (0, 0.07, 0), ([0.12, 0.14, 0.11, 0.15][index % 4], 0.05, 0.12), accent)]
    if slot == "shoes":
        heel = [0.0, 0.05, 0.03, 0.0, 0.07, 0.02][v]
        # A little bigger than her foot all round, so the shoe hides it from the runner camera too.
        return [piece("Shoe", ["capsule", "box", "sphere"][index % 3], (0, 0.05 + heel, 0.035),
                      (0.15, 0.13, 0.26 * k), main, (90, 0, 0) if index % 3 == 0 else (0, 0, 0)),
                piece("Sole", "box", (0, 0.012 + heel / 2, 0.035), (0.16, 0.035 + heel, 0.27), accent),
                piece("Cuff", "cylinder", (0, 0.12 + heel, -0.02), (0.13, 0.03, 0.13), accent),
                piece("Bow", "sphere", (0, 0.1 + heel, 0.13), (0.08, 0.05, 0.04), accent)]
    if slot == "outfit":
        return []
    if slot == "wings":
        # The wings widget shows them at a hundred times their size.
        return [piece("WingL", "sphere", (-0.0024, 0.0018, -0.0012), (0.0032, 0.0046, 0.0007), main, (0, 25, 35)),
                piece("WingR", "sphere", (0.0024, 0.0018, -0.0012), (0.0032, 0.0046, 0.0007), main, (0, -25, -35)),
                piece("TipL", "sphere", (-0.0032, -0.0008, -0.0014), (0.0019, 0.0027, 0.0006), accent, (0, 25, -20)),
                piece("TipR", "sphere", (0.0032, -0.0008, -0.0014), (0.0019, 0.0027, 0.0006), accent, (0, -25, 20))]
    if slot == "lower_body":
        return [piece("Tail", "cone", (0, -0.42, 0), (0.38, 0.92, 0.32), main, (180, 0, 0)),
                piece("Hips", "sphere", (0, 0.02, 0), (0.36, 0.22, 0.26), main),
                piece("Fin", "sphere", (0, -0.9, 0.06), (0.46, 0.05, 0.2), accent)]
    if slot == "smell":
        return [piece("Cloud", "sphere", (0, 1.0, 0), (0.6, 0.4, 0.6), main)]
    if slot == "body_hair":
        return [piece("Fuzz", "sphere", (0, 1.15, 0), (0.44, 0.62, 0.32), main)]
    if slot == "torso":
        return [piece("Chest", "capsule", (0, 1.3, 0), (0.3 * (1 + index * 0.4), 0.3, 0.2), main)]
    if slot == "head":
        return [piece("Face", "sphere", (0, 0.17, 0), (2 * R, 2 * R, 2 * R), main)]
    return [piece("Shape", "box", (0, 0, 0), (0.2, 0.2, 0.2), main)]


def palette_material(color):
    """The shared material of one colour for character pieces: toon shaded, with the characters' outline."""
    key = "".join(f"{round(c * 255):02x}" for c in color[:3])
    PALETTE[key] = color
    return "materials/parts/" + key


def visual_object(p, material=None):
    obj = {"name": p["name"], "position": p["position"], "rotation": p["rotation"], "scale": p["scale"]}
    if WITH_MESHES:
        obj["components"] = [{"type": "MeshRenderer", "shape": SHAPES[p["mesh"]],
                              "materials": [material or palette_material(p["color"])]}]
    return obj


def smell_object(color):
    """A smell is a steady plume of puffs rising around her."""
    return {"name": "Plume", "position": [0, 0.9, 0], "components": [{
        "type": "ParticleSystem", "looping": True, "duration": 1, "emissionRate": 14, "startLifetime": [0.8, 1.2],
        "startSpeed": [0.3, 0.6], "startSize": [0.12, 0.22], "startColor": color,
        "endColor": color[:3] + [0.0], "endSize": 1.8, "gravity": -0.05, "emitShape": "sphere",
        "shapeRadius": 0.35, "simulationSpace": "world", "maxParticles": 60}]}


USED_COLORS = {}


def unique_colors(slot, name):
    """The part's colours, nudged until no other part of its slot has the same pair."""
    main, accent = part_colors(name)
    used = USED_COLORS.setdefault(slot, set())
    step = 0
    while tuple(main) in used:
        step += 1
        h, l, s = colorsys.rgb_to_hls(*main[:3])
        main = [round(c, 3) for c in colorsys.hls_to_rgb((h + 0.07 * step) % 1, min(0.8, max(0.3, l + 0.05 * (step % 3) - 0.05)), max(0.5, s))] + [1.0]
    used.add(tuple(main))
    return main, accent


def template_for(slot, name, value, index, skirts, outfit_colors):
    main, accent = unique_colors(slot, name)
    widget = {"type": WIDGET[slot], "bodyPartType": slot, "bodyPartID": name}
    # Cover-ups are outfit templates filed under outfit.
    if 1600 <= value < 1700:
        widget["bodyPartType"] = "outfit"
    obj = {"name": name, "components": [widget]}
    pieces = shapes(slot, index, name, main, accent)
    if slot == "outfit":
        own = outfit_skirt(name, skirts)
        if own:
            widget["use_extra_parts"] = True
            widget["extra_parts"] = ["parts/skirt/" + own]
        widget["body_outfit_material"] = "materials/outfit/" + name
        outfit_colors[name] = (main, accent)
    elif slot in ("gloves", "shoes"):
        visuals = []
        for side in ("Right", "Left") if slot == "shoes" else ("Left", "Right"):
            kind = "ShoeVisualWidget" if slot == "shoes" else "GloveVisualWidget"
            visuals.append({"name": side, "components": [{"type": kind}],
                            "children": [visual_object(p) for p in pieces]})
        obj["children"] = visuals
        widget["shoes" if slot == "shoes" else "gloves"] = ["Right", "Left"] if slot == "shoes" else ["Left", "Right"]
    elif slot == "smell":
        obj["children"] = [smell_object(main)]
    else:
        obj["children"] = [{"name": "Visual", "children": [visual_object(p) for p in pieces]}]
        if slot == "hair":
            widget["visual_hair"] = "Visual"
            widget["hair_cut_point"] = "Visual"
    return obj


write_json = functools.partial(content_json.write_json, indent=1, one_line_numbers=True)


# Characters get a thin outline (world units) and a soft rim, so they stand out of the pale world.
OUTLINE = 0.012
CHARACTER_FLOATS = {"_Outline": OUTLINE, "_Rim": 0.5}


def material(shader="toon", floats=None, **colors):
    m = {"type": "Material", "shader": shader, "colors": colors}
    if floats:
        m["floats"] = floats
    return m


def write_materials(outfit_colors):
    """Every material the parts and the heroine name."""
    line = CHARACTER_FLOATS
    own = {
        "character_skin": material(floats=line, _BaseColor=SKIN, _SkinColor=[1.0, 1.0, 1.0, 1.0]),
        "character_outfit": material(floats=line, _BaseColor=OUTFIT, _AccentColor=[1.0, 1.0, 1.0, 1.0]),
        "bot_outfit": material(floats=line, _BaseColor=BOT_OUTFIT, _AccentColor=[1.0, 1.0, 1.0, 1.0]),
        "character_hair": material(floats=line, _BaseColor=HAIR),
        "bot_hair": material(floats=line, _BaseColor=BOT_HAIR),
        "character_eyes": material(floats={"_Rim": 0.0}, _BaseColor=[0.2, 0.13, 0.28, 1.0]),
        # Shows nothing itself: it only carries the soft blob shadow under the runner.
        "character_shadow": material("unlit", _BaseColor=[0.0, 0.0, 0.0, 0.0]),
        "impact_flash": material("unlit", _BaseColor=[1.0, 1.0, 1.0, 1.0]),
        "mud": material(floats=line, _BaseColor=[0.48, 0.33, 0.2, 1.0], _AccentColor=[0.36, 0.24, 0.14, 1.0]),
    }
    for folder in ("parts", "outfit"):
        path = os.path.join(MATERIALS, folder)
        os.makedirs(path, exist_ok=True)
        for f in os.listdir(path):
            if f.endswith(".json"):
                os.remove(os.path.join(path, f))
    for name, m in own.items():
        write_json(os.path.join(MATERIALS, name + ".json"), m)
    for name, (main, accent) in outfit_colors.items():
        write_json(os.path.join(MATERIALS, "outfit", name + ".json"),
                   material(floats=line, _BaseColor=main, _AccentColor=accent))
    for key, color in sorted(PALETTE.items()):
        write_json(os.path.join(MATERIALS, "parts", key + ".json"), material(floats=line, _BaseColor=color))


def outfit_skirt(outfit, skirts):
    """The skirt an outfit puts on with itself: <x>_skirt for <x>_outfit, when the catalogue has it."""
    if not outfit or not outfit.endswith("_outfit"):
        return None
    skirt = outfit[: -len("_outfit")] + "_skirt"
    return skirt if skirt in skirts else None


def skirt_names():
    """The skirts of the catalogue; an outfit named <x>_outfit brings <x>_skirt when there is one."""
    return {n for n, v in read_parts() if v // 100 == 7}


def main():
    parts = read_parts()
    skirts = skirt_names()
    by_slot = {}
    collections = {}
    outfit_colors = {}
    for name, value in parts:
        slot = BLOCK_SLOT[value // 100]
        index = by_slot.setdefault(slot, 0)
        by_slot[slot] += 1
        folder = "outfit" if slot == "outfit" else slot
        tname = f"parts/{folder}/{name}"
        obj = template_for(slot, name, value, index, skirts, outfit_colors)
        path = os.path.join(ROOT, "content/templates", tname + ".json")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        write_json(path, obj)
        collections.setdefault(slot, []).append(
            {"template": tname, "bodyPartType": obj["components"][0]["bodyPartType"], "bodyPartID": name})
    order = ["hair", "head", "lower_body", "wings", "outfit", "skirt", "hat", "gloves", "torso", "tail", "helmet", "cape",
             "shoes", "glasses", "smell", "body_hair"]
    data = {
        "type": "BodyPartsDatabase_SO",
        "blank_skin_material": SKIN_MATERIAL,
        "collections": [{"type": s, "parts": collections.get(s, [])} for s in order],
        "bodyPartCreationDatas": [{"raw_text": f"//<{s.upper()}_INSERT> {b * 100}"}
                                  for b, s in sorted(BLOCK_SLOT.items()) if b != 16] +
                                 [{"raw_text": "//<COVERUP_INSERT> 1600"}],
    }
    write_json(DATA, data)
    write_heroine()
    write_materials(outfit_colors)
    print(f"{sum(len(c) for c in collections.values())} templates in {len(collections)} collections, "
          f"{len(PALETTE)} palette materials")


# ---- the heroine --------------------------------------------------------------------------------------


def renderer_paths(obj, prefix, material=None):
    """Paths of every object under obj (whose own path is prefix) with a mesh renderer, or with one that
    draws with the given material."""
    paths = []
    if any(c["type"] == "MeshRenderer" and (material is None or material in c["materials"])
           for c in obj.get("components", [])):
        paths.append(prefix)
    for child in obj.get("children", []):
        paths += renderer_paths(child, prefix + "/" + child["name"], material)
    return paths


def tears(side, x):
    return {"name": "Tears" + side, "position": [x, 0.17, 0.17], "components": [{
        "type": "ParticleSystem", "looping": True, "duration": 1, "emissionRate": 10, "startLifetime": [0.5, 0.7],
        "startSpeed": [0.2, 0.4], "startSize": [0.03, 0.05], "startColor": [0.55, 0.8, 1.0, 0.95],
        "endColor": [0.55, 0.8, 1.0, 0.0], "gravity": 0.25, "emitShape": "cone", "coneAngle": 20,
        "shapeRadius": 0.01, "simulationSpace": "world", "maxParticles": 30}]}


def skin(name, mesh, pos, scale, rot=(0, 0, 0)):
    return visual_object(piece(name, mesh, pos, scale, SKIN, rot), SKIN_MATERIAL)


def cloth(name, mesh, pos, scale, rot=(0, 0, 0)):
    return visual_object(piece(name, mesh, pos, scale, SKIN, rot), OUTFIT_MATERIAL)


def own(name, mesh, pos, scale, material, rot=(0, 0, 0)):
    return visual_object(piece(name, mesh, pos, scale, SKIN, rot), material)


def span(piece_object, start, end, thickness):
    """A piece that stretches between two bones (paths from the heroine's root)."""
    piece_object = dict(piece_object)
    piece_object["components"] = [{"type": "LimbSpan", "from": start, "to": end, "thickness": thickness,
                                   "overlap": 0.05}] + piece_object.get("components", [])
    return piece_object


def heroine():
    """The runner's heroine: a body rig with the bones the character uses, her own head and the built-in
    tails, wings, smells and body hair. Positions are world heights of a 2-unit tall girl at rest: hips at
    0.95, shoulders at 1.47, neck from 1.57 to 1.65, the head's centre at 1.82.

    The pieces overlap at every joint, so she reads as one rounded body: the torso is three soft ovals in
    the outfit's colour, arms hang from shoulder puffs, legs from the hips, and the neck is a stretchy piece
    between the neck bone and the head, so a neck gate shows a longer neck."""
    legs = []
    for side, x in (("L", -0.1), ("R", 0.1)):
        foot = {"name": "Foot" + side, "position": [0, -0.05, 0.04],
                "children": [skin("FootSkin", "sphere", (0, 0.04, 0.02), (0.11, 0.08, 0.19))]}
        ankle = {"name": "Ankle" + side, "position": [0, -0.4, 0], "children": [foot]}
        # Thigh and shin stretch between their bones, so longer legs stay whole legs.
        bones = f"Holder/Body/Hip/LegScaler{side}/Thigh{side}"
        shin = span(skin("Shin", "capsule", (0, -0.2, 0), (0.13, 0.25, 0.13)),
                    bones + f"/Knee{side}", bones + f"/Knee{side}/Ankle{side}", 0.13)
        thigh_skin = span(skin("ThighSkin", "capsule", (0, -0.18, 0), (0.17, 0.25, 0.17)),
                          bones, bones + f"/Knee{side}", 0.17)
        knee = {"name": "Knee" + side, "position": [0, -0.4, 0],
                "children": [ankle, shin, skin("KneeCap", "sphere", (0, 0, 0), (0.14, 0.14, 0.14))]}
        thigh = {"name": "Thigh" + side, "position": [0, -0.05, 0], "children": [knee, thigh_skin]}
        legs.append({"name": "LegScaler" + side, "position": [x, -0.05, 0], "children": [thigh]})
    arms = []
    for side, x, tilt in (("L", -0.215, -7), ("R", 0.215, 7)):
        hand = {"name": "Hand" + side, "position": [0, -0.46, 0],
                "children": [skin("Palm", "sphere", (0, -0.02, 0), (0.1, 0.12, 0.09))]}
        arms.append({"name": "Arm" + side, "position": [x, 0.02, 0], "rotation": [0, 0, tilt],
                     "children": [hand, skin("ArmSkin", "capsule", (0, -0.23, 0), (0.085, 0.26, 0.085)),
                                  cloth("Sleeve", "sphere", (0, -0.03, 0), (0.14, 0.14, 0.14))]})
    neck = {"name": "Neck", "position": [0, 0.12, 0], "children": [{"name": "HeadScaler", "position": [0, 0.08, 0]}]}
    spine3 = {"name": "Spine3", "position": [0, 0.16, 0],
              "children": [neck] + arms + [cloth("Chest", "sphere", (0, -0.01, 0), (0.38, 0.3, 0.25)),
                                           skin("NeckBase", "sphere", (0, 0.12, 0), (0.12, 0.08, 0.1))]}
    spine2 = {"name": "Spine2", "position": [0, 0.14, 0], "children": [spine3]}
    spine1 = {"name": "Spine1", "position": [0, 0.12, 0],
              "children": [spine2, cloth("Waist", "capsule", (0, 0.12, 0), (0.31, 0.2, 0.23))]}
    scaler = {"name": "Spine1Scaler", "position": [0, 0, 0], "children": [spine1]}
    spine0 = {"name": "Spine0", "position": [0, 0.08, 0],
              "children": [scaler, cloth("Hips", "sphere", (0, -0.06, 0), (0.36, 0.26, 0.26))]}
    hip = {"name": "Hip", "position": [0, 0.95, 0], "children": [spine0] + legs}
    chain = lambda s: [f"Hip/LegScaler{s}", f"Hip/LegScaler{s}/Thigh{s}", f"Hip/LegScaler{s}/Thigh{s}/Knee{s}",
                       f"Hip/LegScaler{s}/Thigh{s}/Knee{s}/Ankle{s}"]
    up = "Hip/Spine0/Spine1Scaler/Spine1/Spine2/Spine3"
    body_widget = {
        "type": "BodyStructureWidget",
        "hip_bone": "Hip", "neck_bone": up + "/Neck", "head_scaler_bone": up + "/Neck/HeadScaler",
        "hands_scaler_bone": [up + "/ArmL/HandL", up + "/ArmR/HandR"],
        "legs_scaler_bone": ["Hip/LegScalerL", "Hip/LegScalerR"],
        "foots_scaler_bone": [chain("L")[3] + "/FootL", chain("R")[3] + "/FootR"],
        "arm_scaler_bone": [up + "/ArmL", up + "/ArmR"],
        "spine_bones": ["Hip/Spine0", "Hip/Spine0/Spine1Scaler/Spine1", "Hip/Spine0/Spine1Scaler/Spine1/Spine2", up],
        "spine_1_scaler_bone": "Hip/Spine0/Spine1Scaler",
        "legs_bone_chain_Left": chain("L"), "legs_bone_chain_Right": chain("R"),
        "shoes_bone_chain_Left": [chain("L")[3]], "shoes_bone_chain_Right": [chain("R")[3]],
    }
    # References in a template are paths from its root.
    for k, v in list(body_widget.items()):
        if k != "type":
            body_widget[k] = "Holder/Body/" + v if isinstance(v, str) else ["Holder/Body/" + x for x in v]
    body_widget["my_animator"] = "Holder/Body"
    root = "Holder/Body/"
    stride = {"type": "RunStride", "animator": "Holder/Body",
              "left_leg": root + chain("L")[1], "right_leg": root + chain("R")[1],
              "left_knee": root + chain("L")[2], "right_knee": root + chain("R")[2],
              "left_arm": root + up + "/ArmL", "right_arm": root + up + "/ArmR"}
    body = {"name": "Body", "components": [{"type": "Animator"}, body_widget, stride], "children": [hip]}
    if WITH_MESHES:
        body_widget["renderers"] = renderer_paths(body, "Holder/Body")
        body_widget.update({"impact_material": IMPACT_MATERIAL,
                            "outfit_renderers": renderer_paths(body, "Holder/Body", OUTFIT_MATERIAL),
                            "skin_renderers": renderer_paths(body, "Holder/Body", SKIN_MATERIAL)})
    c = 0.17  # the face's centre above the face scaler
    R = HEAD_R
    eyes = [own("Eye" + s, "sphere", (x, c + 0.015, R - 0.025), (0.06, 0.085, 0.04), "materials/character_eyes")
            for s, x in (("L", -0.068), ("R", 0.068))]
    shine = [visual_object(piece("Shine" + s, "sphere", (x + 0.012, c + 0.035, R - 0.004), (0.02, 0.025, 0.01),
                                 [1.0, 1.0, 1.0, 1.0])) for s, x in (("L", -0.068), ("R", 0.068))]
    cheeks = [visual_object(piece("Cheek" + s, "sphere", (x, c - 0.04, R - 0.04), (0.06, 0.035, 0.03),
                                  [1.0, 0.62, 0.72, 1.0])) for s, x in (("L", -0.11), ("R", 0.11))]
    mouth = visual_object(piece("Mouth", "sphere", (0, c - 0.075, R - 0.02), (0.05, 0.018, 0.02),
                                [0.85, 0.32, 0.45, 1.0]))
    ears = {"name": "EarsHolder", "active": False, "children": [
        {"name": "EarL", "position": [-R, c, 0], "children": [skin("EarSkin", "sphere", (0, 0, 0), (0.06, 0.1, 0.05))]},
        {"name": "EarR", "position": [R, c, 0], "children": [skin("EarSkin", "sphere", (0, 0, 0), (0.06, 0.1, 0.05))]}]}
    # Her own hair, a ponytail that reads from the runner camera; it steps aside for any hair part or helmet.
    hair = "materials/character_hair"
    natural = {"name": "NaturalHair", "position": [0, c, 0], "children": [
        own("Cap", "sphere", (0, 0.03, -0.03), (0.405, 0.39, 0.405), hair),
        own("Fringe", "sphere", (0, 0.115, 0.085), (0.3, 0.1, 0.18), hair, (-20, 0, 0)),
        visual_object(piece("Tie", "sphere", (0, 0.05, -0.21), (0.09, 0.09, 0.07), [1.0, 0.37, 0.64, 1.0])),
        own("Ponytail", "capsule", (0, -0.1, -0.27), (0.13, 0.15, 0.12), hair, (20, 0, 0)),
        own("Tip", "sphere", (0, -0.24, -0.31), (0.1, 0.1, 0.1), hair)]}
    face = {"name": "FaceScaler", "position": [0, 0.08, 0], "children": [
        {"name": "HairHolder", "position": [0, c, 0]}, ears, natural, *eyes, *shine, *cheeks, mouth,
        tears("L", -0.068), tears("R", 0.068), skin("Face", "sphere", (0, c, 0), (2 * R, 2 * R * 0.97, 2 * R))]}
    neck_piece = {"name": "NeckSkin", "components": [
        {"type": "LimbSpan", "from": "Head/InternalNeck", "to": "Head/InternalNeck/FaceScaler",
         "thickness": 0.095, "overlap": 0.05}] + visual_object(piece("NeckSkin", "capsule", (0, 0, 0), (1, 1, 1),
                                                                   SKIN), SKIN_MATERIAL).get("components", [])}
    head = {"name": "Head", "position": [0, 1.57, 0], "components": [{
        "type": "HeadWidget", "bodyPartType": "head", "bodyPartID": "normal_head",
        "hair_holder": "Head/InternalNeck/FaceScaler/HairHolder", "internal_neck_bone": "Head/InternalNeck",
        "head_scaler": "Head/InternalNeck/FaceScaler", "ears_holder": "Head/InternalNeck/FaceScaler/EarsHolder",
        "ears_scaler_bone": ["Head/InternalNeck/FaceScaler/EarsHolder/EarL",
                             "Head/InternalNeck/FaceScaler/EarsHolder/EarR"],
        "face_renderer": "Head/InternalNeck/FaceScaler/Face",
        "tears_particleSystems": ["Head/InternalNeck/FaceScaler/TearsL", "Head/InternalNeck/FaceScaler/TearsR"],
        "impact_material": IMPACT_MATERIAL}],
        "children": [{"name": "InternalNeck", "position": [0, 0, 0], "children": [face, neck_piece]}]}
    builtins = []
    for name, tname in (("MermaidTail", "parts/lower_body/mermaid_tail_legs"),
                        ("MedusaTail", "parts/lower_body/medusa_tail_legs"),
                        ("AngelWings", "parts/wings/angel_wings"), ("DevilWings", "parts/wings/devil_wings"),
                        ("SweetSmell", "parts/smell/sweet_smell"), ("BadSmell", "parts/smell/bad_smell"),
                        ("FullBodyHair", "parts/body_hair/full_bodyhair")):
        where = [0, 0.95, 0] if "Tail" in name else [0, 1.38, -0.14] if "Wings" in name else [0, 0, 0]
        builtins.append({"template": tname, "name": name, "active": False, "position": where})
    # The mounts she can ride (tools/gen_mounts.py), each switched on by a build or a gate.
    mounts = [m.capitalize() for m in MOUNTS]
    builtins += [{"template": "mounts/" + m, "name": m.capitalize(), "active": False} for m in MOUNTS]
    # Her growth items and the balls she rides in key-item levels (tools/gen_key_items.py).
    growth, key_items, rides = gen_key_items.heroine_children()
    builtins += growth
    mounts += rides
    character = {
        "type": "CharacterStructureWidget", "body": "Holder/Body", "holder": "Holder", "main_collider": "Collider",
        "active_head_widget": "Head", "mermaid_tail": "MermaidTail", "medusa_tail": "MedusaTail",
        "wings": ["AngelWings", "DevilWings"], "mounts": mounts, "key_items": key_items, "smells": ["SweetSmell", "BadSmell"], "bodyhairs": ["FullBodyHair"],
        "mud_material": MUD_MATERIAL,
        # The rival is a copy of her: it wears its own colours until a gate dresses it.
        "bot_outfit_material": "materials/bot_outfit", "bot_hair_material": "materials/bot_hair",
        "natural_hair": "Head/InternalNeck/FaceScaler/NaturalHair",
    }
    # Upright at her feet, placed by the character every physics step.
    collider = {"name": "Collider", "position": [0, 0, 0], "components": [
        {"type": "CapsuleCollider", "radius": 0.28, "height": 1.9, "center": [0, 0.95, 0]}]}
    children = [{"name": "Holder", "children": [body]}, head, *builtins, collider]
    if WITH_MESHES:
        # A soft round shadow on the road under her feet; the disc itself draws nothing.
        children.append({"name": "Shadow", "position": [0, 0.01, 0], "scale": [0.75, 0.01, 0.75], "components": [
            {"type": "MeshRenderer", "shape": SHAPES["cylinder"], "materials": ["materials/character_shadow"],
             "blobShadow": True}]})
    return {"name": "Lumette", "components": [character], "children": children}


def write_heroine():
    write_json(os.path.join(ROOT, "content/templates/heroine.json"), heroine())


if __name__ == "__main__":
    main()
