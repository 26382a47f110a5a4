#!/usr/bin/env bash
# Renders the icon atlas (content/icons/atlas.png and index.json) from the game's own models: every part
# of the parts database and the subjects content/icons/subjects.json lists. Run it after adding a part,
# an item or a boyfriend; the output is committed, the game only reads it. Needs the native build and
# pngquant and zopflipng (tools/setup.sh installs them): the atlas is stored with a palette of 128 colours
# and alpha, without dithering (the models are flat-shaded; dithering's noise cost a third of the file), a
# seventh of its full-colour size in the web download with no difference to see at icon size, and
# zopflipng then packs the same pixels a few per cent smaller.
set -euo pipefail
cd "$(dirname "$0")/.."
for tool in pngquant zopflipng; do
    command -v $tool >/dev/null || { echo "gen_icons.sh: $tool is missing (run tools/setup.sh)" >&2; exit 1; }
done
sim=build/native/apps/lumette-sim
if [[ ! -x $sim ]]; then
    cmake --preset native >/dev/null && cmake --build build/native --parallel 3 --target lumette-sim
fi
SDL_VIDEODRIVER=offscreen "$sim" --make-icons --content content
pngquant --force --speed 1 --strip --nofs 128 --output content/icons/atlas.png content/icons/atlas.png
zopflipng -y -m content/icons/atlas.png content/icons/atlas.png >/dev/null
