#!/usr/bin/env bash
# Builds the game and starts it. Until the window front end exists this is the headless runner,
# lumette-sim; arguments go to it (try --help).
#   bash tools/run.sh [ARGS...]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

bash tools/setup.sh
cmake --preset native >/dev/null
cmake --build build/native --parallel "$(bash tools/jobs.sh)" --target lumette-sim
exec build/native/apps/lumette-sim "$@"
