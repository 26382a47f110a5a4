#!/usr/bin/env python3
"""Writes the home: content/templates/home/house.json (three rooms of furniture built from the game's own
shapes, their purchase spots and unlock graphs, the walking heroine, the home's camera and screen) and its
materials in content/data/materials/home/. gen_levels.py puts scene_object() into every level scene. Run
from the repository root; the output is committed, the game only reads it."""
import functools
import math
import os

import content_json  # the one JSON layout of every generator

ROOT = "content"
MATERIALS = os.path.join(ROOT, "data", "materials", "home")
write = functools.partial(content_json.write_json, indent=1, one_line_numbers=True)

PINK = "#ff7ac3"
DEEP = "#b0488a"
CREAM = "#fff6fb"

# The house stands far from every track, so the home's camera sees only the house.
HOUSE_AT = [1000, 0, 0]
ROOM_W, ROOM_D = 8, 8
WALL_H = 2.6
DOOR = (-1.2, 1.2)  # the gap in a partition wall, along z

_made = {}


def mat(name, color, rim=0.35):
    """A candy-look toon material; returns its content name."""
    if name not in _made:
        _made[name] = {"type": "Material", "shader": "toon", "colors": {"_BaseColor": color}, "floats": {"_Rim": rim}}
    return "materials/home/" + name


def part(kind, material, pos, scale, name, rot=None, **dims):
    obj = {"name": name, "position": list(pos), "scale": list(scale),
           "components": [{"type": "MeshRenderer", "shape": dict({"kind": kind}, **dims), "materials": [material]}]}
    if rot:
        obj["rotation"] = list(rot)
    return obj


def box(m, pos, scale, name, rot=None):
    return part("box", m, pos, scale, name, rot)


# ---- furniture: each returns the parts of one look, standing on the floor at the origin, facing -z

def bed():
    wood, sheet, pillow, quilt = (mat("bed_wood", "#f4a6c8"), mat("bed_sheet", "#ffffff", 0.2),
                                  mat("bed_pillow", "#fff0a8"), mat("bed_quilt", "#b99cff"))
    return [box(wood, (0, 0.25, 0), (1.6, 0.5, 2.4), "Frame"), box(wood, (0, 0.7, 1.15), (1.6, 1.4, 0.15), "Head"),
            box(sheet, (0, 0.58, 0.1), (1.5, 0.18, 2.2), "Mattress"),
            box(quilt, (0, 0.7, -0.35), (1.56, 0.1, 1.4), "Quilt"),
            part("capsule", pillow, (-0.38, 0.78, 0.8), (1, 1, 1), "PillowL", (0, 0, 90), radius=0.16, height=0.6),
            part("capsule", pillow, (0.38, 0.78, 0.8), (1, 1, 1), "PillowR", (0, 0, 90), radius=0.16, height=0.6)]


def rug():
    a, b = mat("rug_mint", "#9ff0cf", 0.2), mat("rug_cream", "#fffbe0", 0.2)
    return [part("cylinder", a, (0, 0.02, 0), (2.6, 0.03, 1.8), "Rug"),
            part("cylinder", b, (0, 0.04, 0), (1.8, 0.03, 1.1), "Inner")]


def lamp():
    wood, shade, glow = mat("lamp_table", "#ffc4dd"), mat("lamp_shade", "#fff3a0", 0.7), mat("lamp_bulb", "#fffbe6", 1)
    return [box(wood, (0, 0.3, 0), (0.7, 0.6, 0.7), "Table"),
            part("cylinder", wood, (0, 0.72, 0), (0.1, 0.25, 0.1), "Stem"),
            part("cone", shade, (0, 1.02, 0), (0.55, 0.4, 0.55), "Shade"),
            part("sphere", glow, (0, 0.88, 0), (0.16, 0.16, 0.16), "Bulb")]


def wardrobe():
    body, door, knob = mat("wardrobe_body", "#c7a6ff"), mat("wardrobe_door", "#e3d4ff"), mat("gold", "#ffd447", 0.7)
    return [box(body, (0, 1.05, 0), (1.4, 2.1, 0.7), "Body"),
            box(door, (-0.34, 1.1, -0.36), (0.62, 1.8, 0.04), "DoorL"), box(door, (0.34, 1.1, -0.36), (0.62, 1.8, 0.04), "DoorR"),
            part("sphere", knob, (-0.08, 1.1, -0.4), (0.08, 0.08, 0.08), "KnobL"),
            part("sphere", knob, (0.08, 1.1, -0.4), (0.08, 0.08, 0.08), "KnobR"),
            box(body, (0, 2.15, 0), (1.5, 0.1, 0.78), "Crown")]


def plant(flowers="#ff8fb8"):
    pot, leaf, bloom = mat("pot", "#ff9f80"), mat("leaf", "#6fdc8c", 0.3), mat("bloom_" + flowers[1:], flowers, 0.5)
    return [part("cylinder", pot, (0, 0.25, 0), (0.5, 0.5, 0.5), "Pot"),
            part("sphere", leaf, (0, 0.75, 0), (0.7, 0.6, 0.7), "Leaves"),
            part("sphere", leaf, (0.18, 1.0, 0.05), (0.4, 0.4, 0.4), "Top"),
            part("sphere", bloom, (-0.2, 0.9, -0.25), (0.16, 0.16, 0.16), "Bloom1"),
            part("sphere", bloom, (0.22, 1.15, -0.15), (0.16, 0.16, 0.16), "Bloom2")]


def wall_decal(kind):
    """Shapes on the back wall: puffy clouds or stars, just in front of it."""
    if kind == "clouds":
        m = mat("cloud", "#ffffff", 0.6)
        return [part("sphere", m, (x, y, 0), (s, s * 0.7, 0.1), f"Puff{i}")
                for i, (x, y, s) in enumerate([(-0.5, 1.8, 0.6), (-0.1, 1.9, 0.75), (0.35, 1.8, 0.55), (1.3, 1.5, 0.5),
                                              (1.6, 1.55, 0.6)])]
    m = mat("star", "#ffe066", 0.8)
    return [box(m, (x, y, 0), (0.22, 0.22, 0.05), f"Star{i}", (0, 0, 45))
            for i, (x, y) in enumerate([(-0.8, 1.9), (-0.2, 1.6), (0.4, 2.05), (1.0, 1.7), (1.5, 2.0)])]


def clock():
    face, rim, hand = mat("clock_face", "#ffffff", 0.2), mat("clock_rim", "#7fd3ff"), mat("clock_hand", "#b0488a")
    return [part("cylinder", rim, (0, 1.7, 0), (0.7, 0.06, 0.7), "Rim", (90, 0, 0)),
            part("cylinder", face, (0, 1.7, -0.03), (0.6, 0.04, 0.6), "Face", (90, 0, 0)),
            box(hand, (0, 1.8, -0.06), (0.04, 0.22, 0.02), "Hour"), box(hand, (0.08, 1.7, -0.06), (0.2, 0.03, 0.02), "Minute")]


def sofa(color="#ff9ecb", name="sofa"):
    body, cushion = mat(name + "_body", color), mat(name + "_cushion", "#fff0f7", 0.2)
    return [box(body, (0, 0.25, 0), (2.2, 0.5, 0.9), "Seat"), box(body, (0, 0.65, 0.35), (2.2, 0.8, 0.25), "Back"),
            box(body, (-1.05, 0.45, 0), (0.25, 0.55, 0.9), "ArmL"), box(body, (1.05, 0.45, 0), (0.25, 0.55, 0.9), "ArmR"),
            box(cushion, (-0.48, 0.56, -0.05), (0.9, 0.14, 0.7), "CushionL"),
            box(cushion, (0.48, 0.56, -0.05), (0.9, 0.14, 0.7), "CushionR")]


def tea_table():
    top, leg, cup = mat("tea_top", "#ffe3a3"), mat("tea_leg", "#ffb3d1"), mat("cup", "#ffffff", 0.3)
    return [part("cylinder", top, (0, 0.45, 0), (1.1, 0.08, 1.1), "Top"),
            part("cylinder", leg, (0, 0.22, 0), (0.15, 0.45, 0.15), "Leg"),
            part("cylinder", cup, (0.2, 0.55, 0.1), (0.16, 0.14, 0.16), "Cup"),
            part("cylinder", cup, (-0.25, 0.55, -0.1), (0.16, 0.14, 0.16), "Cup2")]


def fireplace():
    brick, fire, glow = mat("fire_brick", "#ffb0a0"), mat("fire_flame", "#ffb347", 1.0), mat("fire_glow", "#ffe066", 1.0)
    return [box(brick, (0, 0.7, 0), (1.8, 1.4, 0.6), "Body"), box(brick, (0, 1.45, -0.05), (2.0, 0.12, 0.75), "Mantel"),
            box(mat("fire_hole", "#6b3a4a", 0.1), (0, 0.45, -0.28), (1.0, 0.7, 0.06), "Hole"),
            part("cone", fire, (0, 0.4, -0.32), (0.35, 0.5, 0.2), "Flame"),
            part("cone", glow, (0.15, 0.33, -0.34), (0.2, 0.3, 0.15), "Flame2")]


def piano():
    black, white = mat("piano_body", "#ff6fae"), mat("piano_keys", "#ffffff", 0.2)
    return [box(black, (0, 0.65, 0.1), (1.6, 1.3, 0.6), "Body"), box(black, (0, 0.75, -0.3), (1.6, 0.12, 0.35), "Shelf"),
            box(white, (0, 0.83, -0.32), (1.5, 0.04, 0.3), "Keys"),
            box(black, (0, 0.25, -0.75), (0.9, 0.5, 0.4), "Stool")]


def radio():
    body, grill, knob = mat("radio_body", "#8fd3ff"), mat("radio_grill", "#e6f7ff"), mat("gold", "#ffd447", 0.7)
    return [box(mat("radio_stand", "#ffc4dd"), (0, 0.35, 0), (0.8, 0.7, 0.6), "Stand"),
            box(body, (0, 0.92, 0), (0.7, 0.44, 0.3), "Body"),
            part("cylinder", grill, (-0.15, 0.92, -0.16), (0.28, 0.03, 0.28), "Speaker", (90, 0, 0)),
            part("sphere", knob, (0.22, 0.98, -0.16), (0.09, 0.09, 0.09), "Knob"),
            part("cylinder", knob, (0.2, 1.3, 0), (0.02, 0.35, 0.02), "Aerial", (0, 0, -20))]


def lava_lamp():
    base, glass, blob = mat("lava_base", "#c7a6ff"), mat("lava_glass", "#ffb3e6", 0.9), mat("lava_blob", "#ff5fa2", 1)
    return [box(mat("lamp_table", "#ffc4dd"), (0, 0.3, 0), (0.6, 0.6, 0.6), "Table"),
            part("cone", base, (0, 0.72, 0), (0.3, 0.25, 0.3), "Base"),
            part("capsule", glass, (0, 1.05, 0), (1, 1, 1), "Glass", radius=0.14, height=0.6),
            part("sphere", blob, (0, 1.1, 0), (0.14, 0.18, 0.14), "Blob")]


def magic_mirror():
    frame, glass = mat("gold", "#ffd447", 0.7), mat("mirror_glass", "#dff6ff", 1.0)
    return [part("capsule", frame, (0, 1.3, 0), (1, 1, 0.12), "Frame", radius=0.45, height=1.6),
            part("capsule", glass, (0, 1.3, -0.06), (1, 1, 0.05), "Glass", radius=0.36, height=1.4),
            box(frame, (0, 0.2, 0), (0.8, 0.4, 0.4), "Foot")]


def wallpaper():
    stripe = mat("wall_stripe", "#ffd1e6", 0.2)
    return [box(stripe, (x, WALL_H / 2, 0), (0.35, WALL_H - 0.1, 0.03), f"Stripe{i}") for i, x in
            enumerate([-3.2, -2.2, -1.2, -0.2, 0.8, 1.8, 2.8])]


def computer_desk():
    top, leg, screen = mat("desk_top", "#a8f0ff"), mat("desk_leg", "#ffb3d1"), mat("desk_screen", "#5a4a8a", 0.8)
    return [box(top, (0, 0.75, 0), (1.6, 0.08, 0.8), "Top"),
            box(leg, (-0.7, 0.37, 0), (0.1, 0.74, 0.7), "LegL"), box(leg, (0.7, 0.37, 0), (0.1, 0.74, 0.7), "LegR"),
            box(mat("desk_frame", "#ffffff", 0.2), (0, 1.15, 0.15), (0.9, 0.6, 0.06), "Monitor"),
            box(screen, (0, 1.15, 0.11), (0.8, 0.5, 0.02), "Screen")]


def desk_chair():
    seat, leg = mat("chair_seat", "#ff9ecb"), mat("chair_leg", "#c7a6ff")
    return [part("cylinder", seat, (0, 0.48, 0), (0.6, 0.1, 0.6), "Seat"), box(seat, (0, 0.85, 0.28), (0.55, 0.6, 0.08), "Back"),
            part("cylinder", leg, (0, 0.23, 0), (0.08, 0.45, 0.08), "Post"),
            part("cylinder", leg, (0, 0.03, 0), (0.55, 0.05, 0.55), "Foot")]


def gumball():
    glass, red, base = mat("gum_glass", "#e8fbff", 0.9), mat("gum_red", "#ff5a7a", 0.5), mat("gum_base", "#ff7ac3")
    balls = [part("sphere", mat("gum_" + c[1:], c, 0.5), (x, 1.05 + y, z), (0.14, 0.14, 0.14), f"Ball{i}")
             for i, (c, x, y, z) in enumerate([("#ffe066", -0.1, 0, -0.05), ("#7fd3ff", 0.1, 0.05, 0),
                                                ("#9ff0cf", 0, 0.15, -0.1), ("#ff5a7a", 0.05, -0.05, -0.15)])]
    return [box(base, (0, 0.4, 0), (0.55, 0.8, 0.55), "Base"), part("sphere", glass, (0, 1.1, 0), (0.6, 0.6, 0.6), "Globe"),
            part("sphere", red, (0, 1.45, 0), (0.14, 0.14, 0.14), "Cap")] + balls


def guitar():
    body, neck = mat("guitar_body", "#ffb347"), mat("guitar_neck", "#b0488a")
    return [part("sphere", body, (0, 0.45, 0), (0.55, 0.6, 0.18), "Lower"),
            part("sphere", body, (0, 0.85, 0), (0.42, 0.45, 0.16), "Upper"),
            box(neck, (0, 1.3, 0), (0.1, 0.8, 0.06), "Neck"),
            part("cylinder", mat("guitar_hole", "#6b3a4a", 0.1), (0, 0.6, -0.09), (0.16, 0.02, 0.16), "Hole", (90, 0, 0))]


def treadmill():
    belt, frame = mat("tread_belt", "#6b5a8a", 0.2), mat("tread_frame", "#9ff0cf")
    return [box(belt, (0, 0.15, 0), (0.9, 0.2, 1.8), "Belt"),
            box(frame, (-0.42, 0.6, -0.8), (0.06, 1.0, 0.06), "PostL"), box(frame, (0.42, 0.6, -0.8), (0.06, 1.0, 0.06), "PostR"),
            box(frame, (0, 1.1, -0.8), (0.9, 0.2, 0.2), "Panel")]


def puzzle_cube():
    cols = ["#ff5a7a", "#ffe066", "#7fd3ff", "#9ff0cf"]
    out = [box(mat("shelf", "#ffc4dd"), (0, 0.3, 0), (0.7, 0.6, 0.7), "Stool")]
    for i in range(4):
        x, z = (i % 2) * 0.2 - 0.1, (i // 2) * 0.2 - 0.1
        out.append(box(mat("cube_" + cols[i][1:], cols[i], 0.4), (x, 0.72, z), (0.19, 0.19, 0.19), f"Bit{i}"))
        out.append(box(mat("cube_" + cols[3 - i][1:], cols[3 - i], 0.4), (x, 0.91, z), (0.19, 0.19, 0.19), f"Top{i}"))
    return out


def plushy_tower():
    cols = ["#ffb3d1", "#b99cff", "#9ff0cf"]
    out = []
    for i, c in enumerate(cols):
        m = mat("plush_" + c[1:], c, 0.3)
        y = 0.3 + i * 0.5
        out.append(part("sphere", m, (0, y, 0), (0.6 - i * 0.1, 0.5 - i * 0.05, 0.6 - i * 0.1), f"Plush{i}"))
        out.append(part("sphere", m, (-0.2 + i * 0.02, y + 0.25, 0), (0.14, 0.14, 0.14), f"EarL{i}"))
        out.append(part("sphere", m, (0.2 - i * 0.02, y + 0.25, 0), (0.14, 0.14, 0.14), f"EarR{i}"))
    return out


def sunflowers():
    leaf, petal, heart = mat("leaf", "#6fdc8c", 0.3), mat("petal", "#ffe066", 0.6), mat("flower_heart", "#b0683a", 0.2)
    out = [part("sphere", leaf, (0, 0.35, 0), (1.0, 0.7, 0.8), "Bush")]
    for i, (x, y) in enumerate([(-0.3, 0.95), (0.25, 1.1), (0.05, 0.8)]):
        out.append(part("cylinder", petal, (x, y, -0.3), (0.36, 0.04, 0.36), f"Petals{i}", (90, 0, 0)))
        out.append(part("cylinder", heart, (x, y, -0.33), (0.16, 0.04, 0.16), f"Heart{i}", (90, 0, 0)))
    return out


# ---- finer versions, offered for a video when the piece is bought (the normal look plus trimmings)

def deluxe_bed():
    post, canopy, heart = mat("canopy_post", "#ffffff", 0.4), mat("canopy", "#ffb8e0", 0.5), mat("heart", "#ff5fa2", 0.8)
    posts = [part("cylinder", post, (x, 1.1, z), (0.1, 2.2, 0.1), f"Post{i}")
             for i, (x, z) in enumerate([(-0.75, -1.15), (0.75, -1.15), (-0.75, 1.15), (0.75, 1.15)])]
    return bed() + posts + [box(canopy, (0, 2.25, 0), (1.7, 0.12, 2.5), "Canopy"),
                            box(canopy, (-0.82, 1.85, 0), (0.04, 0.7, 2.4), "DrapeL"),
                            box(canopy, (0.82, 1.85, 0), (0.04, 0.7, 2.4), "DrapeR"),
                            box(heart, (0, 1.2, 1.08), (0.36, 0.36, 0.05), "Heart", (0, 0, 45))]


def deluxe_sofa():
    gold, pillow = mat("gold", "#ffd447", 0.7), mat("sofa_pillow", "#b99cff", 0.4)
    return sofa("#ff6fb5", "sofa_royal") + [
        box(gold, (0, 1.08, 0.35), (2.3, 0.08, 0.3), "Trim"),
        part("sphere", gold, (-1.05, 0.78, 0), (0.2, 0.2, 0.2), "KnobL"),
        part("sphere", gold, (1.05, 0.78, 0), (0.2, 0.2, 0.2), "KnobR"),
        part("sphere", pillow, (-0.7, 0.8, 0.15), (0.42, 0.42, 0.2), "PillowL"),
        part("sphere", pillow, (0.7, 0.8, 0.15), (0.42, 0.42, 0.2), "PillowR")]


def deluxe_wardrobe():
    gold, gem = mat("gold", "#ffd447", 0.7), mat("gem", "#7fe7ff", 0.9)
    return wardrobe() + [box(gold, (0, 2.3, 0), (1.1, 0.2, 0.6), "Tiara"),
                         part("sphere", gem, (0, 2.45, -0.2), (0.22, 0.22, 0.22), "Gem"),
                         box(gold, (0, 0.08, -0.38), (1.42, 0.1, 0.04), "Kick")]


def picture_frame():
    """A frame on the wall; the photo inside is a flat panel the contest photo is painted on."""
    frame, photo = mat("frame_gold", "#ffd447", 0.6), mat("frame_photo", "#ffe9f4", 0.0)
    return [box(frame, (0, 1.65, 0), (1.1, 1.1, 0.06), "Frame"),
            part("plane", photo, (0, 1.65, -0.04), (1, 1, 1), "Photo", (-90, 0, 0), size=[0.9, 0, 0.9])]


# ---- what she cannot walk through: the floor-standing parts of a piece's looks, seen from above

BODY = 0.3  # her half width on the floor: she stops this far from furniture and walls


def half_extents(p):
    """A part's half size along x, y and z (unrotated), from its shape's defaults and its scale."""
    shape, sc = p["components"][0]["shape"], p["scale"]
    kind = shape["kind"]
    if kind == "capsule":
        r, h = shape.get("radius", 0.5), shape.get("height", 2)
        half = [r * sc[0], h / 2 * sc[1], r * sc[2]]
    elif kind in ("cylinder", "cone"):
        half = [0.5 * sc[0], 1.0 * sc[1], 0.5 * sc[2]]
    elif kind == "plane":
        size = shape.get("size", [1, 0, 1])
        half = [size[0] / 2 * sc[0], 0, size[2] / 2 * sc[2]]
    else:  # box, sphere: a unit size
        half = [0.5 * c for c in sc]
    if p.get("rotation"):  # turned: the widest reach along either floor axis
        r = max(half)
        half = [r, r, r]
    return half


def footprint(looks):
    """Half width and depth (x, z) of the floor a piece covers, from the parts of all its looks between her
    ankles and her head; [0, 0] for flat pieces (a rug) and pieces high on a wall, walked over or under."""
    fx = fz = 0.0
    for look in looks:
        for p in look():
            hx, hy, hz = half_extents(p)
            x, y, z = p["position"]
            if y - hy < 1.2 and y + hy > 0.15:
                fx, fz = max(fx, abs(x) + hx), max(fz, abs(z) + hz)
    return [round(fx, 3), round(fz, 3)]


# Pieces with a finer second version: id -> its look. The first version offers it for a video.
DELUXE = {"bed": deluxe_bed, "sitting_area": deluxe_sofa, "wardrobe": deluxe_wardrobe}

# ---- the rooms: (id, shown name, price, look, position in the room, spot offset, reveals)

ROOMS = [
    ("room_0", "Bedroom", "#ffe4f1", "#ffd0e6", [
        ("bed", "Cosy bed", 10, bed, (-1.6, 0, 2.4), (0, -1.9), ["floor", "lamp_side_table"]),
        ("floor", "Fluffy rug", 30, rug, (0.6, 0, -0.6), (0, -1.4), ["wardrobe", "clouds_decal"]),
        ("lamp_side_table", "Bedside lamp", 40, lamp, (0.3, 0, 3.0), (0, -1.2), ["potted_plant", "clock"]),
        ("wardrobe", "Big wardrobe", 80, wardrobe, (2.7, 0, 3.1), (0, -1.3), ["stars_decal"]),
        ("clouds_decal", "Cloud stickers", 40, lambda: wall_decal("clouds"), (-1.9, 0, 3.9), (1.0, -3.3), []),
        ("potted_plant", "Flower pot", 50, plant, (-3.2, 0, -2.5), (1.1, 0), ["bed"]),  # back to the bed: a loop
        ("clock", "Wall clock", 60, clock, (0.3, 0.6, 3.9), (0, -2.7), ["picture_frame"]),
        ("stars_decal", "Star stickers", 60, lambda: wall_decal("stars"), (1.2, 0, 3.9), (0.4, -2.6), []),
        # The boyfriend's housewarming present; later also offered by the clock.
        ("picture_frame", "Photo frame", 50, picture_frame, (-3.2, 0, 3.9), (-0.3, -2.8), []),
    ]),
    ("room_1", "Lounge", "#e3f6ff", "#cfeeff", [
        ("sitting_area", "Candy sofa", 10, sofa, (0, 0, 2.6), (0, -1.6), ["tea_table", "radio"]),
        ("tea_table", "Tea table", 40, tea_table, (0, 0, -0.1), (1.3, -0.6), ["fireplace", "lava_lamp"]),
        ("radio", "Old radio", 30, radio, (-3.0, 0, 2.8), (1.0, -0.6), ["piano"]),
        ("fireplace", "Warm fireplace", 80, fireplace, (2.6, 0, 3.3), (0, -1.4), ["magic_mirror", "wallpaper"]),
        ("lava_lamp", "Lava lamp", 50, lava_lamp, (-2.9, 0, -2.4), (1.1, 0), []),
        ("piano", "Pink piano", 120, piano, (-1.5, 0, 0.6), (0, -1.5), []),
        ("magic_mirror", "Magic mirror", 90, magic_mirror, (3.2, 0, -1.8), (-1.1, 0), []),
        ("wallpaper", "Striped wallpaper", 60, wallpaper, (0, 0, 3.9), (0.8, -2.6), []),
    ]),
    ("room_2", "Play room", "#eafff1", "#d6f8e2", [
        ("computer_desk", "Computer desk", 10, computer_desk, (-1.8, 0, 3.0), (0, -1.6), ["desk_chair", "gumball"]),
        ("desk_chair", "Spin chair", 30, desk_chair, (-1.8, 0, 2.2), (1.2, -0.4), ["guitar", "rubix_cube"]),
        ("gumball", "Gumball machine", 40, gumball, (1.2, 0, 3.0), (0, -1.3), ["treadmill", "sunflowers_bush"]),
        ("guitar", "Guitar", 60, guitar, (-3.3, 0, -1.0), (1.1, 0), ["plushy_tower_1"]),
        ("rubix_cube", "Puzzle cube", 30, puzzle_cube, (0.4, 0, -0.4), (0, -1.1), []),
        ("treadmill", "Treadmill", 90, treadmill, (3.0, 0, 2.2), (-1.2, -1.0), []),
        ("sunflowers_bush", "Sunflowers", 50, sunflowers, (3.1, 0, -2.4), (-1.1, 0), []),
        ("plushy_tower_1", "Plushy tower", 70, plushy_tower, (-3.0, 0, -2.9), (1.1, 0.4), []),
    ]),
]

SPOT_RING = 8


def spot_ring(dim, lit, glow):
    """The ring of a spot: dim segments, the lit ones over them (off until paid or watched) and the glow
    under it, as (lit segments, dim segments, glow)."""
    segs, bg = [], []
    for i in range(SPOT_RING):
        a = math.pi / 2 - 2 * math.pi * i / SPOT_RING  # from the top, clockwise seen from above
        pos = (round(0.62 * math.cos(a), 3), 0.05, round(0.62 * math.sin(a), 3))
        yaw = round(-math.degrees(a), 2)
        bg.append(box(dim, pos, (0.42, 0.04, 0.14), f"Dim{i}", (0, yaw + 90, 0)))
        seg = box(lit, (pos[0], 0.07, pos[2]), (0.44, 0.05, 0.16), f"Lit{i}", (0, yaw + 90, 0))
        seg["active"] = False
        segs.append(seg)
    glow_obj = part("cylinder", glow, (0, 0.03, 0), (1.0, 0.02, 1.0), "Glow")
    glow_obj["active"] = False
    return segs, bg, glow_obj


def spot(path, offset):
    """The purchase spot: a pad on the floor, a ring that lights up as the price is paid, and a glow shown
    while she stands on it."""
    pad, dim, lit, glow = (mat("spot_pad", "#ffffff", 0.5), mat("spot_dim", "#f2b8d6", 0.2),
                           mat("spot_lit", "#ffd447", 0.9), mat("spot_glow", "#fff3a0", 1.0))
    segs, bg, glow_obj = spot_ring(dim, lit, glow)
    sp = f"{path}/Spot"
    return {"name": "Spot", "position": [offset[0], 0, offset[1]],
            "components": [{"type": "InteractionRegionWidget", "unlockableObjectWidget": path, "radius": 0.75,
                            "ring_segments": [f"{sp}/Lit{i}" for i in range(SPOT_RING)],
                            "system_activated_indicator": f"{sp}/Glow"}],
            "children": [part("cylinder", pad, (0, 0.02, 0), (1.1, 0.02, 1.1), "Pad"), glow_obj] + bg + segs}


# The spot that pays coins for a video: in the bedroom, near where she first stands.
VIDEO_SPOT_AT = (2.6, -2.4)


def video_spot(path, at):
    """A gold pad with a ring like a purchase spot's and a floating video sign (faded while no video can be
    watched)."""
    pad, dim, lit, glow = (mat("video_pad", "#ffe066", 0.6), mat("spot_dim", "#f2b8d6", 0.2),
                           mat("spot_lit", "#ffd447", 0.9), mat("spot_glow", "#fff3a0", 1.0))
    sign = "materials/home/video_sign"
    _made["video_sign"] = {"type": "Material", "shader": "toon", "colors": {"_BaseColor": "#ff5fa2"},
                           "floats": {"_Rim": 0.6}, "transparent": True}
    play = mat("video_play", "#ffffff", 0.8)
    segs, bg, glow_obj = spot_ring(dim, lit, glow)
    coins = [part("cylinder", pad, (0.55 * math.cos(k), 0.25 + 0.05 * k, 0.55 * math.sin(k)), (0.3, 0.05, 0.3),
                  f"Coin{k}", (90, 0, 0)) for k in range(3)]
    return {"name": "VideoCoins", "position": [at[0], 0, at[1]],
            "components": [{"type": "RVInteractionRegionWidget", "radius": 0.75,
                            "ring_segments": [f"{path}/Lit{i}" for i in range(SPOT_RING)],
                            "system_activated_indicator": f"{path}/Glow", "free_ad_indicator": f"{path}/Sign"}],
            "children": [part("cylinder", pad, (0, 0.02, 0), (1.1, 0.02, 1.1), "Pad"), glow_obj] + bg + segs + coins + [
                box(sign, (0, 1.3, 0), (0.9, 0.6, 0.12), "Sign"),
                part("cone", play, (0.04, 1.3, -0.08), (0.3, 0.3, 0.06), "Play", (0, 0, -90))]}


YARD_NAME = "Pet yard"
PET_FARM = "Rooms/PetYard"  # the manager's link to the yard's pets
YARD_GRID = (4, 2)  # spots across, rows
YARD_STEP = (1.9, 3.4)  # the second row stands clear of the door's line
PET_FOOTPRINT = [0.45, 0.75]  # half width and length of the floor a pet stands on (they face the camera)


def pet_yard(index):
    """Beyond the last room: grass, a low fence and a grid of spots where the saved pets stand."""
    x0 = (index - 1) * ROOM_W
    path = "Rooms/PetYard"
    grass, fence, spot_m = mat("yard_grass", "#b8f0a8", 0.15), mat("yard_fence", "#ffffff", 0.3), mat("yard_spot", "#fff6c8", 0.2)
    children = [box(grass, (0, -0.05, 0), (ROOM_W, 0.1, ROOM_D), "Floor")]
    for k in range(9):
        children.append(box(fence, (-ROOM_W / 2 + k * ROOM_W / 8, 0.5, ROOM_D / 2 - 0.1), (0.16, 1.0, 0.16), f"PostB{k}"))
        children.append(box(fence, (ROOM_W / 2 - 0.1, 0.5, -ROOM_D / 2 + k * ROOM_D / 8), (0.16, 1.0, 0.16), f"PostR{k}"))
    children += [box(fence, (0, 0.7, ROOM_D / 2 - 0.1), (ROOM_W, 0.14, 0.08), "RailB"),
                 box(fence, (ROOM_W / 2 - 0.1, 0.7, 0), (0.08, 0.14, ROOM_D), "RailR")]
    points = []
    cols, rows = YARD_GRID
    for i in range(rows):
        for j in range(cols):
            name = f"Spot{i * cols + j}"
            points.append(f"{path}/{name}")
            children.append({"name": name, "position": [round((j - (cols - 1) / 2) * YARD_STEP[0], 3), 0,
                                                        round(1.8 - i * YARD_STEP[1], 3)],
                             "rotation": [0, 180, 0],
                             "children": [part("cylinder", spot_m, (0, 0.02, 0), (1.2, 0.03, 1.2), "Patch")]})
    children.append({"name": "CameraAxis", "position": [0, 0, 0.4]})
    return {"name": "PetYard", "position": [x0, 0, 0],
            "components": [{"type": "PetFarmWidget", "area_name": YARD_NAME, "placement_points": points,
                            "camera_axis": f"{path}/CameraAxis", "pet_footprint": PET_FOOTPRINT}],
            "children": children}


def check_clear_floor(rid, pieces):
    """Every place she must stand (each spot, the start, the video spot, the door) stays clear of every other
    piece, however the room is furnished, so no bought piece ever shuts her out of one."""
    places = [(pid, (pos[0] + off[0], pos[2] + off[1])) for pid, _, _, _, pos, off, _ in pieces]
    places.append(("start", (0, -1.5)))
    # The way through each door, and a step beyond it into the room.
    places += [("door", (side * x, 0)) for side in (-1, 1) for x in (ROOM_W / 2 - 0.4, ROOM_W / 2 - 1.2)]
    if rid == "room_0":
        places.append(("video spot", VIDEO_SPOT_AT))
    for pid, _, _, look, pos, _, _ in pieces:
        looks = [look] + ([DELUXE[pid]] if pid in DELUXE else [])
        fx, fz = footprint(looks)
        if not fx:
            continue
        for what, (x, z) in places:
            if what == pid:
                continue
            assert abs(x - pos[0]) > fx + BODY + 0.1 or abs(z - pos[2]) > fz + BODY + 0.1, \
                f"{rid}: {pid} covers the place of {what}"


def room(index, rid, name, floor_color, wall_color, pieces):
    x0 = (index - 1) * ROOM_W
    path = f"Rooms/{name.replace(' ', '')}"
    floor, wall, trim = mat(f"floor_{rid}", floor_color, 0.15), mat(f"wall_{rid}", wall_color, 0.15), mat("trim", "#ffffff", 0.3)
    children = [box(floor, (0, -0.05, 0), (ROOM_W, 0.1, ROOM_D), "Floor"),
                box(wall, (0, WALL_H / 2, ROOM_D / 2 + 0.1), (ROOM_W, WALL_H, 0.2), "BackWall"),
                box(trim, (0, 0.08, ROOM_D / 2 - 0.02), (ROOM_W, 0.16, 0.06), "Skirting"),
                {"name": "Start", "position": [0, 0, -1.5]}]
    # Partition walls between rooms, with a door in the middle; the outer walls are whole.
    for side in (-1, 1):
        wx = side * ROOM_W / 2
        outer = index == 0 and side == -1  # the pet yard lies beyond the last room
        if outer:
            children.append(box(wall, (wx, WALL_H / 2, 0), (0.2, WALL_H, ROOM_D), f"Wall{side:+d}"))
        elif side == 1:
            for j, (z0, z1) in enumerate([(-ROOM_D / 2, DOOR[0]), (DOOR[1], ROOM_D / 2)]):
                children.append(box(wall, (wx, WALL_H / 2, (z0 + z1) / 2), (0.2, WALL_H, z1 - z0), f"Partition{j}"))
    ids = [p[0] for p in pieces]
    check_clear_floor(rid, pieces)
    for pid, label, price, look, pos, offset, reveals in pieces:
        assert all(r in ids for r in reveals), (pid, reveals)
        ppath = f"{path}/{pid}"
        looks = [look] + ([DELUXE[pid]] if pid in DELUXE else [])
        # Either version reveals the same pieces: the finer one only looks better.
        versions = [{"visual": f"{ppath}/V{i}", "reveal_when_unlocked_list": reveals,
                     "offer_auto_upgrade_to_next_via_RV": i + 1 < len(looks)} for i in range(len(looks))]
        components = [{"type": "UnlockableObjectWidget", "unlockableID": pid, "unlockable_name": label,
                       "unlock_credits_price": price, "unlockableVersions": versions,
                       "interactionRegionWidget": f"{ppath}/Spot", "footprint": footprint(looks)}]
        if pid == "picture_frame":
            components.append({"type": "PictureFrameWidget", "pictureID": "photo_1",
                               "photo_renderer": f"{ppath}/V0/Photo"})
        children.append({"name": pid, "position": list(pos), "components": components,
                         "children": [{"name": f"V{i}", "children": f()} for i, f in enumerate(looks)]
                         + [spot(ppath, offset)]})
    if rid == "room_0":
        children.append(video_spot(f"{path}/VideoCoins", VIDEO_SPOT_AT))
    return {"name": name.replace(" ", ""), "position": [x0, 0, 0],
            "components": [{"type": "RoomWidget", "roomID": rid, "room_name": name,
                            "STARTING_UNLOCKABLES": [pieces[0][0]], "default_starting_point": f"{path}/Start"}],
            "children": children}


def rect(pos=(0, 0), size=(100, 100), amin=(0.5, 0.5), amax=None, pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": list(amin), "anchorMax": list(amax or amin),
            "pivot": list(pivot), "anchoredPosition": list(pos), "sizeDelta": list(size)}


def label(name, text, pos, size, font, color=DEEP, **r):
    return {"name": name, "components": [rect(pos, size, **r),
                                         {"type": "TextLabel", "text": text, "fontSize": font, "color": color}]}


def panel(name, color, pos, size, children, sprite="rounded_panel", **r):
    return {"name": name, "components": [rect(pos, size, **r), {"type": "Image", "color": color, "sprite": sprite,
                                                                 "raycastTarget": False}],
            "children": children}


def screen():
    """The home's screen: coins and the room's name at the top, Done at the bottom right, the info bubble
    of the spot she stands on, and the floating joystick (placed from the lower left corner)."""
    done = {"name": "Done", "components": [rect((-40, 60), (300, 130), amin=(1, 0), pivot=(1, 0)),
                                           {"type": "Image", "color": PINK, "sprite": "rounded_panel"},
                                           {"type": "Button", "onClick": [
                                               {"target": "", "call": "IdleArcadeMetaManager.CloseIdleArcadeSystem"}]}],
            "children": [label("Label", "Done", (0, 0), (300, 130), 58, "#ffffff")]}
    top = panel("Coins", "#ffffffd9", (-30, -85), (270, 100),
                [label("Text", "<sprite=0>0", (0, 0), (250, 90), 56)], amin=(1, 1), pivot=(1, 0.5))
    room_name = panel("Room", "#ffffffd9", (30, -85), (360, 100), [label("Text", "", (0, 0), (340, 90), 52)],
                      amin=(0, 1), pivot=(0, 0.5))
    info = panel("Info", "#fff6fbee", (0, 420), (640, 110), [label("Text", "", (0, 0), (620, 100), 50)], amin=(0.5, 0))
    info["active"] = False
    hint = label("Hint", "Drag anywhere to walk. Stand on a glowing pad to furnish!", (0, 260), (900, 80), 38,
                 amin=(0.5, 0))
    ring = {"name": "Ring", "components": [rect((0, 0), (190, 190), amin=(0, 0)),
                                           {"type": "Image", "color": "#ffffff88", "sprite": "circle",
                                            "raycastTarget": False}]}
    knob = {"name": "Knob", "components": [rect((0, 0), (90, 90), amin=(0, 0)),
                                           {"type": "Image", "color": "#ff7ac3ee", "sprite": "circle",
                                            "raycastTarget": False}]}
    stick = {"name": "Joystick", "active": False, "components": [rect(size=(0, 0), amin=(0, 0), amax=(1, 1))],
             "children": [ring, knob]}
    granted = label("Granted", "", (-30, -200), (300, 90), 60, "#ffb000", amin=(1, 1), pivot=(1, 0.5))
    granted["active"] = False
    conversation = {"template": "hub/conversation", "name": "Conversation", "active": False}
    return {"name": "HomeCanvas", "components": [rect(size=(0, 0), amin=(0, 0), amax=(1, 1)),
                                                  {"type": "Canvas", "sortingOrder": 12}],
            "children": [top, room_name, granted, hint, info, stick, done, upgrade_offer(), conversation]}


def upgrade_offer():
    """The video upgrade offer: the two versions turn on stands in the middle of the screen (3D, in front of
    the camera); the title above them, and under them the video button and "No thanks"."""
    p = "HomeCanvas/UpgradeOffer"
    title = panel("Title", "#fff6fbee", (0, -330), (940, 250),
                  [label("Text", "", (0, 30), (900, 130), 54),
                   label("Simple", "Simple", (-230, -75), (380, 70), 44, "#8a6a80"),
                   label("Deluxe", "Deluxe!", (230, -75), (380, 70), 48, "#e0489a")], amin=(0.5, 1))
    video = {"name": "Video", "components": [rect((0, 380), (760, 160), amin=(0.5, 0)),
                                             {"type": "Image", "color": "#ffd93d", "sprite": "rounded_panel"},
                                             {"type": "Button", "onClick": [
                                                 {"target": p, "call": "UpgradeMetaItemWidget.UpgradeButtonClicked"}]},
                                             {"type": "CanvasGroup"},
                                             {"type": "RVButtonWidget", "my_button": f"{p}/Video",
                                              "main_icon": f"{p}/Video/Icon", "main_text": f"{p}/Video/Label",
                                              "my_canvas_group": f"{p}/Video"}],
             "children": [{"name": "Icon", "components": [rect((-300, 0), (90, 90)),
                                                          {"type": "Image", "color": "#ffffff", "sprite": "video"}]},
                          label("Label", "Get Deluxe!", (40, 0), (560, 140), 56)]}
    no = {"name": "NoThanks", "components": [rect((0, 220), (460, 120), amin=(0.5, 0)),
                                             {"type": "Image", "color": "#d9c7d3", "sprite": "rounded_panel"},
                                             {"type": "Button", "onClick": [
                                                 {"target": p, "call": "UpgradeMetaItemWidget.NoThanksButtonClicked"}]}],
          "children": [label("Label", "No thanks", (0, 0), (440, 110), 48, "#ffffff")]}
    return {"name": "UpgradeOffer", "active": False,
            "components": [rect(size=(0, 0), amin=(0, 0), amax=(1, 1)),
                           {"type": "UpgradeMetaItemWidget", "upgrade_rv_button": f"{p}/Video",
                            "normal_version_holder": "HomeCamera/OfferNormal",
                            "upgraded_version_holder": "HomeCamera/OfferDeluxe", "title_text": f"{p}/Title/Text",
                            "preview_scale": 0.4}],
            "children": [title, video, no]}


def house():
    rooms = [room(i, *r) for i, r in enumerate(ROOMS)]
    sections = len(ROOMS) + 1  # the rooms and the pet yard, side by side
    left = -ROOM_W * 1.5
    walker = {"name": "Walker", "position": [0, 0, -1.5],
              "components": [{"type": "CharacterMovementWidget", "my_camera": "HomeCamera", "rotation_axis": "Walker/Axis",
                              "characterStructureWidget": "Walker/Axis/Body",
                              "walk_min": [left + 0.5, -ROOM_D / 2 + 0.5],
                              "walk_max": [left + sections * ROOM_W - 0.5, ROOM_D / 2 - 0.6],
                              "partitions_x": [left + (i + 1) * ROOM_W for i in range(sections - 1)],
                              "door_z": list(DOOR)}],
              "children": [{"name": "Axis", "children": [{"template": "heroine", "name": "Body"}]}]}
    effect = {"name": "UnlockEffect", "components": [
        {"type": "ParticleSystem", "duration": 0.6, "startColor": "#ffd447", "endColor": "#ff7ac300",
         "bursts": [{"time": 0, "count": 40}], "startSpeed": [2, 5], "gravity": 0.3, "startLifetime": [0.5, 0.9],
         "endSize": 0.2, "simulationSpace": "world", "playOnAwake": False}]}
    # The upgrade offer's two stands hang in front of the camera, so the previews turn mid-screen.
    stands = [{"name": name, "active": False, "position": [x, -0.35, 5.0], "rotation": [18, 0, 0]}
              for name, x in (("OfferNormal", -0.7), ("OfferDeluxe", 0.7))]
    # A card behind both previews, so the room does not show through them; it comes with the first stand.
    # At 360x640 it spans from under the title to well above the video button (about 200 to 455 pixels
    # down), so neither the previews nor the card reach behind the buttons.
    stands[0]["children"] = [box(mat("offer_card", "#b4a8e0", 0.0), (0.7, 0.83, 1.4), (3.3, 2.85, 0.05), "Card")]
    camera = {"name": "HomeCamera", "position": [0, 9, -8],
              "components": [{"type": "Camera", "fieldOfView": 55, "clearFlags": "solidColor",
                              "backgroundColor": "#ffeef7", "depth": 1}],
              "children": stands}
    manager = {"type": "IdleArcadeMetaManager", "metaLevelID": "level_0",
               "rooms": [f"Rooms/{r['name']}" for r in rooms],
               "characterMovementWidget": "Walker", "touchInteractionWidget_Joystick": "",
               "joystick": "", "characterStructureWidget": "Walker/Axis/Body", "main_camera": "HomeCamera",
               "coin_text": "HomeCanvas/Coins/Text", "room_label": "HomeCanvas/Room/Text",
               "info_bubble": "HomeCanvas/Info", "info_text": "HomeCanvas/Info/Text", "done_button": "HomeCanvas/Done",
               "unlock_effect": "UnlockEffect", "main_conversationWidget": "HomeCanvas/Conversation",
               "upgradeMetaItemWidget": "HomeCanvas/UpgradeOffer",
               "coins_granted_text": "HomeCanvas/Granted", "walk_hint": "HomeCanvas/Hint"}
    if PET_FARM:
        manager["petFarmWidget"] = PET_FARM
    return {"name": "House", "position": HOUSE_AT,
            "components": [manager,
                           {"type": "TouchInteractionWidget_Joystick", "touchInteractionProcessorWidget": ""},
                           {"type": "TouchControllerJoystickWidget", "joystick_visual_holder": "HomeCanvas/Joystick",
                            "joystick": "HomeCanvas/Joystick/Ring", "joystick_knob": "HomeCanvas/Joystick/Knob",
                            "canvas": "HomeCanvas", "characterWidget": "Walker"}],
            "children": [{"name": "Rooms", "children": rooms + [pet_yard(len(ROOMS))]}, walker, camera, effect, screen()]}


def scene_object():
    """The home in a level scene: the entrance (always active) and the house (closed until opened). What it
    hides while open is named from the level scene."""
    return {"name": "Home",
            "components": [{"type": "HomeEntranceWidget", "manager": "Home/House",
                            "canvases_to_hide_when_opened": ["Hub/Canvas", "Hub/HomeButtonCanvas", "RunRig/RunCanvas", "StartScreenOffer",
                                                             "Store/Canvas"],
                            "cameras_to_hide_when_opened": ["RunRig/Managers/Camera"]}],
            "children": [{"template": "home/house", "name": "House", "active": False}]}


def main():
    data = house()
    write(os.path.join(ROOT, "templates", "home", "house.json"), data)
    for name, m in sorted(_made.items()):
        write(os.path.join(MATERIALS, name + ".json"), m)


if __name__ == "__main__":
    main()
