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
# The store opened from the start screen's button.
shot store --seconds 5.5 --touch-script docs/screenshots/store.jsonl
