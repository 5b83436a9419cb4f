#!/usr/bin/env bash
# Builds the libraries the game links (SDL2 and its image/ttf/mixer companions, freetype, Box2D,
# nlohmann-json) for WebAssembly from Debian's source packages, into a prefix kept outside
# the repository. The prefix's name carries a hash of this recipe and of the compiler, so a fresh
# clone on the same machine reuses it and a changed recipe builds a new one.
# Prints the prefix's path on its last line.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
export NODE_PATH=/usr/share/nodejs
jobs="${WEB_JOBS:-6}"

recipe_hash="$( (cat "$0"; emcc --version | sed -n 1p) | sha256sum | cut -c1-12)"
cache_root="${XDG_CACHE_HOME:-$HOME/.cache}/donutdrop"
prefix="$cache_root/web-prefix-$recipe_hash"
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

work="$cache_root/web-sources-$recipe_hash"
rm -rf "$prefix" "$work"
mkdir -p "$prefix/include" "$work"
log="$work/build.log"
echo "web: building the libraries into $prefix (log: $log)" >&2

step() {  # name, command...: runs quietly, shows the log's tail when a step fails
  local name="$1"; shift
  local started=$SECONDS
  if ! "$@" >>"$log" 2>&1; then
    echo "web: $name failed; the end of $log:" >&2
    tail -40 "$log" >&2
    exit 1
  fi
  echo "web:   $name ($((SECONDS - started)) s)" >&2
}

cd "$work"
step "sources" apt-get source -qq \
  libsdl2 freetype box2d libsdl2-image libsdl2-mixer libsdl2-ttf
src() { find "$work" -maxdepth 1 -mindepth 1 -type d -name "$1-[0-9]*" | head -1; }

# Built for size, as the page's own code is, and as link-time-optimised objects: the page's
# link keeps only what the game reaches of them. What works every frame (SDL, its mixer, Box2D)
# is built for speed instead: at -Oz they made a frame's work about a quarter longer.
size_flags="-Oz -flto -DNDEBUG"
speed_flags="-O2 -flto -DNDEBUG"
cmake_lib() {  # name, source dir, cmake options...
  local name="$1" dir="$2"; shift 2
  step "$name configure" emcmake cmake -S "$dir" -B "$work/build-$name" -G "Unix Makefiles" \
    -DCMAKE_BUILD_TYPE=MinSizeRel -DCMAKE_C_FLAGS_MINSIZEREL="$size_flags" \
    -DCMAKE_CXX_FLAGS_MINSIZEREL="$size_flags" \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@"
  step "$name build" cmake --build "$work/build-$name" -j "$jobs"
  step "$name install" cmake --install "$work/build-$name"
}

# SDL2's configure makes a few hundred checks, each a slow emcc link; the libraries that do not
# need SDL2 are built meanwhile, so the wait is that configure's alone.
# Without what the game never asks of SDL: YUV and run-length-encoded surfaces, blits from
# paletted ones, the software renderer (a page draws with WebGL), and the C library's iconv,
# whose tables of Asian legacy encodings were a ninth of the page (SDL's own converts the
# Unicode forms, all the game's texts are).
sdl_lean="-DSDL_HAVE_YUV=0 -DSDL_HAVE_RLE=0 -DSDL_HAVE_BLIT_0=0 -DSDL_HAVE_BLIT_1=0 -DSDL_VIDEO_RENDER_SW=0"
(log="$work/sdl2.log"; cmake_lib sdl2 "$(src libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON \
  -DSDL_TEST=OFF -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF -DSDL_HIDAPI=OFF -DSDL_SYSTEM_ICONV=OFF \
  -DCMAKE_C_FLAGS_MINSIZEREL="$speed_flags $sdl_lean") &
sdl2_pid=$!
# The fonts are TrueType: FreeType's drivers for other formats, its monochrome, SDF and SVG
# renderers and what only those need stay out. The hinting is the same.
cat >"$(src freetype)/include/freetype/config/ftmodule.h" <<'MODULES'
FT_USE_MODULE( FT_Module_Class, autofit_module_class )
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, psnames_module_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
MODULES
cmake_lib freetype "$(src freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
  -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
cmake_lib box2d "$(src box2d)" -DCMAKE_CXX_FLAGS_MINSIZEREL="$speed_flags" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF \
  -DBOX2D_BUILD_DOCS=OFF

wait "$sdl2_pid" || exit 1

cmake_lib sdl2_image "$(src libsdl2-image)" -DSDL2_DIR="$prefix/lib/cmake/SDL2" \
  -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
  -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_JPG=OFF \
  -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_AVIF=OFF
cmake_lib sdl2_mixer "$(src libsdl2-mixer)" -DSDL2_DIR="$prefix/lib/cmake/SDL2" -DCMAKE_C_FLAGS_MINSIZEREL="$speed_flags" \
  -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_WAVE=ON -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
  -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_CMD=OFF
cmake_lib sdl2_ttf "$(src libsdl2-ttf)" -DSDL2_DIR="$prefix/lib/cmake/SDL2" \
  -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
  -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a" -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2"

cp -r /usr/include/nlohmann "$prefix/include/"
rm -rf "$work"
touch "$prefix/.complete"
echo "$prefix"
