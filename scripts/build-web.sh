#!/usr/bin/env bash
# The game for web browsers: installs what is missing, builds the libraries once into the web
# cache (build-web/cache), builds the game with Emscripten and writes the page to build-web/:
# index.html, triada.js, triada.wasm and triada.data (the packed assets).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${TRIADA_WEB_DIR:-$root/build-web}"
export TRIADA_WEB_CACHE="${TRIADA_WEB_CACHE:-$out/cache}"
jobs="${TRIADA_JOBS:-$(nproc)}"
"$root/scripts/web/install-web-deps.sh"
"$root/scripts/web/build-web-libs.sh"
cache="$TRIADA_WEB_CACHE"
source "$root/scripts/web/emscripten-env.sh"

# ccache keeps em++'s objects too: in the web cache unless a shared cache is set.
launcher=()
if command -v ccache >/dev/null; then
  export CCACHE_DIR="${CCACHE_DIR:-$cache/ccache}"
  export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros}"
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
emcmake cmake -S "$root" -B "$out/cmake" -DCMAKE_BUILD_TYPE=Release -DTRIADA_WEB_PREFIX="$cache/prefix" \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$TRIADA_NODE" "${launcher[@]}" >/dev/null
cmake --build "$out/cmake" --target triada -j"$jobs"

for f in triada.js triada.wasm triada.data; do
  cp "$out/cmake/src/app/$f" "$out/$f"
done
cp "$root/web/index.html" "$root/web/page.js" "$root/web/page.css" "$out/"
echo "web build: $out/index.html ($(du -ch "$out"/triada.* | tail -n1 | cut -f1) of game files)"
