#!/usr/bin/env bash
# Plays the first levels in the real window under a virtual X server, as a new player would: from the first launch
# through the terms, the menu, the story, each level's tutorial, the popups after a win and the map between the
# levels, with real mouse moves, presses and releases and nothing but the screen to go by (window_look.py says what
# to do next; docs/real-window.md). Each step's screenshot goes to OUT (step_NNN.png, with steps.txt saying what was
# done), and the levels won are read back from the save after each step; it succeeds once LEVELS are won. Needs the
# release build, xvfb, xdotool, x11-apps and python3-pil (all in packages.txt); ten levels take 20 to 25 minutes.
#   tools/scripts/play-window.sh [LEVELS (10)] [OUT (build/play-window)] [GAME (build/glintbay)]
# MAX_STEPS (80 a level by default) bounds the steps.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
scripts=$root/tools/scripts
levels=${1:-10}
out=${2:-$root/build/play-window}
game=${3:-$root/build/glintbay}
max_steps=${MAX_STEPS:-$((levels * 80))}
rm -rf "$out"
mkdir -p "$out"
home=$(mktemp -d)
save=$home/.local/share/glintbay

displayfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1400x24 -nolisten tcp 3>"$displayfile" 2>"$out/xvfb.log" &
xvfb=$!
game_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
    kill "$xvfb" 2>/dev/null
    rm -rf "$home" "$displayfile"
}
trap cleanup EXIT
for _ in $(seq 50); do [ -s "$displayfile" ] && break; sleep 0.1; done
export DISPLAY=:$(head -1 "$displayfile")

# A new player: an empty home, so the first launch, the terms and the story come as they come to anyone.
HOME=$home SDL_AUDIODRIVER=dummy "$game" >"$out/game.log" 2>&1 &
game_pid=$!
window=$(timeout 20 xdotool search --sync --name '^Glintbay$' | head -1)
sleep 3

shoot_screen() {
    xwd -root -silent >"$out/screen.xwd"
    eval "$(xdotool getwindowgeometry --shell "$window")"
    "$scripts/xwd_to_png.py" "$out/screen.xwd" "$1" "$X" "$Y" "$WIDTH" "$HEIGHT"
}
# A press $3 pixels below X Y, a move onto X Y and a release there, $4 seconds apart, as a real hand makes.
gesture() {
    xdotool mousemove --window "$window" "$1" "$(($2 + $3))" mousedown 1
    sleep "$4"
    xdotool mousemove --window "$window" "$1" "$2"
    sleep "$4"
    xdotool mouseup 1
}
# A tap where a finger would be, which moves a little between its press and its release.
press() { gesture "$1" "$2" 1 0.1; }
# Aiming: press below the target, drag onto it, release there.
aim() { gesture "$1" "$2" 40 0.15; }

won=0
idle=0
pressed=""
for step in $(seq -f '%03g' 1 "$max_steps"); do
    kill -0 "$game_pid" 2>/dev/null || { echo "the game stopped at step $step; see $out/game.log"; exit 1; }
    shot=$out/step_$step.png
    shoot_screen "$shot"
    read -r action x y < <("$scripts/window_look.py" "$shot")
    case $action in
        aim) aim "$x" "$y"; pause=2.5 ;;
        button | close | node)
            # A button still there after its press is taking its time (a screen leaves after 2 s): wait once, as a
            # player does, rather than press what comes up under it next.
            if [ "$pressed" = "$action $x $y" ]; then action=wait; pressed=""; else press "$x" "$y"; pressed="$action $x $y"; fi
            pause=1.8
            ;;
        swap | item | tutorial) press "$x" "$y"; pause=1.8 ;;
        tap)
            # Nothing to press: wait a moment first, as a player watches an animation end.
            idle=$((idle + 1))
            if [ $((idle % 2)) -eq 1 ]; then action=wait; pause=1.5; else press "$x" "$y"; pause=1.5; fi
            ;;
        *) pause=1 ;;
    esac
    [ "$action" != wait ] && [ "$action" != tap ] && idle=0
    case $action in button | close | node | wait) ;; *) pressed="" ;; esac
    now=$("$scripts/save_progress.py" "$save" | wc -l)
    echo "$step $action ${x:-} ${y:-} won $now" >>"$out/steps.txt"
    if [ "$now" -gt "$won" ]; then
        won=$now
        echo "level $won won at step $step"
    fi
    [ "$won" -ge "$levels" ] && break
    sleep "$pause"
done
rm -f "$out/screen.xwd"
shoot_screen "$out/end.png"
echo "won $won of $levels levels; screenshots in $out"
[ "$won" -ge "$levels" ]
