#!/usr/bin/env bash
# Draws the include graph of src/ by layers (src/layers.txt) for ARCHITECTURE.md:
# docs/layers.dot (the graph, one box per layer, each arrow an include count between folders) and
# docs/layers.svg rendered from it. Needs graphviz's `dot` (Debian package graphviz).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${TRIADA_BUILD_DIR:-$root/build}"
cmake --build "$build" --target triada-layers >/dev/null
"$build/tools/layers/triada-layers" "$root/src" --dot > "$root/docs/layers.dot"
dot -Tsvg "$root/docs/layers.dot" -o "$root/docs/layers.svg"
echo "wrote docs/layers.dot and docs/layers.svg"
