#!/usr/bin/env bash
# The web game: builds it with emscripten into build-web/ (index.html, its
# script, its .wasm and the preloaded content in index.data), serves it, or
# tests it in headless Chromium.
#
#   scripts/web.sh            build (libraries from scripts/web-deps.sh, cached)
#   scripts/web.sh serve [PORT]   serve build-web/ on 127.0.0.1 (default port 8080)
#   scripts/web.sh test       build, then check the page in headless Chromium
#
# The content comes from a native build's runnable folder: $FURROWLY_WEB_CONTENT,
# else build/dist (made here with the content tools when it is missing).
# Environment: BUILD_DIR (default build-web), JOBS (default 2).
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
BUILD_DIR=${BUILD_DIR:-build-web}
JOBS=${JOBS:-2}
export NODE_PATH=/usr/share/nodejs  # emscripten's optimiser needs Debian's acorn

say() { echo "web.sh: $*" >&2; }
die() { echo "web.sh: $*" >&2; exit 1; }

content_folder() {
  local dist=${FURROWLY_WEB_CONTENT:-$ROOT/build/dist}
  if [ ! -d "$dist/resource" ] || [ ! -f "$dist/Datalogo.png" ]; then
    [ -z "${FURROWLY_WEB_CONTENT:-}" ] || die "$dist holds no resource/ and Datalogo.png"
    say "making the content with the native content tools (build/)"
    [ -f build/build.ninja ] || cmake -S . -B build -G Ninja -DFURROWLY_TESTS=OFF -DFURROWLY_BENCH=OFF >/dev/null
    nice -n 19 cmake --build build -j "$JOBS" --target content
  fi
  echo "$dist"
}

build() {
  local deps content
  deps=$(bash scripts/web-deps.sh | tail -n1)
  content=$(content_folder)
  export PKG_CONFIG_LIBDIR=$deps/lib/pkgconfig PKG_CONFIG_PATH=""
  if [ ! -f "$BUILD_DIR/build.ninja" ]; then
    emcmake cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DFURROWLY_TESTS=OFF -DFURROWLY_BENCH=OFF -DFURROWLY_CONTENT=OFF \
      -DCMAKE_FIND_ROOT_PATH="$deps" -DFURROWLY_WEB_CONTENT="$content" >/dev/null
  fi
  nice -n 19 cmake --build "$BUILD_DIR" -j "$JOBS" --target game
  say "built $BUILD_DIR/index.html ($(du -h "$BUILD_DIR/index.wasm" | cut -f1) wasm, $(du -h "$BUILD_DIR/index.data" | cut -f1) content)"
}

serve() {
  local port=${1:-8080}
  [ -f "$BUILD_DIR/index.html" ] || die "no $BUILD_DIR/index.html: run scripts/web.sh first"
  say "open http://127.0.0.1:$port/ (Ctrl+C stops the server)"
  exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$BUILD_DIR"
}

case "${1:-build}" in
  build) build ;;
  serve) shift; serve "$@" ;;
  test) build; bash scripts/web-test.sh "$BUILD_DIR" ;;
  *) die "unknown command $1 (build, serve or test)" ;;
esac
