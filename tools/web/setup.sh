#!/usr/bin/env bash
# Installs what the web build and its browser tests need on a fresh Debian machine: the
# WebAssembly toolchain, the font subsetter, the browser, node for the test driver, and the
# source-package entries that let the libraries be built from Debian's own sources.
# Idempotent: asks apt-get only for what is missing.
set -euo pipefail

packages=(emscripten cmake make fonttools fontconfig tcl dpkg-dev chromium nodejs npm gzip python3 sox libsox-fmt-base brotli zopfli pngquant
          fonts-quicksand fonts-vlgothic)

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
need_update=0

sources_file=/etc/apt/sources.list.d/donutdrop-src.sources
if ! grep -rqs '^Types:.*deb-src\|^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  # The same archive and suites the machine installs from, for source packages.
  origin=$(grep -hs '^URIs:' /etc/apt/sources.list.d/debian.sources | head -1 | awk '{print $2}')
  [ -n "$origin" ] || origin=$(grep -hs '^deb http' /etc/apt/sources.list | grep -v security | head -1 | awk '{print $2}')
  origin=${origin:-http://deb.debian.org/debian}
  suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
  printf 'Types: deb-src\nURIs: %s\nSuites: %s %s-updates\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
    "$origin" "$suite" "$suite" | $SUDO tee "$sources_file" >/dev/null
  need_update=1
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
# node may come from elsewhere than Debian on a developer's machine; npm is what the tests need.
if command -v npm >/dev/null; then
  filtered=(); for p in "${missing[@]}"; do [[ "$p" = nodejs || "$p" = npm ]] || filtered+=("$p"); done
  missing=("${filtered[@]}")
fi

if [ ${#missing[@]} -gt 0 ] || [ $need_update = 1 ]; then
  [ ${#missing[@]} -gt 0 ] && echo "web: installing ${missing[*]}" >&2
  $SUDO apt-get update -qq
  [ ${#missing[@]} -gt 0 ] && $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
fi
exit 0
