#!/bin/sh
# The window's memory and frame pacing under a virtual display (Xvfb):
#   tools/measure-window.sh [BUILD]     BUILD is build/release unless given
# Prints the peak resident memory of an empty SDL window on the renderer the
# game takes, of the same window drawing one small picture the way the game
# does (the driver's cost of drawing at all), and of the game walking through
# a room for 20 seconds with its sounds made and mixed (SDL's dummy sound
# device); the game's own share against each; then the drawn x of the hero
# over 20 frames of the walk, from --trace-frames, with smooth motion on (the
# settings file's default). Each figure is the median of three runs. Last,
# where one more run of each holds its memory 8 s in: private memory (the
# heap, textures on a software driver), the driver's shader compiler code
# (LLVM, paged in by the first draw), the rest of the driver, the program's
# own code and the other libraries.
set -eu
cd "$(dirname "$0")/.."
tools/setup-debian.sh window
build=${1:-build/release}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME="$work/config"
printf 'room room2\ntouch 0 @rasts\n' >"$work/walk.txt"

# The median of three runs' peak resident memory, in KB.
peak() {
    for i in 1 2 3; do
        xvfb-run -a -s "-screen 0 1280x800x24" /usr/bin/time -f %M -o "$work/peak" "$@" >/dev/null 2>"$work/err" ||
            { cat "$work/err" >&2; exit 1; }
        cat "$work/peak"
    done | sort -n | sed -n 2p
}
empty=$(peak "$build/duskblade_empty_window" 600)
drawing=$(peak "$build/duskblade_empty_window" --draw 600)
game=$(peak "$build/duskblade" --save-dir "$work/saves" --script "$work/walk.txt" --steps 600 --trace-frames "$work/trace.txt")
# Resident memory 8 s into one run by where it lies, in KB: private, compiler,
# driver, program, libraries.
split() {
    xvfb-run -a -s "-screen 0 1280x800x24" sh -c \
        '"$@" >/dev/null 2>&1 & pid=$!; sleep 8; cat /proc/$pid/smaps >"$SPLIT_TO"; wait $pid' split "$@" ||
        { echo "measure-window.sh: a run for the split failed" >&2; exit 1; }
    awk -v program="$(basename "$1")" '
        /^[0-9a-f]+-[0-9a-f]+ / { name = $6 }
        /^Rss:/ {
            k = 5
            if (name ~ ("/" program "$")) k = 4
            if (name ~ /\/dri\//) k = 3
            if (name ~ /libLLVM/) k = 2
            if (name == "" || name ~ /^\[/ || name ~ /^\/SYSV/) k = 1
            kb[k] += $2
        }
        END { print kb[1] + 0, kb[2] + 0, kb[3] + 0, kb[4] + 0, kb[5] + 0 }' "$SPLIT_TO"
}
export SPLIT_TO="$work/smaps"
split_empty=$(split "$build/duskblade_empty_window" 600)
split_drawing=$(split "$build/duskblade_empty_window" --draw 600)
split_game=$(split "$build/duskblade" --save-dir "$work/saves2" --script "$work/walk.txt" --steps 600)
mb() { awk "BEGIN { printf \"%.1f\", ($1) / 1024 }"; }
echo "empty window:             $(mb "$empty") MB peak"
echo "window drawing a picture: $(mb "$drawing") MB peak"
echo "game:                     $(mb "$game") MB peak"
echo "game's own:               $(mb "$game - $empty") MB over the empty window, $(mb "$game - $drawing") MB over the drawing one"
echo "frames drawn: $(grep -vc '^#' "$work/trace.txt") in $(tail -1 "$work/trace.txt" | cut -d' ' -f1) ms"
echo "# ms steps towards_next hero_room_x hero_screen_x (20 frames of the walk)"
grep -v '^#' "$work/trace.txt" | awk 'NF == 5' | sed -n '100,119p'
row() { echo "$2" | awk -v label="$1" '{ printf "%-26s", label; for (i = 1; i <= NF; ++i) printf " %7.1f", $i / 1024; print "" }'; }
echo "# MB resident 8 s in:      private compiler  driver program    libs"
row "empty window:" "$split_empty"
row "window drawing a picture:" "$split_drawing"
row "game:" "$split_game"
