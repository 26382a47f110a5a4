#!/usr/bin/env python3
"""Writes the boyfriend: one visual template per boyfriend item of the store catalogue
(content/templates/boyfriend/<item>.json), the boyfriend template that holds them all
(content/templates/boyfriend.json), each visual's body mesh for the asset store
(content/data/meshes/boyfriend_<item>.json), their materials (content/data/materials/boyfriend/) and his
animator (content/data/animators/boyfriend.json).

Each boyfriend is built from primitives and reads at a glance: his own hair, outfit colours, build and
headwear. Run from the repository root: tools/gen_boyfriends.py
"""
import functools
import glob
import json
import os

import content_json  # the one JSON layout of every generator

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DATA = os.path.join(ROOT, "content/data")
TEMPLATES = os.path.join(ROOT, "content/templates")
STORE_ITEMS = os.path.join(DATA, "store/items")
SHAPES = {"sphere": {"kind": "sphere"}, "box": {"kind": "box"}, "capsule": {"kind": "capsule"},
          "cylinder": {"kind": "cylinder"}, "cone": {"kind": "cone", "height": 1}}
SKIN = "#f4cdb0"
PALETTE = {}

# Per item: skin, shirt, trousers, shoes, hair, the torso's build (width, height, depth) and extra pieces.
LOOKS = {
    "normal_boyfriend": dict(skin=SKIN, shirt="#4f8fe8", trousers="#2f3e66", shoes="#f5f5f5", hair="#6b4226",
                             build=(0.36, 0.5, 0.24), extras=[
                                 ("Quiff", "sphere", (0, 0.16, 0.02), (0.3, 0.14, 0.3), "hair")]),
    "prince_charming_boyfriend": dict(skin=SKIN, shirt="#f6f3ff", trousers="#2b4fa8", shoes="#1e1e2a",
                                      hair="#f2d15c", build=(0.38, 0.52, 0.25), extras=[
        ("Crown", "cylinder", (0, 0.24, 0), (0.2, 0.05, 0.2), "#ffcf33"),
        ("CrownTip", "cone", (0, 0.3, 0.06), (0.06, 0.08, 0.06), "#ffcf33"),
        ("EpauletL", "box", (-0.2, -0.25, 0), (0.1, 0.03, 0.12), "#ffcf33"),
        ("EpauletR", "box", (0.2, -0.25, 0), (0.1, 0.03, 0.12), "#ffcf33"),
        ("Cape", "box", (0, -0.45, -0.16), (0.42, 0.6, 0.02), "#d7263d")]),
    "jacksparrow_boyfriend": dict(skin="#e2b38f", shirt="#7a4a2a", trousers="#3a2d24", shoes="#2a1d14",
                                  hair="#241a14", build=(0.34, 0.5, 0.22), extras=[
        ("Tricorn", "cone", (0, 0.22, 0), (0.42, 0.14, 0.36), "#1b1b1f"),
        ("Bandana", "cylinder", (0, 0.12, 0), (0.3, 0.04, 0.3), "#c1121f"),
        ("Dreads", "capsule", (0, -0.02, -0.13), (0.26, 0.14, 0.08), "hair"),
        ("Beard", "sphere", (0, -0.1, 0.12), (0.1, 0.08, 0.05), "hair"),
        ("Sash", "box", (0, -0.6, 0.13), (0.38, 0.06, 0.02), "#c1121f")]),
    "beast_prince_boyfriend": dict(skin="#9c6644", shirt="#2457c5", trousers="#3a2d24", shoes="#5c3d2e",
                                   hair="#7b4b2a", build=(0.48, 0.56, 0.32), extras=[
        ("Mane", "sphere", (0, 0.02, -0.04), (0.46, 0.42, 0.4), "hair"),
        ("HornL", "cone", (-0.12, 0.2, 0), (0.06, 0.16, 0.06), "#efe6d2"),
        ("HornR", "cone", (0.12, 0.2, 0), (0.06, 0.16, 0.06), "#efe6d2"),
        ("Snout", "sphere", (0, -0.04, 0.14), (0.14, 0.1, 0.1), "skin"),
        ("Lapels", "box", (0, -0.3, 0.15), (0.2, 0.2, 0.02), "#ffcf33")]),
    "ken_boyfriend": dict(skin="#f1be94", shirt="#ff7eb6", trousers="#3fc1c9", shoes="#ffffff",
                          hair="#ffe156", build=(0.36, 0.5, 0.22), extras=[
        ("Quiff", "capsule", (0, 0.16, 0.04), (0.28, 0.08, 0.22), "hair"),
        ("Stripe", "box", (0, -0.42, 0.125), (0.37, 0.06, 0.01), "#ffffff"),
        ("Shades", "box", (0, 0.04, 0.15), (0.22, 0.05, 0.02), "#1b1b1f")]),
}


def hex_rgb(h):
    h = h.lstrip("#")
    return [round(int(h[i:i + 2], 16) / 255, 3) for i in (0, 2, 4)] + [1.0]


def material(color):
    key = color.lstrip("#").lower()
    PALETTE[key] = hex_rgb(color)
    return "materials/boyfriend/" + key


def piece(name, shape, pos, scale, color, rot=(0, 0, 0)):
    return {"name": name, "position": list(pos), "rotation": list(rot), "scale": list(scale),
            "components": [{"type": "MeshRenderer", "shape": SHAPES[shape], "materials": [material(color)]}]}


def store_boyfriends():
    items = []
    for path in sorted(glob.glob(os.path.join(STORE_ITEMS, "*.json"))):
        item = json.load(open(path))
        if item.get("itemCategoryID") == 1:
            items.append((os.path.basename(path)[:-5], item["itemID"]))
    return sorted(items, key=lambda i: i[1])


def visual(name, look):
    """A boyfriend about 2 units tall, standing on his origin and facing +z."""
    w, h, d = look["build"]
    color = lambda c: look["hair"] if c == "hair" else look["skin"] if c == "skin" else c
    head_y = 1.0 + h + 0.28
    head = {"name": "Head", "position": [0, head_y, 0], "children": [
        piece("Face", "sphere", (0, 0, 0), (0.3, 0.32, 0.3), look["skin"]),
        piece("Hair", "sphere", (0, 0.07, -0.03), (0.32, 0.24, 0.31), look["hair"]),
        piece("EyeL", "sphere", (-0.065, 0.02, 0.14), (0.05, 0.07, 0.03), "#2a2238"),
        piece("EyeR", "sphere", (0.065, 0.02, 0.14), (0.05, 0.07, 0.03), "#2a2238"),
        piece("Smile", "capsule", (0, -0.07, 0.145), (0.07, 0.012, 0.02), "#c0506a", (0, 0, 90))] +
        [piece(n, s, p, sc, color(c)) for n, s, p, sc, c in look["extras"] if p[1] > -0.2]}
    torso_extras = [piece(n, s, (p[0], 1.0 + h + p[1] + 0.12, p[2]), sc, color(c))
                    for n, s, p, sc, c in look["extras"] if p[1] <= -0.2]
    arms = [{"name": "Arm" + side, "position": [x * (w / 2 + 0.06), 1.0 + h - 0.04, 0], "children": [
        piece("Sleeve", "capsule", (0, -0.2, 0), (0.11, 0.2, 0.11), look["shirt"]),
        piece("Hand", "sphere", (0, -0.46, 0), (0.09, 0.09, 0.09), look["skin"])]} for side, x in (("L", -1), ("R", 1))]
    legs = [{"name": "Leg" + side, "position": [x * w * 0.26, 1.0, 0], "children": [
        piece("Trouser", "capsule", (0, -0.46, 0), (0.15, 0.44, 0.15), look["trousers"]),
        piece("Shoe", "box", (0, -0.95, 0.05), (0.14, 0.08, 0.24), look["shoes"])]} for side, x in (("L", -1), ("R", 1))]
    body = {"name": "Body", "position": [0, 1.0 + h / 2, 0], "components": [
        {"type": "MeshRenderer", "materials": [material(look["shirt"])]}]}
    neck = piece("Neck", "capsule", (0, 1.0 + h + 0.06, 0), (0.1, 0.06, 0.1), look["skin"])
    return {"name": name, "active": False, "components": [
        {"type": "BoyfriendVisualWidget", "itemID": name, "my_animator": "", "main_skin_renderer": "Body",
         "use_asset_reference": True, "main_mesh_asset_ref": "meshes/boyfriend_" + name},
        {"type": "Animator", "controller": "animators/boyfriend"}],
        "children": [body, neck, head, *arms, *legs, *torso_extras]}


def torso_mesh(look):
    w, h, d = look["build"]
    # A capsule of the torso's build: the shape is sized in the mesh itself, so the renderer's scale stays 1.
    return {"type": "MeshAsset", "shape": {"kind": "capsule", "radius": round(w / 2, 3), "height": round(h + w, 3)}}


def reaction(name, color, rate, gravity):
    # Hidden until a reaction shows it; it plays whenever it is shown.
    return {"name": name, "active": False, "position": [0, 2.2, 0], "components": [{
        "type": "ParticleSystem", "looping": True, "playOnAwake": True, "duration": 1, "emissionRate": rate, "startLifetime": [0.8, 1.4],
        "startSpeed": [0.4, 0.9], "startSize": [0.08, 0.16], "startColor": color, "endColor": color[:3] + [0.0],
        "gravity": gravity, "emitShape": "hemisphere", "coneAngle": 40, "shapeRadius": 0.25,
        "simulationSpace": "world", "maxParticles": 60}]}


def animator():
    states = [{"name": "idle", "duration": 1, "loop": True}]
    for trigger, seconds, then in (("hug_victory", 1.6, "dance"), ("dance", 2.0, None), ("cry", 2.0, None),
                                   ("couple_reaction", 1.5, "idle"), ("carry", 1.0, None)):
        state = {"name": trigger, "duration": seconds, "trigger": trigger}
        if then:
            state["next"] = then
        else:
            state["loop"] = True
        states.append(state)
    states[0]["trigger"] = "idle"
    return {"type": "AnimatorController", "defaultState": "idle", "states": states}


write_json = functools.partial(content_json.write_json, indent=1, one_line_numbers=True)


def main():
    items = store_boyfriends()
    missing = [n for n, _ in items if n not in LOOKS]
    if missing:
        raise SystemExit("no look for " + ", ".join(missing))
    for name, _ in items:
        write_json(os.path.join(TEMPLATES, "boyfriend", name + ".json"), visual(name, LOOKS[name]))
        write_json(os.path.join(DATA, "meshes", "boyfriend_" + name + ".json"), torso_mesh(LOOKS[name]))
    visuals = [{"template": "boyfriend/" + n, "name": n} for n, _ in items]
    root = {"name": "Boyfriend", "components": [{
        "type": "BoyfriendCharacterStructureWidget", "boyfriendVisualWidgets": [n for n, _ in items],
        "happy_particles": "happy_particles", "sad_particles": "sad_particles", "carry_point": "carry_point"}],
        "children": visuals + [
            reaction("happy_particles", [1.0, 0.45, 0.7, 1.0], 16, -0.05),
            reaction("sad_particles", [0.45, 0.6, 0.95, 1.0], 10, 0.3),
            {"name": "carry_point", "position": [0, 1.3, 0.35]}]}
    write_json(os.path.join(TEMPLATES, "boyfriend.json"), root)
    write_json(os.path.join(DATA, "animators", "boyfriend.json"), animator())
    folder = os.path.join(DATA, "materials", "boyfriend")
    os.makedirs(folder, exist_ok=True)
    for f in os.listdir(folder):
        os.remove(os.path.join(folder, f))
    for key, color in sorted(PALETTE.items()):
        write_json(os.path.join(folder, key + ".json"), {"type": "Material", "shader": "toon",
                                                         "colors": {"_BaseColor": color}})
    print(f"{len(items)} boyfriends, {len(PALETTE)} materials")


if __name__ == "__main__":
    main()
