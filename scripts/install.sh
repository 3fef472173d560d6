#!/usr/bin/env bash
# Builds and installs the game: `scripts/install.sh [PREFIX]` (default ~/.local). The game then
# runs as `triada` from any folder and shows in the desktop's application menu.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${TRIADA_BUILD_DIR:-$root/build}"
prefix="${1:-$HOME/.local}"
"$root/scripts/build.sh"
cmake --install "$build" --prefix "$prefix"
echo "Installed into $prefix; run $prefix/bin/triada"
