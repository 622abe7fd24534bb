#!/bin/bash
# Plays levels with the autoplayer on the virtual clock, headless, with a
# profile of its own, and writes the report table.
#   scripts/autoplay.sh [LEVELS] [BUILD_DIR]      LEVELS: all (default) or 1,9,20
# The table goes to standard output and to autoplay_report.txt in the current folder.
set -euo pipefail
levels=${1:-all}
build=${2:-build}
game="$build/dist/game"
# A build folder named relative to the repository also works from elsewhere.
[ -x "$game" ] || game="$(cd "$(dirname "$0")/.." && pwd)/$build/dist/game"
profiles=$(mktemp -d)
trap 'rm -rf "$profiles"' EXIT
# Drawing one frame in twenty keeps the run fast; the game's logic runs every frame.
SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} \
    "$game" --autoplay "$levels" --virtual-clock=40 --draw-every 20 --profile-dir "$profiles"
