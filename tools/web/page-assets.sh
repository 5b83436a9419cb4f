#!/usr/bin/env bash
# Makes the page's copy of assets/ in DIR: the same files, but every sound as 4-bit IMA ADPCM
# WAVE (a quarter of 16-bit samples; SDL decodes it as it loads a WAVE file, and the samples'
# count stays in the file's fact chunk, so the music loops without a gap). The desktop keeps
# its own files. A file is replaced only when it changes, so an unchanged build does not link
# again.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$1"
mkdir -p "$out"
replace() { if cmp -s "$1" "$2"; then rm "$1"; else mv "$1" "$2"; fi; }

(cd "$root/assets" && find . -type f | sort) >"$out.list"
while read -r file; do
  source="$root/assets/$file" target="$out/$file"
  mkdir -p "$(dirname "$target")"
  case "$file" in
    *.wav)
      # Encoded again only when the source is newer than the page's copy.
      if [ ! -f "$target" ] || [ "$source" -nt "$target" ]; then
        sox "$source" -e ima-adpcm "$target.tmp.wav"
        replace "$target.tmp.wav" "$target"
        touch "$target"
      fi ;;
    *) cmp -s "$source" "$target" || cp "$source" "$target" ;;
  esac
done <"$out.list"
# Files gone from assets/ go from the copy too.
(cd "$out" && find . -type f | sort) | comm -13 "$out.list" - | (cd "$out" && xargs -r rm --)
rm "$out.list"
