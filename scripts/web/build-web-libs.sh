#!/usr/bin/env bash
# Builds the libraries the game links, for the browser, from Debian's source packages, once:
# each lands in $TRIADA_WEB_CACHE/prefix and leaves a stamp, so later runs skip it. Emscripten's
# own ports are not used (they download from outside the package archives).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
cache="${TRIADA_WEB_CACHE:-$root/build-web/cache}"
prefix="$cache/prefix"
src="$cache/src"
stamps="$cache/stamps"
jobs="${TRIADA_JOBS:-$(nproc)}"
mkdir -p "$prefix/include" "$prefix/lib" "$src" "$stamps"
source "$root/scripts/web/emscripten-env.sh"

# Unpacks a Debian source package (with Debian's patches) once; prints its folder.
unpack() {
  local pkg="$1" dir
  dir="$(find "$src" -maxdepth 1 -type d -name "$2*" | head -n1)"
  if [ -z "$dir" ]; then
    (cd "$src" && apt-get source -qq "$pkg" >/dev/null 2>&1) || { echo "apt-get source $pkg failed" >&2; exit 1; }
    dir="$(find "$src" -maxdepth 1 -type d -name "$2*" | head -n1)"
  fi
  echo "$dir"
}

cmake_lib() { # folder, build name, cmake options...
  local dir="$1" name="$2"; shift 2
  rm -rf "$cache/obj/$name"
  emcmake cmake -S "$dir" -B "$cache/obj/$name" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$TRIADA_NODE" "$@" >"$cache/obj/$name.log" 2>&1 ||
    { tail -n 30 "$cache/obj/$name.log" >&2; exit 1; }
  cmake --build "$cache/obj/$name" -j"$jobs" >>"$cache/obj/$name.log" 2>&1 &&
    cmake --install "$cache/obj/$name" >>"$cache/obj/$name.log" 2>&1 ||
    { tail -n 30 "$cache/obj/$name.log" >&2; exit 1; }
}

step() { # name, function: runs it unless its stamp is there
  [ -f "$stamps/$1" ] && return 0
  echo "web libraries: $1"
  mkdir -p "$cache/obj"
  "$2"
  touch "$stamps/$1"
}

build_zlib() {
  local dir; dir="$(unpack zlib zlib-)"
  (cd "$dir" && make distclean >/dev/null 2>&1 || true
   emconfigure ./configure --static --prefix="$prefix" >/dev/null && emmake make -j"$jobs" libz.a >/dev/null &&
   make install >/dev/null)
}
build_png() {
  cmake_lib "$(unpack libpng1.6 libpng1.6-)" png -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
    -DPNG_EXECUTABLES=OFF -DZLIB_ROOT="$prefix" -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"
}
build_freetype() {
  cmake_lib "$(unpack freetype freetype-)" freetype -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_PNG=ON -DFT_REQUIRE_ZLIB=ON \
    -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"
}
build_sdl() {
  cmake_lib "$(unpack libsdl2 libsdl2-2)" sdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF \
    -DSDL_THREADS=OFF
}
build_sdl_ttf() {
  cmake_lib "$(unpack libsdl2-ttf libsdl2-ttf-)" sdl2_ttf -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF \
    -DSDL2TTF_HARFBUZZ=OFF -DSDL2_DIR="$prefix/lib/cmake/SDL2" -DFreetype_DIR="$prefix/lib/cmake/freetype"
}
build_sdl_image() {
  cmake_lib "$(unpack libsdl2-image libsdl2-image-)" sdl2_image -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF \
    -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SAVE=ON \
    -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF \
    -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF \
    -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF \
    -DSDL2IMAGE_XV=OFF -DSDL2_DIR="$prefix/lib/cmake/SDL2" \
    -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include" \
    -DPNG_LIBRARY="$prefix/lib/libpng16.a" -DPNG_PNG_INCLUDE_DIR="$prefix/include"
}
build_sdl_mixer() {
  # The game synthesises its sounds: WAV chunks are all the mixer has to read.
  cmake_lib "$(unpack libsdl2-mixer libsdl2-mixer-)" sdl2_mixer -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF \
    -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF \
    -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON \
    -DSDL2_DIR="$prefix/lib/cmake/SDL2"
}
build_box2d() {
  cmake_lib "$(unpack box2d box2d-)" box2d -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
}
build_enet() {
  cmake_lib "$(unpack enet enet-)" enet
  # enet's CMake file installs nothing: the archive and headers are copied.
  cp "$cache/obj/enet/libenet.a" "$prefix/lib/"
  cp -r "$(unpack enet enet-)/include/enet" "$prefix/include/"
}
build_sqlite() {
  # The amalgamation is generated on the host (it needs tclsh), then compiled for the browser.
  local dir; dir="$(unpack sqlite3 sqlite3-)"
  if [ ! -f "$cache/obj/sqlite/sqlite3.c" ]; then
    mkdir -p "$cache/obj/sqlite"
    (cd "$cache/obj/sqlite" && "$dir/configure" --disable-tcl >/dev/null && make sqlite3.c >/dev/null 2>&1)
  fi
  (cd "$cache/obj/sqlite" &&
   emcc -O2 -c sqlite3.c -o sqlite3.o -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DQS=0 &&
   emar rcs "$prefix/lib/libsqlite3.a" sqlite3.o && cp sqlite3.h sqlite3ext.h "$prefix/include/")
}
headers_only() {
  # Header-only libraries, the same versions as the host's (flatc made the wire code for these).
  cp -r /usr/include/nlohmann "$prefix/include/"
  cp -r /usr/include/flatbuffers /usr/include/glm "$prefix/include/"
}

step zlib build_zlib
step png build_png
step freetype-zlib build_freetype
step sdl2 build_sdl
step sdl2_ttf build_sdl_ttf
step sdl2_image build_sdl_image
step sdl2_mixer build_sdl_mixer
step box2d build_box2d
step enet build_enet
step sqlite build_sqlite
step headers-glm headers_only
