#!/bin/sh
# Fuzzes the save loader, the scenario scripts and the settings file with
# libFuzzer (Debian's clang), each for SECONDS (default 30; CI runs the
# default). Seeds: every scenario script, a save of where each one ends and
# a few settings files. New inputs that reach new
# code collect in build/fuzz/corpus/, so a later run goes on from them.
#
#   tools/fuzz.sh            the short run, as in CI
#   tools/fuzz.sh 3600       a longer run: an hour for each target
#   tools/fuzz.sh 3600 -jobs=8 -workers=8    extra options go to libFuzzer
#
# A failure leaves the input as build/fuzz/crash-* (or leak-*, timeout-*);
# build/fuzz/duskblade_fuzz_TARGET FILE replays it.
set -eu
cd "$(dirname "$0")/.."
seconds=${1:-30}
[ $# -gt 0 ] && shift
tools/setup-debian.sh fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$(nproc)" --target duskblade duskblade_fuzz_save duskblade_fuzz_script duskblade_fuzz_settings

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
printf '# links\nmessaging = https://a.example/x\nphotos=http://b.example\n' >"$seeds/settings/links.ini"
printf '[links]\nweblog = https://log.example/\nmusic_volume = 40\neffects_volume = 100\n' >"$seeds/settings/volumes.ini"
printf 'photos = javascript:alert(1)\n' >"$seeds/settings/refused.ini"
printf 'button_size = 120\nbutton_opacity = 60\nleft_handed = yes\n' >"$seeds/settings/buttons.ini"

for target in save script settings; do
    mkdir -p "build/fuzz/corpus/$target"
    echo "fuzzing the $target input for $seconds s"
    build/fuzz/duskblade_fuzz_$target -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 -max_len=65536 \
        -print_final_stats=1 -artifact_prefix=build/fuzz/ "$@" "build/fuzz/corpus/$target" "$seeds/$target"
done
