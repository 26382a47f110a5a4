#!/usr/bin/env bash
# Remakes the README's screenshots under docs/ with the headless runner, offscreen, at phone size:
#   tools/make_screenshots.sh [SECONDS_RUN] [SECONDS_FINISH]
# The touch scripts beside them (docs/screenshots/*.jsonl) say what the player does.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
run_at="${1:-8}"
finish_at="${2:-60}"

cmake --preset native >/dev/null
cmake --build build/native --parallel 3 --target lumette-sim >/dev/null
sim=build/native/apps/lumette-sim
export SDL_VIDEODRIVER=offscreen

# The start screen once the loading curtain has lifted (it is still half-way up at 2.5 s).
"$sim" --screenshot docs/screenshot-start.png --seconds 3.5 --size 720x1280
"$sim" --screenshot docs/screenshot-run.png --seconds "$run_at" --size 720x1280 \
    --touch-script docs/screenshots/run.jsonl
"$sim" --screenshot docs/screenshot-finish.png --seconds "$finish_at" --size 720x1280 \
    --touch-script docs/screenshots/finish.jsonl
