#!/bin/sh
# A short demo of a level, made headless: the scenario's touches played offscreen, a picture every few
# tenths of a second at phone size, then (with Debian's ffmpeg installed) a video of them, else the
# frames alone (for the README or for reviewing a new level).
#   bash tools/make_demo.sh [SCENARIO.json] [--out DIR] [--seconds T] [--every S] [--size WxH]
# The default scenario is tests/scenarios/level_won_by_touch.json; its "level" and "save" are not used
# here (the demo starts from a fresh save), its "touches" and "seed" are.
set -eu
cd "$(dirname "$0")/.."
SCENARIO=tests/scenarios/level_won_by_touch.json
OUT=build/demo
SECONDS_=30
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
if [ ! -x "$SIM" ]; then
    cmake --preset native >/dev/null
    cmake --build build/native --parallel 3 --target lumette-sim
fi
mkdir -p "$OUT"
rm -f "$OUT"/frame-*.png
SCRIPT="$OUT/touches.txt"
SEED=$(python3 - "$SCENARIO" "$SCRIPT" <<'PY'
import json, sys
scenario = json.load(open(sys.argv[1]))
with open(sys.argv[2], "w") as out:
    for step in scenario.get("touches", []):
        out.write(json.dumps(step) + "\n")
print(scenario.get("seed", 12345))
PY
)
SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} "$SIM" --screenshot "$OUT/frame-%d.png" --seconds "$SECONDS_" \
    --every "$EVERY" --size "$SIZE" --seed "$SEED" --touch-script "$SCRIPT" >/dev/null
COUNT=$(ls "$OUT"/frame-*.png | wc -l)
RATE=$(python3 -c "print(round(1 / float('$EVERY'), 3))")
if command -v ffmpeg >/dev/null 2>&1; then
    ffmpeg -loglevel error -y -framerate "$RATE" -i "$OUT/frame-%04d.png" -c:v libx264 -pix_fmt yuv420p \
        -vf "scale=trunc(iw/2)*2:trunc(ih/2)*2" "$OUT/demo.mp4"
    echo "make_demo.sh: $COUNT frames in $OUT, and the video $OUT/demo.mp4"
else
    echo "make_demo.sh: $COUNT frames in $OUT (install Debian's ffmpeg for a video of them)"
fi
