# Sourced by the web scripts: Debian's Emscripten (its system libraries come prebuilt in its
# frozen cache) and node set up the way that build needs it.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
TRIADA_NODE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/node-emulator.sh"
export TRIADA_NODE
