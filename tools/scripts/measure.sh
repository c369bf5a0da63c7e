#!/usr/bin/env bash
# Measures the release game's speed and memory and prints every figure beside its limit. Drawing goes through a real
# window under a virtual X server with Mesa's software OpenGL, so no graphics card is needed or used.
#   tools/scripts/measure.sh [--no-clean-build] [BUILD_DIR]
# BUILD_DIR defaults to build/, the release preset's folder (cmake --preset release && cmake --build --preset release).
# The clean build (a fresh folder, ccache off, 8 jobs) takes minutes; --no-clean-build leaves it out. --keep keeps
# the raw figures and logs, and says where.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)

clean_build=1
keep=0
build=""
for arg in "$@"; do
    case $arg in
        --no-clean-build) clean_build=0 ;;
        --keep) keep=1 ;;
        --inside-display) ;;
        -*) echo "unknown option $arg" >&2; exit 2 ;;
        *) build=$arg ;;
    esac
done
build=$(cd "${build:-$root/build}" && pwd)

if ! grep -q '^CMAKE_BUILD_TYPE:STRING=Release$' "$build/CMakeCache.txt" 2>/dev/null; then
    echo "$build is no release build: run cmake --preset release && cmake --build --preset release" >&2
    exit 2
fi
for program in glintbay glintbay-benchmarks glintbay-bare-first-frame; do
    [ -x "$build/$program" ] || [ -x "$build/tests/$program" ] || { echo "$program is not built in $build" >&2; exit 2; }
done

# Everything below runs inside one virtual X server, large enough for an unshrunk 720 x 1280 window.
if [[ " $* " != *" --inside-display "* ]]; then
    for tool in xvfb-run xdotool python3; do
        command -v "$tool" >/dev/null || { echo "measure.sh needs $tool" >&2; exit 2; }
    done
    exec xvfb-run -a -s "-screen 0 900x1400x24" "$0" --inside-display "$@"
fi

# vblank_mode=0: Mesa would otherwise hold every swap to 60 a second, which hides what a frame costs.
export LIBGL_ALWAYS_SOFTWARE=1 vblank_mode=0 SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
game_pid=""
finish() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
    if [ "$keep" = 1 ]; then echo "the raw figures and logs are in $work" >&2; else rm -rf "$work"; fi
}
trap finish EXIT
find_program() { if [ -x "$build/$1" ]; then echo "$build/$1"; else echo "$build/tests/$1"; fi; }
game=$(find_program glintbay)
benchmarks=$(find_program glintbay-benchmarks)
bare=$(find_program glintbay-bare-first-frame)
now() { date +%s.%N; }

echo "Measuring $build on $(nproc) cores; load average $(cut -d' ' -f1-3 /proc/loadavg)" >&2

# Start to first frame: a bare SDL window, then the game with a fresh save, five times each.
for i in 1 2 3 4 5; do
    start=$(now)
    shown=$("$bare")
    echo "bare $start $shown" >>"$work/starts"
done
cpu_seconds() { awk '{ print ($14 + $15) / '"$(getconf CLK_TCK)"' }' "/proc/$1/stat"; }
for i in 1 2 3 4 5; do
    save="$work/save$i"
    mkdir -p "$save"
    start=$(now)
    XDG_DATA_HOME=$save "$game" 2>"$work/game$i.log" &
    game_pid=$!
    for _ in $(seq 300); do
        grep -q "first frame shown" "$work/game$i.log" && break
        sleep 0.01
    done
    shown_line=$(grep -m1 "first frame shown" "$work/game$i.log" || true)
    echo "game $start $(date +%Y-%m-%d) ${shown_line%% *}" >>"$work/starts"
    if [ "$i" -lt 5 ]; then
        kill "$game_pid"
        wait "$game_pid" || true
        continue
    fi
    # The last copy plays on at its menu, goes to the background (its window unmapped, as minimising does) and
    # comes back; its processor time is counted in each phase.
    window=$(timeout 10 xdotool search --sync --pid "$game_pid" --name "Glintbay" | head -1)
    sleep 8
    phase() {
        local before after
        before=$(cpu_seconds "$game_pid")
        sleep "$2"
        after=$(cpu_seconds "$game_pid")
        echo "$1 $2 $before $after" >>"$work/background"
    }
    phase foreground 5
    xdotool windowunmap "$window"
    sleep 1
    phase background 10
    xdotool windowmap "$window"
    sleep 1
    phase returned 5
    grep VmHWM "/proc/$game_pid/status" | awk '{ print "menu_peak_kb", $2 }' >>"$work/background"
    kill "$game_pid"
    wait "$game_pid" || true
    game_pid=""
done

# The benchmarks: drawn frames and scene loads in a window, the play session's memory on its own, and the level
# scene's own figures without drawing.
run_benchmarks() {
    local name=$1 filter=$2
    echo "running $name benchmarks" >&2
    # The game runs itself again with its large buffers in huge pages (Engine::use_huge_pages); the benchmarks,
    # which drive it in their own process, are started so.
    GLIBC_TUNABLES=glibc.malloc.hugetlb=1 nice "$benchmarks" --benchmark_filter="$filter" --benchmark_format=json --benchmark_out="$work/$name.json" \
        --benchmark_out_format=json >/dev/null 2>"$work/$name.log" || {
        echo "the $name benchmarks failed; their log:" >&2
        tail -20 "$work/$name.log" >&2
        exit 1
    }
}
run_benchmarks window 'BM_BareSdlFrame|BM_Drawn|BM_SceneLoads'
run_benchmarks session 'BM_PlaySessionPeakMemory'
run_benchmarks level 'BM_LoadLevelScene|BM_FullestBoardFrames|BM_BotPlaysAnOrdinaryLevel'

# A clean build of the game with its content, as ./run.sh builds it, once: a fresh folder, nothing from ccache, 8 jobs.
if [ "$clean_build" = 1 ]; then
    echo "building afresh" >&2
    fresh="$work/fresh-build"
    # The machine's load while it builds, sampled every ten seconds.
    (while sleep 10; do cut -d' ' -f1 /proc/loadavg >>"$work/build_load"; done) &
    sampler=$!
    start=$(now)
    CCACHE_DISABLE=1 cmake -S "$root" -B "$fresh" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" >"$work/build.log" 2>&1
    CCACHE_DISABLE=1 cmake --build "$fresh" -j8 --target glintbay content >>"$work/build.log" 2>&1 || {
        echo "the clean build failed" >&2
        tail -20 "$work/build.log" >&2
        exit 1
    }
    echo "$start $(now)" >"$work/build"
    kill "$sampler"
    rm -rf "$fresh"
fi

python3 "$root/tools/scripts/measure_report.py" "$work"
