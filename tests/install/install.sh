#!/usr/bin/env bash
# An install into a temporary prefix is a complete game: the menu entry and the AppStream
# record validate, the installed binary runs from another folder on its own data, and a
# binary copied away from its data refuses with the places it tried.
# Usage: install.sh BUILD_DIR. Exit 0 on success, 77 (a skip) without the validators.
set -euo pipefail

build="${1:?usage: install.sh BUILD_DIR}"
for tool in desktop-file-validate appstreamcli; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "install: $tool is missing (tools/install-deps.sh installs it); skipped"
    exit 77
  fi
done

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
prefix="$tmp/prefix"
fail() { echo "install: $*"; exit 1; }

cmake --install "$build" --prefix "$prefix" >"$tmp/install.txt" 2>&1 || { cat "$tmp/install.txt"; fail "cmake --install failed"; }
for f in bin/rimvale share/rimvale/level_data.csv share/man/man6/rimvale.6 \
         share/applications/com.tuvo.rimvale.desktop share/metainfo/com.tuvo.rimvale.metainfo.xml \
         share/icons/hicolor/48x48/apps/com.tuvo.rimvale.png share/icons/hicolor/256x256/apps/com.tuvo.rimvale.png; do
  [ -s "$prefix/$f" ] || fail "$f was not installed"
done
desktop-file-validate "$prefix/share/applications/com.tuvo.rimvale.desktop" || fail "the desktop entry does not validate"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/com.tuvo.rimvale.metainfo.xml" >"$tmp/as.txt" 2>&1 ||
  { cat "$tmp/as.txt"; fail "the AppStream record does not validate"; }
exec_line="$(sed -n 's/^Exec=//p' "$prefix/share/applications/com.tuvo.rimvale.desktop")"
[ -x "$prefix/bin/$exec_line" ] || fail "the menu entry runs '$exec_line', which is not the installed binary"

# From an unrelated folder, with the progress in a fresh home.
mkdir -p "$tmp/elsewhere" "$tmp/home"
cd "$tmp/elsewhere"
HOME="$tmp/home" XDG_DATA_HOME= SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  "$prefix/bin/rimvale" --headless --frames 30 --dump-state "$tmp/state.json" >"$tmp/run.txt" 2>&1 ||
  { cat "$tmp/run.txt"; fail "the installed game did not run"; }
[ -s "$tmp/home/.local/share/rimvale/prefs.sqlite3" ] || fail "the installed game kept no progress in ~/.local/share/rimvale"
# The first level's hold window proves the level table was read (the rest is not needed).
{ "$prefix/bin/rimvale" --check-shots --mode 0 --data-dir "$tmp/shots" 2>&1 | head -1 >"$tmp/shots.txt"; } || true
grep -q '^mode=0 level=1 windows=[0-9]' "$tmp/shots.txt" || { head -5 "$tmp/shots.txt"; fail "the installed game found no level data"; }

# Away from its data the binary says where it looked, and stops.
mkdir -p "$tmp/lone/bin"
cp "$prefix/bin/rimvale" "$tmp/lone/bin/"
status=0
HOME="$tmp/home" SDL_VIDEODRIVER=dummy "$tmp/lone/bin/rimvale" --headless --frames 2 >"$tmp/lone.txt" 2>&1 || status=$?
[ "$status" -eq 2 ] || { cat "$tmp/lone.txt"; fail "a binary without data exited $status, not 2"; }
grep -q "is in none of: $tmp/lone/share/rimvale" "$tmp/lone.txt" || { cat "$tmp/lone.txt"; fail "the error does not name the places tried"; }
echo "install: ok"
