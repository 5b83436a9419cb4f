#!/usr/bin/env bash
# Writes the licences of what the page is built from into DIR: DIR/licenses/<package>.txt, each
# Debian package's copyright file, and DIR/licenses.html, the index the page links to.
set -euo pipefail
out="$1"
root="$(cd "$(dirname "$0")/../.." && pwd)"
# The packages whose works the page's code holds or its data packs (THIRD-PARTY.md).
packages=(libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 libfreetype6
  libbox2d2 nlohmann-json3-dev emscripten fonts-quicksand fonts-vlgothic)
mkdir -p "$out/licenses"
cp "$root/LICENSE" "$out/licenses/donutdrop.txt"
items="<li><a href=\"licenses/donutdrop.txt\">Donut Drop</a> (MIT)</li>"
for p in "${packages[@]}"; do
  file="/usr/share/doc/$p/copyright"
  if [ ! -f "$file" ]; then echo "licenses: $p is not installed: no $file" >&2; exit 1; fi
  cp "$file" "$out/licenses/$p.txt"
  items="$items<li><a href=\"licenses/$p.txt\">$p</a></li>"
done
cat >"$out/licenses.html" <<HTML
<!doctype html>
<html lang="en"><head><meta charset="utf-8"><title>Donut Drop: licences</title>
<meta name="viewport" content="width=device-width, initial-scale=1"></head>
<body><h1>Licences</h1>
<p>Donut Drop's own code and content are under the MIT licence. The page is built with the works
below, each under its own licence; each link is the copyright file of the Debian package the work
comes from.</p>
<ul>$items</ul></body></html>
HTML
