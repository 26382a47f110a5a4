#!/usr/bin/env bash
# Builds the web version of the game and serves it on 127.0.0.1 for a browser on this machine.
#   bash tools/serve-web.sh [--port N] [--no-build]
# Then open http://127.0.0.1:8080/ (add ?scene=level_1 to start in a level, ?log=info for the full log).
# A phone on USB reaches it through port forwarding (for an Android phone: adb reverse tcp:8080 tcp:8080).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

PORT=8080
BUILD=1
while [ $# -gt 0 ]; do
    case "$1" in
        --port)
            PORT="${2:-}"
            shift
            ;;
        --no-build) BUILD=0 ;;
        -h | --help)
            sed -n '2,5p' "${BASH_SOURCE[0]}"
            exit 0
            ;;
        *)
            echo "serve-web: unknown option '$1' (try --help)" >&2
            exit 2
            ;;
    esac
    shift
done
case "$PORT" in
    '' | *[!0-9]*)
        echo "serve-web: --port takes a number" >&2
        exit 2
        ;;
esac

if [ "$BUILD" -eq 1 ]; then
    bash tools/setup.sh --web
    cmake --preset web >/dev/null
    cmake --build build/web --parallel "$(bash tools/jobs.sh)" --target lumette-web
fi
SITE=build/web/site
if [ ! -f "$SITE/index.html" ]; then
    echo "serve-web: $SITE/index.html is missing; run without --no-build" >&2
    exit 1
fi
echo "serve-web: Lumette Run at http://127.0.0.1:$PORT/ (Ctrl+C stops)"
exec python3 -m http.server --bind 127.0.0.1 --directory "$SITE" "$PORT"
