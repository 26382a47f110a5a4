#!/usr/bin/env python3
"""Writes the start-up and level content: the index scene, the level scenes, the level catalogues of
data sets 1 and 5, the level instance scenes they name, and the build list. Run from the repository
root; the output is committed, the game only reads it."""
import functools
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_tracks  # noqa: E402  the tracks laid in the level instances
import gen_home  # noqa: E402  the home every level scene holds

import content_json  # the one JSON layout of every generator

SCENES = "Assets/Quillomar/_Scenes/"
INSTANCES = SCENES + "LEVEL_INSTANCES/"
LEVEL_SCENES = 3

# name, game mode (0 build, 1 key item, 2 dress your pet), multiplayer, start speed, group, noted widgets
INSTANCE_LEVELS = [
    ("lvl_candy_lane", 0, True, 2.5, -1, []),
    ("lvl_ribbon_bridge", 0, True, 2.5, 0, ["makeup"]),
    ("lvl_sugar_hills", 0, False, 2.6, 0, ["water_section"]),
    ("lvl_glitter_gates", 0, True, 2.6, 1, ["wheel_of_choices"]),
    ("lvl_money_roll", 1, False, 2.5, -1, ["key_item_gift"]),
    ("lvl_bubble_bay", 0, True, 2.7, 2, ["water_section", "bomb"]),
    ("lvl_pastel_parade", 0, True, 2.7, 3, ["beauty_shield"]),
    ("lvl_unicorn_meadow", 0, False, 2.8, 3, ["unicorn"]),
    ("lvl_chest_corner", 0, True, 2.8, 4, ["chest_key"]),
    ("lvl_dragon_dash", 0, True, 2.9, 0, ["mini_dragon"]),
    ("lvl_conveyor_cake", 0, True, 2.9, 5, ["circular_conveyor"]),
    ("lvl_eyeshadow_alley", 0, True, 3.0, 6, ["eyeshadow", "makeup"]),
    ("lvl_alpaca_picnic", 2, False, 2.5, 8, []),
    ("lvl_giraffe_garden", 2, False, 2.6, 9, []),
    ("lvl_turtle_trot", 0, True, 2.6, 7, ["water_section"]),
    ("lvl_bomb_bakery", 0, True, 2.6, 2, ["bomb"]),
    ("lvl_mud_meadow", 0, True, 2.6, 3, []),
    # The run's own elements: roads built of pieces, rings, jumps, the cannon.
    ("lvl_winding_way", 0, True, 2.6, 1, []),
    ("lvl_stunt_street", 0, True, 2.7, 2, []),
    # Growing a key item: an egg to hatch, balls to ride, a neck, legs, a flower, a braid, hands.
    ("lvl_alpaca_egg", 1, False, 2.5, -1, []),
    ("lvl_snowball_slope", 1, False, 2.5, -1, []),
    ("lvl_long_neck", 1, False, 2.6, -1, []),
    ("lvl_sunflower_path", 1, False, 2.6, -1, []),
    ("lvl_long_legs", 1, False, 2.6, -1, []),
    ("lvl_giraffe_egg", 1, False, 2.6, -1, []),
    ("lvl_braid_boulevard", 1, False, 2.7, -1, []),
    ("lvl_helping_hands", 1, False, 2.7, -1, []),
    # Scissors, patterns of coins, a pressure button and turntables; bombs and blades between them.
    ("lvl_snip_salon", 0, True, 2.6, 3, ["bomb"]),
    ("lvl_turntable_town", 0, True, 2.7, 4, ["circular_conveyor", "bomb"]),
    # The make-up station: the run stops for her lips to be painted in a colour from the store.
    ("lvl_lipstick_lounge", 0, True, 2.6, 5, ["makeup"]),
    # Mounts and helpers: tracks of barriers, blades and chasers where the start screen offers the helper
    # dragon, the unicorn to dress, and the rainbow road.
    ("lvl_fire_fields", 0, True, 2.7, 0, []),
    ("lvl_unicorn_parade", 2, False, 2.6, 3, []),
    ("lvl_cloud_hop", 0, True, 2.7, 1, []),
    ("lvl_barrier_bridge", 0, True, 2.8, 6, []),
    ("lvl_rainbow_ride", 0, False, 2.7, 3, ["unicorn"]),
    # More growth items: big ears, an elephant's ears, a strong body, a big head, a gift, wings and a cat;
    # from the strong body on, barriers and saw blades cost the item points (not on the wings' track).
    ("lvl_big_ears", 1, False, 2.6, -1, []),
    ("lvl_elephant_ears", 1, False, 2.6, -1, []),
    ("lvl_strong_street", 1, False, 2.7, -1, []),
    ("lvl_big_head_hill", 1, False, 2.7, -1, []),
    ("lvl_gift_garden", 1, False, 2.7, -1, []),
    ("lvl_wing_way", 1, False, 2.8, -1, []),
    ("lvl_cat_corner", 1, False, 2.8, -1, []),
    # Stations of the story: the dress-up arch at a gala, and a little girl to help in a park with a pool.
    ("lvl_glam_gala", 0, True, 2.7, 4, []),
    ("lvl_puddle_park", 0, True, 2.6, 7, ["water_section"]),
    # A dragon egg: the pet it hatches hovers in the home's pet yard.
    ("lvl_dragon_egg", 1, False, 2.6, -1, []),
]
# Key-item levels: the item she grows and how the level ends (on the podium, or at the egg hatching).
KEY_ITEM_LEVELS = {"lvl_money_roll": ("money_roll", "egg"), "lvl_alpaca_egg": ("alpaca_egg", "egg"),
                   "lvl_snowball_slope": ("snowflake", "podium"), "lvl_long_neck": ("neck", "podium"),
                   "lvl_sunflower_path": ("sunflower", "podium"), "lvl_long_legs": ("legs", "podium"),
                   "lvl_giraffe_egg": ("giraffe_egg", "egg"), "lvl_braid_boulevard": ("long_hair", "podium"),
                   "lvl_helping_hands": ("large_hands", "podium"), "lvl_big_ears": ("ears", "podium"),
                   "lvl_elephant_ears": ("elephant_ears", "podium"), "lvl_strong_street": ("strong_body", "podium"),
                   "lvl_big_head_hill": ("large_heads", "podium"), "lvl_gift_garden": ("gift", "podium"),
                   "lvl_wing_way": ("feather", "podium"), "lvl_cat_corner": ("cat", "podium"),
                   "lvl_dragon_egg": ("dragon_egg", "egg")}
# Levels lit differently from the default pastel ambient.
AMBIENT = {"lvl_sugar_hills": "#ffe2c4", "lvl_bubble_bay": "#c8e4ff", "lvl_unicorn_meadow": "#efd8ff",
           "lvl_rainbow_ride": "#efd8ff", "lvl_unicorn_parade": "#f3e2ff",
           "lvl_turtle_trot": "#cff5e4"}
NOTED = ["makeup", "wheel_of_choices", "water_section", "key_item_gift", "circular_conveyor", "eyeshadow",
         "bomb", "unicorn", "beauty_shield", "chest_key", "mini_dragon"]

DATA_SETS = {
    # The first twelve levels, then the later ones with a pair of growth items every two or three levels
    # (the gentler items first; a gift, the hazards, a dragon egg and wings last), so each kind of level
    # arrives among ones she already knows.
    "dress_up_inserts": (5, "Dress-up inserts", [l[0] for l in INSTANCE_LEVELS[:12]]
                         + ["lvl_bomb_bakery", "lvl_mud_meadow", "lvl_alpaca_egg", "lvl_snowball_slope",
                            "lvl_winding_way", "lvl_stunt_street", "lvl_long_neck", "lvl_sunflower_path",
                            "lvl_alpaca_picnic", "lvl_giraffe_garden", "lvl_long_legs", "lvl_giraffe_egg",
                            "lvl_snip_salon", "lvl_turntable_town", "lvl_braid_boulevard", "lvl_helping_hands",
                            "lvl_lipstick_lounge", "lvl_fire_fields", "lvl_big_ears", "lvl_elephant_ears",
                            "lvl_unicorn_parade", "lvl_cloud_hop", "lvl_strong_street", "lvl_big_head_hill",
                            "lvl_gift_garden", "lvl_barrier_bridge", "lvl_rainbow_ride", "lvl_dragon_egg",
                            "lvl_wing_way", "lvl_cat_corner", "lvl_glam_gala", "lvl_puddle_park"]),
    "mixed_in_pets": (1, "Mixed in pets", ["lvl_candy_lane", "lvl_ribbon_bridge", "lvl_alpaca_picnic",
                                           "lvl_sugar_hills", "lvl_glitter_gates", "lvl_giraffe_garden",
                                           "lvl_money_roll", "lvl_bubble_bay", "lvl_turtle_trot",
                                           "lvl_pastel_parade", "lvl_unicorn_meadow", "lvl_chest_corner",
                                           "lvl_dragon_dash"]),
}
# Catalogue entries offered as a bonus level (a video plays them, skipping passes them by): data set ->
# (position in its list, level). Each bonus level is one the data set does not play otherwise. None sits at
# position 3, where the boyfriend asks her to the house: skipping a bonus level must not skip that.
# Each theme's colour on the requirements panel and its picture (a sheet icon).
THEME_LOOKS = {"Winter Party": ("#4f9fe8", "star"), "Garden Fairy": ("#4fae5a", "heart"),
               "Super Hero": ("#e0483a", "crown")}
BONUS_LEVELS = {"dress_up_inserts": (4, "lvl_turtle_trot"), "mixed_in_pets": (5, "lvl_conveyor_cake")}
# Levels with a gate that puts her on a mount near the start.
RIDES = {"lvl_unicorn_meadow": "unicorn", "lvl_rainbow_ride": "unicorn"}
# The key item the boyfriend brings as a gift at the end of a level (the gift before the level that grows it).
GIFTS = {"lvl_money_roll": "snowflake", "lvl_big_head_hill": "gift"}


write = functools.partial(content_json.write_json, indent=2)


def main():
    by_name = {l[0]: l for l in INSTANCE_LEVELS}
    for key, (set_id, label, names) in DATA_SETS.items():
        names = list(names)
        bonus_at, bonus = BONUS_LEVELS[key]
        names.insert(bonus_at, bonus)
        entries = []
        for n in names:
            _, _, _, _, group, noted = by_name[n]
            entry = {"level_name": n, "levelGroupID": group, "notedWidgets": [NOTED.index(w) for w in noted]}
            if n == bonus:
                entry["is_bonus_level"] = True
            entries.append(entry)
        # Both data sets let the boyfriend speak at the end of a level (gifts, the home's introduction), and
        # both open the home from the first level, so the first coins can already furnish it.
        write(f"content/data/levels/{key}.json", {
            "type": "LevelIndexDataSet_SO", "data_set_name": label, "levelIndexDataSetID": set_id,
            "gift_conversations_allowed": True, "idle_arcade_accessible_controlled_by_save_data": False,
            "levelIndexDatas": entries})

    write("content/scenes/_index.json", {"objects": [{
        "name": "GlobalSystems",
        "components": [{
            "type": "GlobalSystemsManager",
            "loading_screen_widget": "GlobalSystems/LoadingScreen",
            "analytics_manager": "GlobalSystems/Analytics",
            "adsManager": "GlobalSystems/Ads",
            "MAIN_storeItemsDataSet_SO": "store/main_store_catalogue",
            "required_show_time": 2}],
        "children": [
            {"name": "LoadingScreen",
             "components": [
                 {"type": "LoadingScreenManager", "loading_screen_animator": "GlobalSystems/LoadingScreen",
                  "actual_screen": "GlobalSystems/LoadingScreen/Panel", "canvas": "GlobalSystems/LoadingScreen",
                  "loading_image": "GlobalSystems/LoadingScreen/Panel/Sparkle"},
                 {"type": "Animator", "controller": "ui/loading_curtain", "unscaledTime": True},
                 {"type": "Canvas", "sortingOrder": 1000},
                 {"type": "LoadingCurtainSlide", "animator": "GlobalSystems/LoadingScreen",
                  "panel": "GlobalSystems/LoadingScreen/Panel"}],
             "children": [{"name": "Panel", "components": [
                 {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                 {"type": "Image", "color": "#ffd6ec"}],
                 "children": [
                     {"name": "Sparkle", "components": [
                         {"type": "RectTransform", "anchoredPosition": [0, 160], "sizeDelta": [360, 360]},
                         {"type": "Image", "sprite": "star", "color": "#ff7ac3"}]},
                     {"name": "Title", "components": [
                         {"type": "RectTransform", "anchoredPosition": [0, -120], "sizeDelta": [900, 160]},
                         {"type": "TextLabel", "text": "Lumette Run", "fontSize": 110, "color": "#ffffff"}]},
                     {"name": "Hint", "components": [
                         {"type": "RectTransform", "anchoredPosition": [0, -280], "sizeDelta": [900, 100]},
                         {"type": "TextLabel", "text": "Loading...", "fontSize": 56, "color": "#b0488a"}]}]}]},
            {"name": "Ads", "components": [{"type": "AdsManager"}]},
            {"name": "Analytics", "components": [{"type": "AnalyticsManager"}]},
        ]}]})

    for i in range(LEVEL_SCENES):
        write(f"content/scenes/level_{i}.json", {"objects": [
            {"name": "LevelManager", "components": [{
                "type": "LevelManager",
                "levelIndexDataSet_SO": "levels/dress_up_inserts",
                "levelIndexDataSet_SO_OPTIONS": [f"levels/{k}" for k in DATA_SETS],
                "levelIndexDatas": [],
                "BASELINE_BODY_PARTS_DATBASE": "body_parts"}]},
            {"name": "GameManager", "components": [{"type": "GameManager"}]},
            {"template": "hub/level_hub", "name": "Hub", "overrides": {"AssetsManager": {
                "start_screen_main_RV_offer": "StartScreenOffer/Offer",
                "dragonHelperWidget_singleton": "RunRig/MiniDragon"}}},
            {"template": "outcome/level_complete", "name": "LevelComplete"},
            {"template": "outcome/level_continue", "name": "LevelContinue"},
            {"template": "outcome/level_failed", "name": "LevelFailed"},
            {"template": "offers/start_screen_offer", "name": "StartScreenOffer"},
            {"template": "contest/reveal_screen", "name": "RevealScreen"},
            {"template": "contest/chest_room", "name": "ChestRoom"},
            {"name": "RunRig", "template": "run_rig"},
            {"template": "store/store", "name": "Store"},
            {"template": "store/makeup_picker", "name": "MakeUpPicker"},
            gen_home.scene_object(),
        ]})

    for n, (name, mode, multiplayer, speed, group, _) in enumerate(INSTANCE_LEVELS):
        config = {"type": "LevelInstanceManager", "level_group_id": group, "gameMode": mode,
                  "multiplayer": multiplayer, "game_start_speed": speed,
                  "KEY_ITEM_OVERRIDE": KEY_ITEM_LEVELS[name][0] if mode == 1 else "none",
                  "STARTING_characterStructureBuildData_SO":
                      "run_start_long_hair" if n in gen_tracks.LONG_HAIR_START
                      else "run_start_unwashed" if n in gen_tracks.UNWASHED_START else "run_start",
                  "REQUIREMENTS_characterStructureBuildData_SO": gen_tracks.target_name(n)}
        pet = gen_tracks.PET_LEVELS.get(n) if mode == 2 else None
        if pet:
            # She rides her pet from the start; the pet's look is what the level asks for.
            start = gen_tracks.pet_start(pet)
            config["STARTING_characterStructureBuildData_SO"] = start
            config["REQUIREMENTS_characterStructureBuildData_SO"] = start
            config["REQUIREMENTS_mountStructureBuildData_SO"] = "pets/" + pet
        dress = gen_tracks.DRESS_UP[n % gen_tracks.LEVEL_COUNT] if mode == 0 else "normal"
        config["dress_up_mode"] = dress
        if dress == "theme_based":
            theme = gen_tracks.THEMES[n % len(gen_tracks.THEMES)]
            colour, picture = THEME_LOOKS[theme]
            config["dress_up_theme_name"] = theme
            config["dress_up_theme_ui_color"] = colour
            config["dress_up_theme_accent_sprite"] = picture
        if name in GIFTS:
            config["GRANT_KEY_ITEM_AS_GIFT"] = GIFTS[name]
        if name in AMBIENT:
            config["use_custom_ambient_light_color"] = True
            config["custom_ambient_light_color"] = AMBIENT[name]
        if mode == 1:
            # Nothing of her look is asked for: the level is about the item she grows.
            config["REQUIREMENTS_characterStructureBuildData_SO"] = "run_start"
            track, _ = gen_tracks.key_course(n, name + "/", KEY_ITEM_LEVELS[name][1])
        else:
            track, _ = (gen_tracks.pet_course(n, pet, name + "/") if pet
                        else gen_tracks.course(n, name + "/", RIDES.get(name)))
        write(f"content/scenes/{name}.json", {"objects": [{"name": name, "components": [config],
                                                          "children": track}]})

    scenes = [SCENES + "_index"] + [SCENES + f"level_{i}" for i in range(LEVEL_SCENES)]
    scenes += [INSTANCES + l[0] for l in INSTANCE_LEVELS]
    write("content/build.json", {"scenes": scenes})


if __name__ == "__main__":
    main()
