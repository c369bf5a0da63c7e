#!/usr/bin/env bash
# Installs the build into a temporary prefix, moves the prefix, and starts the installed game and driver from another
# folder: both find their content beside themselves, never through the build's paths.
#   installed_game_test.sh BUILD_DIR
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cmake --install "$build" --prefix "$scratch/installed" >/dev/null
mv "$scratch/installed" "$scratch/moved"
game=$scratch/moved/bin
mkdir "$scratch/elsewhere" "$scratch/home"
cd "$scratch/elsewhere"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy HOME=$scratch/home XDG_DATA_HOME=
fail() {
    echo "$1"
    [ -f "$2" ] && tail -n 20 "$2"
    exit 1
}

# The driver reaches the menu with its pictures and texts.
printf 'launch\nuntil scene menuNew 20\nscreen\nquit\n' |
    "$game/glintbay-drive" >"$scratch/replies" 2>"$scratch/drive.log" || fail "the installed driver failed" "$scratch/drive.log"
grep -q '"scene":"menuNew"' "$scratch/replies" || fail "the installed driver did not reach the menu" "$scratch/replies"
if grep -E 'not found|cannot be read|missing picture' "$scratch/drive.log"; then fail "the installed driver missed content" /dev/null; fi

# The game itself runs until stopped, saving into the player's folder.
status=0
timeout 6 "$game/glintbay" >"$scratch/game.log" 2>&1 || status=$?
[ "$status" -eq 124 ] || fail "the installed game stopped by itself (status $status)" "$scratch/game.log"
if grep -E 'not found|cannot be read|missing picture' "$scratch/game.log"; then fail "the installed game missed content" /dev/null; fi
[ -f "$scratch/home/.local/share/glintbay/prefs.db" ] || fail "the installed game saved nothing" "$scratch/game.log"
echo "installed game runs from $game"
