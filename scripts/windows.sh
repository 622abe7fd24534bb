#!/usr/bin/env bash
# Builds the 64-bit Windows game on this Debian machine, in build-windows/:
#   Furrowly/                              game.exe and glyphbake.exe beside resource/ (a portable copy)
#   Furrowly-<version>-windows-x64.zip     that folder, zipped
#   Furrowly-<version>-setup.exe           the installer (NSIS)
# The libraries come from scripts/windows-deps.sh (built once, then cached).
# The content is the native build's: the content tools run on Linux and make
# the same files for both. By default the native build in build/ makes it
# (only its content); CONTENT_FROM=DIR takes DIR/resource and DIR/Datalogo.png
# from a native build's dist/ folder that is already complete.
# Environment: JOBS (parallel jobs, default 2), CONTENT_FROM.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
JOBS=${JOBS:-2}
OUT=$ROOT/build-windows
CROSS=$OUT/cmake
DIST=$OUT/Furrowly

say() { echo "windows.sh: $*"; }
die() { echo "windows.sh: $*" >&2; exit 1; }

install_tools() {
  local packages=(nsis zip imagemagick libstb-dev)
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

install_tools
DEPS=$(bash scripts/windows-deps.sh | tail -n1)
[ -f "$DEPS/COMPLETE" ] || die "the libraries were not built ($DEPS)"

# ---- content from the native build -------------------------------------------------
if [ -n "${CONTENT_FROM:-}" ]; then
  CONTENT=$CONTENT_FROM
else
  bash scripts/install-deps.sh
  if [ ! -f build/build.ninja ]; then
    cmake -S . -B build -G Ninja
  fi
  nice -n 19 cmake --build build -j "$JOBS" --target content glyphbake
  CONTENT=$ROOT/build/dist
fi
[ -d "$CONTENT/resource" ] || die "no content in $CONTENT/resource"

# The exe's icon, from the painted desktop icons.
ICON=$OUT/furrowly.ico
mkdir -p "$OUT"
ICON_PNGS=()
for size in 16 24 32 48 64 128 256; do
  png=$(ls "$CONTENT"/icons/hicolor/${size}x${size}/apps/*.png 2>/dev/null | head -n1 || true)
  [ -n "$png" ] && ICON_PNGS+=("$png")
done
if [ ${#ICON_PNGS[@]} -gt 0 ]; then
  convert "${ICON_PNGS[@]}" "$ICON"
else
  say "no painted icons in $CONTENT/icons: the exe has no icon"
  ICON=""
fi

# ---- the programs ---------------------------------------------------------------------
cmake -S . -B "$CROSS" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-w64.cmake" \
  -DFURROWLY_WINDOWS_DEPS="$DEPS" -DCMAKE_BUILD_TYPE=Release \
  -DFURROWLY_TESTS=OFF -DFURROWLY_BENCH=OFF -DFURROWLY_CONTENT=OFF -DFURROWLY_WINDOWS_ICON="$ICON" >/dev/null
nice -n 19 cmake --build "$CROSS" -j "$JOBS" --target game glyphbake

VERSION=$(sed -n 's/^project(Furrowly VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
rm -rf "$DIST"
mkdir -p "$DIST"
for program in game glyphbake; do
  x86_64-w64-mingw32-strip -o "$DIST/$program.exe" "$CROSS/dist/$program.exe"
done
cp -r "$CONTENT/resource" "$DIST/"
[ -f "$CONTENT/Datalogo.png" ] && cp "$CONTENT/Datalogo.png" "$DIST/"

# ---- the portable zip and the installer ----------------------------------------------
ZIP=$OUT/Furrowly-$VERSION-windows-x64.zip
rm -f "$ZIP"
(cd "$OUT" && zip -qr9 "$ZIP" Furrowly)
SETUP=$OUT/Furrowly-$VERSION-setup.exe
makensis -V2 -DVERSION="$VERSION" -DSOURCE="$DIST" -DICON="${ICON:-}" -DOUTFILE="$SETUP" \
  packaging/windows/furrowly.nsi
say "game:      $DIST/game.exe"
say "zip:       $ZIP"
say "installer: $SETUP"
