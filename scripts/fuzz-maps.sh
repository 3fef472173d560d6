#!/usr/bin/env bash
# Fuzzes the level map reader under libFuzzer with AddressSanitizer and UndefinedBehaviorSanitizer
# (clang and libfuzzer-14-dev from scripts/install-deps.sh). Usage: scripts/fuzz-maps.sh [RUNS]
# (default 1000000). Builds into build-fuzz/; finds are written there as crash-* files.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${TRIADA_FUZZ_DIR:-$root/build-fuzz}"
runs="${1:-1000000}"
"$root/scripts/install-deps.sh"
mkdir -p "$out/corpus"
cp "$root"/tests/platform/scene_io/maps/*.tmj "$out/corpus/"
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$root/src" \
  "$root/tests/fuzz/MapFuzzTarget.cpp" \
  "$root/src/platform/scene_io/TiledMap.cpp" \
  "$root/src/platform/scene_io/TiledMapReader.cpp" \
  "$root/src/platform/scene_io/TileMerger.cpp" \
  "$root/src/platform/core/JsonText.cpp" \
  -o "$out/map_fuzz"
cd "$out"
./map_fuzz -runs="$runs" -max_len=1048576 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 corpus
