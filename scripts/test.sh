#!/usr/bin/env bash
# Installs what is missing, builds the desktop game and the web page, and runs every test. The
# screenshot tests need a display: without one, a virtual X server (Xvfb) is started for the run.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${TRIADA_BUILD_DIR:-$root/build}"
"$root/scripts/build.sh"
# The web build for the browser test (TRIADA_WEB=0 leaves both out).
web_tests=()
if [ "${TRIADA_WEB:-1}" != 0 ]; then
  "$root/scripts/build-web.sh"
else
  web_tests=(-LE web)
fi
xvfb_pid=""
if [ -z "${DISPLAY:-}" ] && command -v Xvfb >/dev/null; then
  display=":$((90 + RANDOM % 100))"
  Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  export DISPLAY="$display"
  sleep 1
fi
trap '[ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true' EXIT
# Sanitizer builds: system libraries' own leaks are not ours.
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$root/scripts/lsan.supp:print_suppressions=0}"
# Tests must not depend on a sound card.
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
cd "$build"
ctest --output-on-failure -j"${TRIADA_JOBS:-$(nproc)}" "${web_tests[@]}" "$@"
