#!/usr/bin/env bash
# The browser tests of the web build (build-web/site, made by tools/web/build.sh): the font
# subset against the game's texts, then the game itself in headless Chromium (browser/test.mjs).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
site="${1:-$root/build-web/site}"

"$(command -v /usr/bin/python3 || command -v python3)" "$here/check-fonts.py" "$root/build-web/fonts"

# puppeteer-core as the committed lock file pins it; fetched again only when the lock changes.
cd "$here/browser"
if ! cmp -s package-lock.json node_modules/.installed-from-lock 2>/dev/null; then
  npm ci --no-audit --no-fund --loglevel=error
  cp package-lock.json node_modules/.installed-from-lock
fi
node test.mjs "$site"
