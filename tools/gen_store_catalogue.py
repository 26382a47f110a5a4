#!/usr/bin/env python3
"""Writes the main store catalogue under content/data/store/. Run from the repository root; the output
is committed, the game only reads it."""
import json
import os

# (category id, name, tab label, [(item id, name, display name, purchase method, price, display state)])
GC, RV, RM = 0, 1, 2
CATEGORIES = [
    (1, "him", "HIM", [
        (1, "normal_boyfriend", "Classic", GC, 0, 0),
        (5, "prince_charming_boyfriend", "Prince", GC, 500, 0),
        (7, "beast_prince_boyfriend", "Beast Prince", RV, 0, 0),
        (6, "jacksparrow_boyfriend", "Pirate", GC, 1200, 0),
        (8, "ken_boyfriend", "Doll Boy", GC, 2000, 2),
    ]),
    (2, "dance", "DANCE", [
        (100, "normal_dance", "Twirl", GC, 0, 0),
        (101, "chicken_dance", "Chicken", GC, 300, 0),
        (102, "gangnam_dance", "Horse Ride", RV, 0, 0),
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


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, indent=2)
        f.write("\n")


def main():
    base = "content/data/store"
    sections = []
    for cat_id, cat_name, label, items in CATEGORIES:
        write(f"{base}/categories/{cat_name}.json", {
            "type": "ItemCategoryMetaData_SO", "itemCategoryID": cat_id,
            "sprite": f"store_tab_{cat_name}", "display_text": label})
        names = []
        for item_id, name, display, method, price, state in items:
            write(f"{base}/items/{name}.json", {
                "type": "StoreItemMetaData_SO", "itemCategoryID": cat_id, "itemID": item_id,
                "item_display_name": display, "item_sprite": f"store_item_{name}",
                "purchaseMethod": method, "price": price, "default_display_state": state})
            names.append(f"store/items/{name}")
        sections.append({"itemCategoryMetaData_SO": f"store/categories/{cat_name}", "items": names,
                         "show_in_the_store": True})
    write(f"{base}/main_store_catalogue.json", {"type": "StoreItemsDataSet_SO", "categorizedItems": sections})


if __name__ == "__main__":
    main()
