#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game in a window. Extra arguments go to triada.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/build.sh"
exec "$root/build/src/app/triada" "$@"
