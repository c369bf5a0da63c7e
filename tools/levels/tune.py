#!/usr/bin/env python3
"""Tunes the moves and stars of the generated levels to the casual bot, and keeps what it found in tuning.json.

    tools/levels/tune.py [--seeds 20] [--jobs 8] [--drive build/glintbay-drive] [LEVEL...]

For each level (all generated ones when none are named) it looks for the fewest moves at which the casual bot,
over --seeds fresh games, wins at least the level's aim: 90% on the first 22 levels, and from there on a sawtooth
from about 80% on a world's first level down to about 35% on its tenth, never under 20%. A duel level (ending in 5
from 15 on) keeps its eight spare moves on top. The stars follow the wins at those moves: STAR3 the score of about
the best quarter of them, STAR2 their median, STAR1 half the lowest, so that any win earns a star.

Each level's result is stored under its number with a hash of its board and the rest of its file, so that a run can
stop at any time and go on later, and a board that generate.py has changed is tuned again. generate.py reads
tuning.json and writes the tuned moves and stars into the files. Runs at low priority: the machine is shared."""

import argparse
import concurrent.futures
import json
import os
import re
import sys

from levelfile import tuning_hash
from passrate import ROOT, default_drive, levels_of, play, quartile

HERE = os.path.dirname(os.path.abspath(__file__))
TUNING = os.path.join(HERE, "tuning.json")
DUEL_SPARE = 8


def aim(level):
    """The share of the casual bot's games that should win the level."""
    if level <= 22:
        return 0.9
    step = (level - 1) % 10
    return max(0.2, 0.8 - step * 0.05)


def file_of(level):
    return os.path.join(ROOT, "content", "Levels", f"{level}.xml")


def with_moves(text, moves):
    return re.sub(r'(name="LMT"[^>]*value=")-?\d+"', lambda m: f'{m[1]}{moves}"', text, count=1)


def pass_rate(drive, content, level, moves, seeds, pool):
    """Share of wins and the winning scores at a number of moves, played from a copy of the file."""
    folder = os.path.join(content, str(moves))
    os.makedirs(os.path.join(folder, "Levels"), exist_ok=True)
    with open(file_of(level), encoding="utf-8") as source, \
            open(os.path.join(folder, "Levels", f"{level}.xml"), "w", encoding="utf-8") as out:
        out.write(with_moves(source.read(), moves))
    runs = [pool.submit(play, drive, folder, str(level), seed) for seed in range(1, seeds + 1)]
    results = [run.result() for run in runs]
    wins = [score for result, _, score in results if result == "won"]
    stuck = sum(result in ("stuck", "failed") for result, _, _ in results)
    return len(wins) / seeds, wins, stuck


def tune(drive, level, seeds, pool, scratch):
    text = open(file_of(level), encoding="utf-8").read()
    moves = int(re.search(r'name="LMT"[^>]*value="(\d+)"', text)[1])
    spare = DUEL_SPARE if level >= 15 and level % 10 == 5 else 0
    goal = aim(level)
    content = os.path.join(scratch, str(level))
    low, high = 3, None  # fewest moves known to miss the aim, most known to reach it
    tried = {}
    while True:
        rate, wins, stuck = tried.get(moves) or pass_rate(drive, content, level, moves, seeds, pool)
        tried[moves] = (rate, wins, stuck)
        if rate >= goal:
            high = moves
        else:
            low = moves
        if high is None:
            moves = min(250, max(moves + 4, int(moves * 1.5)))
            if moves == 250 and 250 in tried:
                high = 250
                break
            continue
        if high - low <= 1 or high <= 3:
            break
        moves = (low + high) // 2
    rate, wins, stuck = tried[high]
    lowest = min(wins, default=0)
    stars = [max(100, lowest // 2), max(lowest // 2 + 100, quartile(wins, 0.5)), max(quartile(wins, 0.5) + 200,
                                                                                      quartile(wins, 0.75))]
    return {"hash": tuning_hash(text), "LMT": high + spare, "pass": rate, "aim": round(goal, 2), "stuck": stuck,
            "STAR1": stars[0], "STAR2": stars[1], "STAR3": stars[2]}


def load():
    try:
        with open(TUNING, encoding="utf-8") as data:
            return json.load(data)
    except OSError:
        return {}


def save(tuning):
    with open(TUNING + ".new", "w", encoding="utf-8") as out:
        json.dump(dict(sorted(tuning.items(), key=lambda item: int(item[0]))), out, indent=0, sort_keys=False)
        out.write("\n")
    os.replace(TUNING + ".new", TUNING)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("levels", nargs="*")
    parser.add_argument("--seeds", type=int, default=20)
    parser.add_argument("--jobs", type=int, default=8)
    parser.add_argument("--drive", default=default_drive())
    parser.add_argument("--scratch", default="/tmp/glintbay-tune")
    args = parser.parse_args()

    sys.path.insert(0, HERE)
    from handmade import LEVELS as HANDMADE
    wanted = [int(n) for n in levels_of(args.levels)] if args.levels else range(1, 1211)
    tuning = load()
    todo = []
    for level in wanted:
        if level in HANDMADE:
            continue  # tuned by hand in handmade.py
        entry = tuning.get(str(level))
        text = open(file_of(level), encoding="utf-8").read()
        if not entry or entry["hash"] != tuning_hash(text):
            todo.append(level)
    drive = args.drive
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        for done, level in enumerate(todo, start=1):
            tuning[str(level)] = tune(drive, level, args.seeds, pool, args.scratch)
            save(tuning)
            entry = tuning[str(level)]
            print(f"[{done}/{len(todo)}] level {level}: {entry['LMT']} moves, {entry['pass']:.0%} of "
                  f"{args.seeds} (aim {entry['aim']:.0%}), stars {entry['STAR1']} {entry['STAR2']} {entry['STAR3']}",
                  flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
