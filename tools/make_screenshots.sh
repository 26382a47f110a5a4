#!/usr/bin/env bash
# Remakes the README's screenshots under docs/ with the headless runner, offscreen, at phone size:
#   tools/make_screenshots.sh [SECONDS_RUN] [SECONDS_FINISH] [SECONDS_CONTEST]
# The touch scripts beside them (docs/screenshots/*.jsonl) say what the player does.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
run_at="${1:-6.8}"
finish_at="${2:-48.5}"
contest_at="${3:-40}"

cmake --preset native >/dev/null
cmake --build build/native --parallel 3 --target lumette-sim lumette-save >/dev/null
sim=build/native/apps/lumette-sim
save_tool=build/native/apps/lumette-save
export SDL_VIDEODRIVER=offscreen
# The same pictures, byte for byte, on every run: every shot steps the game's own fixed clock (1/60 s
# frames), never the wall clock, and the software renderer draws on one thread.
export LP_NUM_THREADS=0
# Each shot starts from a new player's save, in a folder of its own.
saves="$(mktemp -d)"
trap 'rm -rf "$saves"' EXIT
# A player who has seen the first-run guide once: the pictures show the game, not the guide over it.
echo '{"main_tutorial_given": true}' >"$saves/record.json"
shot() {
    local name="$1"
    shift
    "$save_tool" pack --data-dir "$saves/$name" "$saves/record.json" >/dev/null
    "$sim" --data-dir "$saves/$name" --screenshot "docs/screenshot-$name.png" --size 360x640 "$@"
}

# The start screen once the loading curtain has lifted (it is still half-way up at 2.5 s).
shot start --seconds 3.5
shot run --seconds "$run_at" --touch-script docs/screenshots/run.jsonl
# The same run seen while the judges score it, then on the won-level screen with the dial's needle sweeping.
shot contest --seconds "$contest_at" --touch-script docs/screenshots/finish.jsonl
shot finish --seconds "$finish_at" --touch-script docs/screenshots/finish.jsonl
# On past the won panel: the reward reveal a third drawn, then the chest room with one chest opened, from a
# save holding three chest keys.
echo '{"main_tutorial_given": true, "chest_keys_count": 3}' >"$saves/keys.json"
"$save_tool" pack --data-dir "$saves/reward" "$saves/keys.json" >/dev/null
"$sim" --data-dir "$saves/reward" --screenshot docs/screenshot-reward.png --size 360x640 --seconds 56 \
    --touch-script docs/screenshots/reward.jsonl
"$save_tool" pack --data-dir "$saves/chests" "$saves/keys.json" >/dev/null
"$sim" --data-dir "$saves/chests" --screenshot docs/screenshot-chests.png --size 360x640 --seconds 62 \
    --touch-script docs/screenshots/reward.jsonl
# The store opened from the start screen's button; and its make-up tab, the active colour on her face.
shot store --seconds 5.5 --touch-script docs/screenshots/store.jsonl
shot store-makeup --seconds 6 --touch-script docs/screenshots/store_makeup.jsonl
# Key-item levels, from a save that has won their place in the catalogue: the money roll grown under her
# mid-run and bursting at the finish ("New BONUS UNLOCKED!"), and long legs turning on the podium.
keyshot() {
    local name="$1" won="$2"
    shift 2
    echo "{\"main_tutorial_given\": true, \"fake_current_level_index\": $won}" >"$saves/$name.json"
    "$save_tool" pack --data-dir "$saves/$name" "$saves/$name.json" >/dev/null
    "$sim" --data-dir "$saves/$name" --screenshot "docs/screenshot-$name.png" --size 360x640 "$@"
}
keyshot keyitem-run 5 --seconds 20 --touch-script docs/screenshots/keep_right.jsonl
keyshot keyitem-burst 5 --seconds 37.5 --touch-script docs/screenshots/keep_right.jsonl
# The dragon egg grown on the right of the road, hatched at the finish ("New Pet UNLOCKED!").
keyshot keyitem-hatch 40 --seconds 41 --touch-script docs/screenshots/keep_right.jsonl
keyshot keyitem-podium 23 --seconds 38 --touch-script docs/screenshots/keep_left.jsonl
# Wings on her back with their first feathers, the Grow gates ahead showing a wing over their points.
keyshot keyitem-wings 41 --seconds 10.5 --touch-script docs/screenshots/keep_right.jsonl
# The make-up station half-way: the run stopped, the close-up of her face, her lips half painted, the colours.
keyshot makeup 29 --seconds 15.5 --touch-script docs/screenshots/makeup.jsonl
# Mounts and helpers: she rides her alpaca through a dress-your-pet level; the rainbow road of the unicorn
# ride; the helper dragon taken on the start screen, its fireball on the way to a wrong gate; a dressed
# unicorn on the stage at the finish.
keyshot riding 21 --seconds 9 --touch-script docs/screenshots/hold.jsonl
keyshot unicorn-road 8 --seconds 23 --touch-script docs/screenshots/hold.jsonl
keyshot dragon 4 --seconds 9.3 --touch-script docs/screenshots/helper.jsonl
keyshot pet-finish 33 --seconds 24 --touch-script docs/screenshots/keep_right.jsonl
# The home, from saves of its own (docs/screenshots/home_*.json): a furnished bedroom opened from the
# start screen, the same with the joystick held mid-walk, and the pet yard with three dressed pets and a
# hatched dragon hovering over its spot.
homeshot() {
    local name="$1" record="$2"
    shift 2
    "$save_tool" pack --data-dir "$saves/$name" "docs/screenshots/$record.json" >/dev/null
    "$sim" --data-dir "$saves/$name" --screenshot "docs/screenshot-$name.png" --size 360x640 "$@"
}
homeshot home-room home_furnished --seconds 6 --touch-script docs/screenshots/home_open.jsonl
homeshot home-walk home_furnished --seconds 5.7 --touch-script docs/screenshots/home_walk.jsonl
homeshot home-yard home_yard --seconds 7.5 --touch-script docs/screenshots/home_yard.jsonl
# A hurdle on "Stunt Street": the coins she takes in the air show the flight.
keyshot jump 18 --seconds 10 --touch-script docs/screenshots/hold.jsonl
# The cannon seen by its own camera while she waits in the barrel; the story stations: just through the dress-up arch at the gala (her look shining, the crown on), steered
# round the gates that change her proportions; the little girl's thanks in the park, in the close-up.
keyshot cannon 18 --seconds 34 --touch-script docs/screenshots/hold.jsonl
keyshot dress-up 43 --seconds 38 --touch-script docs/screenshots/gala.jsonl
keyshot little-girl 44 --seconds 47 --touch-script docs/screenshots/park.jsonl
# The park's aimed cannon: a finger drags the sight over the still wheel; the small view frames it.
keyshot cannon-aim 44 --seconds 23.2 --touch-script docs/screenshots/aim.jsonl
