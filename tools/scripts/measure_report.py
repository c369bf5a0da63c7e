#!/usr/bin/env python3
"""Prints the figures that measure.sh gathered in its work folder, each beside its limit."""

import datetime
import json
import re
import statistics
import sys
from pathlib import Path

work = Path(sys.argv[1])
rows = []  # (figure, measured, limit, within)


def add(figure, value, unit, limit=None, compare=None):
    if isinstance(value, float):
        measured = f"{value:.0f} {unit}" if abs(value) >= 100 else f"{value:.3g} {unit}"
    else:
        measured = f"{value} {unit}"
    if limit is None:
        rows.append((figure, measured, "", ""))
        return
    within = value <= limit if compare is None else compare(value, limit)
    rows.append((figure, measured, f"{limit:g} {unit}", "ok" if within else "OVER"))


def benchmarks(name):
    path = work / f"{name}.json"
    if not path.exists():
        return {}
    return {re.sub(r"/iterations:\d+", "", b["name"]): b for b in json.loads(path.read_text())["benchmarks"]}


def wall_clock(clock, day):
    moment = datetime.datetime.strptime(f"{day} {clock}", "%Y-%m-%d %H:%M:%S.%f")
    return moment.timestamp()


# Start to first frame.
bare_starts, game_starts = [], []
for line in (work / "starts").read_text().splitlines():
    words = line.split()
    if words[0] == "bare":
        bare_starts.append(float(words[2]) - float(words[1]))
    elif len(words) == 4:
        game_starts.append(wall_clock(words[3], words[2]) - float(words[1]))
add("bare SDL window, start to first frame (median of 5)", statistics.median(bare_starts), "s")
if game_starts:
    add("game, start to first frame (median of 5)", statistics.median(game_starts), "s", 0.5)
    add("game, start to first frame (slowest of 5)", max(game_starts), "s")
else:
    rows.append(("game, start to first frame", "never shown", "0.5 s", "OVER"))

window = benchmarks("window")
scenes = window.get("BM_SceneLoads", {})
for key in sorted(k for k in scenes if k.endswith("_ms")):
    scene, when = key[:-3].rsplit("_", 1)
    add(f"load of {scene} ({when} in the run)", scenes[key], "ms", 150)

# Drawn frames against the bare SDL frame of the same run.
bare = window.get("BM_BareSdlFrame", {}).get("frame_mean_ms")
if bare:
    add(f"bare SDL frame, background and 300 sprites ({window['BM_BareSdlFrame'].get('label', '')})", bare, "ms")
    for bench, phases in [("BM_DrawnFullestBoard", ["scroll", "rest", "rest_draw_only", "clear"]),
                          ("BM_DrawnShippedLevel/30", ["aiming", "shot"]),
                          ("BM_DrawnShippedLevel/1210", ["aiming", "shot"]),
                          ("BM_DrawnMap", ["still", "fling"]),
                          ("BM_DrawnIsland", ["island"])]:
        result = window.get(bench, {})
        for phase in phases:
            if f"{phase}_mean_ms" not in result:
                continue
            label = f"{bench[len('BM_Drawn'):]} {phase}: drawn frame, mean (p99 {result[f'{phase}_p99_ms']:.3g} ms)"
            add(label, result[f"{phase}_mean_ms"], "ms", 3 * bare)

session = benchmarks("session").get("BM_PlaySessionPeakMemory", {})
if "peak_mb" in session:
    add("peak memory of a drawn play session (menu, map, 2 levels, island)", session["peak_mb"], "MB", 350)

# Minimised.
phases = {}
for line in (work / "background").read_text().splitlines():
    words = line.split()
    if words[0] == "menu_peak_kb":
        add("the game's own peak memory: its menu, 20 s of it and the background", int(words[1]) / 1024, "MB", 350)
    else:
        seconds, before, after = float(words[1]), float(words[2]), float(words[3])
        phases[words[0]] = (after - before) / seconds
for phase in ("foreground", "background", "returned"):
    if phase in phases:
        add(f"processor time at the menu, {phase}", phases[phase] * 1000, "ms a second",
            *((50,) if phase == "background" else ()))

# The level scene's figures from the benchmarks, without drawing: its loading, the fullest board's frames and the bot's speed.
level = benchmarks("level")
if "BM_LoadLevelScene" in level:
    add("level scene load, without drawing (mean of 10)", level["BM_LoadLevelScene"]["real_time"], "ms", 150)
if "BM_FullestBoardFrames" in level:
    frames = level["BM_FullestBoardFrames"]
    add("fullest board, work of a frame through the intro scroll, p99", frames["scroll_p99_ms"], "ms", 3)
    add("fullest board, work of a frame through the biggest clear, p99", frames["clear_p99_ms"], "ms", 3)
if "BM_BotPlaysAnOrdinaryLevel" in level:
    bot = level["BM_BotPlaysAnOrdinaryLevel"]
    add("the bot plays level 30, times real time", bot["times_real_time"], "x", 100, lambda v, l: v >= l)
    add("the bot's first play of the run, times real time", bot["first_play_times_real_time"], "x")

build = work / "build"
if build.exists():
    start, end = map(float, build.read_text().split())
    add("clean build of the game with its content, 8 jobs, no ccache", (end - start) / 60, "min", 5)
    loads = [float(v) for v in (work / "build_load").read_text().split()] if (work / "build_load").exists() else []
    if loads:
        add(f"the machine's load average while building (of {Path('/proc/cpuinfo').read_text().count('processor')} cores)",
            statistics.mean(loads), "")

for name in ("window", "session", "level"):
    path = work / f"{name}.json"
    if path.exists():
        load = json.loads(path.read_text())["context"].get("load_avg", [])
        if load:
            add(f"the machine's load average as the {name} benchmarks began", float(load[0]), "")

width = max(len(r[0]) for r in rows)
for figure, measured, limit, within in rows:
    print(f"{figure:<{width}}  {measured:>14}  {limit:>12}  {within}")
print("over a limit:", sum(r[3] == "OVER" for r in rows))
