#!/usr/bin/env bash
# Fuzzes the room logic and the client's decoding under libFuzzer with AddressSanitizer and
# UndefinedBehaviorSanitizer (clang and libfuzzer-14-dev from scripts/install-deps.sh).
# Usage: scripts/fuzz-room.sh [RUNS] (default 1000000). Builds into build-fuzz-room/; finds are
# written there as crash-* files. The corpus starts from the seed scripts of tests/fuzz.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${TRIADA_FUZZ_DIR:-$root/build-fuzz-room}"
runs="${1:-1000000}"
"$root/scripts/install-deps.sh"
mkdir -p "$out/generated/server" "$out/corpus"
flatc --cpp --scoped-enums -o "$out/generated" "$root/src/platform/net/protocol/room.fbs"
python3 - "$root/server/NetJsonBuiltIn.h.in" "$root/assets/net.json" "$out/generated/server/NetJsonBuiltIn.h" <<'PY'
import sys
template, net, target = sys.argv[1:]
open(target, "w").write(open(template).read().replace("@TRIADA_NET_JSON@", open(net).read()))
PY
sources=(
  "$root/tests/fuzz/RoomFuzzTarget.cpp" "$root/tests/fuzz/RoomFuzzSeeds.cpp"
  "$root/server/Room.cpp" "$root/server/RoomBundle.cpp" "$root/server/RoomLogic.cpp" "$root/server/ServerLog.cpp"
  "$root/server/ArenaCatalog.cpp" "$root/server/rules/HitLimits.cpp" "$root/server/rules/HitPolicy.cpp"
  "$root/src/platform/net/protocol/Wire.cpp" "$root/src/platform/net/RoomConnection.cpp"
)
flags=(-std=c++20 -O1 -g -I"$root/src" -I"$root" -I"$root/tests/fuzz" -I"$out/generated")
# The seed scripts, written by the same sources built plainly with the random driver.
clang++ "${flags[@]}" "${sources[@]}" "$root/tests/fuzz/RoomFuzzDriver.cpp" -lenet -o "$out/room_seeds"
"$out/room_seeds" --seeds "$out/corpus"
clang++ "${flags[@]}" -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined "${sources[@]}" -lenet \
  -o "$out/room_fuzz"
cd "$out"
./room_fuzz -runs="$runs" -max_len=8192 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 corpus
