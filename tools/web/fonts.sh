#!/usr/bin/env bash
# Makes the page's two font files in DIR (latin.ttf, japanese.ttf): the faces the desktop finds
# first, cut down to the characters the game's texts use (font-texts.py).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
out="$1"
mkdir -p "$out"
texts="$out/texts.txt"
python3 "$here/font-texts.py" >"$texts"
subset() {  # fontconfig pattern, output file
  local source
  source="$(fc-match -f '%{file}' "$1")"
  pyftsubset "$source" --text-file="$texts" --output-file="$2.tmp" --layout-features='*' --no-hinting
  mv "$2.tmp" "$2"
}
subset 'Quicksand' "$out/latin.ttf"
subset 'VL Gothic:lang=ja' "$out/japanese.ttf"
