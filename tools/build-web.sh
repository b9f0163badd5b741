#!/bin/sh
# Builds the game for the browser into build/web/: index.html beside the
# WebAssembly module, the page's scripts, the manifest, the service worker and
# the icons, each file with brotli (.br) and gzip (.gz) copies beside it. Also
# leaves the scenario runner for node in build/wasm/.
# Serve the folder with: tools/serve-web build/web 8000
set -eu
cd "$(dirname "$0")/.."
tools/setup-debian.sh web
export NODE_PATH=/usr/share/nodejs
cmake --preset web >/dev/null
cmake --build --preset web -j"$(nproc)"

out=build/web
rm -rf "$out"
mkdir -p "$out"
cp src/web/site/*.html src/web/site/*.css src/web/site/*.js src/web/site/*.webmanifest "$out"/
cp build/wasm/src/web/duskblade_web.mjs build/wasm/src/web/duskblade_web.wasm "$out"/
# The page's loading bar counts the module's bytes as they arrive.
sed -i "s|__WASM_BYTES__|$(stat -c %s "$out/duskblade_web.wasm")|" "$out/index.html"
# The sizes that installers ask for: Android's 192 and 512, Apple's 180.
for size in 180 192 512; do
    node build/wasm/src/web/duskblade_icon.js "$size" build/wasm/icon.rgba
    node tools/web/png.mjs "$size" "$size" build/wasm/icon.rgba "$out/icon-$size.png"
done

# The service worker caches every file of the site, under a version that
# changes whenever any of them does.
files=$(cd "$out" && ls | grep -v '^sw\.js$' | sort)
version=$(cd "$out" && cat $files | sha256sum | cut -c1-16)
list=$(printf '"./"'; for f in $files; do printf ', "%s"' "$f"; done)
sed -i "s|__VERSION__|$version|; s|__FILES__|[$list]|" "$out/sw.js"

# Compressed copies for a server that sends them to browsers that take them.
for f in "$out"/*; do
    brotli -f -q 11 -o "$f.br" "$f"
    gzip -f -k -9 -n "$f"
done
echo "built $out ($(du -sh "$out" | cut -f1))"
