#!/usr/bin/env python3
"""Writes the body-part catalogue (content/data/body_parts.json), one template per part
(content/templates/parts/<slot>/<part>.json) from the part list in game/character/BodyPartTypes.h, the
heroine (content/templates/heroine.json) and the materials they draw with (content/data/materials/).

Every part is built from primitives on the bone its slot hangs on. Shapes vary by the part's place in its
slot and colours come from the words of its name, so two parts of one slot never look alike.
Run from the repository root: tools/gen_body_parts.py
"""
import colorsys
import hashlib
import json
import os
import re

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TYPES_H = os.path.join(ROOT, "game/character/BodyPartTypes.h")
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
SKIN = [0.992, 0.89, 0.812, 1.0]
# Unit shapes as the pieces are sized: spheres and boxes 1 across, capsules and cylinders 2 tall, cones 1.
SHAPES = {"sphere": {"kind": "sphere"}, "box": {"kind": "box"}, "capsule": {"kind": "capsule"},
          "cylinder": {"kind": "cylinder"}, "cone": {"kind": "cone", "height": 1}}
PALETTE = {}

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


def shapes(slot, index, name, main, accent):
    """The primitive pieces of one part, in the local space of its attach point."""
    v = index % 6
    k = 1 + (index // 6) * 0.12
    if slot == "hair":
        base = [piece("Cap", "sphere", (0, -0.02, -0.01), (0.3 * k, 0.26, 0.3 * k), main)]
        extra = [
            [piece("Bun", "sphere", (0, 0.16, -0.06), (0.16, 0.16, 0.16), main)],
            [piece("Long", "capsule", (0, -0.28, -0.12), (0.26, 0.5 * k, 0.12), main)],
            [piece("TailL", "sphere", (-0.18, -0.05, 0), (0.12, 0.22, 0.12), main),
             piece("TailR", "sphere", (0.18, -0.05, 0), (0.12, 0.22, 0.12), main)],
            [piece("Braid", "capsule", (0, -0.35, -0.14), (0.09, 0.55 * k, 0.09), main, (15, 0, 0))],
            [piece("Bob", "sphere", (0, -0.1, -0.02), (0.34, 0.24, 0.32), main)],
            [piece("Puff", "sphere", (0, 0.08, -0.04), (0.38 * k, 0.3, 0.36), main)],
        ][v]
        return base + extra + [piece("Band", "box", (0, 0.1, 0.08), (0.28, 0.03, 0.04), accent)]
    if slot == "hat":
        return [
            [piece("Halo", "cylinder", (0, 0.26, 0), (0.3, 0.015, 0.3), main)],
            [piece("HornL", "cone", (-0.1, 0.2, 0.02), (0.06, 0.14, 0.06), main, (0, 0, 20)),
             piece("HornR", "cone", (0.1, 0.2, 0.02), (0.06, 0.14, 0.06), main, (0, 0, -20))],
            [piece("Cone", "cone", (0, 0.25, 0), (0.26, 0.32 * k, 0.26), main, (0, 0, -12)),
             piece("Pom", "sphere", (0.06, 0.42, 0), (0.07, 0.07, 0.07), accent)],
            [piece("BowL", "sphere", (-0.07, 0.2, 0.02), (0.1, 0.07, 0.04), main),
             piece("BowR", "sphere", (0.07, 0.2, 0.02), (0.1, 0.07, 0.04), main),
             piece("Knot", "sphere", (0, 0.2, 0.03), (0.04, 0.04, 0.04), accent)],
            [piece("Brim", "cylinder", (0, 0.14, 0), (0.42 * k, 0.02, 0.42 * k), main),
             piece("Crown", "cylinder", (0, 0.22, 0), (0.24, 0.12, 0.24), accent)],
            [piece("Tiara", "box", (0, 0.2, 0.06), (0.22, 0.06, 0.02), main),
             piece("Gem", "sphere", (0, 0.24, 0.08), (0.04, 0.04, 0.02), accent)],
        ][v]
    if slot == "helmet":
        ear = [(0.1, 0.1, 0.04), (0.06, 0.18, 0.05), (0.05, 0.12, 0.05), (0.18, 0.2, 0.04), (0.04, 0.04, 0.04),
               (0.08, 0.08, 0.08)][v]
        return [piece("Shell", "sphere", (0, 0.02, 0), (0.36 * k, 0.34, 0.36), main),
                piece("EarL", "sphere", (-0.17, 0.17, 0), ear, accent),
                piece("EarR", "sphere", (0.17, 0.17, 0), ear, accent),
                piece("Snout", ["sphere", "box", "capsule"][index % 3], (0, -0.04, 0.17), (0.1, 0.07, 0.06), accent)]
    if slot == "glasses":
        return [piece("LensL", "cylinder", (-0.07, 0, 0.16), (0.08, 0.01, 0.08), main, (90, 0, 0)),
                piece("LensR", "cylinder", (0.07, 0, 0.16), (0.08, 0.01, 0.08), main, (90, 0, 0)),
                piece("Bridge", "box", (0, 0, 0.16), (0.06, 0.01, 0.01), accent)]
    if slot == "skirt":
        length = [0.18, 0.36, 0.26, 0.3, 0.22, 0.42][v] * k
        flare = [0.3, 0.26, 0.34, 0.38, 0.42, 0.3][v]
        return [piece("Skirt", "cone", (0, -length / 2, 0), (flare, length, flare), main, (180, 0, 0)),
                piece("Hem", "cylinder", (0, -length, 0), (flare * 1.02, 0.02, flare * 1.02), accent),
                piece("Waist", "cylinder", (0, 0, 0), (0.2, 0.03, 0.2), accent)]
    if slot == "cape":
        length = [0.6, 0.8, 0.7, 0.9, 0.75, 0.65][v] * k
        return [piece("Cape", "box", (0, -length / 2, -0.14), ([0.36, 0.46, 0.4, 0.5, 0.42, 0.38][v], length, 0.02),
                      main, (8, 0, 0)),
                piece("Collar", "capsule", (0, 0.02, -0.06), (0.3, 0.05, 0.05), accent, (0, 0, 90))]
    if slot == "tail":
        return [
            [piece("Tail", "capsule", (0, 0.1, -0.25), (0.05, 0.3, 0.05), main, (-50, 0, 0))],
            [piece("Tail", "capsule", (0, 0.05, -0.3), (0.05, 0.36, 0.05), main, (-70, 0, 0)),
             piece("Curl", "sphere", (0, 0.2, -0.5), (0.08, 0.08, 0.08), main)],
            [piece("Tail", "capsule", (0, -0.1, -0.2), (0.04, 0.24, 0.04), main, (-20, 0, 0)),
             piece("Tuft", "sphere", (0, -0.3, -0.26), (0.07, 0.1, 0.07), accent)],
        ][index % 3]
    if slot == "gloves":
        return [piece("Glove", "sphere", (0, 0, 0), (0.1 * k, 0.1, 0.1), main),
                piece("Cuff", "cylinder", (0, 0.06, 0), ([0.09, 0.11, 0.08, 0.12][index % 4], 0.03, 0.09), accent)]
    if slot == "shoes":
        heel = [0.0, 0.06, 0.03, 0.0, 0.08, 0.02][v]
        return [piece("Shoe", ["capsule", "box", "sphere"][index % 3], (0, 0.02 + heel, 0.04),
                      (0.1, 0.08, 0.2 * k), main, (90, 0, 0)),
                piece("Sole", "box", (0, -0.02, 0.04), (0.11, 0.03 + heel, 0.21), accent)]
    if slot == "outfit":
        return []
    if slot == "wings":
        return [piece("WingL", "sphere", (-0.003, 0.002, -0.002), (0.004, 0.006, 0.001), main, (0, 20, 25)),
                piece("WingR", "sphere", (0.003, 0.002, -0.002), (0.004, 0.006, 0.001), main, (0, -20, -25))]
    if slot == "lower_body":
        return [piece("Tail", "cone", (0, -0.45, 0), (0.3, 0.9, 0.3), main, (180, 0, 0)),
                piece("Fin", "box", (0, -0.92, 0.05), (0.4, 0.04, 0.16), accent)]
    if slot == "smell":
        return [piece("Cloud", "sphere", (0, 1.0, 0), (0.6, 0.4, 0.6), main)]
    if slot == "body_hair":
        return [piece("Fuzz", "sphere", (0, 1.1, 0), (0.42, 0.6, 0.3), main)]
    if slot == "torso":
        return [piece("Chest", "capsule", (0, 1.3, 0), (0.3 * (1 + index * 0.4), 0.3, 0.2), main)]
    if slot == "head":
        return [piece("Face", "sphere", (0, 0.14, 0), (0.32, 0.34, 0.32), main)]
    return [piece("Shape", "box", (0, 0, 0), (0.2, 0.2, 0.2), main)]


def palette_material(color):
    """The shared plain material of one colour."""
    key = "".join(f"{round(c * 255):02x}" for c in color[:3])
    PALETTE[key] = color
    return "materials/palette/" + key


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
        prefix = name[: -len("_outfit")] if name.endswith("_outfit") else None
        if prefix and prefix + "_skirt" in skirts:
            widget["use_extra_parts"] = True
            widget["extra_parts"] = ["parts/skirt/" + prefix + "_skirt"]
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


def write_json(path, obj):
    text = json.dumps(obj, indent=1)
    # Number lists on one line: positions, scales and colours read at a glance.
    text = re.sub(r"\[\s+(-?[\d.e-]+(?:,\s+-?[\d.e-]+)*)\s+\]", lambda m: "[" + re.sub(r"\s+", " ", m.group(1)) + "]", text)
    with open(path, "w") as f:
        f.write(text + "\n")


def material(shader="toon", **colors):
    return {"type": "Material", "shader": shader, "colors": colors}


def write_materials(outfit_colors):
    """Every material the parts and the heroine name."""
    own = {
        "character_skin": material(_BaseColor=SKIN, _SkinColor=[1.0, 1.0, 1.0, 1.0]),
        "character_outfit": material(_BaseColor=[1.0, 0.78, 0.88, 1.0], _AccentColor=[1.0, 1.0, 1.0, 1.0]),
        "impact_flash": material("unlit", _BaseColor=[1.0, 1.0, 1.0, 1.0]),
        "mud": material(_BaseColor=[0.48, 0.33, 0.2, 1.0], _AccentColor=[0.36, 0.24, 0.14, 1.0]),
    }
    for folder in ("palette", "outfit"):
        path = os.path.join(MATERIALS, folder)
        os.makedirs(path, exist_ok=True)
        for f in os.listdir(path):
            if f.endswith(".json"):
                os.remove(os.path.join(path, f))
    for name, m in own.items():
        write_json(os.path.join(MATERIALS, name + ".json"), m)
    for name, (main, accent) in outfit_colors.items():
        write_json(os.path.join(MATERIALS, "outfit", name + ".json"), material(_BaseColor=main, _AccentColor=accent))
    for key, color in sorted(PALETTE.items()):
        write_json(os.path.join(MATERIALS, "palette", key + ".json"), material(_BaseColor=color))


def main():
    parts = read_parts()
    skirts = {n for n, v in parts if v // 100 == 7}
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


def bone(name, pos, children=(), pieces=()):
    obj = {"name": name, "position": list(pos)}
    kids = [visual_object(p) for p in pieces] + list(children)
    if kids:
        obj["children"] = kids
    return obj


def skin_piece(name, mesh, pos, scale, rot=(0, 0, 0)):
    p = piece(name, mesh, pos, scale, SKIN, rot)
    return p


def body_pieces(pieces, flag):
    return [visual_object(p, SKIN_MATERIAL if flag == "skin" else OUTFIT_MATERIAL) for p in pieces]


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
    return {"name": "Tears" + side, "position": [x, 0.14, 0.16], "components": [{
        "type": "ParticleSystem", "looping": True, "duration": 1, "emissionRate": 10, "startLifetime": [0.5, 0.7],
        "startSpeed": [0.2, 0.4], "startSize": [0.03, 0.05], "startColor": [0.55, 0.8, 1.0, 0.95],
        "endColor": [0.55, 0.8, 1.0, 0.0], "gravity": 0.25, "emitShape": "cone", "coneAngle": 20,
        "shapeRadius": 0.01, "simulationSpace": "world", "maxParticles": 30}]}


def heroine():
    """The runner's heroine: a body rig with the bones the character uses, her own head and the built-in
    tails, wings, smells and body hair. Positions are world heights of a 1.9-unit tall girl at rest."""
    leg_sides = []
    for side, x in (("L", -0.12), ("R", 0.12)):
        ankle = {"name": "Ankle" + side, "position": [0, -0.4, 0],
                 "children": [{"name": "Foot" + side, "position": [0, -0.05, 0.04],
                               "children": body_pieces([skin_piece("FootSkin", "sphere", (0, 0, 0), (0.08, 0.05, 0.14))],
                                                       "skin")}]}
        knee = {"name": "Knee" + side, "position": [0, -0.4, 0], "children": [ankle] +
                body_pieces([skin_piece("Shin", "capsule", (0, -0.2, 0), (0.09, 0.22, 0.09))], "skin")}
        thigh = {"name": "Thigh" + side, "position": [0, -0.05, 0], "children": [knee] +
                 body_pieces([skin_piece("ThighSkin", "capsule", (0, -0.2, 0), (0.11, 0.22, 0.11))], "skin")}
        leg_sides.append({"name": "LegScaler" + side, "position": [x, -0.05, 0], "children": [thigh]})
    arms = []
    for side, x in (("L", -0.24), ("R", 0.24)):
        hand = {"name": "Hand" + side, "position": [0, -0.5, 0],
                "children": body_pieces([skin_piece("Palm", "sphere", (0, 0, 0), (0.07, 0.08, 0.05))], "skin")}
        arms.append({"name": "Arm" + side, "position": [x, 0.02, 0], "children": [hand] +
                     body_pieces([skin_piece("ArmSkin", "capsule", (0, -0.25, 0), (0.07, 0.27, 0.07))], "skin")})
    neck = {"name": "Neck", "position": [0, 0.14, 0],
            "children": [{"name": "HeadScaler", "position": [0, 0.12, 0]}] +
            body_pieces([skin_piece("NeckSkin", "capsule", (0, 0.05, 0), (0.06, 0.08, 0.06))], "skin")}
    spine3 = {"name": "Spine3", "position": [0, 0.16, 0], "children": [neck] + arms +
              body_pieces([piece("Chest", "sphere", (0, 0, 0), (0.34, 0.22, 0.22), SKIN)], "outfit")}
    spine2 = {"name": "Spine2", "position": [0, 0.14, 0], "children": [spine3] +
              body_pieces([piece("Waist", "capsule", (0, 0, 0), (0.26, 0.14, 0.18), SKIN)], "outfit")}
    spine1 = {"name": "Spine1", "position": [0, 0.12, 0], "children": [spine2]}
    scaler = {"name": "Spine1Scaler", "position": [0, 0, 0], "children": [spine1]}
    spine0 = {"name": "Spine0", "position": [0, 0.08, 0], "children": [scaler] +
              body_pieces([piece("Hips", "sphere", (0, -0.04, 0), (0.3, 0.16, 0.2), SKIN)], "outfit")}
    hip = {"name": "Hip", "position": [0, 0.95, 0], "children": [spine0] + leg_sides}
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
    body = {"name": "Body", "components": [{"type": "Animator"}, body_widget], "children": [hip]}
    if WITH_MESHES:
        body_widget["renderers"] = renderer_paths(body, "Holder/Body")
        body_widget.update({"impact_material": IMPACT_MATERIAL,
                            "outfit_renderers": renderer_paths(body, "Holder/Body", OUTFIT_MATERIAL),
                            "skin_renderers": renderer_paths(body, "Holder/Body", SKIN_MATERIAL)})
    eye = lambda s, x: visual_object(piece("Eye" + s, "sphere", (x, 0.16, 0.15), (0.06, 0.08, 0.03),
                                           [0.16, 0.12, 0.2, 1.0]))
    ears = {"name": "EarsHolder", "active": False, "children": [
        {"name": "EarL", "position": [-0.17, 0.14, 0], "children": body_pieces(
            [skin_piece("EarSkin", "sphere", (0, 0, 0), (0.05, 0.08, 0.04))], "skin")},
        {"name": "EarR", "position": [0.17, 0.14, 0], "children": body_pieces(
            [skin_piece("EarSkin", "sphere", (0, 0, 0), (0.05, 0.08, 0.04))], "skin")}]}
    face = {"name": "FaceScaler", "position": [0, 0.12, 0], "children": [
        {"name": "HairHolder", "position": [0, 0.16, 0]}, ears, eye("L", -0.07), eye("R", 0.07),
        tears("L", -0.07), tears("R", 0.07),
        visual_object(piece("Cheeks", "sphere", (0, 0.09, 0.14), (0.16, 0.04, 0.03), [1.0, 0.6, 0.7, 1.0]))] +
        body_pieces([skin_piece("Face", "sphere", (0, 0.14, 0), (0.32, 0.34, 0.32))], "skin")}
    head = {"name": "Head", "position": [0, 1.6, 0], "components": [{
        "type": "HeadWidget", "bodyPartType": "head", "bodyPartID": "normal_head",
        "hair_holder": "Head/InternalNeck/FaceScaler/HairHolder", "internal_neck_bone": "Head/InternalNeck",
        "head_scaler": "Head/InternalNeck/FaceScaler", "ears_holder": "Head/InternalNeck/FaceScaler/EarsHolder",
        "ears_scaler_bone": ["Head/InternalNeck/FaceScaler/EarsHolder/EarL",
                             "Head/InternalNeck/FaceScaler/EarsHolder/EarR"],
        "face_renderer": "Head/InternalNeck/FaceScaler/Face",
        "tears_particleSystems": ["Head/InternalNeck/FaceScaler/TearsL", "Head/InternalNeck/FaceScaler/TearsR"],
        "impact_material": IMPACT_MATERIAL}],
        "children": [{"name": "InternalNeck", "position": [0, 0, 0], "children": [face]}]}
    builtins = []
    for name, tname in (("MermaidTail", "parts/lower_body/mermaid_tail_legs"),
                        ("MedusaTail", "parts/lower_body/medusa_tail_legs"),
                        ("AngelWings", "parts/wings/angel_wings"), ("DevilWings", "parts/wings/devil_wings"),
                        ("SweetSmell", "parts/smell/sweet_smell"), ("BadSmell", "parts/smell/bad_smell"),
                        ("FullBodyHair", "parts/body_hair/full_bodyhair")):
        where = [0, 0.95, 0] if "Tail" in name else [0, 1.35, -0.12] if "Wings" in name else [0, 0, 0]
        builtins.append({"template": tname, "name": name, "active": False, "position": where})
    character = {
        "type": "CharacterStructureWidget", "body": "Holder/Body", "holder": "Holder", "main_collider": "Collider",
        "active_head_widget": "Head", "mermaid_tail": "MermaidTail", "medusa_tail": "MedusaTail",
        "wings": ["AngelWings", "DevilWings"], "smells": ["SweetSmell", "BadSmell"], "bodyhairs": ["FullBodyHair"],
        "mud_material": MUD_MATERIAL,
    }
    # Upright at her feet, placed by the character every physics step.
    collider = {"name": "Collider", "position": [0, 0, 0], "components": [
        {"type": "CapsuleCollider", "radius": 0.28, "height": 1.9, "center": [0, 0.95, 0]}]}
    return {"name": "Lumette", "components": [character], "children": [
        {"name": "Holder", "children": [body]}, head, *builtins, collider]}


def write_heroine():
    write_json(os.path.join(ROOT, "content/templates/heroine.json"), heroine())


if __name__ == "__main__":
    main()
