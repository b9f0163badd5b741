#!/bin/sh
# Tests the browser build that tools/build-web.sh made: the WebAssembly
# scenario runner against the native program (build/release or build/debug,
# or DUSKBLADE_NATIVE), the page's modules under node, and the site in
# headless Chromium driven by playwright-core.
set -eu
cd "$(dirname "$0")/.."
tools/setup-debian.sh browser
npm ci --prefix tests/web --no-audit --no-fund --loglevel=error
cd tests/web
node --test *.test.mjs
