#!/bin/sh
# Compares two headless builds of the game on every scenario and recording:
# the JSON dump, the output and the exit code at the end and at a few cut
# points, and a screenshot at each cut. A change meant to leave the game as it
# was (speed, memory, layout) must show no difference here.
#
#   tools/compare-builds.sh OLD_BINARY NEW_BINARY [OUT_DIR]
#
# Exits 0 when every run agrees, 1 and names the runs that differ otherwise.
set -eu
old=$1
new=$2
out=${3:-/tmp/compare-builds}
here=$(cd "$(dirname "$0")/.." && pwd)
rm -rf "$out"
mkdir -p "$out/old" "$out/new"

# run BINARY SIDE NAME SCRIPT [ROOM] [STEPS]: one run, its files named NAME.
run() {
    binary=$1 side=$2 name=$3 script=$4 room=${5:-} steps=${6:-}
    set -- --headless --script "$script" --dump "$out/$side/$name.json"
    [ -n "$room" ] && set -- "$@" --room "$room"
    [ -n "$steps" ] && set -- "$@" --steps "$steps" --screenshot "$out/$side/$name.png"
    code=0
    "$binary" "$@" >"$out/$side/$name.out" 2>&1 || code=$?
    echo "$code" >"$out/$side/$name.code"
}

both() {
    run "$old" old "$@" &
    run "$new" new "$@" &
    wait
}

for script in "$here"/tests/scenarios/*.txt; do
    both "scenario-$(basename "$script" .txt)" "$script"
done
for script in "$here"/tests/recordings/*.txt; do
    name=$(basename "$script" .txt)
    room=
    case $name in human_*) room=$(echo "$name" | cut -d_ -f2) ;; esac
    both "recording-$name" "$script" "$room"
    # Cut points spread over the recording's steps.
    total=$(awk '$1 == "step" { n += $2 } END { print n + 0 }' "$script")
    for part in 1 2 3 4 5 6 7; do
        steps=$((total * part / 8 + 1))
        both "recording-$name-at-$steps" "$script" "$room" "$steps"
    done
done

# The outputs name the directory they wrote to; compare them without it.
sed -i "s#$out/old#OUT#g" "$out"/old/*.out
sed -i "s#$out/new#OUT#g" "$out"/new/*.out
if diff -rq "$out/old" "$out/new" >"$out/differences.txt"; then
    echo "same: $(ls "$out/old" | wc -l) files from $(ls "$out/old"/*.code | wc -l) runs"
else
    cat "$out/differences.txt"
    exit 1
fi
