#!/usr/bin/env python3
"""Writes the mounts the heroine rides and the parts that dress them: the mount templates (built into the
heroine by tools/gen_body_parts.py), the mount-part templates, the mount-part catalogue, their materials
and the target looks of the dress-your-pet levels. Run from the repository root; the output is committed,
the game only reads it. Rerun tools/gen_body_parts.py and tools/gen_levels.py after changing it."""
import functools
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import content_json  # noqa: E402  the one JSON layout of every generator

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
TEMPLATES = os.path.join(ROOT, "templates")
DATA = os.path.join(ROOT, "data")

write = functools.partial(content_json.write_json, indent=1, one_line_numbers=True)


def material(name, color, skin=False, rim=0.45):
    """A toon material under data/materials/mounts/; a skin material takes the mount's skin tint."""
    colors = {"_BaseColor": color}
    if skin:
        colors["_SkinColor"] = "#ffffff"
    write(os.path.join(DATA, "materials", "mounts", name + ".json"),
          {"type": "Material", "shader": "toon", "colors": colors, "floats": {"_Outline": 0.012, "_Rim": rim}})
    return "materials/mounts/" + name


def shape(name, kind, mat, position=(0, 0, 0), scale=(1, 1, 1), rotation=(0, 0, 0), **dims):
    return {"name": name, "position": list(position), "rotation": list(rotation), "scale": list(scale),
            "components": [{"type": "MeshRenderer", "shape": dict({"kind": kind}, **dims), "materials": [mat]}]}


def renderer_paths(obj, prefix):
    paths = [prefix] if any(c["type"] == "MeshRenderer" for c in obj.get("components", [])) else []
    for child in obj.get("children", []):
        paths += renderer_paths(child, prefix + "/" + child["name"])
    return paths


# ---- mounts ---------------------------------------------------------------------------------------------

# A four-legged mount, sized by a few numbers: the back's height and length, the neck's length and lean,
# the head's size; its fur takes the skin tint, its eyes, hooves and trims keep their colours. The
# heroine's body sits on the rider point, her hips 0.95 above it.
QUADRUPEDS = {
    "alpaca": {"fur": "#fff1dc", "trim": "#ffb3cf", "back": 0.86, "length": 1.0, "width": 0.56, "neck": 0.62,
               "lean": 12, "head": 0.3, "snout": "#ffe4c4", "ears": "long", "speed": 2.7},
    "giraffe": {"fur": "#ffd36b", "trim": "#c98a3a", "back": 1.0, "length": 1.05, "width": 0.52, "neck": 1.25,
                "lean": 18, "head": 0.28, "snout": "#f4b860", "ears": "horns", "spots": "#c07a2c", "speed": 2.8},
    "unicorn": {"fur": "#ffffff", "trim": "#ff8fd0", "back": 0.95, "length": 1.1, "width": 0.5, "neck": 0.55,
                "lean": 30, "head": 0.28, "snout": "#ffe9f6", "ears": "horn", "mane": "#b58cff", "speed": 3.2},
    # The pet a dragon egg hatches: mint scales, a cream snout, golden horns and lilac wings folded up over
    # its back (the pet yard lifts it as if it hovered).
    "dragon": {"fur": "#7fe3b0", "trim": "#c59bff", "back": 0.8, "length": 1.0, "width": 0.54, "neck": 0.5,
               "lean": 20, "head": 0.32, "snout": "#fff1c4", "ears": "horns_gold", "wings": "#c59bff",
               "speed": 2.8},
}


def quadruped(mount, look):
    fur = material(mount + "_fur", look["fur"], skin=True)
    snout = material(mount + "_snout", look["snout"], skin=True)
    trim = material(mount + "_trim", look["trim"]) if mount != "alpaca" else None
    eye = material("mount_eye", "#2b2140", rim=0.2)
    shine = material("mount_eye_shine", "#ffffff", rim=0)
    hoof = material("mount_hoof", "#6b4a5e", rim=0.3)
    back, length, width, neck_length, head_size = (look[k] for k in ("back", "length", "width", "neck", "head"))
    belly = back - 0.2
    body = [shape("Body", "sphere", fur, (0, belly, 0), (width, 0.46, length)),
            shape("Chest", "sphere", fur, (0, belly + 0.04, length * 0.32), (width * 0.95, 0.44, 0.5)),
            shape("Tail", "sphere", trim if mount != "alpaca" else fur, (0, belly + 0.12, -length * 0.5),
                  (0.18, 0.22, 0.18))]
    if "spots" in look:
        spot = material(mount + "_spots", look["spots"], skin=True)
        for k, (x, y, z) in enumerate([(0.2, 0.1, 0.15), (-0.21, 0.05, -0.1), (0.18, -0.05, -0.25),
                                       (-0.19, 0.12, 0.22), (0, 0.22, -0.05)]):
            body.append(shape(f"Spot{k}", "sphere", spot, (x * width / 0.45, belly + y, z * length),
                              (0.14, 0.12, 0.14)))
    # The neck leans forward from the chest; the head sits at its top, looking ahead (+z).
    lean = look["lean"]
    top_y, top_z = belly + 0.15 + neck_length, length * 0.42 + neck_length * lean / 90
    neck = shape("Neck", "capsule", fur, (0, belly + 0.15 + neck_length / 2, (length * 0.42 + top_z) / 2),
                 (0.22, neck_length / 2 + 0.08, 0.22), (lean, 0, 0))
    h = head_size
    head = [shape("Head", "sphere", fur, (0, 0, 0), (h, h * 0.92, h * 1.15)),
            shape("Snout", "sphere", snout, (0, -h * 0.2, h * 0.5), (h * 0.7, h * 0.55, h * 0.6))]
    for s, x in (("L", -1), ("R", 1)):
        head.append(shape("Eye" + s, "sphere", eye, (x * h * 0.3, h * 0.1, h * 0.45), (h * 0.18, h * 0.22, h * 0.12)))
        head.append(shape("Shine" + s, "sphere", shine, (x * h * 0.3 + 0.01, h * 0.15, h * 0.5),
                          (h * 0.06, h * 0.07, h * 0.04)))
        if look["ears"] == "long":
            head.append(shape("Ear" + s, "capsule", fur, (x * h * 0.28, h * 0.6, -h * 0.05), (0.07, 0.12, 0.06),
                              (0, 0, -x * 12)))
        elif look["ears"] == "horns":
            head.append(shape("Horn" + s, "capsule", trim, (x * h * 0.2, h * 0.62, -h * 0.1), (0.05, 0.1, 0.05)))
            head.append(shape("Knob" + s, "sphere", trim, (x * h * 0.2, h * 0.85, -h * 0.1), (0.08, 0.08, 0.08)))
        elif look["ears"] == "horns_gold":
            gold = material(mount + "_horn", "#ffd75e", rim=0.6)
            head.append(shape("Horn" + s, "cone", gold, (x * h * 0.25, h * 0.6, -h * 0.15), (0.06, 0.16, 0.06),
                              (-20, 0, -x * 10), height=1))
        else:
            head.append(shape("Ear" + s, "capsule", fur, (x * h * 0.3, h * 0.5, -h * 0.15), (0.06, 0.09, 0.05)))
    if look["ears"] == "horn":
        gold = material("unicorn_horn", "#ffd75e", rim=0.7)
        head.append(shape("Horn", "cone", gold, (0, h * 0.55, h * 0.25), (0.09, 0.3, 0.09), (25, 0, 0), height=1))
    if "mane" in look:
        mane = material(mount + "_mane", look["mane"])
        for k in range(4):
            body.append(shape(f"Mane{k}", "sphere", mane,
                              (0, belly + 0.3 + k * neck_length * 0.25, length * 0.36 + k * 0.06 - 0.06),
                              (0.12, 0.2, 0.16)))
        body.append(shape("TailMane", "capsule", mane, (0, belly - 0.05, -length * 0.55), (0.1, 0.22, 0.1), (-30, 0, 0)))
    if "wings" in look:
        wing = material(mount + "_wing", look["wings"], rim=0.7)
        for side, x in (("L", -1), ("R", 1)):
            body.append(shape("Wing" + side, "box", wing, (x * (width * 0.45 + 0.18), belly + 0.32, -0.05),
                              (0.42, 0.03, 0.36), (0, 0, x * 28)))
    points = [{"name": "HatPoint", "position": [0, h * 0.48, -h * 0.05]},
              {"name": "GlassesPoint", "position": [0, h * 0.1, h * 0.55]}]
    head_obj = {"name": "HeadPivot", "position": [0, top_y, top_z], "children": head + points}
    necklace = {"name": "NecklacePoint", "position": [0, belly + 0.3, length * 0.44], "rotation": [lean, 0, 0]}
    saddle = {"name": "SaddlePoint", "position": [0, belly + 0.24, -0.02]}
    legs = []
    leg_height = belly - 0.1
    for k, (x, z) in enumerate([(-1, 1), (1, 1), (-1, -1), (1, -1)]):
        legs.append({"name": f"Leg{k}", "position": [x * width * 0.3, leg_height, z * length * 0.3], "children": [
            shape("Shank", "capsule", fur, (0, -leg_height / 2, 0), (0.13, leg_height / 2 + 0.04, 0.13)),
            shape("Hoof", "cylinder", hoof, (0, -leg_height + 0.04, 0.01), (0.15, 0.04, 0.16)),
            {"name": "ShoePoint", "position": [0, -leg_height + 0.05, 0.01]}]})
    rider = {"name": "RiderPoint", "position": [0, belly + 0.3 - 0.95 + 0.02, -0.05]}
    bob = {"name": "Bob", "children": body + [neck, head_obj, necklace, saddle, rider]}
    model = {"name": "Model", "children": [bob] + legs}
    shadow = {"name": "Shadow", "position": [0, 0.01, 0], "scale": [width * 1.6, 0.01, length * 1.3],
              "components": [{"type": "MeshRenderer", "shape": {"kind": "cylinder"},
                              "materials": ["materials/character_shadow"], "blobShadow": True}]}
    placements = [("hat_point", "Model/Bob/HeadPivot/HatPoint"), ("glasses_point", "Model/Bob/HeadPivot/GlassesPoint"),
                  ("necklace_point", "Model/Bob/NecklacePoint"), ("spine_1", "Model/Bob/SaddlePoint")]
    # One shoes part dresses all four feet: every foot is a shoes_point_1.
    placements += [("shoes_point_1", f"Model/Leg{k}/ShoePoint") for k in range(4)]
    fur_paths = [p for p in renderer_paths(model, "Model")
                 if any(w in p.rsplit("/", 1)[1] for w in ("Body", "Chest", "Neck", "Head", "Snout", "Ear", "Shank", "Spot"))
                 or (mount == "alpaca" and p.endswith("/Tail"))]
    widget = {"type": "MountWidget", "mountID": mount, "rider_point": "Model/Bob/RiderPoint",
              "move_speed": look["speed"], "renderers": fur_paths, "mountPartsDatabase_SO": "mount_parts",
              "standardColorData_SO": "standard_colors",
              "mountPartPlacementDatas": [{"mountPartPlacementID": pid, "placement_point": path}
                                          for pid, path in placements],
              "legs": [f"Model/Leg{k}" for k in range(4)], "bob": "Model/Bob"}
    write(os.path.join(TEMPLATES, "mounts", mount + ".json"),
          {"name": mount.capitalize(), "components": [widget], "children": [model, shadow]})


# ---- mount parts ----------------------------------------------------------------------------------------

def hat(style, main, band, size):
    s = size
    crown = material("part_" + main[1:], main)
    trim = material("part_" + band[1:], band)
    if style == "cowboy":
        return [shape("Brim", "cylinder", crown, (0, 0.02, 0), (0.5 * s, 0.02, 0.42 * s)),
                shape("Crown", "sphere", crown, (0, 0.1 * s, 0), (0.28 * s, 0.22 * s, 0.26 * s)),
                shape("Band", "cylinder", trim, (0, 0.06 * s, 0), (0.29 * s, 0.02, 0.27 * s))]
    return [shape("Brim", "cylinder", crown, (0, 0.02, 0), (0.38 * s, 0.02, 0.38 * s)),
            shape("Crown", "cylinder", crown, (0, 0.14 * s, 0), (0.24 * s, 0.13 * s, 0.24 * s)),
            shape("Band", "cylinder", trim, (0, 0.05 * s, 0), (0.25 * s, 0.025, 0.25 * s))]


def glasses(style, frame, lens, size):
    s = size
    f = material("part_" + frame[1:], frame)
    l = material("part_" + lens[1:] + "_lens", lens, rim=0.8)
    out = [shape("Bridge", "box", f, (0, 0.01, 0.02), (0.08 * s, 0.02, 0.02))]
    for side, x in (("L", -0.09), ("R", 0.09)):
        if style == "shades":
            out.append(shape("Lens" + side, "box", l, (x * s, 0, 0.02), (0.13 * s, 0.08 * s, 0.02)))
        else:
            out.append(shape("Rim" + side, "cylinder", f, (x * s, 0, 0.02), (0.13 * s, 0.012, 0.13 * s), (90, 0, 0)))
            out.append(shape("Lens" + side, "cylinder", l, (x * s, 0, 0.025), (0.1 * s, 0.014, 0.1 * s), (90, 0, 0)))
    return out


def necklace(style, main, accent, size):
    s = size
    m = material("part_" + main[1:], main)
    a = material("part_" + accent[1:], accent)
    if style == "scarf":
        return [shape("Wrap", "cylinder", m, (0, 0, 0), (0.3 * s, 0.06, 0.3 * s)),
                shape("End", "box", m, (0.06 * s, -0.1, 0.13 * s), (0.07 * s, 0.18, 0.03), (10, 0, 8)),
                shape("Stripe", "cylinder", a, (0, 0.035, 0), (0.31 * s, 0.015, 0.31 * s))]
    beads = [shape("Cord", "cylinder", m, (0, 0, 0), (0.29 * s, 0.015, 0.29 * s))]
    beads.append(shape("Pendant", "sphere", a, (0, -0.05, 0.15 * s), (0.07 * s, 0.07 * s, 0.05 * s)))
    return beads


def shoes(main, accent, size):
    s = size
    m = material("part_" + main[1:], main)
    a = material("part_" + accent[1:], accent)
    return [shape("Boot", "cylinder", m, (0, 0.05, 0), (0.18 * s, 0.06, 0.19 * s)),
            shape("Cuff", "cylinder", a, (0, 0.11, 0), (0.19 * s, 0.015, 0.2 * s))]


def saddle(size):
    leather = material("part_saddle", "#b46a4a")
    blanket = material("part_saddle_blanket", "#ff7ac3")
    gold = material("part_ffd75e", "#ffd75e")
    return [shape("Blanket", "box", blanket, (0, 0.0, 0), (0.62 * size, 0.04, 0.5 * size)),
            shape("Seat", "sphere", leather, (0, 0.04, 0), (0.36 * size, 0.1, 0.42 * size)),
            shape("Horn", "sphere", gold, (0, 0.08, 0.18 * size), (0.06, 0.08, 0.06))]


# id -> (placement, builder); the parts the mounts of the game wear.
PARTS = {
    "alpaca_cowboi_hat": ("hat_point", lambda: hat("cowboy", "#c77b4a", "#ff7ac3", 1.0)),
    "alpaca_irish_hat": ("hat_point", lambda: hat("top", "#3fbf6a", "#ffd75e", 1.0)),
    "alpaca_shades_glasses": ("glasses_point", lambda: glasses("shades", "#2b2140", "#3a3358", 1.0)),
    "alpaca_1_glasses": ("glasses_point", lambda: glasses("round", "#ff4fa3", "#bfe8ff", 1.0)),
    "alpaca_scarf_necklace": ("necklace_point", lambda: necklace("scarf", "#ff5a7a", "#ffffff", 1.0)),
    "alpaca_1_necklace": ("necklace_point", lambda: necklace("beads", "#ffd75e", "#6fd6ff", 1.0)),
    "alpaca_cowboi_shoes": ("shoes_point_1", lambda: shoes("#c77b4a", "#ffd75e", 1.0)),
    "alpaca_irish_shoes": ("shoes_point_1", lambda: shoes("#3fbf6a", "#ffd75e", 1.0)),
    "alpaca_saddle_extra": ("spine_1", lambda: saddle(1.0)),
    "giraffe_cowboy_hat": ("hat_point", lambda: hat("cowboy", "#8f5bd6", "#ffd75e", 0.95)),
    "giraffe_cowboy_hat_2": ("hat_point", lambda: hat("cowboy", "#ff8a3c", "#ffffff", 0.95)),
    "giraffe_glasses": ("glasses_point", lambda: glasses("round", "#8f5bd6", "#e6dcff", 0.95)),
    "giraffe_glasses_2": ("glasses_point", lambda: glasses("shades", "#ff4fa3", "#2b2140", 0.95)),
    "giraffe_scarf": ("necklace_point", lambda: necklace("scarf", "#6fa8ff", "#ffffff", 0.95)),
    "giraffe_scarf_2": ("necklace_point", lambda: necklace("scarf", "#ff5a7a", "#ffd75e", 0.95)),
    "giraffe_shoes": ("shoes_point_1", lambda: shoes("#8f5bd6", "#ffd75e", 0.95)),
    "giraffe_shoes_2": ("shoes_point_1", lambda: shoes("#ff8a3c", "#ffffff", 0.95)),
    # The unicorn wears the horse's and the winged horse's parts: its own head and neck are a horse's.
    "horse_flat_hat": ("hat_point", lambda: hat("top", "#6fa8ff", "#ffffff", 0.85)),
    "horse_sombrero_hat": ("hat_point", lambda: hat("cowboy", "#ffd75e", "#ff5a7a", 0.9)),
    "flyinghorse_cowboi_hat": ("hat_point", lambda: hat("cowboy", "#b58cff", "#ffd75e", 0.85)),
    "horse_normal_glasses": ("glasses_point", lambda: glasses("round", "#ffd75e", "#e6f7ff", 0.9)),
    "horse_heart_glasses": ("glasses_point", lambda: glasses("shades", "#ff4fa3", "#ff8fd0", 0.9)),
    "horse_tie": ("necklace_point", lambda: necklace("scarf", "#b58cff", "#ffffff", 0.85)),
    "horse_gold_chain": ("necklace_point", lambda: necklace("beads", "#ffd75e", "#ff5a7a", 0.85)),
    "flyinghorse_1_scarf": ("necklace_point", lambda: necklace("scarf", "#6fdc8c", "#ffd75e", 0.85)),
}
# The parts each mount wears, by name: its own, or those of the animal it is built like.
WEARS = {"alpaca": ("alpaca_",), "giraffe": ("giraffe_",), "unicorn": ("horse_", "flyinghorse_"),
         "dragon": ("dragon_",)}


def parts_for(mount):
    return [n for n in PARTS if n.startswith(WEARS.get(mount, (mount + "_",)))]


def part_template(name, placement, pieces):
    visual = {"name": "Visual", "children": pieces}
    widget = {"type": "MountPartWidget", "mountPartID": name, "mountPartPlacementID": placement,
              "visual_holder": "Visual", "visual_renderers": renderer_paths(visual, "Visual")}
    write(os.path.join(TEMPLATES, "mount_parts", name + ".json"),
          {"name": name, "components": [widget], "children": [visual]})


# ---- the dress-your-pet levels' target looks ------------------------------------------------------------

PET_LOOKS = {
    "pet_alpaca_target": {"mount": "alpaca", "hat": "alpaca_cowboi_hat", "glasses": "alpaca_1_glasses",
                          "necklace": "alpaca_scarf_necklace", "shoes": "alpaca_cowboi_shoes",
                          "extra": "alpaca_saddle_extra", "skin_standardColor_id": "pink"},
    "pet_giraffe_target": {"mount": "giraffe", "hat": "giraffe_cowboy_hat_2", "glasses": "giraffe_glasses",
                           "necklace": "giraffe_scarf", "shoes": "giraffe_shoes_2",
                           "skin_standardColor_id": "yellow"},
    "pet_unicorn_target": {"mount": "unicorn", "hat": "horse_sombrero_hat", "glasses": "horse_heart_glasses",
                           "necklace": "horse_gold_chain", "skin_standardColor_id": "purple"},
}


# ---- the helper dragon -----------------------------------------------------------------------------------

def mini_dragon():
    """The little dragon of the start screen's offer: a round mint body with lilac wings and belly, a
    snout it breathes fireballs from, and a coin it leaves where a shot element stood. Hidden until the
    offer is taken; then it flies above her, a little behind and to her right, where the run camera sees it."""
    scale_mat = material("mini_dragon_scales", "#7fe3b0")
    belly = material("mini_dragon_belly", "#fff1c4")
    wing = material("mini_dragon_wing", "#c59bff", rim=0.7)
    horn = material("mini_dragon_horn", "#ffd75e", rim=0.6)
    eye = material("mount_eye", "#2b2140", rim=0.2)
    shine = material("mount_eye_shine", "#ffffff", rim=0)
    fire = material("mini_dragon_fire", "#ff8a3c", rim=0.9)
    core = material("mini_dragon_fire_core", "#ffe066", rim=0.9)
    body = [shape("Body", "sphere", scale_mat, (0, 0, 0), (0.34, 0.3, 0.42)),
            shape("Belly", "sphere", belly, (0, -0.04, 0.06), (0.26, 0.22, 0.3)),
            shape("Head", "sphere", scale_mat, (0, 0.2, 0.24), (0.26, 0.24, 0.26)),
            shape("Snout", "sphere", belly, (0, 0.15, 0.37), (0.16, 0.11, 0.13)),
            shape("Tail", "cone", scale_mat, (0, -0.02, -0.3), (0.12, 0.3, 0.12), (-100, 0, 0), height=1),
            shape("HornL", "cone", horn, (-0.07, 0.34, 0.2), (0.04, 0.1, 0.04), (-20, 0, 0), height=1),
            shape("HornR", "cone", horn, (0.07, 0.34, 0.2), (0.04, 0.1, 0.04), (-20, 0, 0), height=1)]
    for side, x in (("L", -1), ("R", 1)):
        body.append(shape("Eye" + side, "sphere", eye, (x * 0.07, 0.24, 0.35), (0.05, 0.06, 0.04)))
        body.append(shape("Shine" + side, "sphere", shine, (x * 0.07 + 0.01, 0.26, 0.37), (0.02, 0.02, 0.02)))
        body.append(shape("Wing" + side, "box", wing, (x * 0.28, 0.1, -0.02), (0.32, 0.02, 0.22), (0, 0, x * 20)))
    visual = {"name": "Visual", "children": body}
    # The model alone is a template too: the icon atlas draws it for the offer's picture.
    write(os.path.join(TEMPLATES, "helpers", "mini_dragon_model.json"), visual)
    fireball = {"name": "Fireball", "active": False, "children": [
        shape("Flame", "sphere", fire, (0, 0, 0), (0.34, 0.34, 0.34)),
        shape("Core", "sphere", core, (0, 0, 0), (0.2, 0.2, 0.2)),
        {"name": "Trail", "components": [{"type": "ParticleSystem", "duration": 0.3, "looping": True,
                                          "emissionRate": 90, "startLifetime": [0.25, 0.4],
                                          "startSpeed": [0.2, 0.5], "startSize": [0.12, 0.2],
                                          "startColor": "#ffb347", "endColor": "#ff5a3c00",
                                          "simulationSpace": "world"}]}]}
    blast = {"name": "Blast", "active": False, "components": [{
        "type": "ParticleSystem", "duration": 0.5, "bursts": [{"time": 0, "count": 30}],
        "startLifetime": [0.3, 0.6], "startSpeed": [1.5, 3.0], "startSize": [0.1, 0.2],
        "startColor": "#ffb347", "endColor": "#ff5a3c00", "simulationSpace": "world"}]}
    widget = {"type": "DragonHelperWidget", "fire_from_point": "Visual/Snout", "fireball_template": "Fireball",
              "fireball_explosion_singleton": "Blast", "coin_template": "Coin",
              "follow_offset_vector": [0.8, 2.1, -0.4],
              "visual_renderers": renderer_paths(visual, "Visual")}
    write(os.path.join(TEMPLATES, "helpers", "mini_dragon.json"), {
        "name": "MiniDragon", "components": [widget],
        "children": [{"template": "helpers/mini_dragon_model", "name": "Visual"}, fireball, blast,
                     {"template": "coin", "name": "Coin", "active": False}]})


def dragon_pickup():
    """A video pick-up on the track of a level noted for its own little dragon (where the start screen
    offers none): run into it, watch the video, and the dragon beside it comes along for the rest."""
    bubble = material("dragon_bubble", "#ffd6a8", rim=0.9)
    badge = material("dragon_video_badge", "#ff7ac3", rim=0.4)
    write(os.path.join(TEMPLATES, "offers", "rv_dragon_pickup.json"), {
        "name": "DragonOffer",
        "components": [{"type": "LayoutDataWidget", "section_length": 3},
                       {"type": "SphereCollider", "isTrigger": True, "radius": 0.6, "center": [0, 0.9, 0]},
                       {"type": "RVCollecableItemWidget", "PLACEMENT_NAME": "Mini_Dragon_Helper",
                        "visual_holder": "Visual", "collected_effect": "Burst", "spin_on_start": True,
                        "collected_event": [{"target": "Dragon", "call": "DragonHelperWidget.Activate"}]}],
        "children": [
            {"name": "Visual", "position": [0, 0.9, 0], "children": [
                shape("Bubble", "sphere", bubble, (0, 0, 0), (0.8, 0.8, 0.8)),
                shape("Badge", "box", badge, (0, 0, -0.42), (0.4, 0.4, 0.06))]},
            # Its own dragon, shown waiting above the bubble (the scene's dragon stays away here).
            {"template": "helpers/mini_dragon", "name": "Dragon", "position": [0, 1.9, 0],
             "overrides": {"DragonHelperWidget": {"auto_set_visibility_to_false_on_start": False}}},
            {"name": "Burst", "position": [0, 0.9, 0], "components": [{
                "type": "ParticleSystem", "duration": 0.5, "startLifetime": [0.4, 0.7], "startSpeed": [2, 4],
                "startSize": [0.08, 0.16], "startColor": "#ffb347", "endColor": "#ffffff00",
                "bursts": [{"time": 0, "count": 24}], "emitShape": "sphere", "shapeRadius": 0.3}]}]})


def icon_subjects():
    """The icon atlas's pictures of the mount parts, kept in the hand-written subjects list."""
    path = os.path.join(ROOT, "icons", "subjects.json")
    parts = [{"name": "mountpart_" + n, "template": "mount_parts/" + n} for n in PARTS]
    content_json.write_icon_subjects(path, "mountpart_", parts)
    # The start screen's offer shows the helper dragon.
    content_json.write_icon_subjects(path, "mini_dragon", [{"name": "mini_dragon",
                                                            "template": "helpers/mini_dragon_model"}])


def main():
    for mount, look in QUADRUPEDS.items():
        quadruped(mount, look)
    for name, (placement, build) in PARTS.items():
        part_template(name, placement, build())
    write(os.path.join(DATA, "mount_parts.json"), {
        "type": "MountPartsDatabase_SO",
        "mount_parts": [{"template": "mount_parts/" + n, "mountPartID": n} for n in PARTS]})
    for name, look in PET_LOOKS.items():
        write(os.path.join(DATA, "pets", name + ".json"), dict({"type": "MountStructureBuildData_SO"}, **look))
    mini_dragon()
    dragon_pickup()
    icon_subjects()


if __name__ == "__main__":
    main()
