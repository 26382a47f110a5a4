#!/usr/bin/env bash
# Renders the icon atlas (content/icons/atlas.png and index.json) from the game's own models: every part
# of the parts database and the subjects content/icons/subjects.json lists. Run it after adding a part,
# an item or a boyfriend; the output is committed, the game only reads it. Needs the native build.
set -euo pipefail
cd "$(dirname "$0")/.."
sim=build/native/apps/lumette-sim
if [[ ! -x $sim ]]; then
    cmake --preset native >/dev/null && cmake --build build/native --parallel 3 --target lumette-sim
fi
SDL_VIDEODRIVER=offscreen "$sim" --make-icons --content content
