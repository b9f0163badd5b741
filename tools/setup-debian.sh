#!/bin/sh
# Installs what building and testing duskblade needs on Debian 12, if missing.
#   tools/setup-debian.sh          the native game, its tests and benchmarks
#   tools/setup-debian.sh web      the WebAssembly build (tools/build-web.sh)
#   tools/setup-debian.sh browser  the browser tests (tests/web/)
#   tools/setup-debian.sh fuzz     the libFuzzer targets (tools/fuzz.sh)
#   tools/setup-debian.sh package  the Debian package and its checks (tools/package-deb.sh, tools/check-package.sh)
#   tools/setup-debian.sh window   a virtual display for measuring the window (tools/measure-window.sh)
set -eu
case "${1:-}" in
    "") packages="cmake g++ make pkg-config libsdl2-dev libpng-dev libgtest-dev libgmock-dev libbenchmark-dev libbox2d-dev libfmt-dev libfast-float-dev" ;;
    # A node that the machine already has (with its own npm) serves as it is.
    web) packages="cmake make emscripten brotli libfmt-dev libfast-float-dev"; command -v node >/dev/null || packages="$packages nodejs" ;;
    browser) packages="chromium"; command -v npm >/dev/null || packages="$packages nodejs npm" ;;
    fuzz) packages="cmake make clang-14 libclang-rt-14-dev libfmt-dev libfast-float-dev" ;;
    package) packages="dpkg-dev file desktop-file-utils appstream lintian" ;;
    window) packages="xvfb xauth" ;;
    *) echo "setup-debian.sh: unknown part '$1' (web, browser, fuzz, package, window)" >&2; exit 2 ;;
esac
missing=""
for p in $packages; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
echo "installing:$missing"
if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q $missing
