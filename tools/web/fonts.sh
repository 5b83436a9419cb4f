#!/usr/bin/env bash
# Makes the page's two font files in DIR (latin.ttf, japanese.ttf): the faces the desktop finds
# first, cut down to the characters the game's texts use (font-texts.py).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
out="$1"
mkdir -p "$out"
texts="$(dirname "$out")/font-texts.txt"  # beside the fonts, not packed with them
python3 "$here/font-texts.py" >"$texts.new"
# Files are replaced only when they change, so an unchanged build does not link again.
replace() { if cmp -s "$1" "$2"; then rm "$1"; else mv "$1" "$2"; fi; }
replace "$texts.new" "$texts"
subset() {  # fontconfig pattern, output file
  local source
  source="$(fc-match -f '%{file}' "$1")"
  pyftsubset "$source" --text-file="$texts" --output-file="$2.tmp" --layout-features='*' --no-hinting
  replace "$2.tmp" "$2"
}
subset 'Quicksand' "$out/latin.ttf"
subset 'VL Gothic:lang=ja' "$out/japanese.ttf"
