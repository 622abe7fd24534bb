#!/usr/bin/env bash
# Tests the built web game in headless Chromium (scripts/web-test.mjs): serves
# the build folder on 127.0.0.1, drives Debian's chromium with puppeteer-core
# (kept outside the checkout; it downloads no browser) and leaves the
# screenshot, the console and the saved profile in BUILD_DIR/page-test/.
#   scripts/web-test.sh [BUILD_DIR]   (default build-web)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${1:-build-web}
CACHE=${FURROWLY_WEB_CACHE:-/var/cache/furrowly}
NODE_DIR=$CACHE/web-node
PUPPETEER_VERSION=24.43.1

say() { echo "web-test.sh: $*" >&2; }
die() { echo "web-test.sh: $*" >&2; exit 1; }

[ -f "$BUILD_DIR/index.html" ] || die "no $BUILD_DIR/index.html: run scripts/web.sh first"
for p in chromium node npm; do
  command -v "$p" >/dev/null || missing="${missing:-} ${p/#node/nodejs}"
done
if [ -n "${missing:-}" ]; then
  say "installing$missing"
  sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing
fi
if [ ! -f "$NODE_DIR/node_modules/puppeteer-core/package.json" ] ||
   ! grep -q "\"version\": \"$PUPPETEER_VERSION\"" "$NODE_DIR/node_modules/puppeteer-core/package.json"; then
  mkdir -p "$NODE_DIR"
  PUPPETEER_SKIP_DOWNLOAD=1 npm install --no-audit --no-fund --prefix "$NODE_DIR" "puppeteer-core@$PUPPETEER_VERSION" >/dev/null
fi

# A free port, then the server; it ends with this script.
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 -m http.server "$port" --bind 127.0.0.1 --directory "$BUILD_DIR" >/dev/null 2>&1 &
server=$!
trap 'kill $server 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/')" 2>/dev/null && break
  sleep 0.2
done

out=$BUILD_DIR/page-test
rm -rf "$out"
FURROWLY_NODE_DIR=$NODE_DIR node scripts/web-test.mjs "http://127.0.0.1:$port/" "$out"
