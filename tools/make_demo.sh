#!/bin/sh
# A short demo of a level, made headless: the scenario's touches played offscreen, a picture every few
# tenths of a second at phone size, then (with Debian's ffmpeg installed) a video of them, else the
# frames alone (for the README or for reviewing a new level).
#   bash tools/make_demo.sh [SCENARIO.json] [--out DIR] [--seconds T] [--every S] [--size WxH]
# The default scenario is tests/scenarios/level_won_by_touch.json. The demo plays its "seed" and
# "touches" from its starting save ("save" and "level"), written into a folder of its own, so a scenario
# that starts at a new level shows that level. It lasts the scenario's "seconds" unless --seconds says
# otherwise, and keeps the scenario's "clock": a play timed by the unscaled clock (one that answers the
# continue offer after a death, which holds the game's own clock almost still) is filmed by that clock
# too, through the offer and past it.
set -eu
cd "$(dirname "$0")/.."
SCENARIO=tests/scenarios/level_won_by_touch.json
OUT=build/demo
SECONDS_=
EVERY=0.1
SIZE=360x640
while [ $# -gt 0 ]; do
    case "$1" in
        --out) OUT=$2; shift 2 ;;
        --seconds) SECONDS_=$2; shift 2 ;;
        --every) EVERY=$2; shift 2 ;;
        --size) SIZE=$2; shift 2 ;;
        -*) echo "make_demo.sh: unknown option $1"; exit 2 ;;
        *) SCENARIO=$1; shift ;;
    esac
done
SIM=${LUMETTE_SIM:-build/native/apps/lumette-sim}
SAVE_TOOL=${LUMETTE_SAVE:-build/native/apps/lumette-save}
if [ ! -x "$SIM" ] || [ ! -x "$SAVE_TOOL" ]; then
    cmake --preset native >/dev/null
    cmake --build build/native --parallel 3 --target lumette-sim lumette-save
fi
DATA=$(mktemp -d)
trap 'rm -rf "$DATA"' EXIT
mkdir -p "$OUT"
rm -f "$OUT"/frame-*.png
SCRIPT="$OUT/touches.txt"
START="$OUT/start.json"
SETTINGS=$(python3 - "$SCENARIO" "$SCRIPT" "$START" <<'PY'
import json, sys
scenario = json.load(open(sys.argv[1]))
with open(sys.argv[2], "w") as out:
    for step in scenario.get("touches", []):
        out.write(json.dumps(step) + "\n")
# The starting save as lumette-sim --scenario writes it: the save's fields and the level's counters.
record = dict(scenario.get("save", {}))
level = int(scenario.get("level", 0))
if level > 0:
    record["current_level_index"] = record["fake_current_level_index"] = level - 1
with open(sys.argv[3], "w") as out:
    json.dump(record, out)
# The seed, the scenario's length and its clock, for the shell.
print(scenario.get("seed", 12345), scenario.get("seconds", 30), scenario.get("clock", "game"))
PY
)
set -- $SETTINGS
SEED=$1
CLOCK=$3
[ -n "$SECONDS_" ] || SECONDS_=$2
"$SAVE_TOOL" pack --data-dir "$DATA" "$START" >/dev/null
SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} "$SIM" --screenshot "$OUT/frame-%d.png" --seconds "$SECONDS_" \
    --every "$EVERY" --size "$SIZE" --seed "$SEED" --clock "$CLOCK" --touch-script "$SCRIPT" --data-dir "$DATA" >/dev/null
COUNT=$(ls "$OUT"/frame-*.png | wc -l)
RATE=$(python3 -c "print(round(1 / float('$EVERY'), 3))")
if command -v ffmpeg >/dev/null 2>&1; then
    ffmpeg -loglevel error -y -framerate "$RATE" -i "$OUT/frame-%04d.png" -c:v libx264 -pix_fmt yuv420p \
        -vf "scale=trunc(iw/2)*2:trunc(ih/2)*2" "$OUT/demo.mp4"
    echo "make_demo.sh: $COUNT frames in $OUT, and the video $OUT/demo.mp4"
else
    echo "make_demo.sh: $COUNT frames in $OUT (install Debian's ffmpeg for a video of them)"
fi
