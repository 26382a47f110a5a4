#!/usr/bin/env python3
"""Writes the main store catalogue under content/data/store/ and the store's screen,
content/templates/store/store.json (its open button on the start screen, the screen itself and the turning
preview); and the make-up station's colour picker, content/templates/store/makeup_picker.json, a small
store of its own (its one section is filled by the station with the colours it offers), with the placement
record of the make-up tool. Run from the repository root; the output is committed, the game only reads it."""
import functools
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_outcome_screens import (CREAM, GOLD, LILAC, MINT, PINK, button, canvas, coin_flight, image, join,  # noqa: E402
                                 node, text_node, video_button)

from gen_tracks import EYELID_AREAS, LIPS_AREA, MAKEUP_COLORS, MAKEUP_DEFAULT  # noqa: E402  the stations' make-up

import content_json  # the one JSON layout of every generator

# (category id, name, tab label, [(item id, name, display name, purchase method, price, display state)])
GC, RV, RM = 0, 1, 2
CATEGORIES = [
    (1, "him", "HIM", [
        (1, "normal_boyfriend", "Classic", GC, 0, 0),
        (5, "prince_charming_boyfriend", "Prince", GC, 500, 0),
        (7, "beast_prince_boyfriend", "Wild Heart", RV, 0, 0),
        (6, "jacksparrow_boyfriend", "Sea Rover", GC, 1200, 0),
        (8, "ken_boyfriend", "Sunny Boy", GC, 2000, 2),
    ]),
    (2, "dance", "DANCE", [
        (100, "normal_dance", "Twirl", GC, 0, 0),
        (101, "chicken_dance", "Chicken", GC, 100, 0),
        (102, "gangnam_dance", "Gallop", RV, 0, 0),
        (103, "snake_dance", "Snake", GC, 600, 0),
        (104, "zombie_dance", "Zombie", GC, 900, 0),
        (105, "robot_dance", "Robot", RV, 0, 0),
        (106, "twist_dance", "Twist", GC, 1500, 2),
    ]),
    (3, "character", "EXTRAS", [
        (107, "eagle", "Eagle Friend", GC, 800, 0),
        (108, "bear_cup_balloon", "Bear Balloon", RV, 0, 0),
    ]),
    (4, "color", "MAKE-UP", [
        (200, "default_makeup", "Natural", GC, 0, 0),
        (201, "gold_makeup", "Gold", GC, 400, 0),
        (202, "rainbow_makeup", "Rainbow", RV, 0, 0),
        (203, "winter_makeup", "Winter", GC, 700, 0),
        (204, "sunflower_makeup", "Sunflower", GC, 700, 0),
        (205, "purple_makeup", "Purple", RV, 0, 0),
        (206, "black_and_while_polka_makeup", "Polka", GC, 1000, 2),
    ]),
    (5, "mount", "PET", [
        (300, "alpaca_mount", "Alpaca", GC, 0, 0),
    ]),
    (6, "meta_item", "HOME", [
        (400, "magic_mirror", "Magic Mirror", GC, 0, 0),
        (401, "lava_lamp", "Lava Lamp", GC, 600, 0),
    ]),
]


# The store preview's model for each item that has one besides the boyfriends and dances: (item id, template).
PLACEABLES = [(107, "items/eagle"), (108, "items/bear_balloon"), (300, "mounts/alpaca"), (400, "items/magic_mirror"),
              (401, "items/lava_lamp")]


# Tab and item pictures by category, from the UI's icon sheet.
PICTURES = {"him": "heart", "dance": "star", "character": "gift", "color": "circle", "mount": "crown",
            "meta_item": "gem"}


write = functools.partial(content_json.write_json, indent=2)


def main():
    base = "content/data/store"
    sections = []
    for cat_id, cat_name, label, items in CATEGORIES:
        write(f"{base}/categories/{cat_name}.json", {
            "type": "ItemCategoryMetaData_SO", "itemCategoryID": cat_id,
            "sprite": PICTURES[cat_name], "display_text": label})
        names = []
        for item_id, name, display, method, price, state in items:
            write(f"{base}/items/{name}.json", {
                "type": "StoreItemMetaData_SO", "itemCategoryID": cat_id, "itemID": item_id,
                # Each item shows its own picture from the icon atlas (tools/gen_icons.sh renders it).
                "item_display_name": display, "item_sprite": f"store_item_{name}",
                "purchaseMethod": method, "price": price, "default_display_state": state})
            names.append(f"store/items/{name}")
        sections.append({"itemCategoryMetaData_SO": f"store/categories/{cat_name}", "items": names,
                         "show_in_the_store": True})
    write(f"{base}/main_store_catalogue.json", {"type": "StoreItemsDataSet_SO", "categorizedItems": sections})
    write("content/templates/store/store.json", store())
    # The models the preview turns for items that are neither a boyfriend nor a dance.
    write(f"{base}/placeables.json", {"type": "PlaceableWidgetsDataSet_SO", "placeableWidgets": [
        {"itemID": item_id, "placeable": template} for item_id, template in PLACEABLES]})
    # The picker's catalogue: one make-up section, which the station fills with its colours.
    write(f"{base}/makeup_picker_catalogue.json", {"type": "StoreItemsDataSet_SO", "categorizedItems": [
        {"itemCategoryMetaData_SO": "store/categories/color", "items": [], "show_in_the_store": True}]})
    # How the lipstick stands: in the world its tip touches the face with the body towards the camera; in
    # a picker button it stands upright, lifted when its colour is the chosen one.
    write(f"{base}/placements/lipstick.json", {
        "type": "PlaceableData_SO", "item_id": 200,
        "world_placement_data": {"local_position": [0, 0, 0], "local_euler_angles": [-55, 20, 25],
                                 "local_scale": [1, 1, 1]},
        "storePlacementData": {"local_position": [0, 0, 0], "local_euler_angles": [0, 0, 0],
                               "local_scale": [1, 1, 1]}})
    write("content/templates/store/makeup_picker.json", makeup_picker())


DEEP = [0.55, 0.2, 0.5, 1]
WHITE = [1, 1, 1, 1]


def item_button(p, k=1.0):
    """One grid cell: picture, name, price or ownership, and the check of the selected item; k scales it."""
    def z(v):
        return tuple(round(x * k) for x in v)
    return node("ItemButtonTemplate", [
        image("rounded_panel", WHITE), {"type": "Button"},
        {"type": "StoreItemButtonWidget", "main_image": join(p, "ForSale"), "icon_only_image": join(p, "Owned"),
         "item_selected_image": join(p, "Selected"), "price_text": join(p, "Price"), "name_text": join(p, "Name"),
         "my_button": p},
    ], [
        node("ForSale", [image("heart", PINK, raycastTarget=False)], pos=z((0, 50)), size=z((150, 150))),
        node("Owned", [image("heart", PINK, raycastTarget=False)], pos=z((0, 50)), size=z((150, 150))),
        text_node("Name", "", round(38 * k), DEEP, pos=z((0, -60)), size=z((260, 60))),
        text_node("Price", "", round(40 * k), DEEP, pos=z((0, -120)), size=z((260, 60))),
        node("Selected", [image("check", MINT, raycastTarget=False)], anchor=(1, 1), pos=z((-40, -40)),
             size=z((70, 70))),
    ], active=False, size=z((280, 330)))


def tab_button(p):
    return node("TabTemplate", [
        image("rounded_panel", [1, 0.85, 0.93, 1]), {"type": "Button"},
        {"type": "TabButtonWidget", "tab_background_image": p, "main_image": join(p, "Icon"),
         "main_text": join(p, "Text")},
    ], [
        node("Icon", [image("heart", CREAM, raycastTarget=False)], pos=(0, 18), size=(64, 64)),
        text_node("Text", "", 28, DEEP, pos=(0, -38), size=(146, 40)),
    ], active=False, anchor=(0, 0.5), size=(144, 130))


def grid_view(p):
    """A tab's scrolling grid: the viewport clips, the content holds the buttons."""
    return node("GridTemplate", [
        image("rounded_panel", [1, 0.93, 0.97, 1]), {"type": "Mask"},
        {"type": "ScrollRect", "content": join(p, "Content"), "horizontal": False, "vertical": True},
    ], [node("Content", [], anchor=(0.5, 1), size=(0, 0))], active=False, stretch=True)


def screen(p):
    panel = [0.99, 0.95, 0.98, 1]
    return node("Screen", [
        image("", panel),
        {"type": "StoreUIWidget", "item_button_template": join(p, "ItemButtonTemplate"),
         "scrollview_holder": join(p, "Grid"), "tab_content_scrollview_template": join(p, "Grid/GridTemplate"),
         "tabs_holder": join(p, "Tabs"), "tabButtonWidget_template": join(p, "Tabs/TabTemplate"),
         "close_button": join(p, "Close"), "indications_panel": join(p, "Indications"),
         "not_enough_money_indicator": join(p, "Indications/NotEnoughMoney"),
         "get_game_currency_rv_button": join(p, "CoinsForVideo"), "coinParticleSystem": join(p, "CoinFlight"),
         "genericIndicationWidget": join(p, "Popup"), "upper_section_indication_spot": join(p, "UpperSpot"),
         "main_audio_source": p, "CURRENCY_RV_REWARD_AMOUNT": 400},
        {"type": "AudioSource"},
    ], [
        text_node("Title", "STORE", 90, PINK, anchor=(0.5, 1), pos=(0, -110), size=(600, 120)),
        node("Coins", [image("rounded_panel", [1, 1, 1, 0.9]),
                       {"type": "MoneyCountDisplayWidget", "money_text_display": join(p, "Coins/Text"),
                        "set_as_global_static": False}],
             [text_node("Text", "", 56, DEEP, stretch=True)], anchor=(0, 1), pos=(190, -110), size=(300, 100)),
        node("PreviewBack", [image("rounded_panel", [1, 0.89, 0.95, 1])], anchor=(0.5, 1), pos=(0, -520),
             size=(640, 600)),
        node("Preview", [image("", WHITE, raycastTarget=False)], anchor=(0.5, 1), pos=(0, -520), size=(600, 600)),
        video_button("CoinsForVideo", "", p, "Free coins", "", [(p, "StoreUIWidget.GetGameCurrencyRVClicked")],
                     color=MINT, size=(520, 150), title_font=50, anchor=(0.5, 1), pos=(0, -905)),
        node("Tabs", [], [tab_button(join(p, "Tabs/TabTemplate"))], anchor=(0.5, 1), pos=(0, -1060),
             size=(900, 130)),
        node("Grid", [], [grid_view(join(p, "Grid/GridTemplate"))], anchor=(0.5, 0), pos=(0, 420),
             size=(940, 760)),
        item_button(join(p, "ItemButtonTemplate")),
        node("UpperSpot", [], anchor=(0.5, 1), pos=(0, -300), size=(10, 10)),
        node("Indications", [], [
            node("NotEnoughMoney", [image("rounded_panel", [1, 0.5, 0.5, 0.95])],
                 [text_node("Text", "Not enough coins!", 56, CREAM, stretch=True)], active=False,
                 size=(620, 120)),
        ], anchor=(0.5, 0.5), pos=(0, 0), size=(10, 10)),
        {"template": "hub/popup", "name": "Popup"},
        coin_flight(join(p, "CoinFlight")),
        button("Close", "X", [(p, "StoreUIWidget.CloseClicked")], color=PINK, size=(130, 130), text_size=70,
               anchor=(1, 1), pos=(-95, -110)),
    ], active=False, stretch=True)


def preview():
    """Far below the world, a turntable with the boyfriend and a dancing heroine, and its own camera."""
    return {"name": "Preview", "active": False, "position": [0, -120, 0], "components": [
        {"type": "Item3DDisplayWidget", "item_holder": "Preview/Turntable",
         "character_animator": "Preview/Turntable/Dancer", "boyfriendCharacterStructureWidget": "Preview/Turntable/Boyfriend",
         "preview_camera": "Preview/Camera", "preview_image": "Canvas/Screen/Preview", "picture_size": [512, 512], "rotation": [0, 60, 0],
         "placeableWidgetsDataSet_SO": "store/placeables",
         # A make-up colour shows on her face as the stations paint it: lips and eyelids at once.
         "makeup_colors": [{"itemID": item, "color": colour}
                           for item, colour in [("default_makeup", MAKEUP_DEFAULT)] + MAKEUP_COLORS],
         "makeup_areas": LIPS_AREA + EYELID_AREAS, "makeup_picture_size": [256, 128]}],
        "children": [
            {"name": "Turntable", "children": [
                {"template": "boyfriend", "name": "Boyfriend", "active": False},
                {"template": "heroine", "name": "Dancer", "active": False}]},
            {"name": "Camera", "position": [0, 1.0, -4.2], "rotation": [6, 0, 0], "components": [
                {"type": "Camera", "fieldOfView": 40, "clearFlags": "solidColor", "backgroundColor": "#ffe3f1",
                 "nearClipPlane": 0.1, "farClipPlane": 20}]}]}


def store():
    open_button = node("OpenStoreButton", [image("rounded_panel", LILAC),
                                           {"type": "Button", "onClick": [{"target": "", "call":
                                                                           "StoreManager.OpenStoreClicked"}]}],
                       [node("Icon", [image("gift", CREAM, raycastTarget=False)], pos=(0, 22), size=(110, 110)),
                        text_node("Label", "STORE", 40, CREAM, pos=(0, -62), size=(200, 50))],
                       anchor=(1, 0.5), pos=(-130, 80), size=(210, 200))
    return {"name": "Store", "components": [
        {"type": "StoreManager", "storeUIWidget": "Canvas/Screen", "item3DDisplayWidget": "Preview",
         "storeItemsDataSet_SO": "store/main_store_catalogue", "open_store_button": "Canvas/OpenStoreButton",
         "my_moneyCountDisplayWidget": "Canvas/Screen/Coins"}],
        "children": [
            {"name": "Canvas", "components": [canvas(40)], "children": [open_button, screen("Canvas/Screen")]},
            preview()]}


PICKER_K = 0.72  # the picker's buttons, smaller than the store's: four to a row


def picker_screen(p):
    """The picker's store screen: a tab and a two-row grid of colours along the bottom, the coins above."""
    cell = [round(280 * PICKER_K), round(330 * PICKER_K)]
    return node("Screen", [
        {"type": "StoreUIWidget", "item_button_template": join(p, "ItemButtonTemplate"),
         "scrollview_holder": join(p, "Grid"), "tab_content_scrollview_template": join(p, "Grid/GridTemplate"),
         "tabs_holder": join(p, "Tabs"), "tabButtonWidget_template": join(p, "Tabs/TabTemplate"),
         "indications_panel": join(p, "Indications"),
         "not_enough_money_indicator": join(p, "Indications/NotEnoughMoney"),
         "genericIndicationWidget": join(p, "Popup"), "upper_section_indication_spot": join(p, "UpperSpot"),
         "main_audio_source": p, "grid_columns": 4, "grid_cell_size": cell, "grid_spacing": 16},
        {"type": "AudioSource"},
    ], [
        node("Back", [image("rounded_panel", [0.99, 0.95, 0.98, 0.96])], anchor=(0.5, 0), pos=(0, 345),
             size=(1000, 690)),
        node("Coins", [image("rounded_panel", [1, 1, 1, 0.9]),
                       {"type": "MoneyCountDisplayWidget", "money_text_display": join(p, "Coins/Text"),
                        "set_as_global_static": False}],
             [text_node("Text", "", 48, DEEP, stretch=True)], anchor=(1, 0), pos=(-200, 630), size=(260, 84)),
        node("Tabs", [], [tab_button(join(p, "Tabs/TabTemplate"))], anchor=(0, 0), pos=(-10, 630),
             size=(300, 130)),
        node("Grid", [], [grid_view(join(p, "Grid/GridTemplate"))], anchor=(0.5, 0), pos=(0, 300),
             size=(900, 540)),
        item_button(join(p, "ItemButtonTemplate"), PICKER_K),
        node("UpperSpot", [], anchor=(0.5, 0), pos=(0, 800), size=(10, 10)),
        node("Indications", [], [
            node("NotEnoughMoney", [image("rounded_panel", [1, 0.5, 0.5, 0.95])],
                 [text_node("Text", "Not enough coins!", 50, CREAM, stretch=True)], active=False,
                 size=(560, 110)),
        ], anchor=(0.5, 0), pos=(0, 760), size=(10, 10)),
        {"template": "hub/popup", "name": "Popup"},
    ], active=False, stretch=True)


def insert_template(p):
    """The lipstick laid into a colour's button: its tip takes the colour; chosen, it stands up higher."""
    return node("InsertTemplate", [{
        "type": "MeshVisualInsertWidget", "internal_mesh_holder": join(p, "Holder"),
        "internal_renderer": join(p, "Holder/Tip"), "unselected_positioning_transform": join(p, "Down"),
        "selected_positioning_transform": join(p, "Up")}], [
        node("Holder", [], [
            node("Body", [image("rounded_panel", GOLD, raycastTarget=False)], pos=(0, -18), size=(34, 60)),
            node("Tip", [image("circle", PINK, raycastTarget=False)], pos=(0, 26), size=(34, 40)),
        ], pos=(-66, 40), size=(40, 100)),
        node("Down", [], pos=(-66, 40), size=(10, 10)),
        {"name": "Up", "scale": [1.25, 1.25, 1.25], "components": [
            {"type": "RectTransform", "anchoredPosition": [-66, 62], "sizeDelta": [10, 10]}]},
    ], active=False, size=(40, 100))


def makeup_picker():
    """The make-up station's screen: what to do and how far she is, the cursor, and the colours."""
    top = node("Top", [image("rounded_panel", [1, 1, 1, 0.92])], [
        text_node("Text", "", 56, DEEP, anchor=(0.5, 1), pos=(0, -60), size=(820, 90)),
        node("Bar", [image("rounded_panel", [1, 0.85, 0.93, 1])], [
            node("Fill", [image("rounded_panel", PINK, imageType="filled", fillMethod="horizontal",
                                fillOrigin=0, fillAmount=0)], stretch=True),
            text_node("Text", "0%", 44, DEEP, stretch=True)], anchor=(0.5, 0), pos=(0, 50), size=(700, 64)),
    ], anchor=(0.5, 1), pos=(0, -140), size=(900, 220))
    cursor = node("Cursor", [image("circle", [1, 1, 1, 0.7], raycastTarget=False)],
                  [node("Dot", [image("circle", PINK, raycastTarget=False)], size=(24, 24))],
                  active=False, size=(70, 70))
    return {"name": "MakeUpPicker", "components": [
        {"type": "StoreManager", "storeUIWidget": "Canvas/Screen", "item3DDisplayWidget": "Relay",
         "my_moneyCountDisplayWidget": "Canvas/Screen/Coins", "only_before_the_run": False,
         "scene_store": False},
        {"type": "MakeUpMiniGameUIWidget", "my_canvas": "Canvas", "main_text": "Canvas/Top/Text",
         "progress_fill": "Canvas/Top/Bar/Fill", "progress_text": "Canvas/Top/Bar/Text",
         "makeup_meshVisualInsertWidget_TEMPLATE": "Canvas/InsertTemplate",
         "CONNECTED_STORE_SELECTION_DISPLAY": "Relay",
         "MAKE_UP_STORE_ITEMS_DATASET_SO_TEMPLATE": "store/makeup_picker_catalogue",
         "aim_cursor": "Canvas/Cursor", "aim_start": "Canvas/AimStart", "cursor_bottom_limit": "Canvas/Screen/Back"}],
        "children": [
            {"name": "Canvas", "active": False, "components": [canvas(30)], "children": [
                top, picker_screen("Canvas/Screen"), insert_template("Canvas/InsertTemplate"), cursor,
                node("AimStart", [], anchor=(0.5, 0.5), pos=(-260, 60), size=(10, 10))]},
            {"name": "Relay", "active": False, "components": [{"type": "RelayStoreSelectionDisplayWidget"}]}]}


if __name__ == "__main__":
    main()
