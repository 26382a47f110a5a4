#!/usr/bin/env python3
"""Writes the contest staging at the finish (judge spots, podium, framing camera, boyfriend stand, judge
panel), the chest room and the reward item set. Output is committed; rerun after changing this file:
python3 tools/gen_contest.py"""
import functools
import os

import content_json  # the one JSON layout of every generator

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
TEMPLATES = os.path.join(ROOT, "templates")
DATA = os.path.join(ROOT, "data")


write = functools.partial(content_json.write_json, indent=1)


def material(color):
    """The toon material of one colour ("#rrggbb"), written once under materials/contest."""
    hexa = color.lstrip("#").lower()
    rgb = [round(int(hexa[i:i + 2], 16) / 255, 3) for i in (0, 2, 4)]
    write(os.path.join(DATA, "materials", "contest", hexa + ".json"),
          {"type": "Material", "shader": "toon", "colors": {"_BaseColor": rgb + [1.0]}})
    return "materials/contest/" + hexa


def prim(name, mesh, color, position=(0, 0, 0), scale=(1, 1, 1)):
    return {"name": name, "position": list(position), "scale": list(scale),
            "components": [{"type": "MeshRenderer", "shape": {"kind": mesh}, "materials": [material(color)]}]}


def rect(anchor, pos, size, pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


def label(name, text, pos, size, font_size, color="#ffffff"):
    return {"name": name, "components": [rect((0.5, 0.5), pos, size),
                                         {"type": "TextLabel", "text": text, "fontSize": font_size, "color": color}]}


def display(path, x, colour, title):
    """A score display; references are paths from the template's root."""
    return {
        "name": path.split("/")[-1],
        "components": [rect((0.5, 1), (x, -220), (420, 200)),
                       {"type": "Image", "color": colour},
                       {"type": "JudgePerformanceDisplayWidget", "panel_image": path, "name_text": path + "/Name",
                        "percentage_text": path + "/Percent", "below_point": path + "/Below",
                        "main_display_image": path + "/Icon", "shine_animator": path + "/Shine"}],
        "children": [
            label("Name", title, (0, 50), (400, 70), 52),
            label("Percent", "0%", (0, -35), (400, 90), 76),
            {"name": "Icon", "active": False, "components": [rect((0.5, 0.5), (150, 0), (80, 80)), {"type": "Image"}]},
            {"name": "Below", "components": [rect((0.5, 0.5), (0, -260), (10, 10))]},
            {"name": "Shine", "active": False, "components": [rect((0.5, 0.5), (0, 0), (480, 260)),
                                                             {"type": "Image", "color": [1, 0.95, 0.4, 0.45]},
                                                             {"type": "Animator"}]},
        ],
    }


def contest():
    sticker = {
        "name": "Sticker", "active": False,
        "components": [rect((0.5, 1), (0, -600), (360, 110)), {"type": "Image", "color": "#ffffff"},
                       {"type": "JudgePerformanceDisplayWidget", "panel_image": "JudgeCanvas/Sticker",
                        "name_text": "JudgeCanvas/Sticker/Name", "percentage_text": "JudgeCanvas/Sticker/Verdict",
                        "main_display_image": "JudgeCanvas/Sticker/Icon"}],
        "children": [label("Name", "", (-30, 0), (280, 90), 44),
                     label("Verdict", "", (-30, 0), (280, 90), 44),
                     {"name": "Icon", "active": False,
                      "components": [rect((0.5, 0.5), (140, 0), (70, 70)), {"type": "Image"}]}],
    }
    canvas = {
        "name": "JudgeCanvas",
        "components": [{"type": "Canvas", "sortingOrder": 5},
                       {"type": "JudgePanelWidget",
                        "judgePerformanceDisplayWidgets": ["JudgeCanvas/Judging/Heroine", "JudgeCanvas/Judging/Rival"],
                        "judgement_sticker_template": "JudgeCanvas/Sticker",
                        "judge_performance_panel": "JudgeCanvas/Judging",
                        "judge_correct_sound": "positive_gate_sound", "judge_wrong_sound": "negative_gate_sound",
                        "correct_answer_icon": "check", "wrong_answer_icon": "cross",
                        "failed_text": "JudgeCanvas/Failed", "extra_message_text": "JudgeCanvas/Extra"}],
        "children": [
            {"name": "Judging", "active": False, "children": [
                display("JudgeCanvas/Judging/Heroine", -250, "#ff7ac8", "YOU"),
                display("JudgeCanvas/Judging/Rival", 250, "#9b8cff", ""),
            ]},
            sticker,
            dict(label("Failed", "", (0, 200), (900, 200), 140, "#ff4060"), active=False),
            dict(label("Extra", "", (0, 420), (900, 120), 80, "#ffd600"), active=False),
            {"name": "Flash", "active": False,
             "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                            {"type": "Image", "color": [1, 1, 1, 0.6]}]},
        ],
    }
    # The boyfriend judges from the back of the stage, in the gap between the two runners' spots. The won
    # heroine hugs him on the podium straight behind her own spot: the camera following her there keeps
    # looking down her empty spot, with the rival left on hers off to the side, out of its way.
    boyfriend = {"template": "boyfriend", "name": "Boyfriend", "position": [0.05, 0, 6.6], "rotation": [0, 180, 0]}
    write(os.path.join(TEMPLATES, "contest", "judge_podium.json"), {
        "name": "Contest",
        "components": [{"type": "JudgePodiumLevelCompleteScenario",
                        "boyfriendCharacterStructureWidget": "Boyfriend",
                        "podium_tip": "PodiumTip",
                        "confetti_shower_effect": "Confetti",
                        "frame_character_vcam": "FrameCam",
                        "frame_character_target_group": "FrameGroup",
                        "character_judge_standing_points": ["JudgeSpotHeroine", "JudgeSpotRival"],
                        "judgePanel": "JudgeCanvas",
                        "camera_ui_effect": "JudgeCanvas/Flash"}],
        "children": [
            {"name": "JudgeSpotHeroine", "position": [-0.7, 0, 3],
             "children": [prim("Mat", "cylinder", "#ffb3dc", (0, -0.02, 0), (0.9, 0.04, 0.9))]},
            {"name": "JudgeSpotRival", "position": [0.7, 0, 3],
             "children": [prim("Mat", "cylinder", "#c9c0ff", (0, -0.02, 0), (0.9, 0.04, 0.9))]},
            {"name": "PodiumTip", "position": [-0.7, 0, 5.4],
             "children": [prim("Podium", "cylinder", "#ffe08a", (0, -0.02, 0), (1.6, 0.04, 1.6))]},
            boyfriend,
            {"name": "FrameGroup", "components": [{"type": "TargetGroup"}]},
            {"name": "FrameCam", "position": [0, 2, -1],
             "components": [{"type": "VirtualCamera", "priority": 30, "follow": "FrameGroup", "lookAt": "FrameGroup",
                             "followOffset": [0, 0.9, -3.6], "followSpace": "world", "followDamping": 0.3,
                             "fieldOfView": 45, "frameGroup": True}]},
            {"name": "Confetti", "position": [0, 4, 3.5],
             "components": [{"type": "ParticleSystem", "duration": 2.5, "emissionRate": 60, "startLifetime": [2.5, 2.5],
                             "startSpeed": [1.5, 1.5], "startSize": [0.08, 0.08], "gravity": 0.6, "emitShape": "box",
                             "boxSize": [4, 0.2, 3], "startColor": "#ffd600", "endColor": "#ff5fa2"}]},
            canvas,
        ],
    })


def button(name, text, pos, size, colour, calls, active=True, video_path=None):
    """A button; with video_path (its path from the template's root) a rewarded-video button."""
    components = [rect((0.5, 0), pos, size), {"type": "Image", "color": colour},
                  {"type": "Button", "onClick": calls}]
    if video_path:
        components.append({"type": "RVButtonWidget", "my_button": video_path, "main_text": video_path + "/Label"})
    return {"name": name, "active": active, "components": components,
            "children": [label("Label", text, (0, 0), size, 56)]}


def chest_room():
    chests = []
    for i in range(9):
        row, col = divmod(i, 3)
        path = f"Panel/Chests/Chest{i}"
        chests.append({
            "name": f"Chest{i}",
            "components": [rect((0.5, 0.5), ((col - 1) * 300, (1 - row) * 300 + 100), (250, 250)),
                           {"type": "Image", "sprite": "chest_closed", "color": "#ffffff00"},
                           {"type": "Button"},
                           {"type": "Animator"},
                           {"type": "ChestButtonWidget", "my_animation": path, "my_button": path,
                            "main_image": path + "/Prize", "main_text": path + "/PrizeText",
                            "chest_holder": path + "/Closed", "chest_open_effect": path + "/Sparkles"}],
            "children": [
                {"name": "Closed", "components": [rect((0.5, 0.5), (0, 0), (230, 200)),
                                                  {"type": "Image", "sprite": "chest_closed", "color": "#c98a4b"}]},
                {"name": "Prize", "active": False,
                 "components": [rect((0.5, 0.5), (0, 20), (160, 160)), {"type": "Image"}]},
                dict(label("PrizeText", "", (0, -90), (250, 70), 56, "#ffd600"), active=False),
                {"name": "Sparkles", "components": [{"type": "ParticleSystem", "duration": 0.6, "emissionRate": 40,
                                                     "startLifetime": [0.6, 0.6], "startSpeed": [2, 2],
                                                     "startSize": [0.1, 0.1], "startColor": "#ffd600"}]},
            ]})
    write(os.path.join(TEMPLATES, "contest", "chest_room.json"), {
        "name": "ChestRoom",
        "components": [{"type": "Canvas", "sortingOrder": 20},
                       {"type": "ChestRewardsSystemWidget",
                        "room_panel": "Panel",
                        "chest_buttons": [f"Panel/Chests/Chest{i}" for i in range(9)],
                        "get_more_keys_rv_button": "Panel/MoreKeys",
                        "no_thanks_button": "Panel/NoThanks",
                        "close_button": "Panel/Close",
                        "chest_key_count_text": "Panel/Keys",
                        "money_count_text": "Panel/Coins",
                        "indication_point": "Panel/Indication",
                        "test_sprite": "coin_pile"}],
        "children": [{"name": "Panel", "active": False, "components": [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}], "children": [
            {"name": "Backdrop", "components": [
                {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                {"type": "Image", "color": [0.35, 0.2, 0.45, 0.98]}]},
            label("Title", "OPEN THE CHESTS!", (0, 760), (1000, 140), 96, "#ffd600"),
            label("Keys", "", (0, 620), (900, 110), 72),
            # The coins sit at the top-left, clear of the close button in the other corner.
            label("Coins", "", (-330, 880), (300, 90), 60),
            {"name": "Chests", "components": [rect((0.5, 0.5), (0, 0), (1000, 1000))], "children": chests},
            button("MoreKeys", "<sprite=5> x 3", (0, 420), (560, 150), "#3ccf6a", [], active=False,
                   video_path="Panel/MoreKeys"),
            button("NoThanks", "No thanks", (0, 250), (420, 110), "#9a8fb0", [], active=False),
            button("Close", "X", (460, 1780), (110, 110), "#ff5fa2", []),
            {"name": "Indication", "components": [rect((0.5, 0.5), (0, 500), (10, 10))]},
        ]}],
    })


def reveal_screen():
    root = "RevealScreen"
    write(os.path.join(TEMPLATES, "contest", "reveal_screen.json"), {
        "name": root, "active": False,
        "components": [{"type": "Canvas", "sortingOrder": 15},
                       {"type": "ObjectRevealProgressionUIWidget",
                        "percentage_reveal_text": "Label",
                        "object_hidden_image": "Silhouette",
                        "object_reveal_image": "Picture",
                        "shine_effect": "Shine",
                        "ok_button": "Ok", "get_button": "Get",
                        "ok_for_progress_boost": "OkForBoost",
                        "progress_boost_rv_button": "Boost",
                        "claim_unlocked_rv_button": "Claim",
                        "no_thanks_button": "NoThanks",
                        "model_holder": "ModelHolder",
                        "boyfriendCharacterStructureWidget": "ModelHolder/Boyfriend",
                        "alpaca_mount": "ModelHolder/Alpaca",
                        "character_animator": "ModelHolder/Dancer"}],
        "children": [
            {"name": "Backdrop", "components": [
                {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                {"type": "Image", "color": [0.2, 0.15, 0.35, 0.97]}]},
            {"name": "Shine", "active": False, "components": [rect((0.5, 0.5), (0, 250), (900, 900)),
                                                             {"type": "Image", "sprite": "star",
                                                              "color": [1, 0.9, 0.4, 0.6]}]},
            {"name": "Silhouette", "components": [rect((0.5, 0.5), (0, 250), (600, 600)),
                                                  {"type": "Image", "color": [0, 0, 0, 0.85]}]},
            {"name": "Picture", "components": [rect((0.5, 0.5), (0, 250), (600, 600)),
                                               {"type": "Image", "imageType": "filled", "fillMethod": "vertical",
                                                "fillOrigin": 0}]},
            label("Label", "REWARD<br>0%", (0, 700), (1000, 260), 90, "#ffffff"),
            button("Ok", "OK", (0, 300), (420, 140), "#ff5fa2", [], active=False),
            button("Get", "GET", (0, 300), (420, 140), "#3ccf6a", [], active=False),
            button("Boost", "+20% <sprite=1>", (0, 460), (560, 150), "#3ccf6a", [], active=False,
                   video_path="Boost"),
            button("OkForBoost", "No thanks", (0, 280), (420, 110), "#9a8fb0", [], active=False),
            button("Claim", "CLAIM <sprite=1>", (0, 460), (560, 150), "#3ccf6a", [], active=False,
                   video_path="Claim"),
            button("NoThanks", "No thanks", (0, 280), (420, 110), "#9a8fb0", [], active=False),
            {"name": "ModelHolder", "position": [0, -100, 0], "children": [
                {"template": "boyfriend", "name": "Boyfriend", "active": False},
                # The store's pet is the alpaca she rides (tools/gen_mounts.py).
                {"template": "mounts/alpaca", "name": "Alpaca", "active": False},
                {"name": "Dancer", "active": False, "components": [{"type": "Animator"}], "children": [
                    prim("Body", "capsule", "#ff7ac8", (0, 1.0, 0), (0.4, 0.9, 0.3))]},
            ]},
        ],
    })


REWARDS = [  # (store item, reward type), in the order they are revealed
    ("ken_boyfriend", "free"),
    ("twist_dance", "rewarded_video_claim"),
    ("alpaca_mount", "free"),
    ("prince_charming_boyfriend", "rewarded_video_claim"),
    ("robot_dance", "free"),
    ("lava_lamp", "make_available_in_store"),
]


def reward_items():
    names = []
    for item, kind in REWARDS:
        name = f"rewards/reward_{item}"
        write(os.path.join(DATA, name + ".json"), {
            "type": "RewardItem_SO", "rewardType": kind, "storeItemMetaData_SO": f"store/items/{item}",
            "unlock_percentage_increment_per_level": 0.34})
        names.append(name)
    write(os.path.join(DATA, "rewards", "reward_items.json"), {"type": "RewardItemsDataSet_SO", "rewards": names})


def main():
    material("#ffd600")  # the chest key on the tracks
    contest()
    chest_room()
    reveal_screen()
    reward_items()


if __name__ == "__main__":
    main()
