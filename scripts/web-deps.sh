#!/usr/bin/env bash
# Builds the libraries of the web game (SDL2, libopenmpt, libvorbis, libogg,
# zlib with minizip, tinyxml2) from their Debian source packages with
# emscripten, statically, into a prefix outside the checkout:
# $FURROWLY_WEB_CACHE/web-deps-<key> (default /var/cache/furrowly), the key
# taken from this script's hash, so the prefix is reused while the script is
# unchanged. Prints the prefix as its last line. scripts/web.sh runs it.
# Environment: FURROWLY_WEB_CACHE, JOBS (parallel jobs, default 2).
set -euo pipefail
cd "$(dirname "$0")/.."
JOBS=${JOBS:-2}
CACHE=${FURROWLY_WEB_CACHE:-/var/cache/furrowly}
KEY=$(sha256sum "$0" | cut -c1-12)
DEPS=$CACHE/web-deps-$KEY
SOURCES=(zlib libogg libvorbis tinyxml2 libopenmpt libsdl2)
# emscripten's optimiser needs Debian's node modules (acorn).
export NODE_PATH=/usr/share/nodejs
# Configure checks run their test programs in node, whose fetch cannot load a
# local .wasm: without it the programs read the file.
export NODE_OPTIONS=--no-experimental-fetch

say() { echo "web-deps.sh: $*" >&2; }
die() { echo "web-deps.sh: $*" >&2; exit 1; }

install_tools() {
  local packages=(emscripten cmake ninja-build pkg-config dpkg-dev make)
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    say "installing ${missing[*]}"
    local sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

# ---- fetching the Debian sources ------------------------------------------------
# A source entry of our own, derived from the machine's package sources, with
# its own package lists: the system's apt set-up is left as it is.
APT_DIR=$CACHE/apt-source-web
APT_OPTS=(-o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$APT_DIR/sources"
          -o "Dir::State::Lists=$APT_DIR/lists")

prepare_source_entry() {
  mkdir -p "$APT_DIR/sources" "$APT_DIR/lists/partial"
  local found=0
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    sed -E 's/^Types:.*/Types: deb-src/' "$f" > "$APT_DIR/sources/$(basename "$f")"
    found=1
  done
  if [ -f /etc/apt/sources.list ]; then
    grep -E '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' > "$APT_DIR/sources/from-list.list" || true
    [ -s "$APT_DIR/sources/from-list.list" ] && found=1
  fi
  [ $found = 1 ] || die "no package sources found in /etc/apt to derive a source entry from"
  apt-get "${APT_OPTS[@]}" update -qq || die "cannot read the package source lists"
}

# Versions of a source package, newest first.
source_versions() {
  apt-cache "${APT_OPTS[@]}" showsrc "$1" 2>/dev/null | sed -n 's/^Version: //p' | sort -u -V -r
}

# Fetches and unpacks one source package into $2/src, trying older versions
# when one cannot be fetched (zlib's security update, for one); when nothing
# can be fetched the script stops and names the package.
fetch_source() {
  local package=$1 into=$2 v
  local versions; versions=$(source_versions "$package")
  [ -n "$versions" ] || die "source package $package is not listed by the package sources"
  mkdir -p "$into/download"
  for v in $versions; do
    local d="$into/download/$v"; mkdir -p "$d"
    if (cd "$d" && apt-get "${APT_OPTS[@]}" source -qq --download-only "$package=$v" >/dev/null 2>&1) &&
       (cd "$d" && dpkg-source --no-check -x ./*.dsc "$into/src" >/dev/null 2>&1); then
      say "$package $v: Debian source"
      echo "$package $v" >> "$into/VERSIONS"
      return 0
    fi
    rm -rf "$into/src"
    say "$package $v: could not be fetched, trying an older version"
  done
  die "cannot fetch the source of $package (tried: $(echo $versions))"
}

# ---- building the libraries -----------------------------------------------------
web_env() {
  export CFLAGS="-O2 -g0" CXXFLAGS="-O2 -g0" LDFLAGS=""
  export PKG_CONFIG_LIBDIR=$1/lib/pkgconfig PKG_CONFIG_PATH=""
}

autotools_build() {  # prefix, extra configure options...
  local prefix=$1; shift
  emconfigure ./configure --prefix="$prefix" --disable-shared --enable-static "$@" >/dev/null
  nice -n 19 emmake make -j"$JOBS" >/dev/null
  emmake make install >/dev/null
}

cmake_build() {  # prefix, extra cmake options...
  local prefix=$1; shift
  emcmake cmake -S . -B web-build -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >/dev/null
  nice -n 19 cmake --build web-build -j "$JOBS" >/dev/null
  cmake --install web-build >/dev/null
}

build_zlib() {
  local p=$1 f
  # The library's own files, compiled directly, as the library and as minizip.
  for f in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate inftrees trees uncompr zutil; do
    emcc $CFLAGS -DHAVE_UNISTD_H -DHAVE_STDARG_H -c $f.c -o $f.o
  done
  emar rcs libz.a ./*.o
  mkdir -p "$p/lib/pkgconfig" "$p/include/minizip"
  cp libz.a "$p/lib/"; cp zlib.h zconf.h "$p/include/"
  local version; version=$(sed -n 's/^#define ZLIB_VERSION "\(.*\)"/\1/p' zlib.h)
  printf 'prefix=%s\nlibdir=${prefix}/lib\nincludedir=${prefix}/include\n\nName: zlib\nDescription: zlib compression library\nVersion: %s\nLibs: -L${libdir} -lz\nCflags: -I${includedir}\n' \
    "$p" "$version" > "$p/lib/pkgconfig/zlib.pc"
  (cd contrib/minizip && for f in ioapi unzip zip mztools; do
     emcc $CFLAGS -DHAVE_UNISTD_H -I../.. -c $f.c -o $f.o; done && emar rcs libminizip.a ioapi.o unzip.o zip.o mztools.o)
  cp contrib/minizip/libminizip.a "$p/lib/"
  cp contrib/minizip/{ioapi,unzip,zip,mztools}.h "$p/include/minizip/"
  printf 'prefix=%s\nlibdir=${prefix}/lib\nincludedir=${prefix}/include\n\nName: minizip\nDescription: zip archives\nVersion: %s\nRequires.private: zlib\nLibs: -L${libdir} -lminizip\nCflags: -I${includedir} -I${includedir}/minizip\n' \
    "$p" "$version" > "$p/lib/pkgconfig/minizip.pc"
}

build_libogg() { autotools_build "$1"; }
build_libvorbis() { autotools_build "$1" --disable-docs --disable-examples --disable-oggtest --with-ogg="$1"; }
# Module playback only: the game's modules need no compressed-sample decoders.
build_libopenmpt() {
  autotools_build "$1" --disable-openmpt123 --disable-examples --disable-tests --disable-doxygen-doc \
    --without-mpg123 --without-portaudio --without-portaudiocpp --without-pulseaudio --without-sndfile \
    --without-flac --without-zlib --without-ogg --without-vorbis --without-vorbisfile
}
build_tinyxml2() { cmake_build "$1" -Dtinyxml2_BUILD_TESTING=OFF -DBUILD_TESTING=OFF; }
# No threads: they would need the page to be cross-origin isolated.
build_libsdl2() { cmake_build "$1" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF; }

build_deps() {
  if [ -f "$DEPS/COMPLETE" ]; then
    say "libraries: $DEPS (cached)"
    return 0
  fi
  install_tools
  mkdir -p "$CACHE"
  prepare_source_entry
  # Built in a temporary folder and moved into place only when all of it is
  # done: a partly built prefix is never taken for a complete one.
  local work; work=$(mktemp -d "$CACHE/web-deps-$KEY.partial.XXXXXX")
  trap 'rm -rf "$work"' EXIT
  local prefix=$work/prefix started=$SECONDS
  mkdir -p "$prefix"
  for package in "${SOURCES[@]}"; do
    fetch_source "$package" "$work/$package"
  done
  web_env "$prefix"
  for package in "${SOURCES[@]}"; do
    say "building $package"
    # In the background so that errexit holds inside; the wait reports the status.
    (cd "$work/$package/src" && "build_$package" "$prefix") &
    wait $! || die "building $package failed"
    cat "$work/$package/VERSIONS" >> "$prefix/VERSIONS"
  done
  # The files name the prefix they were built for; point them at the final place.
  grep -rlF "$prefix" "$prefix/lib" "$prefix/share" 2>/dev/null | while read -r f; do
    case "$f" in *.pc|*.cmake|*.la|*-config) sed -i "s|$prefix|$DEPS|g" "$f" ;; esac
  done
  echo "built in $((SECONDS - started)) s on $(date -u +%FT%TZ)" > "$prefix/COMPLETE"
  rm -rf "$DEPS"
  mv "$prefix" "$DEPS"
  rm -rf "$work"
  trap - EXIT
  say "libraries: $DEPS (built in $((SECONDS - started)) s)"
}

build_deps
echo "$DEPS"
