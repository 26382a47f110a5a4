#!/usr/bin/env python3
"""Writes the contest staging at the finish (judge spots, podium, framing camera, boyfriend stand, judge
panel), the chest room and the reward item set. Output is committed; rerun after changing this file:
python3 tools/gen_contest.py"""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
TEMPLATES = os.path.join(ROOT, "templates")
DATA = os.path.join(ROOT, "data")


def write(path, obj):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(obj, f, indent=1)
        f.write("\n")


def prim(name, mesh, color, position=(0, 0, 0), scale=(1, 1, 1)):
    return {"name": name, "position": list(position), "scale": list(scale),
            "components": [{"type": "PrimitivePartRenderer", "mesh": mesh, "color": color}]}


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
                        "correct_answer_icon": "icon_correct", "wrong_answer_icon": "icon_wrong",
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
    boyfriend = {
        "name": "Boyfriend", "position": [0.9, 0, 6.3], "rotation": [0, 180, 0],
        "components": [{"type": "Animator"}],
        "children": [
            prim("Legs", "capsule", "#3b4a8c", (0, 0.45, 0), (0.32, 0.9, 0.32)),
            prim("Torso", "capsule", "#4fb3ff", (0, 1.15, 0), (0.42, 0.7, 0.3)),
            prim("Head", "sphere", "#f2c6a0", (0, 1.7, 0), (0.34, 0.36, 0.34)),
            prim("Hair", "sphere", "#5a3520", (0, 1.82, -0.03), (0.36, 0.22, 0.36)),
            {"name": "happy_particles", "position": [0, 2.1, 0], "active": False,
             "components": [{"type": "ParticleSystem", "looping": True, "playOnAwake": True, "emissionRate": 6,
                             "startLifetime": [1.2, 1.2], "startSpeed": [0.6, 0.6], "startSize": [0.12, 0.12],
                             "startColor": "#ff5fa2", "endColor": "#ff5fa200"}]},
            {"name": "sad_particles", "position": [0, 2.1, 0], "active": False,
             "components": [{"type": "ParticleSystem", "looping": True, "playOnAwake": True, "emissionRate": 5,
                             "startLifetime": [1.0, 1.0], "startSpeed": [0.3, 0.3], "startSize": [0.08, 0.08], "gravity": 0.5,
                             "startColor": "#7fb8ff", "endColor": "#7fb8ff00"}]},
            {"name": "carry_point", "position": [0.25, 1.1, 0.25]},
        ],
    }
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
            {"name": "PodiumTip", "position": [0.55, 0, 6.1],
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


def main():
    contest()


if __name__ == "__main__":
    main()
