#!/usr/bin/env bash
# Installs the game from build tree BUILD into a scratch prefix, checks the desktop entry and
# the AppStream metadata with their validators, moves the prefix elsewhere and starts the
# installed game headless from / for a screenshot: it must find its assets by itself, and the
# binary must not name the source tree.
#   tools/install/check-install.sh BUILD
set -euo pipefail
build="$(cd "$1" && pwd)"
source_dir="$(cd "$(dirname "$0")/../.." && pwd)"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
fail() { echo "check-install: $*" >&2; exit 1; }

# Stripped, as a user installs it: debug information names the build tree by design.
cmake --install "$build" --prefix "$scratch/first" --strip >/dev/null
id=org.donutdrop.DonutDrop
for f in bin/donutdrop share/donutdrop/templates share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/icons/hicolor/scalable/apps/$id.svg share/icons/hicolor/48x48/apps/$id.png \
         share/icons/hicolor/512x512/apps/$id.png share/doc/donutdrop/LICENSE share/doc/donutdrop/THIRD-PARTY.md; do
  [ -e "$scratch/first/$f" ] || fail "not installed: $f"
done
desktop-file-validate "$scratch/first/share/applications/$id.desktop"
appstreamcli validate --no-net --explain "$scratch/first/share/metainfo/$id.metainfo.xml" >/dev/null ||
  { appstreamcli validate --no-net "$scratch/first/share/metainfo/$id.metainfo.xml"; fail "AppStream metadata refused"; }
if grep -q --binary-files=text -F "$source_dir" "$scratch/first/bin/donutdrop"; then
  fail "the installed binary names the source tree $source_dir"
fi

# Anywhere else, with no help from the environment or the build tree.
mv "$scratch/first" "$scratch/moved"
(cd / && env -u DONUTDROP_ASSETS SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  "$scratch/moved/bin/donutdrop" --headless --frames 60 --lang en --settings "$scratch/settings.sqlite" \
  --screenshot "$scratch/shot.png" >"$scratch/log" 2>&1) || { cat "$scratch/log"; fail "the installed game did not run"; }
[ "$(head -c 8 "$scratch/shot.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "no screenshot"
if grep -qi "error" "$scratch/log"; then cat "$scratch/log"; fail "the installed game logged an error"; fi
echo "check-install: installed, validated and started from $scratch/moved"
