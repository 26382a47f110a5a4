#!/usr/bin/env python3
"""Writes the level outcome screens (content/templates/outcome/{level_complete,level_continue,level_failed}.json)
and the start screen's rewarded offer (content/templates/offers/start_screen_offer.json).

Each screen is one template with its own canvas; the level scenes place each with one entry. Layout is in
canvas units of the 1080 x 1920 portrait reference. Run from the repository root; the output is committed.
"""
import math
import os

import content_json  # the one JSON layout of every generator

OUT = os.path.join("content", "templates", "outcome")

PINK = [1.0, 0.45, 0.7, 1]
MINT = [0.35, 0.85, 0.7, 1]
LILAC = [0.7, 0.55, 1.0, 1]
GOLD = [1.0, 0.8, 0.25, 1]
CREAM = [1.0, 0.97, 0.93, 1]
GREY = [0.6, 0.6, 0.66, 1]
DIM = [0.15, 0.08, 0.2, 0.55]


def rect(anchor=(0.5, 0.5), pos=(0, 0), size=(100, 100), stretch=False):
    if stretch:
        return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": [0.5, 0.5],
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


def node(name, components=(), children=(), active=True, **rt):
    out = {"name": name}
    if not active:
        out["active"] = False
    out["components"] = [rect(**rt)] + list(components)
    if children:
        out["children"] = list(children)
    return out


def join(*parts):
    """An object path inside a template: from its root, which is "" itself."""
    return "/".join(x for x in parts if x)


def image(sprite="rounded_panel", color=CREAM, **extra):
    return dict({"type": "Image", "sprite": sprite, "color": color}, **extra)


def label(text, font=64, color=(0.35, 0.15, 0.4, 1)):
    return {"type": "TextLabel", "text": text, "fontSize": font, "color": list(color)}


def text_node(name, text, font=64, color=(0.35, 0.15, 0.4, 1), **rt):
    return node(name, [label(text, font, color)], **rt)


def button(name, text, calls, color=PINK, size=(560, 150), text_size=64, active=True, **rt):
    """A plain button; calls: [(target path, "Type.Method")]."""
    on_click = [{"target": t, "call": c} for t, c in calls]
    return node(name, [image("rounded_panel", color), {"type": "Button", "onClick": on_click}],
                [text_node("Label", text, text_size, CREAM, stretch=True)], active=active, size=size, **rt)


def video_button(name, root, path, title, text, calls, color=MINT, size=(620, 190), title_font=58, **rt):
    """A rewarded-video button (RVButtonWidget) at path below root."""
    p = join(path, name)
    on_click = [{"target": t, "call": c} for t, c in calls]
    return node(name, [
        image("rounded_panel", color),
        {"type": "Button", "onClick": on_click},
        {"type": "CanvasGroup"},
        {"type": "RVButtonWidget", "my_button": p, "main_icon": join(p, "Icon"), "title_text": join(p, "Title"),
         "main_text": join(p, "Text"), "my_canvas_group": p},
    ], [
        node("Icon", [image("video", CREAM)], anchor=(0, 0.5), pos=(95, 0), size=(110, 110)),
        text_node("Title", title, title_font, CREAM, anchor=(0.5, 0.5), pos=(50, 35), size=(size[0] - 160, 80)),
        text_node("Text", text, 50, CREAM, anchor=(0.5, 0.5), pos=(50, -40), size=(size[0] - 160, 70)),
    ], size=size, **rt)


def canvas(order):
    # Scaled by the screen's height: a panel made for the tall reference then fits a landscape window too,
    # and the panels stay narrow enough (at most 900 wide) for the tallest phones.
    return {"type": "Canvas", "sortingOrder": order, "matchWidthOrHeight": 1}


def dial(root, path, name):
    """The multiplier dial: five sections over a half circle, a needle, and its video button."""
    p = join(path, name)
    sections = []
    for i, (mult, color) in enumerate([(2, MINT), (3, LILAC), (5, GOLD), (3, LILAC), (2, MINT)]):
        # The needle sweeps 0 → −175 degrees from the left: section i covers [35 i, 35 (i + 1)).
        a = math.radians(17.5 + 35 * i)
        x, y = -math.cos(a) * 300, math.sin(a) * 300
        sections.append(node(f"Section{i}", [
            image("circle", color),
            {"type": "MultiplierSectionWidget", "max_angle": 35 * (i + 1), "multiplier_amount": mult,
             "display_text": join(p, f"Dial/Section{i}/Label")},
        ], [text_node("Label", f"X{mult}", 54, CREAM, stretch=True)], anchor=(0.5, 0), pos=(round(x, 1), round(y, 1)),
            size=(150, 150)))
    # The needle is a row of dots from the hub out to a bigger tip, each placed by the widget along the
    # needle's angle (it starts pointing left, at 0 degrees).
    length = 205
    dots = [("Hub", 0, 0)] + [(f"Dot{k}", 38, length * k / 7) for k in range(1, 7)] + [("Tip", 62, length)]
    marks = [node(n, [image("circle", PINK)], pos=(-round(r, 1), 0), size=(d, d))
             for n, d, r in dots[1:]]
    hub = node("Hub", [image("circle", [0.35, 0.15, 0.4, 1])], [
        node("Cap", [image("circle", PINK)], size=(50, 50)),
    ], size=(90, 90))
    return node(name, [{
        "type": "DynamicCoinMultiplierWidget",
        "claim_multiply_rv_button": join(p, "Claim"),
        "multiplierSectionWidgets": [join(p, f"Dial/Section{i}") for i in range(5)],
        "rotating_section": join(p, "Dial/Needle"),
        "needle_marks": [join(p, "Dial/Needle", n) for n, _, _ in dots],
        "needle_length": length,
    }], [
        node("Dial", [image("rounded_panel", [1, 1, 1, 0.0])], sections + [
            node("Needle", [], marks + [hub], anchor=(0.5, 0), pos=(0, 0), size=(10, 10)),
        ], anchor=(0.5, 0.5), pos=(0, 160), size=(760, 400)),
        video_button("Claim", root, p, "GET <size=70%>X</size>1", "<sprite=0>100",
                     [(p, "DynamicCoinMultiplierWidget.MultiplyClicked")], MINT, pos=(0, -160)),
    ], active=False, anchor=(0.5, 0.5), pos=(0, -190), size=(900, 720))


def level_complete():
    root = ""
    c = join(root, "Canvas")
    panel = join(c, "Panel")
    rewards = join(panel, "Rewards")
    me = [(root, "LevelCompleteManager.NormalRewardClicked")]
    coins = join(c, "CoinFlight")
    return {
        "name": "LevelComplete",
        "components": [{
            "type": "LevelCompleteManager",
            "my_main_transform": panel,
            "my_canvas": c,
            "level_text": join(panel, "Title"),
            "normal_reward_text": join(rewards, "Reward"),
            "coinParticleSystem": coins,
            "rewards_dataset": "rewards/reward_items",
            "normal_reward_button": join(rewards, "NoThanks"),
            "next_level_button": join(panel, "Next"),
            "bonus_collect_reward_button": join(rewards, "BonusCollect"),
            "bonus_collect_reward_button_text": join(rewards, "BonusCollect/Label"),
            "coin_rewards_panel": rewards,
            "normal_reward": 100,
            "bonus_text": join(rewards, "Bonus"),
            "you_win_animator": join(panel, "YouWin"),
            "dynamicCoinMultiplierWidget": join(rewards, "Multiplier"),
            "BONUS_dynamicCoinMultiplierWidget": join(rewards, "BonusMultiplier"),
            "NOAdsAvailableNormalCollectButton": join(rewards, "Collect"),
            "NOAdsAvailableNormalCollectButton_text": join(rewards, "Collect/Label"),
            "bonusLevelOfferUIWidget": join(c, "BonusLevelOffer"),
            "star_images": [join(panel, f"Stars/Star{i}") for i in range(3)],
            "lit_star_color": GOLD,
            # What the boyfriend holds out when the gift is the snowball (tools/gen_key_items.py).
            "snowball_gift": "SnowballGift",
        }],
        "children": [{"template": "key_items/snowball_gift", "name": "SnowballGift", "active": False}, {
            "name": "Canvas",
            "active": False,
            "components": [canvas(30), rect(stretch=True)],
            "children": [
                node("Dim", [{"type": "Image", "color": DIM}], stretch=True),
                node("Panel", [image("rounded_panel", CREAM)], [
                    text_node("Title", "LEVEL COMPLETE!", 78, PINK, pos=(0, 690), size=(860, 140)),
                    node("Stars", [], [
                        node(f"Star{i}", [image("star", GOLD)], pos=((i - 1) * 190, 0), size=(160, 160))
                        for i in range(3)
                    ], pos=(0, 520), size=(600, 180)),
                    node("YouWin", [{"type": "Animator"}], [text_node("Label", "YOU WIN!", 70, LILAC, stretch=True)],
                         active=False, pos=(0, 370), size=(700, 100)),
                    node("Rewards", [], [
                        node("CoinIcon", [image("coin", GOLD)], pos=(-170, 235), size=(120, 120)),
                        text_node("Reward", "$100", 96, GOLD, pos=(60, 235), size=(420, 130)),
                        text_node("Bonus", "BONUS ROLL!", 64, LILAC, active=False, pos=(0, 370), size=(700, 100)),
                        dial(root, rewards, "Multiplier"),
                        dial(root, rewards, "BonusMultiplier"),
                        button("NoThanks", "No, thanks", me, GREY, size=(460, 110), text_size=50, active=False,
                               pos=(0, -560)),
                        button("Collect", "$100", [(root, "LevelCompleteManager.NoAdsAvailableNormalRewardClicked")],
                               PINK, active=False, pos=(0, -200)),
                        button("BonusCollect", "$100", [(root, "LevelCompleteManager.BonusRewardClicked")], PINK,
                               active=False, pos=(0, -200)),
                    ], stretch=True),
                    button("Next", "NEXT LEVEL", [(root, "LevelCompleteManager.DoNext")], PINK, active=False,
                           pos=(0, -330)),
                ], anchor=(0.5, 0.5), pos=(0, 0), size=(900, 1760)),
                coin_flight(coins),
                bonus_offer(join(c, "BonusLevelOffer")),
            ],
        }],
    }


def coin_flight(p):
    return node("CoinFlight", [{
        "type": "CoinParticleSystem",
        "coin_template": join(p, "CoinOriginal"),
        "coins_holder": p,
        "target": join(p, "Target"),
        "start_positions": [join(p, f"Start{i}") for i in range(3)],
        "sparkle_particle_system": join(p, "SparkleOriginal"),
        "move_coin_duration": 0.2,
        "delay_between_coins": 0.02,
        "grow_animation_curve": {"keys": [{"time": 0, "value": 0, "outTangent": 2.5},
                                          {"time": 0.6, "value": 1.15}, {"time": 1, "value": 1}]},
    }], [
        node("CoinOriginal", [image("coin", GOLD)], active=False, size=(90, 90)),
        node("SparkleOriginal", [{"type": "ParticleSystem", "duration": 0.4, "startLifetime": [0.3, 0.5],
                                  "startSpeed": [60, 160], "startSize": [14, 26], "startColor": [1, 0.95, 0.6, 1],
                                  "endColor": [1, 1, 1, 0], "bursts": [{"time": 0, "count": 8}],
                                  "emitShape": "sphere", "shapeRadius": 10}], active=False, size=(10, 10)),
        node("Start0", [], pos=(-120, 120), size=(10, 10)),
        node("Start1", [], pos=(0, 80), size=(10, 10)),
        node("Start2", [], pos=(120, 120), size=(10, 10)),
        node("Target", [], pos=(380, 860), size=(10, 10)),
    ], stretch=True)


def bonus_offer(p):
    return node("BonusLevelOffer", [
        image("rounded_panel", [0.98, 0.92, 1, 1]),
        {"type": "BonusLevelOfferUIWidget", "rVButtonWidget": join(p, "Play")},
    ], [
        text_node("Title", "BONUS LEVEL!", 84, LILAC, pos=(0, 300), size=(800, 120)),
        node("Gift", [image("gift", PINK)], pos=(0, 90), size=(220, 220)),
        video_button("Play", "", p, "PLAY", "Bonus level", [(p, "BonusLevelOfferUIWidget.PlayLevelClicked")],
                     MINT, pos=(0, -140)),
        button("Skip", "Skip", [(p, "BonusLevelOfferUIWidget.SkipClicked")], GREY, size=(360, 110), text_size=50,
               pos=(0, -330)),
    ], active=False, pos=(0, 0), size=(900, 900))


def level_continue():
    root = ""
    s = join(root, "Screen")
    return {
        "name": "LevelContinue",
        "components": [rect(stretch=True), canvas(40), {
            "type": "LevelContinueWidget",
            "revive_rv_button": join(s, "Panel/Revive"),
            "skip_rv_button": join(s, "Panel/Skip"),
            "no_thanks_button": join(s, "Panel/NoThanks"),
            "screen": s,
        }],
        "children": [node("Screen", [{"type": "Image", "color": DIM}], [
            node("Panel", [image("rounded_panel", CREAM)], [
                text_node("Title", "OOPS!", 110, PINK, pos=(0, 430), size=(800, 150)),
                text_node("Hint", "Keep going?", 60, GREY, pos=(0, 300), size=(800, 100)),
                video_button("Revive", root, join(s, "Panel"), "REVIVE", "Carry on from here",
                             [(root, "LevelContinueWidget.ReviveClicked")], MINT, size=(720, 190), pos=(0, 100)),
                video_button("Skip", root, join(s, "Panel"), "SKIP LEVEL", "Win this level",
                             [(root, "LevelContinueWidget.SkipClicked")], LILAC, size=(720, 190), pos=(0, -130)),
                button("NoThanks", "No, thanks", [(root, "LevelContinueWidget.NoThanksClicked")], GREY,
                       size=(420, 110), text_size=50, active=False, pos=(0, -380)),
            ], size=(880, 1100)),
        ], active=False, stretch=True)],
    }


def level_failed():
    root = ""
    c = join(root, "Canvas")
    return {
        "name": "LevelFailed",
        "components": [{
            "type": "LevelFailManager",
            "my_canvas": c,
            "ruin_opponents_outfit_button": join(c, "Panel/Ruin"),
        }],
        "children": [{
            "name": "Canvas",
            "active": False,
            "components": [canvas(30), rect(stretch=True)],
            "children": [
                node("Dim", [{"type": "Image", "color": DIM}], stretch=True),
                node("Panel", [image("rounded_panel", CREAM)], [
                    text_node("Title", "SO CLOSE!", 100, PINK, pos=(0, 400), size=(800, 150)),
                    text_node("Hint", "Your rival won this time.", 56, GREY, pos=(0, 270), size=(800, 100)),
                    video_button("Ruin", root, join(c, "Panel"), "MUDDY HER OUTFIT", "and win!",
                                 [(root, "LevelFailManager.RuinOpponentsOutfitClicked")], LILAC, size=(720, 190),
                                 title_font=52, pos=(0, 40)),
                    button("Retry", "TRY AGAIN", [(root, "LevelFailManager.RetryLevel")], PINK, pos=(0, -250)),
                ], size=(880, 1000)),
            ],
        }],
    }


def start_screen_offer():
    """The start screen's helper offer: hidden until the start screen sets it up with its accept action."""
    p = "Offer"
    return {
        "name": "StartScreenOffer",
        "components": [rect(stretch=True), canvas(20)],
        "children": [node("Offer", [
            image("rounded_panel", [1, 0.95, 0.99, 1]),
            {"type": "RVOfferWidget", "rVButtonWidget": join(p, "Watch"), "offer_progress_image": join(p, "Ring"),
             "offer_display_image": join(p, "Details/Picture"), "offer_text": join(p, "Details/Text"),
             "offer_details_canvas_group": join(p, "Details"), "ad_placement_name": "Mini_Dragon_Helper"},
        ], [
            # The countdown ring round the little dragon's picture, its name beside, the video below.
            node("Ring", [image("circle", GOLD, imageType="filled", fillMethod="radial360", fillOrigin=2)],
                 pos=(-130, 75), size=(140, 140)),
            node("Details", [{"type": "CanvasGroup"}], [
                node("Picture", [image("mini_dragon", [1, 1, 1, 1])], pos=(-130, 75), size=(112, 112)),
                text_node("Text", "Little dragon helper", 40, (0.35, 0.15, 0.4, 1), pos=(70, 75), size=(250, 120)),
            ], stretch=True),
            video_button("Watch", "", p, "FREE", "Get it!", [(p, "RVOfferWidget.RVButtonClicked")], MINT,
                         size=(400, 150), pos=(0, -85), title_font=46),
        # On the right between the store's button above and the home's below, clear of both.
        ], active=False, anchor=(1, 0.5), pos=(-250, -250), size=(440, 360))],
    }


def write(name, data, out=OUT):
    content_json.write_json(os.path.join(out, name + ".json"), data, indent=1)


def main():
    write("level_complete", level_complete())
    write("level_continue", level_continue())
    write("level_failed", level_failed())
    write("start_screen_offer", start_screen_offer(), os.path.join("content", "templates", "offers"))


if __name__ == "__main__":
    main()
