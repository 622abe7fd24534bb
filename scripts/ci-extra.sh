#!/usr/bin/env bash
# The tests again under address and undefined-behaviour sanitizers, then each
# fuzz target for a short while.
set -euo pipefail
cd "$(dirname "$0")/.."
export ASAN_OPTIONS=detect_leaks=0
BUILD_DIR=build-asan bash scripts/build.sh -DFURROWLY_SANITIZE=ON -DFURROWLY_BENCH=OFF -DFURROWLY_CONTENT=OFF
(cd build-asan && ctest --output-on-failure -j "$(nproc)" -LE needs-content)

if ls fuzz/*.cpp >/dev/null 2>&1; then
  CC=clang CXX=clang++ BUILD_DIR=build-fuzz bash scripts/build.sh -DFURROWLY_FUZZ=ON \
    -DFURROWLY_TESTS=OFF -DFURROWLY_BENCH=OFF -DFURROWLY_CONTENT=OFF
  for target in build-fuzz/fuzz/fuzz_*; do
    [ -x "$target" ] || continue
    name=$(basename "$target")
    corpus=fuzz/corpus/${name#fuzz_}
    mkdir -p "build-fuzz/corpus-$name"
    echo "fuzzing $name"
    "$target" -max_total_time="${FUZZ_SECONDS:-20}" -rss_limit_mb=2048 "build-fuzz/corpus-$name" \
      $( [ -d "$corpus" ] && echo "$corpus" ) 2>&1 | tail -n 3
  done
fi
