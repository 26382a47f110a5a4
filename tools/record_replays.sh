#!/bin/sh
# Records the regression replays anew from their scenarios: each tests/scenarios/NAME.json is played
# headless and written, frame for frame, as tests/replays/NAME.replay. Run it after a change to the game
# or its content that is meant to change how those plays go, and commit the replays with the change.
#   bash tools/record_replays.sh [NAME ...]        (default: every scenario that has a replay)
#   LUMETTE_SIM=path/to/lumette-sim bash tools/record_replays.sh ...
set -eu
cd "$(dirname "$0")/.."
SIM=${LUMETTE_SIM:-build/native/apps/lumette-sim}
if [ ! -x "$SIM" ]; then
    cmake --preset native >/dev/null
    cmake --build build/native --parallel 3 --target lumette-sim
fi
if [ $# -eq 0 ]; then
    for f in tests/replays/*.replay; do
        [ -e "$f" ] || continue
        set -- "$@" "$(basename "$f" .replay)"
    done
fi
[ $# -gt 0 ] || { echo "record_replays.sh: no replays to record; name the scenarios"; exit 2; }
for name in "$@"; do
    scenario="tests/scenarios/$name.json"
    [ -f "$scenario" ] || { echo "record_replays.sh: no scenario $scenario"; exit 2; }
    if ! "$SIM" --scenario "$scenario" --record "tests/replays/$name.replay" \
            --remake "bash tools/record_replays.sh $name" >/dev/null; then
        echo "record_replays.sh: $scenario no longer ends as it expects (above); the replay was written anyway"
        exit 1
    fi
    echo "recorded tests/replays/$name.replay"
done
