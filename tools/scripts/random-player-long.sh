#!/usr/bin/env bash
# The random player's long run: five saves (levels 1, 23, 100, 600, 1210) played in parallel from a release build,
# then a share under the sanitizers, one save after another. Saves 23 and 600 play without relaunches, so that one
# process lives through the whole run and its memory is checked over hours.
#
#   tools/scripts/random-player-long.sh [RELEASE_HOURS_EACH [SANITIZER_HOURS_EACH]]   (defaults: 19.6 and 0.4, 100 in all)
#
# Reports (one JSON line each) and logs go to build/random-player/; a summary is printed at the end. The exit status
# is 0 only when every run was free of faults.
set -uo pipefail
cd "$(dirname "$0")/../.."
release_hours=${1:-19.6}
sanitizer_hours=${2:-0.4}
levels=(1 23 100 600 1210)
out=build/random-player
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
cmake --preset release >/dev/null && nice cmake --build --preset release -j6 --target glintbay-random-player content || exit 1
if [ "$sanitizer_hours" != 0 ]; then
    cmake --preset sanitize >/dev/null && nice cmake --build --preset sanitize -j6 --target glintbay-random-player content || exit 1
fi
mkdir -p "$out"

run() {  # build-folder level hours tag [flags]
    local build=$1 level=$2 hours=$3 tag=$4
    shift 4
    rm -rf "$out/save-$tag-$level"
    nice "$build"/glintbay-random-player --level "$level" --seed "$level" --hours "$hours" \
        --save "$out/save-$tag-$level" "$@" >"$out/report-$tag-$level.json" 2>"$out/log-$tag-$level.txt"
    echo "$tag level $level: exit $?"
}

for level in "${levels[@]}"; do
    flags=()
    [ "$level" = 23 ] || [ "$level" = 600 ] && flags=(--no-relaunch)
    run build "$level" "$release_hours" release "${flags[@]}" &
done
if [ "$sanitizer_hours" != 0 ]; then
    (for level in "${levels[@]}"; do run build-sanitize "$level" "$sanitizer_hours" sanitize; done) &
fi
wait
python3 - "$out" <<'PY'
import json, pathlib, sys
hours = away = 0
faults = []
for report in sorted(pathlib.Path(sys.argv[1]).glob("report-*.json")):
    text = report.read_text().strip()
    if not text:
        faults.append(f"{report.name}: no report (a crash; see its log)")
        continue
    r = json.loads(text)
    hours += r["gameHours"]
    away += r["awayHours"]
    m = r["memory"]
    # Under the sanitizers the resident size is the quarantine's and the shadow's: not measured there.
    measured = "sanitize" not in report.stem
    where = " between launches" if m.get("betweenLaunches") else ""
    heap = f", heap {m['heapWarmMb']:.1f} -> {m['heapLateMb']:.1f} MB" if m.get("heapWarmMb") else ""
    memory = f"memory{where} {m['warmMb']:.0f} -> {m['lateMb']:.0f} MB (peak {m['peakMb']:.0f}){heap}" if measured else "memory not measured"
    print(f"{report.stem}: {r['gameHours']:.1f} h played, {r['actions']} actions, {r['relaunches']} relaunches, "
          f"{memory}, {len(r['faults'])} faults")
    faults += [f"{report.stem}: {f}" for f in r["faults"]]
    if measured and not m["ok"]:
        faults.append(f"{report.stem}: memory grew by {m['growthMb']:.0f} MB, the heap by {m.get('heapGrowthMb', 0):.1f} MB")
print(f"in all: {hours:.1f} h of game time played, {away:.0f} h away, {len(faults)} faults")
for f in faults:
    print("  " + f)
sys.exit(1 if faults else 0)
PY
