#!/usr/bin/env bash
# Builds and makes the Debian package of the game (triada_<version>_<arch>.deb in build/).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${TRIADA_BUILD_DIR:-$root/build}"
"$root/scripts/build.sh"
(cd "$build" && cpack -G DEB)
