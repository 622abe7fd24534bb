#!/usr/bin/env bash
# The tests again under address and undefined-behaviour sanitizers, then each
# fuzz target for a short while.
set -euo pipefail
cd "$(dirname "$0")/.."
JOBS=$(nproc)

export ASAN_OPTIONS=detect_leaks=0
export UBSAN_OPTIONS=print_stacktrace=1
if [ ! -f build-asan/build.ninja ]; then
  cmake -S . -B build-asan -G Ninja -DFURROWLY_SANITIZE=ON -DFURROWLY_BENCH=OFF -DFURROWLY_CONTENT=OFF
fi
cmake --build build-asan -j "$JOBS"
(cd build-asan && ctest --output-on-failure -j "$JOBS")

if ls fuzz/fuzz_*.cpp >/dev/null 2>&1; then
  if [ ! -f build-fuzz/build.ninja ]; then
    CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DFURROWLY_FUZZ=ON \
      -DFURROWLY_TESTS=OFF -DFURROWLY_BENCH=OFF -DFURROWLY_CONTENT=OFF
  fi
  cmake --build build-fuzz -j "$JOBS" --target fuzz_all
  # Seeds for the sound decoders are made here rather than committed.
  sound_seeds=build-fuzz/seeds-sound_decode
  mkdir -p "$sound_seeds"
  sox -q -n -r 11025 -c 1 -b 16 "$sound_seeds/mono16.wav" synth 0.01 sine 440
  sox -q -n -r 22050 -c 2 -b 8 "$sound_seeds/stereo8.wav" synth 0.01 sine 330
  sox -q -n -r 22050 -c 1 -b 16 "$sound_seeds/tone.wav" synth 0.05 sine 550
  oggenc -Q -o "$sound_seeds/mono.ogg" "$sound_seeds/tone.wav"
  # The smallest tracker module of a Debian game package (not committed: GPL data).
  smallest_mod=$(ls -S /usr/share/games/tecnoballz/musics/*.mod 2>/dev/null | tail -n 1 || true)
  [ -n "$smallest_mod" ] && cp "$smallest_mod" "$sound_seeds/"
  # And packs for the zip reader: stored, deflated and password-protected entries.
  pack_seeds=$(realpath -m build-fuzz/seeds-zip_pack)
  mkdir -p "$pack_seeds" build-fuzz/pack-files/Data
  printf 'hello pack\n' > build-fuzz/pack-files/Data/a.txt
  printf 'compressible %.0s' $(seq 1 50) > build-fuzz/pack-files/b.txt
  (cd build-fuzz/pack-files && rm -f "$pack_seeds"/*.zip &&
    zip -q -0 "$pack_seeds/stored.zip" Data/a.txt && zip -q -r "$pack_seeds/deflated.zip" Data b.txt &&
    zip -q -P secret "$pack_seeds/password.zip" b.txt)
  for target in build-fuzz/fuzz/fuzz_*; do
    [ -x "$target" ] || continue
    name=$(basename "$target")
    seeds=fuzz/corpus/${name#fuzz_}
    [ -d "build-fuzz/seeds-${name#fuzz_}" ] && seeds=build-fuzz/seeds-${name#fuzz_}
    work=build-fuzz/corpus-$name
    mkdir -p "$work"
    echo "fuzzing $name for ${FUZZ_SECONDS:-20} s"
    if [ -d "$seeds" ]; then
      "$target" -max_total_time="${FUZZ_SECONDS:-20}" -rss_limit_mb=2048 -print_final_stats=0 "$work" "$seeds" > "$work.log" 2>&1 \
        || { tail -n 40 "$work.log"; exit 1; }
    else
      "$target" -max_total_time="${FUZZ_SECONDS:-20}" -rss_limit_mb=2048 -print_final_stats=0 "$work" > "$work.log" 2>&1 \
        || { tail -n 40 "$work.log"; exit 1; }
    fi
    tail -n 1 "$work.log"
  done
fi
