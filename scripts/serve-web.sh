#!/usr/bin/env bash
# Serves the web build (scripts/build-web.sh) on loopback for trying it in a browser:
#   scripts/serve-web.sh [PORT]     (default 8080), then open the address it prints.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${TRIADA_WEB_DIR:-$root/build-web}"
[ -f "$out/index.html" ] || { echo "no web build in $out: run scripts/build-web.sh first" >&2; exit 1; }
exec node "$root/scripts/web/serve.mjs" "$out" "${1:-8080}"
