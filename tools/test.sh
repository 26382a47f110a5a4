#!/usr/bin/env bash
# Builds the native tree and runs every test in it, the content check included.
#   bash tools/test.sh [CTEST ARGS...]     e.g. -R Scenes
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

bash tools/setup.sh
cmake --preset native >/dev/null
jobs="$(bash tools/jobs.sh)"
cmake --build build/native --parallel "$jobs"
ctest --test-dir build/native --output-on-failure --parallel "$jobs" "$@"
