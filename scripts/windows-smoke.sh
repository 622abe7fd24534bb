#!/usr/bin/env bash
# Runs the Windows game built by scripts/windows.sh under wine on Xvfb:
#   1. the installer, silently, into a new wine prefix;
#   2. the installed game.exe: the autoplayer wins level 1 (virtual clock, one
#      frame drawn in twenty), game.log (in the wine user's LocalAppData) names
#      no missing or unloadable resource, Profiles.xml is in the user's
#      roaming AppData, and a snapshot of the main menu is kept;
#   3. the end of the session (as at a logoff) while the game runs: it ends as
#      leaving it does, its log says so;
#   4. the portable zip unpacked into a folder with non-ASCII characters, with
#      a profile folder named with non-ASCII characters too: level 1 again;
#   5. glyphbake.exe converts a font as the Linux glyphbake did;
#   6. the silent uninstall removes the program and keeps the profiles.
# Usage: scripts/windows-smoke.sh [OUT_DIR]  (default build-windows/smoke; the
# main menu's snapshot is OUT_DIR/main-menu.png)
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
OUT=$(realpath -m "${1:-build-windows/smoke}")
VERSION=$(sed -n 's/^project(Furrowly VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
SETUP=$ROOT/build-windows/Furrowly-$VERSION-setup.exe
ZIP=$ROOT/build-windows/Furrowly-$VERSION-windows-x64.zip
[ -f "$SETUP" ] && [ -f "$ZIP" ] || { echo "windows-smoke.sh: build first: scripts/windows.sh" >&2; exit 1; }
for p in wine xvfb xauth imagemagick unzip; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$p"
done

rm -rf "$OUT"
mkdir -p "$OUT"
export WINEPREFIX=$OUT/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# wine finds no sound card here; the dummy output keeps the log free of that.
export SDL_AUDIODRIVER=dummy
fail() { echo "windows-smoke.sh: FAILED: $*" >&2; exit 1; }
on_screen() { xvfb-run -a -s '-screen 0 1024x768x24' "$@"; }
log_text() { iconv -f UTF-16 -t UTF-8 "$1"; }  # the engine writes its log in UTF-16

on_screen sh -c 'wineboot -i && wineserver -w' >"$OUT/wineboot.txt" 2>&1
USER_DIR=$(ls -d "$WINEPREFIX"/drive_c/users/*/AppData | grep -v /Public/ | head -n1)
PROGRAM="$WINEPREFIX/drive_c/Program Files/Furrowly"

echo "windows-smoke.sh: silent install"
on_screen sh -c "wine '$SETUP' /S && wineserver -w" >"$OUT/install.txt" 2>&1
[ -f "$PROGRAM/game.exe" ] || fail "the installer put no game.exe in Program Files"
[ -f "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Furrowly.lnk" ] ||
  fail "no Start-menu entry"

echo "windows-smoke.sh: the installed game plays level 1"
(cd "$OUT" && on_screen wine 'C:\Program Files\Furrowly\game.exe' --autoplay 1 --virtual-clock=40 --draw-every 20) \
  >"$OUT/autoplay.txt" 2>&1 || fail "the autoplayer did not win level 1 (see $OUT/autoplay.txt)"
grep -q "won 1 of 1" "$OUT/autoplay.txt" || fail "no won level in $OUT/autoplay.txt"
LOG="$USER_DIR/Local/Quillmoor/Furrowly/game.log"
[ -f "$LOG" ] || fail "no game.log in LocalAppData"
! log_text "$LOG" | grep -E "Can't find resource|Can't load" || fail "game.log names missing resources"
log_text "$LOG" | grep -q "The End" || fail "game.log does not end with the game"
[ -s "$USER_DIR/Roaming/Quillmoor/Furrowly/Profiles.xml" ] || fail "no Profiles.xml in roaming AppData"

echo "windows-smoke.sh: the main menu"
(cd "$OUT" && on_screen wine 'C:\Program Files\Furrowly\game.exe' --virtual-clock=40 --snapshots 500 --frames 510) \
  >"$OUT/menu.txt" 2>&1 || fail "the menu run failed (see $OUT/menu.txt)"
SHOT="$USER_DIR/Local/Quillmoor/Furrowly/shot000.bmp"
[ -f "$SHOT" ] || fail "no snapshot of the main menu"
convert "$SHOT" "$OUT/main-menu.png"

echo "windows-smoke.sh: the session ends while the game runs"
# wineboot --end-session sends the running programs what a logoff sends.
rm -f "$LOG"
on_screen sh -c '
  wine "C:\Program Files\Furrowly\game.exe" & game=$!
  for _ in $(seq 120); do
    iconv -f UTF-16 -t UTF-8 "$1" 2>/dev/null | grep -q "Init done" && break; sleep 1
  done
  sleep 2
  wineboot --end-session
  for _ in $(seq 30); do kill -0 $game 2>/dev/null || exit 0; sleep 1; done
  kill $game; exit 1' sh "$LOG" >"$OUT/end-session.txt" 2>&1 || fail "the game did not end with the session"
log_text "$LOG" | grep -q "Ending on signal" || fail "game.log does not say the session ended the game"
log_text "$LOG" | grep -q "The End" || fail "the game did not leave through its exit path"

echo "windows-smoke.sh: the portable copy in a folder with non-ASCII characters"
PORTABLE="$OUT/Spieler Jörg 日本"
mkdir -p "$PORTABLE" "$OUT/Profilé ñ"
unzip -q "$ZIP" -d "$PORTABLE"
(cd "$PORTABLE/Furrowly" && on_screen wine game.exe --autoplay 1 --virtual-clock=40 --draw-every 20 \
   --profile-dir "Z:$(echo "$OUT/Profilé ñ" | tr / '\\')") >"$OUT/portable.txt" 2>&1 ||
  fail "the portable copy did not win level 1 (see $OUT/portable.txt)"
[ -f "$PORTABLE/Furrowly/game.log" ] || fail "the portable copy kept no game.log beside itself"
! log_text "$PORTABLE/Furrowly/game.log" | grep -E "Can't find resource|Can't load" ||
  fail "the portable copy's game.log names missing resources"
[ -s "$OUT/Profilé ñ/Quillmoor/Furrowly/Profiles.xml" ] || fail "no profile in the non-ASCII profile folder"

echo "windows-smoke.sh: glyphbake.exe makes the same font as the Linux build"
FONTS="$PORTABLE/Furrowly/resource/Data/Fonts"
font=$(ls "$FONTS"/*.fnt | head -n1)
(cd "$FONTS" && wine "$PORTABLE/Furrowly/glyphbake.exe" "$(basename "$font")" "$OUT/font.bmf") >"$OUT/glyphbake.txt" 2>&1 ||
  fail "glyphbake.exe failed (see $OUT/glyphbake.txt)"
cmp -s "$OUT/font.bmf" "${font%.fnt}.bmf" || fail "glyphbake.exe made another $(basename "${font%.fnt}.bmf")"

echo "windows-smoke.sh: silent uninstall"
on_screen sh -c "wine 'C:\\Program Files\\Furrowly\\uninstall.exe' /S && wineserver -w" >"$OUT/uninstall.txt" 2>&1
# The uninstaller copies itself away and returns at once; give it a moment.
for _ in $(seq 30); do [ -e "$PROGRAM/game.exe" ] || break; sleep 1; done
[ ! -e "$PROGRAM/game.exe" ] || fail "the uninstaller left game.exe"
[ -s "$USER_DIR/Roaming/Quillmoor/Furrowly/Profiles.xml" ] || fail "the uninstaller removed the profiles"

echo "windows-smoke.sh: all passed; the main menu: $OUT/main-menu.png"
