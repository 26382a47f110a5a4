#!/usr/bin/env bash
# Renders the icon atlas (content/icons/atlas.png and index.json) from the game's own models: every part
# of the parts database and the subjects content/icons/subjects.json lists. Run it after adding a part,
# an item or a boyfriend; the output is committed, the game only reads it. Needs the native build and
# pngquant (tools/setup.sh installs it): the atlas is stored with a palette of 256 colours and alpha, a
# quarter of its full-colour size in the web download, with no difference to see at icon size.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v pngquant >/dev/null || { echo "gen_icons.sh: pngquant is missing (run tools/setup.sh)" >&2; exit 1; }
sim=build/native/apps/lumette-sim
if [[ ! -x $sim ]]; then
    cmake --preset native >/dev/null && cmake --build build/native --parallel 3 --target lumette-sim
fi
SDL_VIDEODRIVER=offscreen "$sim" --make-icons --content content
pngquant --force --speed 1 --strip --output content/icons/atlas.png content/icons/atlas.png
