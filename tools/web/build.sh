#!/usr/bin/env bash
# Builds the game for the browser into build-web/site/: index.html and what it loads (the
# program's .js/.wasm/.data, the manifest, the icons and the offline worker). Needs the
# packages tools/web/setup.sh installs; builds the library prefix once (tools/web/prefix.sh).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
cd "$root"
export NODE_PATH=/usr/share/nodejs
jobs="${WEB_JOBS:-6}"
out=build-web
site="$out/site"

prefix="$(tools/web/prefix.sh | tail -1)"
tools/web/fonts.sh "$out/fonts" 2> >(grep -v 'FFTM NOT subset' >&2)
tools/web/page-assets.sh "$out/assets"

emcmake cmake -S . -B "$out/cmake" -DCMAKE_BUILD_TYPE=MinSizeRel -DCMAKE_CXX_FLAGS_MINSIZEREL="-Oz -DNDEBUG" -DDONUT_BENCH=OFF \
  -DDONUT_WEB_PREFIX="$prefix" -DDONUT_WEB_FONTS="$root/$out/fonts" \
  -DDONUT_WEB_ASSETS="$root/$out/assets" >/dev/null
cmake --build "$out/cmake" -j "$jobs" --target donutdrop

rm -rf "$site.new"
mkdir -p "$site.new"
cp "$out/cmake/donutdrop.js" "$out/cmake/donutdrop.wasm" "$out/cmake/donutdrop.data" "$site.new/"
cp src/app/web/index.html src/app/web/manifest.webmanifest "$site.new/"
cp assets/sprites/donut.svg "$site.new/icon.svg"
tools/web/licenses.sh "$site.new"

# Icons as PNG too, drawn from the game's own donut by the browser itself, once per change of
# the art (or of this recipe). The maskable one is for launchers that cut their own shape out
# of it: the band colour to every edge, the donut inside the middle circle they always keep
# (four fifths across).
icons="$out/icons"
art_hash="$( (sha256sum assets/sprites/donut.svg; grep -A3 -e '^icon_page' -e 'pngquant' "$0") | sha256sum | cut -c1-12)"
icon_page() {  # donut size in vmin, file
  printf '<html><body style="margin:0;background:#2b1f18;display:flex;align-items:center;justify-content:center;height:100vh"><img src="%s" style="width:%svmin;height:%svmin"></body></html>' \
    "file://$root/assets/sprites/donut.svg" "$1" "$1" >"$2"
}
if [ ! -f "$icons/$art_hash/icon-maskable-512.png" ]; then
  rm -rf "$icons"; mkdir -p "$icons/$art_hash"
  chromium_bin="${CHROMIUM:-$(command -v chromium || echo /usr/lib/chromium/chromium)}"
  icon_page 84 "$icons/icon.html"
  icon_page 64 "$icons/icon-maskable.html"
  sandbox=(); [ "$(id -u)" -eq 0 ] && sandbox=(--no-sandbox)
  for shot in icon:192 icon:512 icon-maskable:512; do
    name="${shot%:*}" size="${shot#*:}"
    "$chromium_bin" --headless "${sandbox[@]}" --disable-gpu --hide-scrollbars --no-first-run \
      --user-data-dir="$icons/profile" --window-size=$size,$size \
      --screenshot="$icons/$art_hash/$name-$size.png" "file://$root/$icons/$name.html" >/dev/null 2>&1
  done
  rm -rf "$icons/profile"
  # A few flat colours and their edges: a palette of at most 256 keeps them, at a third the size.
  pngquant --quality 80-95 --speed 1 --force --ext .png "$icons/$art_hash"/icon-*.png
fi
cp "$icons/$art_hash"/icon-*.png "$site.new/"

# The build's version, named after the files the offline worker keeps: a new build is a new
# version, which the worker takes in the background.
version="$(cd "$site.new" && cat index.html donutdrop.js donutdrop.wasm donutdrop.data manifest.webmanifest icon* | sha256sum | cut -c1-16)"
echo "$version" >"$site.new/version.txt"
cp src/app/web/sw.js "$site.new/"

# Each file a browser may take compressed also as brotli and gzip beside it, for a server that
# sends those as they are (tools/web/serve.py, nginx's brotli_static and gzip_static). The gzip
# copies are zopfli's: any gzip reader takes them, and they are a tenth smaller than gzip -9's
# (about 70 KB less for the page), for some 20 s of one core; the files compress side by side.
compressing=()
for f in "$site.new"/*.{html,js,wasm,data,webmanifest,svg,txt}; do
  { brotli --best --keep --force "$f" && zopfli --i5 "$f"; } &
  compressing+=($!)
done
for pid in "${compressing[@]}"; do wait "$pid"; done

rm -rf "$site"
mv "$site.new" "$site"
# What a visit downloads: the licences are only read when asked for; a compressed copy is
# sent instead of its file, not beside it.
downloaded() {  # compression: the total in bytes
  for f in "$site"/*; do
    case "$f" in */licenses* | *.gz | *.br) continue ;; esac
    if [ -f "$f.$1" ]; then wc -c <"$f.$1"; elif [ "$1" = gz ]; then gzip -9c "$f" | wc -c; else wc -c <"$f"; fi
  done | awk '{s+=$1} END {print s}'
}
total=$(downloaded gz) brotli_total=$(downloaded br)
echo "web: built $site (version $version, $((total / 1024)) KB gzipped, $((brotli_total / 1024)) KB as brotli)"
