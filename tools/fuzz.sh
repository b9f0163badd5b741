#!/bin/sh
# Fuzzes the save loader (as it stands, and with each input's checksum put
# right so that mutations reach the lines under it), the scenario scripts and
# the settings file with libFuzzer (Debian's clang), each for SECONDS (default
# 30; CI runs the default). Seeds: every scenario script, a save of where each
# one ends, a slot of every room of the whole-game recording and a few
# settings files. New inputs that reach new code collect in
# build/fuzz/corpus/TARGET/, so a later run goes on from them.
#
#   tools/fuzz.sh                  the short run, as in CI (JOBS=N: build on N jobs)
#   tools/fuzz.sh 600 -jobs=4 -workers=4    ten minutes a target on four jobs
#   FUZZ_TARGETS="save_sealed" tools/fuzz.sh 600    only some of the targets
#
# Each target runs in build/fuzz/run/TARGET/, where libFuzzer's logs of its
# jobs (fuzz-N.log) and the target's own log (TARGET.log) stay apart from the
# other targets'. A failure leaves the input as build/fuzz/TARGET-crash-* (or
# leak-*, timeout-*); build/fuzz/duskblade_fuzz_TARGET FILE replays it.
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)
seconds=${1:-30}
[ $# -gt 0 ] && shift
targets=${FUZZ_TARGETS:-"save save_sealed script settings"}
tools/setup-debian.sh fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"${JOBS:-$(nproc)}" --target duskblade duskblade_fuzz_save duskblade_fuzz_save_sealed \
    duskblade_fuzz_script duskblade_fuzz_settings

seeds=build/fuzz/seeds
rm -rf "$seeds"
mkdir -p "$seeds/save" "$seeds/script" "$seeds/settings"
cp tests/scenarios/*.txt "$seeds/script/"
saves=$(mktemp -d)
for script in tests/scenarios/*.txt; do
    name=$(basename "$script" .txt)
    { cat "$script"; echo; echo save; } | build/fuzz/duskblade --headless --save-dir "$saves" --script - >/dev/null 2>&1 || true
    [ -f "$saves/zur.sav" ] && mv "$saves/zur.sav" "$seeds/save/$name.sav"
done
rm -rf "$saves"
DUSKBLADE_FUZZ_SEEDS="$seeds/save" build/fuzz/duskblade_fuzz_save
printf '# links\nmessaging = https://a.example/x\nphotos=http://b.example\n' >"$seeds/settings/links.ini"
printf '[links]\nweblog = https://log.example/\nmusic_volume = 40\neffects_volume = 100\n' >"$seeds/settings/volumes.ini"
printf 'photos = javascript:alert(1)\n' >"$seeds/settings/refused.ini"
printf 'button_size = 120\nbutton_opacity = 60\nleft_handed = yes\n' >"$seeds/settings/buttons.ini"

for target in $targets; do
    input=${target%_sealed}
    run="build/fuzz/run/$target"
    mkdir -p "build/fuzz/corpus/$target" "$run"
    rm -f "$run"/fuzz-*.log
    echo "fuzzing $target for $seconds s (log: $run/$target.log)"
    (cd "$run" && "$root/build/fuzz/duskblade_fuzz_$target" -max_total_time="$seconds" -timeout=20 \
        -rss_limit_mb=4096 -max_len=65536 -print_final_stats=1 -artifact_prefix="$root/build/fuzz/$target-" "$@" \
        "$root/build/fuzz/corpus/$target" "$root/$seeds/$input") >"$run/$target.log" 2>&1 || {
        tail -n 30 "$run/$target.log"
        exit 1
    }
    # What the run did, over all of its jobs: inputs tried, the coverage
    # reached and the failures it left.
    # (With -jobs the target's log repeats its jobs' logs.)
    logs="$run/$target.log"
    ls "$run"/fuzz-*.log >/dev/null 2>&1 && logs=$(ls "$run"/fuzz-*.log)
    runs=$(cat $logs | sed -n 's/^Done \([0-9]*\) runs.*/\1/p' | awk '{ n += $1 } END { print n + 0 }')
    cover=$(cat $logs | sed -n 's/.* cov: \([0-9]*\) .*/\1/p' | sort -n | tail -n 1)
    failed=$(find build/fuzz -maxdepth 1 -name "$target-*" | wc -l)
    echo "$target: $runs inputs run, coverage ${cover:-0}, $failed failures"
done
