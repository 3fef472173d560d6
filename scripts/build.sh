#!/usr/bin/env bash
# Installs what is missing, then configures and builds into build/ (Release): everything, or only
# the targets given as arguments (scripts/play.sh builds only the game's).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${TRIADA_BUILD_DIR:-$root/build}"
"$root/scripts/install-deps.sh"
jobs="${TRIADA_JOBS:-$(nproc)}"
# ccache keeps units built with the precompiled header only when it may ignore its macros and time.
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros}"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release ${TRIADA_CMAKE_ARGS:-} >/dev/null
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build "$build" -j"$jobs" "${targets[@]}"
