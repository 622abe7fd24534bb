#!/usr/bin/env bash
# Installs what is missing, builds everything and plays the game. Without a
# display the game runs headless with a scripted demo and writes screenshots.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
cd build/dist
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec ./game "$@"
fi
echo "No display: running the scripted demo headless (screenshots and game.log in build/dist/)."
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
exec ./game --demo "$@"
