#!/usr/bin/env bash
# Makes the .deb from build tree BUILD, checks its dependencies and files with dpkg-deb,
# unpacks it into a scratch root and starts the game from there headless.
#   tools/install/check-package.sh BUILD
set -euo pipefail
build="$(cd "$1" && pwd)"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
fail() { echo "check-package: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$scratch/out" >/dev/null)
deb="$(ls "$scratch"/out/*.deb)"
depends="$(dpkg-deb -f "$deb" Depends)"
for lib in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 libbox2d2 libsqlite3-0 \
           libfontconfig1 libstdc++6 libc6; do
  tr ',' '\n' <<<"$depends" | awk '{print $1}' | grep -qxF "$lib" || fail "$lib missing from Depends: $depends"
done
[ "$(dpkg-deb -f "$deb" Package)" = donutdrop ] || fail "the package is not named donutdrop"
files="$(dpkg-deb -c "$deb" | awk '{print $6}')"
id=org.donutdrop.DonutDrop
for f in ./usr/bin/donutdrop ./usr/share/donutdrop/templates/ ./usr/share/applications/$id.desktop \
         ./usr/share/metainfo/$id.metainfo.xml ./usr/share/icons/hicolor/scalable/apps/$id.svg \
         ./usr/share/icons/hicolor/256x256/apps/$id.png ./usr/share/doc/donutdrop/LICENSE; do
  grep -qxF "$f" <<<"$files" || fail "not in the package: $f"
done
dpkg-deb -x "$deb" "$scratch/root"
(cd / && env -u DONUTDROP_ASSETS SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  "$scratch/root/usr/bin/donutdrop" --headless --frames 30 --settings "$scratch/settings.sqlite" \
  --screenshot "$scratch/shot.png" >"$scratch/log" 2>&1) || { cat "$scratch/log"; fail "the unpacked game did not run"; }
[ -s "$scratch/shot.png" ] || fail "no screenshot from the unpacked game"
echo "check-package: $(basename "$deb"), Depends: $depends"
