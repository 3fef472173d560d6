#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game in a window. Extra arguments go to triada.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${TRIADA_BUILD_DIR:-$root/build}"
"$root/scripts/build.sh" triada_play
exec "$build/src/app/triada" "$@"
