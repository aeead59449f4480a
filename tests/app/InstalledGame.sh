#!/usr/bin/env bash
# The installed game runs away from the source tree: installs the build into a fresh prefix, starts
# the game there offscreen from an unrelated folder, lets it reach its first scenes, asks it to quit
# as a desktop would (SIGTERM), and reads its log and the installed desktop entry.
#   InstalledGame.sh CMAKE BUILD_DIR
set -euo pipefail
cmake=$1
build=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
prefix=$root/prefix
fail() { echo "FAIL: $*"; [ -f "$root/data/tartlet.log" ] && tail -40 "$root/data/tartlet.log"; exit 1; }

"$cmake" --install "$build" --prefix "$prefix" >"$root/install.txt" || { cat "$root/install.txt"; fail "install"; }
for file in bin/tartlet bin/tartlet-server share/tartlet/assets/settings.yaml share/tartlet/assets/art/atlas.txt \
    share/tartlet/assets/fonts/Comfortaa-Bold.ttf share/tartlet/assets/fonts/Comfortaa-LICENCE.txt \
    share/tartlet/assets/fonts/DejaVuSans-Bold.ttf share/tartlet/assets/fonts/DejaVu-LICENCE.txt \
    share/applications/tartlet.desktop share/icons/hicolor/256x256/apps/tartlet.png \
    share/icons/hicolor/scalable/apps/tartlet.svg share/doc/tartlet/README.md; do
  [ -s "$prefix/$file" ] || fail "$file was not installed"
done
grep -qx "Exec=$prefix/bin/tartlet" "$prefix/share/applications/tartlet.desktop" || fail "the desktop entry's Exec"
grep -qx "Icon=$prefix/share/icons/hicolor/256x256/apps/tartlet.png" "$prefix/share/applications/tartlet.desktop" ||
  fail "the desktop entry's Icon"
grep -q "SIL OPEN FONT LICENSE" "$prefix/share/tartlet/assets/fonts/Comfortaa-LICENCE.txt" || fail "the font's licence"

cd "$root"
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$prefix/bin/tartlet" --data-dir "$root/data" --seed 7 \
  >"$root/console.txt" 2>&1 &
game=$!
# Some seconds of start-up (the log is flushed only at the end, so it cannot tell when it is up).
for _ in $(seq 50); do
  kill -0 "$game" 2>/dev/null || break
  sleep 0.1
done
kill -TERM "$game" 2>/dev/null || fail "the game stopped by itself: $(cat "$root/console.txt")"
status=0
wait "$game" || status=$?
[ "$status" -eq 0 ] || fail "exit status $status: $(cat "$root/console.txt")"
grep -q "App - started, assets at $prefix/share/tartlet/assets" "$root/data/tartlet.log" || fail "assets not from the prefix"
grep -q "App - first font $prefix/share/tartlet/assets/fonts/Comfortaa-Bold.ttf" "$root/data/tartlet.log" ||
  fail "fonts not from the prefix"
if grep -E " \[critical\] " "$root/data/tartlet.log"; then fail "an engine fault in the log"; fi
echo "installed game ran from $prefix"
