#!/usr/bin/env bash
# Makes the page's copy of assets/ in DIR: the same files, but every sound as 4-bit IMA ADPCM
# WAVE (a quarter of 16-bit samples; SDL decodes it as it loads a WAVE file, and the samples'
# count stays in the file's fact chunk, so the music loops without a gap), or, where that is
# less than half as large even gzipped (the music), as Ogg Vorbis beside its name (.ogg for
# .wav; the game takes that one, and SDL_mixer decodes it whole as it loads it; its last page
# states the samples' count). The daily pools go without their lists of every known win (each
# level keeps its proved winning taps and its mark): the lists are ten times the rest of the
# pools, and a first visit downloads every file. The desktop keeps its own files. A file is
# replaced only when it changes, so an unchanged build does not link again.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$1"
mkdir -p "$out"
replace() { if cmp -s "$1" "$2"; then rm "$1"; else mv "$1" "$2"; fi; }

(cd "$root/assets" && find . -type f | sort) >"$out.list"
: >"$out.made"
while read -r file; do
  source="$root/assets/$file" target="$out/$file"
  mkdir -p "$(dirname "$target")"
  case "$file" in
    *.wav)
      # Encoded again only when the source (or this recipe) is newer than the page's copy.
      ogg="${target%.wav}.ogg"
      kept="$target"; [ -f "$ogg" ] && kept="$ogg"
      if [ ! -f "$kept" ] || [ "$source" -nt "$kept" ] || [ "$0" -nt "$kept" ]; then
        sox "$source" -e ima-adpcm "$target.tmp.wav"
        sox "$source" -C 2 "$target.tmp.ogg"
        if [ $(($(wc -c <"$target.tmp.ogg") * 2)) -lt "$(gzip -9c "$target.tmp.wav" | wc -c)" ]; then
          rm -f "$target.tmp.wav" "$target"; mv "$target.tmp.ogg" "$ogg"; kept="$ogg"
        else
          rm -f "$target.tmp.ogg" "$ogg"; replace "$target.tmp.wav" "$target"
        fi
        touch "$kept"
      fi
      echo "${kept#"$out"/}" >>"$out.made" ;;
    ./daily/*.json)
      python3 -c 'import json, sys
pool = json.load(open(sys.argv[1]))
for level in pool["levels"]:
    level.pop("wins", None); level.pop("searched", None)
json.dump(pool, open(sys.argv[2], "w"), separators=(",", ":"))' "$source" "$target.tmp"
      replace "$target.tmp" "$target" ;;
    *) cmp -s "$source" "$target" || cp "$source" "$target" ;;
  esac
done <"$out.list"
# Files gone from assets/ go from the copy too (a sound by the name it is kept under).
sort -o "$out.list" "$out.list" "$out.made"
(cd "$out" && find . -type f | sort) | comm -13 "$out.list" - | (cd "$out" && xargs -r rm --)
rm "$out.list" "$out.made"
