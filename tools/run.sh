#!/usr/bin/env bash
# Builds the game and opens its window. Where there is no display the game says so and names the other
# ways to play (the web build, the headless runner). Arguments go to the game (try --help).
#   bash tools/run.sh [ARGS...]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

bash tools/setup.sh
cmake --preset native >/dev/null
cmake --build build/native --parallel "$(bash tools/jobs.sh)" --target lumette lumette-sim
exec build/native/apps/lumette "$@"
