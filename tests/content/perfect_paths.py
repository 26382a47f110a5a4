#!/usr/bin/env python3
"""Checks that every level of the build can be won at 100 %: it searches each level's rows (gate rows,
pick-up rows, size gates) for the best path from the level's starting build and fails, naming the level
and the row, when no way through the track ends in a perfect match with the level's target.

The match follows the game's rules: each slot either build fills is counted and is right when it holds the
target's part (any part in a level that lets her choose freely, or in a slot the target leaves open); the
skin is counted unless both are natural; every size change she takes counts as one more wrong. A row
whose options cover the whole road must be taken; a single gate on one side can be passed by. Scissors
are a row of one that leaves her bald.

In a key-item level the item she grows is scored instead: the best way through the rows of collectables
and key-item gates must take it from its tenth to its full score.

In a dress-your-pet level the pet's look counts too: every part its target look asks for and the colour
it asks for, each right when the pet ends with it. A pet part replaces the one on the same point."""
import argparse
import json
import os
import sys

SLOT_FIELDS = {"hat": "hat_id", "hair": "hair_id", "head": "head_id", "torso": "torso_id",
               "lower_body": "lowerbody_id", "wings": "wings_id", "outfit": "outfit", "skirt": "skirt_id",
               "cape": "cape_id", "gloves": "gloves_id", "shoes": "shoes_id", "glasses": "glasses",
               "helmet": "helmet_id", "tail": "tail_id", "smell": "smell_id", "coverup": "coverup_id",
               "body_hair": "bodyhair_id"}
SIZE_GATES = {"neck", "legs", "hands", "height", "weight", "chest", "head_size", "hips", "arms", "feet", "head",
              "ears"}
# Gates that take something off her, whatever the target: a wash (smell and cover-up) and a shave.
CLEANING_GATES = {"WATER": ("smell_id", "coverup_id"), "SHAVER": ("bodyhair_id",)}
NATURAL_SKINS = {"none", "light_brown"}
RUNNER_LIMIT = 1.2      # how far she can steer from the road's middle
RUNNER_HALF_WIDTH = 0.25
OPTION_HALF_WIDTH = {"gate": 0.575, "item": 0.45}


def load(content, *parts):
    with open(os.path.join(content, *parts)) as f:
        return json.load(f)


def component(obj, kind):
    for c in obj.get("components", []):
        if c.get("type") == kind:
            return c
    return None


class Templates:
    def __init__(self, content):
        self.content = content
        self.cache = {}

    def get(self, name):
        if name not in self.cache:
            self.cache[name] = load(self.content, "templates", name + ".json")
        return self.cache[name]

    def outfit_extras(self, outfit):
        """The skirt an outfit puts on with itself, from its template's extra parts."""
        try:
            t = self.get("parts/outfit/" + outfit)
        except OSError:
            return None
        widget = component(t, "OutfitWidget") or {}
        if not widget.get("use_extra_parts"):
            return None
        for extra in widget.get("extra_parts", []):
            if extra.startswith("parts/skirt/"):
                return extra[len("parts/skirt/"):]
        return None


def merged(template, overrides, kind):
    base = dict(component(template, kind) or {})
    base.update((overrides or {}).get(kind, {}))
    return base


def child_x(template, name):
    for child in template.get("children", []):
        if child.get("name") == name:
            return child.get("position", [0, 0, 0])[0]
    return 0.0


def rows_of(track, templates):
    """(row name, options, passable) per choice row, in track order. An option is (effect, value)."""
    rows = []
    for element in track.get("children", []):
        name, overrides = element.get("name", "?"), element.get("overrides", {})
        template = templates.get(element["template"]) if "template" in element else {}
        offset = merged(template, overrides, "LayoutDataWidget").get("position_offset", [0, 0, 0])[0]
        options, spans = [], []
        gates = merged(template, overrides, "DualGatesWidget")
        items = merged(template, overrides, "DualBodyPartsItemChoiceWidget")
        if component(template, "DualGatesWidget"):
            kind = gates.get("gateType", "BODY_PART_SELECT")
            refs = gates.get("gates", [])
            for i, ref in enumerate(refs):
                if kind == "skin":
                    colours = gates.get("skin_colors", [])
                    effect = ("skin", colours[i]) if i < len(colours) else ("nothing", None)
                elif kind == "BODY_PART_SELECT":
                    ids = gates.get("bodyPartIDs", [])
                    effect = ("part", (gates.get("bodyPartType"), ids[i % len(ids)])) if ids else ("nothing", None)
                elif kind == "MOUNT_PART_SELECT":
                    ids = gates.get("mountPartIDs", [])
                    effect = pet_part(templates, ids[i]) if i < len(ids) else ("nothing", None)
                elif kind == "MOUNT_SKIN_COLOR_SELECT":
                    colours = gates.get("gate_main_sprite_colors", [])
                    effect = ("pet_skin", colours[i]) if i < len(colours) else ("nothing", None)
                elif kind in SIZE_GATES:
                    effect = ("size", kind)
                elif kind == "torso_select":
                    processes = gates.get("gate_processes", [])
                    strong = i < len(processes) and processes[i] == "add"
                    effect = ("part", ("torso", "strong_male_torso" if strong else "normal_female_torso"))
                elif kind in CLEANING_GATES:
                    effect = ("clean", CLEANING_GATES[kind])
                elif kind == "COMPLETE_OUTFIT":
                    looks = gates.get("characterStructureBuildData_SOs", [])
                    effect = ("look", outfit_pieces(templates, looks[i])) if i < len(looks) else ("nothing", None)
                else:
                    effect = ("nothing", None)  # money and other gates leave the look alone
                options.append(effect)
                spans.append((offset + child_x(template, ref), OPTION_HALF_WIDTH["gate"]))
        elif component(template, "DualBodyPartsItemChoiceWidget"):
            ids = items.get("bodyPartIDs", [])
            for i, ref in enumerate(items.get("partsItemWidgets", [])):
                if i < len(ids):
                    options.append(("part", (items.get("bodyPartType"), ids[i])))
                    spans.append((offset + child_x(template, ref), OPTION_HALF_WIDTH["item"]))
        # Pet pick-ups laid side by side in one element: each dresses the pet with the part it shows.
        for child in element.get("children", []):
            item = component(child, "MountPartsItemWidget")
            if item is None or "template" in element:
                continue
            part = next((p for h in child.get("children", []) if h.get("name") == "Holder"
                         for p in h.get("children", []) if p.get("name") == "Part"), None)
            if part:
                options.append(pet_part(templates, part["template"].split("/", 1)[1]))
                spans.append((offset + child.get("position", [0, 0, 0])[0], OPTION_HALF_WIDTH["item"]))
        # Scissors stand on one side of the road; meeting them cuts her hair off.
        if component(template, "ScissorsWidget"):
            options.append(("part", ("hair", "none")))
            spans.append((offset, OPTION_HALF_WIDTH["item"]))
        # The dress-up arch spans the road: she is crowned there unless she wears a hat already.
        if component(template, "DressUpWidget"):
            rows.append((name, [("dress_up", None)], False))
            continue
        if not options or all(o[0] == "nothing" for o in options):
            continue
        rows.append((name, options, has_free_lane(spans)))
    return rows


OUTFIT_SLOTS = ["outfit", "skirt", "shoes", "hat", "cape", "gloves", "glasses"]


def outfit_pieces(templates, look_name):
    """The clothes a complete-outfit gate's look puts on, outfit first."""
    look = load(templates.content, "data", look_name + ".json")
    return [(slot, look[SLOT_FIELDS[slot]]) for slot in OUTFIT_SLOTS
            if look.get(SLOT_FIELDS[slot], "none") != "none"]


def pet_part(templates, part):
    """The effect of a pet part: it goes on the placement point its template names."""
    widget = component(templates.get("mount_parts/" + part), "MountPartWidget") or {}
    return ("pet", (widget.get("mountPartPlacementID", "none"), part))


def pet_match(look, build):
    """(right, counted) of the pet's look against the level's target look."""
    right = counted = 0
    worn = {v for k, v in build.items() if k.startswith("pet:")}
    for field in ("hat", "glasses", "necklace", "shoes", "extra", "outfit"):
        wanted = look.get(field, "none")
        if wanted != "none":
            counted += 1
            right += wanted in worn
    if look.get("skin_standardColor_id", "none") != "none":
        counted += 1
        right += build.get("pet_skin") == look["skin_standardColor_id"]
    return right, counted


def has_free_lane(spans):
    """Whether she can run past every option of the row within the road."""
    blocked = sorted((x - h - RUNNER_HALF_WIDTH, x + h + RUNNER_HALF_WIDTH) for x, h in spans)
    reach = -RUNNER_LIMIT
    for lo, hi in blocked:
        if lo > reach:
            return True
        reach = max(reach, hi)
    return reach < RUNNER_LIMIT


def match(target, build, sizes, freely):
    """(right, counted) as the contest would score the build against the target."""
    right = counted = 0
    anything = set(target.get("anything_allowed_for_bodypart_type_list", []))
    for slot, field in SLOT_FIELDS.items():
        mine, wanted = build.get(field, "none"), target.get(field, "none")
        if mine == "none" and wanted == "none":
            continue
        counted += 1
        if freely or slot in anything or mine == wanted:
            right += 1
    mine, wanted = build.get("skin_standardColor_id", "none"), target.get("skin_standardColor_id", "none")
    if not (mine == wanted and mine in NATURAL_SKINS):
        counted += 1
        right += mine == wanted
    return right, counted + sizes


def apply(build, effect, templates):
    kind, value = effect
    build = dict(build)
    if kind == "part":
        slot, part = value
        build[SLOT_FIELDS[slot]] = part
        if slot == "outfit":
            skirt = templates.outfit_extras(part)
            if skirt:
                build["skirt_id"] = skirt
    elif kind == "skin":
        build["skin_standardColor_id"] = value
    elif kind == "pet":
        point, part = value
        build["pet:" + point] = part
    elif kind == "pet_skin":
        build["pet_skin"] = value
    elif kind == "look":
        for piece in value:
            build = apply(build, ("part", piece), templates)
    elif kind == "clean":
        for field in value:
            build[field] = "none"
    elif kind == "dress_up" and build.get("hat_id", "none") == "none":
        build["hat_id"] = "golden_hat"
    return build


def best_path(start, target, rows, freely, templates, look=None):
    """The best score over every way through the rows, with the path that reaches it."""
    states = {(tuple(sorted(start.items())), 0): []}
    for index, (name, options, passable) in enumerate(rows):
        following = {}
        choices = list(enumerate(options)) + ([(None, None)] if passable else [])
        for (build, sizes), path in states.items():
            for i, effect in choices:
                b, s = dict(build), sizes
                if effect is not None:
                    if effect[0] == "size":
                        s += 1
                    else:
                        b = apply(b, effect, templates)
                key = (tuple(sorted(b.items())), s)
                if key not in following:
                    following[key] = path + [(index, i)]
        states = following
    best = None
    for (build, sizes), path in states.items():
        right, counted = match(target, dict(build), sizes, freely)
        if look:
            pet_right, pet_counted = pet_match(look, dict(build))
            right, counted = right + pet_right, counted + pet_counted
        score = right / counted if counted else 0
        if best is None or score > best[0]:
            best = (score, dict(build), sizes, path)
    return best


def explain(target, best, rows, freely):
    """Names the row (or the missing part) that keeps the best path from a perfect match."""
    score, build, sizes, path = best
    for index, choice in path:
        name, options, passable = rows[index]
        if choice is not None and options[choice][0] == "size":
            return f"row {name}: its size gates cover the whole road, one must be taken"
    anything = set(target.get("anything_allowed_for_bodypart_type_list", []))
    for slot, field in SLOT_FIELDS.items():
        mine, wanted = build.get(field, "none"), target.get(field, "none")
        if (mine == "none" and wanted == "none") or freely or slot in anything or mine == wanted:
            continue
        offering = [rows[i][0] for i, (name, options, _) in enumerate(rows)
                    if any(o == ("part", (slot, wanted)) for o in options)]
        if wanted == "none":
            return f"{slot} ends as {mine} where the target has none"
        if not offering:
            return f"no row offers the target's {slot} {wanted}"
        return f"{slot} ends as {mine}, not {wanted}, after row {offering[-1]}"
    mine, wanted = build.get("skin_standardColor_id"), target.get("skin_standardColor_id")
    if mine != wanted:
        return f"skin ends as {mine}, not {wanted}"
    return "the pet's look cannot be completed: " + ", ".join(
        f"{k[4:]} {v}" for k, v in sorted(build.items()) if k.startswith("pet:")) + f", colour {build.get('pet_skin')}"


# The heroine's growth item of each key item, by template (tools/gen_key_items.py).
KEY_ITEM_TEMPLATES = {"alpaca_egg": "alpaca_egg", "giraffe_egg": "giraffe_egg", "dragon_egg": "dragon_egg",
                      "money_roll": "money_roll",
                      "snowflake": "snowball", "neck": "neck", "legs": "legs", "sunflower": "sunflower",
                      "long_hair": "long_hair", "large_hands": "large_hands", "ears": "ears",
                      "elephant_ears": "elephant_ears", "strong_body": "strong_body", "large_heads": "large_head",
                      "gift": "gift", "feather": "wings", "cat": "cat"}
COLLECTABLE_POINTS = 5


def key_item_max_score(templates, item):
    """The item's full score: a flower counts its petals, the others their max_score (100 unless set)."""
    name = KEY_ITEM_TEMPLATES.get(item)
    if name is None:
        return None
    template = templates.get("key_items/" + name)
    if item == "sunflower":
        rings = []

        def walk(obj):
            ring = component(obj, "CircularPositioningWidget")
            if ring:
                rings.append(ring.get("create_count", 0))
            for child in obj.get("children", []):
                walk(child)
        walk(template)
        return float(sum(rings))
    if item == "feather":
        # Wings count their feathers, one petal each.
        count = 0

        def feathers(obj):
            nonlocal count
            count += bool(component(obj, "PetalWidget"))
            for child in obj.get("children", []):
                feathers(child)
        feathers(template)
        return float(count)
    for c in template.get("components", []):
        if "keyItemID" in c:
            return float(c.get("max_score", 100))
    return 100.0


def key_item_rows(track, templates):
    """(row name, options, passable) per choice of a key-item track; an option is a score change
    (process, amount), or a list of them for a line of collectables."""
    rows = []
    for element in track.get("children", []):
        if "template" not in element:
            continue
        name, overrides = element.get("name", "?"), element.get("overrides", {})
        template = templates.get(element["template"])
        gates = merged(template, overrides, "DualGatesWidget")
        if component(template, "DualGatesWidget") and gates.get("gateType") == "key_item":
            amounts, processes = gates.get("amounts", []), gates.get("gate_processes", [])
            rows.append((name, [[(processes[i], amounts[i])] for i in range(min(len(amounts), len(processes)))],
                         False))
            continue
        sides = {}
        for child in template.get("children", []):
            if child.get("template") != "key_item_collectable":
                continue
            kind = (child.get("overrides", {}).get("KeyItemCollectableWidget", {})
                    .get("keyItemCollectableID", "type_zero"))
            x = child.get("position", [0, 0, 0])[0]
            points = COLLECTABLE_POINTS if kind == "type_zero" else -COLLECTABLE_POINTS
            sides.setdefault(x, []).append(("add", points))
        if sides:
            spans = [(x, 0.3) for x in sides]
            rows.append((name, list(sides.values()), has_free_lane(spans)))
    return rows


def apply_score(score, change, top):
    process, amount = change
    if process == "add":
        score += amount
    elif process == "subtract":
        score -= amount
    elif process == "multiply":
        score *= amount
    elif process == "divide" and amount != 0:
        score /= amount
    return min(max(score, 0.0), top)


def best_key_item_score(rows, top):
    """The highest score any way through the rows reaches, from a tenth of the maximum."""
    scores = {round(0.1 * top, 6)}
    for _, options, passable in rows:
        following = set(scores) if passable else set()
        for score in scores:
            for changes in options:
                s = score
                for change in changes:
                    s = apply_score(s, change, top)
                following.add(round(s, 6))
        scores = following
    return max(scores) if scores else 0.0


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--content", required=True)
    args = ap.parse_args()
    content = args.content
    templates = Templates(content)
    scenes = load(content, "build.json")["scenes"]
    problems, checked = [], 0
    for scene in scenes:
        if "/LEVEL_INSTANCES/" not in scene:
            continue
        name = scene.rsplit("/", 1)[1]
        root = load(content, "scenes", name + ".json")["objects"][0]
        config = component(root, "LevelInstanceManager") or {}
        if config.get("perfect_out_of_reach"):
            continue  # authored to be won, not won perfectly
        track = next((c for c in root.get("children", []) if c.get("name") == "Track"), None)
        if not track or not config.get("REQUIREMENTS_characterStructureBuildData_SO"):
            continue
        if config.get("gameMode") in (1, "key_item"):
            # Grown, not dressed: the best way through must fill the item.
            item = config.get("KEY_ITEM_OVERRIDE", "none")
            top = key_item_max_score(templates, item)
            checked += 1
            if top is None:
                problems.append(f"{name}: no growth item for {item} on the heroine")
                continue
            best = best_key_item_score(key_item_rows(track, templates), top)
            if best < top:
                problems.append(f"{name}: best possible {best / top * 100:.1f} % of the {item}")
            continue
        target = load(content, "data", config["REQUIREMENTS_characterStructureBuildData_SO"] + ".json")
        start = load(content, "data", config.get("STARTING_characterStructureBuildData_SO", "run_start") + ".json")
        start = {k: v for k, v in start.items() if k in SLOT_FIELDS.values() or k == "skin_standardColor_id"}
        freely = config.get("dress_up_mode") == "freely_choose"
        rows = rows_of(track, templates)
        look_name = config.get("REQUIREMENTS_mountStructureBuildData_SO")
        look = load(content, "data", look_name + ".json") if look_name else None
        best = best_path(start, target, rows, freely, templates, look)
        checked += 1
        if best is None or best[0] < 1:
            score = 0 if best is None else best[0]
            why = explain(target, best, rows, freely) if best else "no choice rows"
            problems.append(f"{name}: best possible {score * 100:.1f} %: {why}")
    for p in problems:
        print("perfect paths: " + p, file=sys.stderr)
    print(f"{checked} levels searched, {len(problems)} out of reach of 100 %")
    sys.exit(1 if problems or not checked else 0)


if __name__ == "__main__":
    main()
