#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the game and the tests need.
# Quick when everything is already there: apt runs only for missing packages.
set -euo pipefail
PACKAGES=(
  build-essential cmake ninja-build pkg-config ccache clang libclang-rt-14-dev
  libsdl2-dev libepoxy-dev libgl1-mesa-dri zlib1g-dev libminizip-dev libtinyxml2-dev
  libstb-dev libopenmpt-dev libgtest-dev libgmock-dev libbenchmark-dev
  libcairo2-dev libfreetype-dev fonts-dejavu-core fonts-comfortaa libvorbis-dev libogg-dev
  xvfb xauth xdotool zip unzip sox vorbis-tools imagemagick openmpt123
  dpkg-dev desktop-file-utils appstream
  tecnoballz-data
)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
