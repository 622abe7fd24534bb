#!/usr/bin/env bash
# Builds the libraries of the Windows game (SDL2, libepoxy, libopenmpt,
# libvorbis, libogg, zlib with minizip, tinyxml2) from their Debian source
# packages with mingw-w64, statically, into a prefix outside the checkout:
# $FURROWLY_WINDOWS_CACHE/windows-deps-<key> (default /var/cache/furrowly), the
# key taken from this script's hash, so the prefix is reused while the script
# is unchanged. Prints the prefix as its last line. scripts/windows.sh runs it.
# Environment: FURROWLY_WINDOWS_CACHE, JOBS (parallel jobs, default 2).
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
JOBS=${JOBS:-2}
HOST=x86_64-w64-mingw32
CACHE=${FURROWLY_WINDOWS_CACHE:-/var/cache/furrowly}
KEY=$(sha256sum "$0" | cut -c1-12)
DEPS=$CACHE/windows-deps-$KEY
# Debian source package -> what it gives the game.
SOURCES=(zlib libogg libvorbis libopenmpt tinyxml2 libsdl2 libepoxy)

say() { echo "windows-deps.sh: $*" >&2; }
die() { echo "windows-deps.sh: $*" >&2; exit 1; }

install_tools() {
  local packages=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-tools
                  meson ninja-build cmake pkg-config dpkg-dev)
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
APT_DIR=$CACHE/apt-source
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

# Fetches and unpacks one source package into $2. A version whose Debian files
# cannot be fetched falls back to its original tarball alone; when nothing can
# be fetched the script stops and names the package.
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
      echo "$package $v debian" >> "$into/VERSIONS"
      return 0
    fi
    rm -rf "$into/src"
    if (cd "$d" && apt-get "${APT_OPTS[@]}" source -qq --download-only --tar-only "$package=$v" >/dev/null 2>&1); then
      local tarball; tarball=$(ls "$d"/*.orig.tar.* 2>/dev/null | grep -v '\.asc$' | head -n1 || true)
      if [ -n "$tarball" ]; then
        mkdir -p "$into/src"
        tar -xf "$tarball" -C "$into/src" --strip-components=1
        say "$package $v: original tarball (the Debian files could not be fetched)"
        echo "$package $v orig" >> "$into/VERSIONS"
        return 0
      fi
    fi
    say "$package $v: could not be fetched, trying an older version"
  done
  die "cannot fetch the source of $package (tried: $(echo $versions))"
}

# ---- building the libraries -----------------------------------------------------
cross_env() {
  export CC=$HOST-gcc-posix CXX=$HOST-g++-posix AR=$HOST-ar RANLIB=$HOST-ranlib
  export WINDRES=$HOST-windres RC=$HOST-windres STRIP=$HOST-strip
  # No debug information: it would take most of the time (libopenmpt) and is not shipped.
  export CFLAGS="-O2 -g0" CXXFLAGS="-O2 -g0" LDFLAGS=""
  export PKG_CONFIG_LIBDIR=$1/lib/pkgconfig PKG_CONFIG_PATH=""
}

autotools_build() {  # prefix, extra configure options...
  local prefix=$1; shift
  ./configure --host=$HOST --prefix="$prefix" --disable-shared --enable-static "$@" >/dev/null
  nice -n 19 make -j"$JOBS" >/dev/null
  make install >/dev/null
}

cmake_build() {  # prefix, extra cmake options...
  local prefix=$1; shift
  cat > cross.cmake <<EOF
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER $CC)
set(CMAKE_CXX_COMPILER $CXX)
set(CMAKE_RC_COMPILER $WINDRES)
set(CMAKE_FIND_ROOT_PATH /usr/$HOST $prefix)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
EOF
  cmake -S . -B cross-build -G Ninja -DCMAKE_TOOLCHAIN_FILE=cross.cmake \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >/dev/null
  nice -n 19 cmake --build cross-build -j "$JOBS" >/dev/null
  cmake --install cross-build >/dev/null
}

build_zlib() {
  local p=$1 f
  # The library's own files, compiled directly (Debian's source has no Windows makefile).
  for f in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate inftrees trees uncompr zutil; do
    "$CC" $CFLAGS -c $f.c -o $f.o
  done
  "$AR" rcs libz.a adler32.o compress.o crc32.o deflate.o gzclose.o gzlib.o gzread.o gzwrite.o infback.o \
    inffast.o inflate.o inftrees.o trees.o uncompr.o zutil.o
  mkdir -p "$p/lib/pkgconfig" "$p/include/minizip"
  cp libz.a "$p/lib/"; cp zlib.h zconf.h "$p/include/"
  local version; version=$(sed -n 's/^#define ZLIB_VERSION "\(.*\)"/\1/p' zlib.h)
  printf 'prefix=%s\nlibdir=${prefix}/lib\nincludedir=${prefix}/include\n\nName: zlib\nDescription: zlib compression library\nVersion: %s\nLibs: -L${libdir} -lz\nCflags: -I${includedir}\n' \
    "$p" "$version" > "$p/lib/pkgconfig/zlib.pc"
  # minizip, as Debian's libminizip builds it from the same source.
  (cd contrib/minizip && for f in ioapi unzip zip mztools iowin32; do
     "$CC" $CFLAGS -I../.. -c $f.c -o $f.o; done && "$AR" rcs libminizip.a ./*.o)
  cp contrib/minizip/libminizip.a "$p/lib/"
  cp contrib/minizip/{ioapi,unzip,zip,mztools,iowin32}.h "$p/include/minizip/"
  printf 'prefix=%s\nlibdir=${prefix}/lib\nincludedir=${prefix}/include\n\nName: minizip\nDescription: zip archives\nVersion: %s\nRequires.private: zlib\nLibs: -L${libdir} -lminizip\nCflags: -I${includedir} -I${includedir}/minizip\n' \
    "$p" "$version" > "$p/lib/pkgconfig/minizip.pc"
}

build_libogg() { autotools_build "$1"; }
build_libvorbis() { autotools_build "$1" --disable-docs --disable-examples --disable-oggtest --with-ogg="$1"; }
build_libopenmpt() {
  autotools_build "$1" --disable-openmpt123 --disable-examples --disable-tests --disable-doxygen-doc \
    --without-mpg123 --without-portaudio --without-portaudiocpp --without-pulseaudio --without-sndfile --without-flac
}
build_tinyxml2() { cmake_build "$1" -Dtinyxml2_BUILD_TESTING=OFF -DBUILD_TESTING=OFF; }
build_libsdl2() { cmake_build "$1" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF; }
build_libepoxy() {
  cat > cross.ini <<EOF
[binaries]
c = '$CC'
cpp = '$CXX'
ar = '$AR'
strip = '$STRIP'
windres = '$WINDRES'
pkg-config = 'pkg-config'
[host_machine]
system = 'windows'
cpu_family = 'x86_64'
cpu = 'x86_64'
endian = 'little'
EOF
  meson setup cross-build --cross-file cross.ini --prefix="$1" --libdir=lib --buildtype=release \
    -Ddefault_library=static -Dtests=false -Ddocs=false -Degl=no -Dglx=no -Dx11=false >/dev/null
  nice -n 19 ninja -C cross-build -j "$JOBS" >/dev/null
  ninja -C cross-build install >/dev/null
}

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
  local work; work=$(mktemp -d "$CACHE/windows-deps-$KEY.partial.XXXXXX")
  trap 'rm -rf "$work"' EXIT
  local prefix=$work/prefix started=$SECONDS
  mkdir -p "$prefix"
  for package in "${SOURCES[@]}"; do
    fetch_source "$package" "$work/$package"
  done
  cross_env "$prefix"
  for package in "${SOURCES[@]}"; do
    say "building $package"
    # In the background so that errexit holds inside; the wait reports the status.
    (cd "$work/$package/src" && "build_$package" "$prefix") &
    wait $! || die "building $package failed"
    cat "$work/$package/VERSIONS" >> "$prefix/VERSIONS"
  done
  # The files name the prefix they were built for; point them at the final place.
  grep -rlF "$prefix" "$prefix/lib" "$prefix/bin" "$prefix/share" 2>/dev/null | while read -r f; do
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
