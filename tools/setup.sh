#!/usr/bin/env bash
# Installs whatever the build needs that this Debian 12 machine lacks; safe to run again and again.
#   tools/setup.sh          Debian packages for the native, sanitizer, fuzz and benchmark builds
#   tools/setup.sh --web    the same, plus mbedtls built for the web into .deps/web/mbedtls and the
#                           browser test's driver (playwright-core, from npm) into .deps/npm
# Runs as root (or through sudo), non-interactively. The system's apt configuration is never changed.
set -euo pipefail

# Every Debian package the project needs, in one place: add new ones here.
PACKAGES=(
    build-essential cmake ninja-build g++ clang
    ccache                  # shares compiled objects between builds
    libclang-rt-14-dev      # libFuzzer and the sanitizers with clang
    clang-format
    nlohmann-json3-dev libmbedtls-dev libsdl2-dev libglm-dev libstb-dev libgles-dev libegl-dev
    libgtest-dev googletest # googletest ships the sources the web build compiles
    libbenchmark-dev
    fonts-comfortaa
    emscripten nodejs
    chromium                # the browser test drives it headless
    openssl xvfb
    pngquant                # the icon atlas generator stores its picture with a palette
    zopfli                  # ... and packs it smaller (zopflipng, lossless)
    python3-fonttools       # trims the font to the characters the game draws
    vorbis-tools            # the sound generator encodes its sounds as Ogg Vorbis (oggenc)
    python3                 # bench/run reads the benchmarks' JSON
)

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
WEB=0
for arg in "$@"; do
    case "$arg" in
        --web) WEB=1 ;;
        -h | --help)
            sed -n '2,6p' "${BASH_SOURCE[0]}"
            exit 0
            ;;
        *)
            echo "setup: unknown option '$arg' (try --help)" >&2
            exit 2
            ;;
    esac
done

as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null; then
        sudo "$@"
    else
        echo "setup: '$*' needs root; run this script as root" >&2
        exit 1
    fi
}

installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}

missing=()
for p in "${PACKAGES[@]}"; do
    installed "$p" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "setup: installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    as_root apt-get update -q
    as_root apt-get install -y -q "${missing[@]}"
fi

[ "$WEB" -eq 1 ] || exit 0

# --- the browser test's driver ---------------------------------------------------------------------------
# playwright-core only speaks to a browser; it brings none (the test drives Debian's chromium). It goes into
# a project-local folder that git ignores, at a fixed version.
PLAYWRIGHT_VERSION=1.65.1
NPM_DIR="$ROOT/.deps/npm"
if ! grep -qs "\"version\": \"$PLAYWRIGHT_VERSION\"" "$NPM_DIR/node_modules/playwright-core/package.json"; then
    command -v npm >/dev/null || as_root apt-get install -y -q npm
    echo "setup: installing playwright-core $PLAYWRIGHT_VERSION into .deps/npm"
    mkdir -p "$NPM_DIR"
    PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm install --prefix "$NPM_DIR" --no-save --no-audit --no-fund \
        --ignore-scripts "playwright-core@$PLAYWRIGHT_VERSION" >/dev/null
fi

# --- mbedtls for the web, from Debian's source package ------------------------------------------------
# Debian ships no wasm build of mbedtls, so we compile its source package with emscripten. apt fetches
# and verifies the source against the signed index of the system's own archives, read through a private
# copy of the source list with deb-src types; nothing under /etc/apt is touched.
OUT="$ROOT/.deps/web/mbedtls"
if [ -f "$OUT/lib/libmbedcrypto.a" ] && [ -f "$OUT/include/mbedtls/version.h" ]; then
    exit 0
fi

WORK="$ROOT/.deps/web/work"
rm -rf "$WORK"
mkdir -p "$WORK/sources.list.d" "$WORK/lists/partial" "$WORK/cache/archives/partial" "$WORK/src"

# Types: deb -> deb-src in deb822 files; "deb ..." -> "deb-src ..." in one-line files.
for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    sed -E 's/^(Types:).*/\1 deb-src/' "$f" >"$WORK/sources.list.d/$(basename "$f")"
done
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    sed -nE 's/^[[:space:]]*deb([[:space:]])/deb-src\1/p' "$f" >"$WORK/sources.list.d/$(basename "$f" .list)-src.list"
done

# apt downloads as its unprivileged user; let it write into the private folders.
if id _apt >/dev/null 2>&1 && [ "$(id -u)" -eq 0 ]; then
    chown -R _apt "$WORK/lists" "$WORK/cache" "$WORK/src"
fi

APT=(apt-get -q
    -o Dir::Etc::SourceList=/dev/null
    -o Dir::Etc::SourceParts="$WORK/sources.list.d"
    -o Dir::State::Lists="$WORK/lists"
    -o Dir::Cache="$WORK/cache")
echo "setup: fetching the mbedtls source package"
# A third-party archive without source indexes must not stop us: only Debian's mbedtls is needed.
as_root "${APT[@]}" update || echo "setup: some source indexes could not be fetched; going on" >&2
(cd "$WORK/src" && as_root "${APT[@]}" source --download-only mbedtls)

dsc="$(ls "$WORK"/src/mbedtls_*.dsc | head -n 1)"
dpkg-source --no-check -x "$dsc" "$WORK/src/mbedtls" >/dev/null

# Emscripten 3.1.6 on Debian finds its JavaScript helpers through NODE_PATH.
export NODE_PATH=/usr/share/nodejs
echo "setup: building mbedcrypto with emscripten"
quietly() {
    local log="$WORK/step.log"
    "$@" >"$log" 2>&1 || {
        tail -n 40 "$log" >&2
        echo "setup: failed: $*" >&2
        exit 1
    }
}
quietly emcmake cmake -S "$WORK/src/mbedtls" -B "$WORK/build" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release -DENABLE_TESTING=OFF -DENABLE_PROGRAMS=OFF -DMBEDTLS_FATAL_WARNINGS=OFF
quietly cmake --build "$WORK/build" --target mbedcrypto

rm -rf "$OUT"
mkdir -p "$OUT/lib" "$OUT/include"
cp -r "$WORK/src/mbedtls/include/mbedtls" "$WORK/src/mbedtls/include/psa" "$OUT/include/"
cp "$(find "$WORK/build" -name libmbedcrypto.a | head -n 1)" "$OUT/lib/"
rm -rf "$WORK"
echo "setup: mbedtls for the web is in .deps/web/mbedtls"
