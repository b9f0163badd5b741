#!/bin/sh
# Checks the Debian package that tools/package-deb.sh built, each with a
# Debian tool: the menu entry (desktop-file-validate), the AppStream metadata
# (appstreamcli), the package (lintian, no errors; warnings are shown); then
# installs it with dpkg, plays a scenario with the installed program found on
# PATH, and removes it again, checking that none of its files stay behind.
# Installs into this machine: run as root (or with sudo).
set -eu
cd "$(dirname "$0")/.."
tools/setup-debian.sh package
if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/package/CMakeCache.txt)
deb="build/package/duskblade_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "check-package.sh: no $deb (run tools/package-deb.sh)" >&2; exit 2; }

staged=$(mktemp -d)
trap 'rm -rf "$staged"' EXIT
dpkg-deb -x "$deb" "$staged"
desktop-file-validate "$staged"/usr/share/applications/io.github.duskblade.Duskblade.desktop
appstreamcli validate --no-net "$staged"/usr/share/metainfo/io.github.duskblade.Duskblade.metainfo.xml
# Errors fail; warnings and notes are shown (less lintian's own word on root).
findings=$(lintian --fail-on error --display-info "$deb" 2>&1) || { echo "$findings" >&2; exit 1; }
echo "$findings" | grep -v '^running with root privileges' || true

# Installed, the program is found on the PATH that Debian gives every user
# (games live in /usr/games) and plays a scenario to its end.
$sudo dpkg -i "$deb"
trap '$sudo dpkg -r duskblade >/dev/null 2>&1 || true; rm -rf "$staged"' EXIT
found=$(PATH="$PATH:/usr/games" command -v duskblade)
[ "$found" = /usr/games/duskblade ] || { echo "check-package.sh: PATH finds '$found'" >&2; exit 1; }
[ "$(PATH="$PATH:/usr/games" duskblade --version)" = "duskblade $version" ]
PATH="$PATH:/usr/games" duskblade --headless --script tests/scenarios/level1_walkthrough.txt >/dev/null

$sudo dpkg -r duskblade
trap 'rm -rf "$staged"' EXIT
status=$(dpkg-query -W -f='${db:Status-Abbrev}' duskblade 2>/dev/null || true)
case "$status" in "" | un*) ;; *) echo "check-package.sh: after dpkg -r duskblade is '$status'" >&2; exit 1 ;; esac
left=$(cd "$staged" && find . ! -type d | cut -c2- | while read -r f; do [ ! -e "$f" ] || echo "$f"; done)
left="$left$( [ ! -e /usr/share/doc/duskblade ] || echo /usr/share/doc/duskblade)"
[ -z "$left" ] || { echo "check-package.sh: left behind after dpkg -r: $left" >&2; exit 1; }
echo "check-package.sh: $deb installs, plays and removes cleanly"
