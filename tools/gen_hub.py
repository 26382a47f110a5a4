#!/usr/bin/env python3
"""Writes the level scene's hub: content/templates/hub/*.json (the hub itself, its text bubble, pop-up and
conversation templates) and the animator controllers of its panels in content/data/ui/. Run from the
repository root; the output is committed, the game only reads it."""
import functools
import os

import content_json  # the one JSON layout of every generator

PINK = "#ff7ac3"
DEEP = "#b0488a"
CREAM = "#fff6fb"
WHITE = "#ffffff"

SOUNDS = ["key_item_collect_sound_GOOD", "key_item_collect_sound_BAD", "level_failed_sound", "level_win_sound",
          "positive_gate_sound", "negative_gate_sound", "water_splash_sound", "physical_button_pressed_sound",
          "exclamation_alert_sound", "chest_key_collected_sound", "bomb_explosion_sound"]
# Names the run asks for beside the hub's own fields, and the clip each plays.
OTHER_SOUNDS = {"coin_pickup": "coin_sound", "neutral_sound": "ui_tap_sound",
                "positive_sound": "positive_gate_sound", "negative_sound": "negative_gate_sound",
                "camera_sound_effect": "camera_sound_effect", "jump_sound": "jump_sound",
                "snipping_sound": "ui_tap_sound"}
# Effect field, start colour, end colour, burst count, speed range, gravity.
EFFECTS = [
    ("gate_collected_good", "#7dffb0", "#ffffff00", 28, [3, 6], 0.4),
    ("sharp_explosion_effect", "#ffb347", "#ff4d4d00", 36, [5, 9], 0.6),
    ("coin_explosion_effect", "#ffd93d", "#fff4b000", 24, [3, 6], 1.0),
    ("barrier_debris_effect", "#c9a3ff", "#8f7ab800", 20, [3, 5], 1.2),
    ("item_collected_good_effect", "#9cf6ff", "#ffffff00", 22, [2, 4], 0.2),
    ("item_collected_bad_effect", "#8a8a8a", "#44444400", 22, [2, 4], 0.6),
    ("water_splash", "#8fd3ff", "#d8f1ff00", 40, [3, 6], 1.4),
    ("cover_up_smoke_explosion", "#e8e0ff", "#ffffff00", 30, [1, 3], -0.1),
    ("mud_explosion", "#8b5a3c", "#5a3a2400", 30, [3, 6], 1.2),
    ("alert_exclamation_indication", "#ff5c8a", "#ff5c8a00", 8, [1, 2], 0.0),
    ("revive_effect", "#fff07a", "#ffffff00", 40, [2, 5], -0.2),
]
OTHER_EFFECTS = {"coin_collected": "coin_explosion_effect", "hair_cut_effect": "item_collected_good_effect"}
SKILL_LEVELS = [
    ("Strangers", "#d9d9e8", "Oh, hi there!", "Hi! Nice to meet you!"),
    ("Acquaintances", "#c9e7ff", "I think I've seen you around.", "You have great taste!"),
    ("Friends", "#bff0d4", "You're really fun to be with!", "Let's hang out again!"),
    ("Good Friends", "#fff0b3", "I saved you a seat.", "You're the best!"),
    ("Crush", "#ffd6e8", "You look amazing today...", "Aww, thank you!"),
    ("Dating", "#ffc2dc", "Want to go for ice cream?", "I'd love to!"),
    ("Sweethearts", "#ffadd2", "I wrote you a little poem.", "It's beautiful!"),
    ("In Love", "#ff94c4", "I can't stop thinking about you.", "Me neither!"),
    ("Soulmates", "#ff7ab6", "We're meant to be.", "Forever and ever!"),
    ("Forever", "#ff5fa8", "Let's build a home together.", "Yes! A thousand times yes!"),
]


write = functools.partial(content_json.write_json, indent=2)


def rect(pos=(0, 0), size=(100, 100), amin=(0.5, 0.5), amax=None, pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": list(amin), "anchorMax": list(amax or amin),
            "pivot": list(pivot), "anchoredPosition": list(pos), "sizeDelta": list(size)}


def stretch():
    return rect(size=(0, 0), amin=(0, 0), amax=(1, 1))


def label(name, text, pos=(0, 0), size=(600, 100), font=56, color=WHITE, active=True, **extra):
    obj = {"name": name, "components": [rect(pos, size, **extra),
                                        {"type": "TextLabel", "text": text, "fontSize": font, "color": color}]}
    if not active:
        obj["active"] = False
    return obj


def image(name, color, pos=(0, 0), size=(100, 100), sprite="", children=None, active=True, extra=None, **r):
    comps = [rect(pos, size, **r), {"type": "Image", "color": color, "sprite": sprite, **(extra or {})}]
    obj = {"name": name, "components": comps}
    if children:
        obj["children"] = children
    if not active:
        obj["active"] = False
    return obj


def button(name, text, calls, pos, size=(420, 140), color=PINK, **r):
    obj = image(name, color, pos, size, sprite="rounded_panel", **r)
    obj["components"].append({"type": "Button", "onClick": calls})
    obj["children"] = [label("Label", text, size=size, font=54)]
    return obj


def text_bubble():
    return {"name": "TextBubble", "active": False,
            "components": [rect(size=(360, 120)),
                           {"type": "TextBubbleUIWidget", "panel_image": "", "display_text": "Text"},
                           {"type": "Image", "color": "#ffffffe6", "sprite": "rounded_panel"}],
            "children": [label("Text", "", size=(340, 110), font=60, color=DEEP)]}


def popup():
    return {"name": "Popup", "active": False,
            "components": [rect(size=(520, 120)),
                           {"type": "GenericIndicationWidget", "my_rect_transform": "", "main_text": "Text",
                            "background_image": "", "default_background_color": "#ffffffd9",
                            "indication_themes": [
                                {"indicationTheme": "normal", "main_color": "#ffffffd9"},
                                {"indicationTheme": "good", "main_color": "#7be3a6e6"},
                                {"indicationTheme": "bad", "main_color": "#ff8080e6"}],
                            "internal_top_point": "Top", "internal_bottom_point": "Bottom"},
                           {"type": "Image", "color": "#ffffffd9", "sprite": "rounded_panel"}],
            "children": [label("Text", "", size=(500, 110), font=54, color=DEEP),
                         {"name": "Top", "components": [rect((0, 300), (10, 10))]},
                         {"name": "Bottom", "components": [rect((0, 0), (10, 10))]}]}


def chat_bubble(name, pos, color, portrait):
    return {"name": name, "components": [rect(pos, (900, 300)),
                                         {"type": "ChatBubbleUIWidget", "speaker_image": f"{name}/Portrait",
                                          "main_text": f"{name}/Words"},
                                         {"type": "Image", "color": color, "sprite": "rounded_panel"}],
            "children": [image("Portrait", WHITE, (-330, 0), (200, 200), sprite=portrait),
                         label("Words", "", (110, 0), (640, 260), font=46, color=DEEP)]}


def conversation():
    rv = image("VideoAnswer", "#ffd93d", (0, -250), (720, 150), sprite="rounded_panel")
    rv["components"] += [{"type": "Button", "onClick": [
                             {"target": "", "call": "ConversationWidget.RVButtonClicked"}]},
                         {"type": "CanvasGroup"},
                         {"type": "RVButtonWidget", "my_button": "Answers/VideoAnswer",
                          "main_icon": "Answers/VideoAnswer/Icon", "main_text": "Answers/VideoAnswer/Label",
                          "my_canvas_group": "Answers/VideoAnswer"}]
    rv["children"] = [image("Icon", WHITE, (-300, 0), (90, 90), sprite="video"),
                      label("Label", "", (40, 0), (560, 140), font=48, color=DEEP)]
    rv["active"] = False
    return {"name": "Conversation", "active": False,
            "components": [stretch(),
                           {"type": "ConversationWidget", "main_chatBubbleUIWidget": "Speaker",
                            "response_chatBubbleUIWidget": "Player", "response_canvas_group": "Answers",
                            "my_animator": "", "response_button": "Answers/Answer",
                            "response_button_text": "Answers/Answer/Label",
                            "response_instructions_text": "Answers/Instructions", "rv_button": "Answers/VideoAnswer"},
                           {"type": "Animator", "controller": "ui/conversation_panel"},
                           {"type": "Image", "color": "#00000066"}],
            # The boyfriend speaks from the top and she answers from below, so the faces in the middle
            # stay in view while they talk.
            "children": [chat_bubble("Speaker", (0, 640), CREAM, "portrait_boy"),
                         chat_bubble("Player", (0, -190), "#e6f7ff", "portrait_girl"),
                         {"name": "Answers", "components": [rect((0, -570), (1000, 600)), {"type": "CanvasGroup"}],
                          "children": [
                              button("Answer", "", [{"target": "", "call": "ConversationWidget.ResposeButtonClicked",
                                                     "arg": 0}], (0, -70), (720, 150)),
                              rv,
                              label("Instructions", "Watch a video for the sweeter answer!", (0, 120), (900, 90),
                                    font=40, color=DEEP)]}]}


def menu_icon():
    """Three rounded bars: the settings button's icon."""
    return [image(f"Bar{i}", DEEP, (0, 22 - 22 * i), (56, 12), sprite="rounded_panel") for i in range(3)]


# The top bar: settings at the left, the level number in the middle, coins at the right. Widths leave a gap
# between the three on the narrowest phones (a 9:19.5 screen is about 980 canvas units wide).
TOP_ROW = -85


def hub():
    money = {"name": "Coins", "components": [
        rect((-30, TOP_ROW), (270, 100), amin=(1, 1), pivot=(1, 0.5)),
        {"type": "MoneyCountDisplayWidget", "money_text_display": "Canvas/TopBar/Coins/Text",
         "money_text_display_animator": "Canvas/TopBar/Coins", "canvasGroup": "Canvas/TopBar/Coins",
         "set_as_global_static": True},
        {"type": "Animation", "clips": [{"name": "money_added_legacy", "duration": 0.4},
                                        {"name": "not_enough_money_legacy", "duration": 0.5}]},
        {"type": "CanvasGroup"},
        {"type": "Image", "color": "#ffffffd9", "sprite": "rounded_panel"}],
        "children": [label("Text", "<sprite=0>0", size=(250, 90), font=56, color=DEEP)]}
    settings_button = button("SettingsButton", "", [{"target": "SettingsCanvas/SettingsMenu", "call": "SettingsMenuWidget.SetUp"}],
                             (30, TOP_ROW), (100, 100), color="#ffffffd9", amin=(0, 1), pivot=(0, 0.5))
    settings_button["children"] = menu_icon()
    top = {"name": "TopBar", "components": [rect((0, 0), (0, 220), amin=(0, 1), amax=(1, 1), pivot=(0.5, 1))],
           "children": [
               label("LevelLabel", " LEVEL 1", (0, TOP_ROW), (340, 100), font=62, amin=(0.5, 1)),
               money,
               label("ChestKeys", "", (30, -190), (420, 70), font=44, amin=(0, 1), pivot=(0, 0.5)),
               settings_button]}
    settings = {"name": "SettingsMenu", "active": False,
                "components": [stretch(), {"type": "SettingsMenuWidget"}, {"type": "Image", "color": "#00000088"}],
                "children": [image("Panel", CREAM, (0, 0), (860, 900), sprite="rounded_panel", children=[
                    label("Title", "Settings", (0, 340), (700, 120), font=80, color=DEEP),
                    button("Privacy", "Privacy", [{"target": "SettingsCanvas/SettingsMenu",
                                                    "call": "SettingsMenuWidget.OpenPrivacyPolicy"}], (0, 60)),
                    button("Close", "Close", [{"target": "SettingsCanvas/SettingsMenu",
                                                "call": "SettingsMenuWidget.CloseSystem"}], (0, -200))])]}
    bar_children = [
        label("Title", "Relationship", (0, 70), (700, 80), font=50, color=DEEP),
        label("SubTitle", "", (0, -80), (700, 80), font=46, color=DEEP),
        image("BaseFill", PINK, (0, 0), (760, 50), extra={"imageType": "filled", "fillMethod": "horizontal",
                                                          "fillAmount": 0}),
        image("AddedFill", "#ffd93d", (0, 0), (760, 50), extra={"imageType": "filled", "fillMethod": "horizontal",
                                                                "fillAmount": 0})]
    skill = {"name": "SkillLevelBar", "active": False,
             "components": [rect((0, 420), (860, 260)),
                            {"type": "SkillLevelProgressWidget", "title": "Canvas/SkillLevelBar/Title",
                             "sub_title": "Canvas/SkillLevelBar/SubTitle",
                             "base_progress_image": "Canvas/SkillLevelBar/BaseFill",
                             "additional_image": "Canvas/SkillLevelBar/AddedFill",
                             "main_bkg_image": "Canvas/SkillLevelBar", "my_animator": "Canvas/SkillLevelBar",
                             "audioSource": "Canvas/SkillLevelBar", "personal_level_up_sound": "level_win_sound",
                             "skillLevelDatas": [{"name": n, "color": c, "reaction_words": r,
                                                  "response_to_reaction_words": a} for n, c, r, a in SKILL_LEVELS]},
                            {"type": "Animator", "controller": "ui/skill_level_bar"},
                            {"type": "AudioSource"},
                            {"type": "Image", "color": WHITE, "sprite": "rounded_panel"}],
             "children": bar_children}
    focus = {"name": "Focus", "active": False,
             "components": [stretch(), {"type": "FocusUIWidget", "canvasGroup": "Canvas/Focus",
                                        "hole": "Canvas/Focus/Hole", "header_text": "Canvas/Focus/Header"},
                            {"type": "CanvasGroup", "alpha": 0, "blocksRaycasts": False},
                            {"type": "Image", "color": "#2a103080", "raycastTarget": False}],
             "children": [image("Hole", "#ffffff40", (0, 0), (320, 320), sprite="circle"),
                          label("Header", "", (0, 520), (900, 120), font=64)]}
    tutorial = {"name": "Tutorial", "active": False,
                "components": [stretch(), {"type": "TutorialGuideWidget", "tutorial_canvas": "TutorialCanvas/Tutorial"},
                               {"type": "Image", "color": "#00000066"}],
                "children": [label("Hint", "Hold and drag to run!", (0, 200), (900, 140), font=72),
                             image("Hand", WHITE, (0, -150), (220, 220), sprite="arrow"),
                             button("Go", "Let's go!", [{"target": "TutorialCanvas/Tutorial",
                                                         "call": "TutorialGuideWidget.CloseSystem"}], (0, -480))]}
    # Shown once a run is under way: before it there is nothing to retry.
    retry = button("RetryButton", "Retry", [], (-30, -190), (200, 90), color="#ffffffd9", amin=(1, 1),
                   pivot=(1, 0.5))
    retry["active"] = False
    retry["children"][0]["components"][1]["fontSize"] = 44
    retry["children"][0]["components"][1]["color"] = DEEP
    retry_top = button("RetryButtonTop", "Retry", [], (0, 260), (420, 140), amin=(0.5, 0))
    retry_top["active"] = False
    # The home's door on the start screen: on a canvas of its own just above the start screen's
    # full-screen tap, and above the start hint at the bottom. Hidden until the level's rule shows it.
    idle = button("HomeButton", "Home", [], (-30, 420), (260, 130), color="#ffffffe6", amin=(1, 0), pivot=(1, 0.5))
    idle["children"][0]["components"][1]["color"] = DEEP
    idle["active"] = False
    home_canvas = {"name": "HomeButtonCanvas", "components": [stretch(), {"type": "Canvas", "sortingOrder": 11}],
                   "children": [idle]}
    canvas = {"name": "Canvas", "components": [stretch(), {"type": "Canvas", "sortingOrder": 10}],
              "children": [top, retry, retry_top, skill, focus,
                           {"template": "hub/popup", "name": "Popup"},
                           {"template": "hub/conversation", "name": "Conversation"},
                           {"template": "hub/text_bubble", "name": "TextBubbleTemplate"}]}
    # The settings sit above every start-screen control (the store's button among them), so its dimmed
    # backdrop takes the taps around its panel and nothing under it starts or opens.
    settings_canvas = {"name": "SettingsCanvas", "components": [stretch(), {"type": "Canvas", "sortingOrder": 45}],
                       "children": [settings]}
    # The guide hides the main canvas while it is up, so it cannot live on it; it sits above the start
    # screen, whose full-screen tap would otherwise take the touch meant for its button.
    tutorial_canvas = {"name": "TutorialCanvas", "components": [stretch(), {"type": "Canvas", "sortingOrder": 25}],
                       "children": [tutorial]}
    effects = {"name": "Effects", "children": [
        {"name": name, "components": [{"type": "ParticleSystem", "duration": 0.6, "startColor": c0, "endColor": c1,
                                       "bursts": [{"time": 0, "count": n}], "startSpeed": speed,
                                       "gravity": g, "startLifetime": [0.5, 0.9], "endSize": 0.2,
                                       "simulationSpace": "world"}]}
        for name, c0, c1, n, speed, g in EFFECTS]}
    photo = {"name": "PhotoCamera", "active": False,
             "components": [{"type": "Camera", "clearFlags": "solidColor", "backgroundColor": "#fde3f0", "depth": -5}]}
    assets = {"type": "AssetsManager", "main_canvas": "Canvas", "level_number_text": "Canvas/TopBar/LevelLabel",
              "chest_keys_count_text": "Canvas/TopBar/ChestKeys",
              "small_settings_button": "Canvas/TopBar/SettingsButton",
              "setting_menu_button": "Canvas/TopBar/SettingsButton",
              "textBubbleUIWidget_template": "Canvas/TextBubbleTemplate",
              "retry_button": "Canvas/RetryButton", "retry_button_TOP": "Canvas/RetryButtonTop",
              "main_money_count_display": "Canvas/TopBar/Coins", "skillLevelProgressWidget": "Canvas/SkillLevelBar",
              "idle_arcade_open_button": "HomeButtonCanvas/HomeButton", "main_conversationWidget": "Canvas/Conversation",
              "focusUIWidget": "Canvas/Focus", "BOY_CONVO_SPRITE": "portrait_boy", "GIRL_CONVO_SPRITE": "portrait_girl",
              "camera_to_take_saveable_pictures_with": "PhotoCamera", "camera_sound_effect": "camera_sound_effect",
              "standardColorData_SO": "standard_colors"}
    sounds = {"type": "SoundsManager", "main_effects_audio_source": "",
              **{s: s for s in SOUNDS},
              "other_sounds": [{"name": k, "clip": v} for k, v in OTHER_SOUNDS.items()]}
    vfx = {"type": "VFXManager", **{name: f"Effects/{name}" for name, *_ in EFFECTS},
           "other_effects": [{"name": k, "effect": f"Effects/{v}"} for k, v in OTHER_EFFECTS.items()]}
    return {"name": "Hub", "components": [assets, sounds, {"type": "AudioSource"}, vfx],
            "children": [canvas, home_canvas, tutorial_canvas, settings_canvas, effects, photo]}


def controllers():
    write("content/data/ui/conversation_panel.json", {
        "type": "AnimatorController", "defaultState": "shown",
        "states": [{"name": "open", "duration": 0.35, "next": "shown",
                    "endEvent": "ConversationWidget.OpenAnimComplete"},
                   {"name": "shown", "duration": 1, "loop": True},
                   {"name": "close", "duration": 0.3, "trigger": "close", "next": "closed",
                    "endEvent": "ConversationWidget.CloseAnimComplete"},
                   {"name": "closed", "duration": 1, "loop": True}]})
    write("content/data/ui/skill_level_bar.json", {
        "type": "AnimatorController", "defaultState": "idle",
        "states": [{"name": "idle", "duration": 1, "loop": True},
                   {"name": "new_level", "duration": 0.45, "trigger": "new_level", "next": "new_level_settle",
                    "endEvent": "SkillLevelProgressWidget.LevelUpTransitionPointReached"},
                   {"name": "new_level_settle", "duration": 0.45, "next": "idle"}]})


# The target panel's size against the 1080-unit-wide screen, and its top below the top bar: small and high
# enough that every row of gates seen from the start screen stands clear of it (the first row ends right of
# it, and a further row where the road bends left stays below its bottom edge).
PANEL_K = 0.6
PANEL_TOP = 140


def requirements_panel():
    """The target build on the start screen: the instruction, and the requirements model's picture, turning.
    Top left under the top bar, so it clears the heroine in portrait and in landscape alike; in the run it
    fades away or shrinks into that corner. The verdict lines ("PERFECT!", "A++") lie outside the panel
    proper, low on the screen over the contest's floor, where they show once the panel has gone; so does
    the theme reminder a theme level keeps in the corner through the run, in the theme's colour."""
    def k(*v):
        return tuple(round(x * PANEL_K) for x in v)
    width, height = k(440, 600)
    # The verdict's place, from the panel's centre, at (540, 1580) from the top left of the 1080 x 1920
    # screen.
    verdict_x, verdict_y = 540 - (30 + width / 2), (PANEL_TOP + height / 2) - 1580
    return {"name": "RequirementsPanel",
            "components": [rect((30, -PANEL_TOP), (width, height), amin=(0, 1), pivot=(0, 1)),
                           {"type": "BuildRequirementsUI", "holder": "Holder", "my_canvasGroup": "",
                            "holder_group": "Holder", "dress_up_mode_indicator": "Holder/Indicator",
                            "dress_up_mode_indicator_small_accent_images": ["Holder/Indicator/AccentL",
                                                                            "Holder/Indicator/AccentR"],
                            "theme_requirements_panel": "ThemePanel", "theme_image": "ThemePanel/Picture",
                            "requirements_raw_image": "Holder/Picture", "instructions_label": "Holder/Instructions",
                            "further_instructions_label": "Holder/Further", "extra_line_1_label": "Line1",
                            "extra_line_2_label": "Line2", "theme_label": "ThemePanel/Theme",
                            "minimized_position": [0, 0], "minimized_scale": 0.42},
                           {"type": "CanvasGroup", "blocksRaycasts": False}],
            "children": [
                {"name": "Holder",
                 "components": [rect((0, 0), (width, height), amin=(0, 1), pivot=(0, 1)),
                                {"type": "Image", "color": "#fff6fbe6", "sprite": "rounded_panel",
                                 "raycastTarget": False},
                                {"type": "CanvasGroup", "blocksRaycasts": False}],
                 "children": [
                     image("Backdrop", "#ffe3f1", k(0, -35), k(400, 500), sprite="rounded_panel",
                           extra={"raycastTarget": False}),
                     image("Picture", WHITE, k(0, -35), k(400, 500), extra={"raycastTarget": False}),
                     # Behind the free and theme levels' words; a theme colours it and lends it its picture.
                     image("Indicator", "#c06aa0", k(0, -60), k(400, 400), sprite="rounded_panel", active=False,
                           extra={"raycastTarget": False},
                           children=[image(n, WHITE, k(x, -165), k(70, 70), active=False,
                                           extra={"raycastTarget": False}) for n, x in (("AccentL", -140),
                                                                                         ("AccentR", 140))]),
                     # The words keep a readable size; their box is the panel's whole width.
                     label("Instructions", "", k(0, 252), (width - 10, 64), font=36, color=DEEP),
                     label("Further", "", k(0, -20), k(400, 420), font=36, color=DEEP, active=False)]},
                image("ThemePanel", "#ffffff80", (0, 0), k(440, 140), sprite="rounded_panel", active=False,
                      extra={"raycastTarget": False}, amin=(0.5, 1), pivot=(0.5, 1),
                      children=[image("Picture", WHITE, k(-160, 0), k(90, 90), extra={"raycastTarget": False}),
                                label("Theme", "", k(45, 0), k(320, 110), font=42, color=WHITE)]),
                label("Line1", "", (verdict_x, verdict_y + 70), (900, 150), font=120, color="#e0287a"),
                label("Line2", "", (verdict_x, verdict_y - 80), (600, 140), font=100, color="#9a3cc8")]}


def start_hint():
    """What to do, big and low on the start screen, where the thumb will go."""
    return {"name": "Hint", "components": [rect((0, 200), (760, 190), amin=(0.5, 0)),
                                           {"type": "Image", "color": "#ffffffcc", "sprite": "rounded_panel",
                                            "raycastTarget": False}],
            "children": [label("Tap", "Tap to start!", (0, 28), (740, 90), font=66, color=DEEP),
                         label("Steer", "Hold to run, drag to steer", (0, -48), (740, 60), font=44, color="#c06aa0")]}


def main():
    write("content/templates/hub/requirements_panel.json", requirements_panel())
    write("content/templates/hub/start_hint.json", start_hint())
    write("content/templates/hub/level_hub.json", hub())
    write("content/templates/hub/text_bubble.json", text_bubble())
    write("content/templates/hub/popup.json", popup())
    write("content/templates/hub/conversation.json", conversation())
    controllers()


if __name__ == "__main__":
    main()
