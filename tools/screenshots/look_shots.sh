#!/bin/sh
# Pictures of the game's look for docs/look/, made from headless runs of the built game:
# levels 1, 8 and 15 of each chapter and the New Year scenes (the hero running a second and a
# half into the level, the on-screen controls shown), and strips of the heroes' run cycles and
# attacks as the animator chose the frames (tools/strip_tool).
#   tools/screenshots/look_shots.sh [BUILD_DIR] [OUT_DIR]
set -eu
build=${1:-build}
out=${2:-docs/look}
game="$build/src/app/triada"
strip="$build/tools/strip_tool/triada-strip"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
printf '{"touchControls": "always"}\n' > "$work/settings.json"
printf '1 axis Horizontal 1\n' > "$work/run.txt"

shot() { # scene, file name, frames
    rm -f "$work/prefs.db"
    "$game" --headless --scene "$1" --frames "$3" --dt 0.02 --seed 3 --input "$work/run.txt" \
        --prefs "$work/prefs.db" --settings "$work/settings.json" --screenshot "$out/$2.png" >/dev/null 2>&1
    echo "$out/$2.png"
}

for chapter in Art Kira Fill; do
    for level in 1 8 15; do shot "$chapter $level" "$chapter-$level" 75; done
done
shot "NewYear" "NewYear" 75
shot "NewYear(1)" "NewYear-1" 75
shot "NewYear(2)" "NewYear-2" 75

# The strips: frames are cells left to right, in the order the hero drew them.
"$strip" "$out/strip-Art-run.png" --scene "Art 1" --object Art --run 1 --frames 45 >/dev/null
"$strip" "$out/strip-Kira-run.png" --scene "Kira 1" --object Kira --run 1 --frames 45 >/dev/null
"$strip" "$out/strip-Fill-run.png" --scene "Fill 1" --object Fill --run 1 --frames 45 >/dev/null
"$strip" "$out/strip-Art-attack.png" --scene "Art 1" --object Art --press AttackButton@10 --frames 40 >/dev/null
"$strip" "$out/strip-Kira-shot.png" --scene "Kira 1" --object Kira --press FireButton@10 --frames 30 >/dev/null
"$strip" "$out/strip-Fill-cast.png" --scene "Fill 1" --object Fill --press FireButton@10 --frames 30 >/dev/null
ls "$out"/strip-*.png
