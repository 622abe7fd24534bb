#!/usr/bin/env bash
# Builds the Debian package of the game: installs what is missing, makes a
# release build of the programs and the content in build-package/ (no tests,
# no benchmarks) and runs CPack. The .deb lands in build-package/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
BUILD_DIR=${BUILD_DIR:-build-package}
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DFURROWLY_TESTS=OFF -DFURROWLY_BENCH=OFF -DFURROWLY_CONTENT=ON
fi
cmake --build "$BUILD_DIR" -j "$(nproc)"
(cd "$BUILD_DIR" && cpack -G DEB)
deb=$(ls -t "$BUILD_DIR"/*.deb | head -n 1)
echo "Built $deb"
dpkg-deb --info "$deb" | sed -n '/Package:/,$p'
