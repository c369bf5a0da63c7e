#!/usr/bin/env python3
"""Lets the casual bot play levels in the real game over many seeds, and prints how often it wins and how it scores.

    tools/levels/passrate.py [--seeds 20] [--jobs 4] [--drive build/glintbay-drive] [--content content] [--record]
                             LEVEL...

A LEVEL is a number, a range such as 1-22, a mini game's name, `handmade` for the 43 levels that handmade.py draws,
or `tutorials` for the levels with a tutorial. Each seed is one fresh game (the driver's --seed, which also decides
the queue's colours) played by `autoplay casual SEED`, without boosters or purchases. With --content the level files
are read from that folder before the built ones, so that an edited file is played without a build. "moves" is the
median of the moves that the wins took. The score columns are over the won runs; "best quarter" is the score that
about a quarter of the wins reach, which is where the third star belongs.

With --record each level's pass rate is kept in handmade_passrates.json beside this file, with a hash of the level
file it was measured on, for the difficulty curve (tune.py keeps those of the generated levels in tuning.json); it
plays the level files of this tree, and leaves out a level with a run that failed."""

import argparse
import concurrent.futures
import hashlib
import json
import os
import re
import statistics
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
RECORD = os.path.join(HERE, "handmade_passrates.json")
TUTORIAL = re.compile(r"tutlv_(\d+)\.json")  # a level's tutorial script in content/Tutorial


def default_drive():
    for folder in ("build", "build-debug"):
        path = os.path.join(ROOT, folder, "glintbay-drive")
        if os.path.exists(path):
            return path
    return os.path.join(ROOT, "build", "glintbay-drive")


def levels_of(words):
    for word in words:
        match = re.fullmatch(r"(\d+)-(\d+)", word)
        if match:
            yield from (str(n) for n in range(int(match[1]), int(match[2]) + 1))
        elif word == "handmade":
            sys.path.insert(0, HERE)
            from handmade import LEVELS
            yield from (str(n) for n in sorted(LEVELS))
        elif word == "tutorials":
            names = os.listdir(os.path.join(ROOT, "content", "Tutorial"))
            yield from (str(n) for n in sorted(int(m[1]) for m in map(TUTORIAL.fullmatch, names) if m))
        else:
            yield word


def run(drive, content, level, seed):
    """The bot's reply for one fresh game, or None when the driver itself faulted."""
    command = ["nice", drive, "--seed", str(seed)] + (["--content", content] if content else [])
    env = dict(os.environ, SDL_AUDIODRIVER="dummy", SDL_VIDEODRIVER="dummy")
    lines = f"level {level}\nautoplay casual {seed}\nquit\n"
    done = subprocess.run(command, input=lines, capture_output=True, text=True, env=env, timeout=900)
    replies = [json.loads(line) for line in done.stdout.splitlines() if line.startswith("{")]
    if len(replies) < 2 or not replies[1].get("ok"):
        return None
    return replies[1]


def play(drive, content, level, seed):
    """One run: (result, moves used, score); the result is "failed" when the driver itself faulted."""
    reply = run(drive, content, level, seed)
    if reply is None:
        return "failed", 0, 0
    return reply["result"], moves_in(content, level) - reply["movesLeft"], reply["score"]


def quartile(values, q):
    if not values:
        return 0
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(q * len(ordered)))]


def level_path(content, level):
    return os.path.join(content or os.path.join(ROOT, "content"), "Levels", f"{level}.xml")


def file_hash(content, level):
    """The hash of the whole level file, moves and stars included: the pass rate depends on them all."""
    with open(level_path(content, level), "rb") as file:
        return hashlib.sha256(file.read()).hexdigest()[:16]


def read_json(path):
    """A record that the tools keep as JSON; empty while none has been written yet."""
    try:
        with open(path, encoding="utf-8") as file:
            return json.load(file)
    except FileNotFoundError:
        return {}


def read_record():
    return read_json(RECORD)


def write_record(record):
    """One level a line, in the order of the levels, so that a new measurement shows as a small diff."""
    lines = [f"  {json.dumps(level)}: {json.dumps(record[level], sort_keys=True)}"
             for level in sorted(record, key=lambda name: (len(name), name))]
    with open(RECORD, "w", encoding="utf-8") as file:
        file.write("{\n" + ",\n".join(lines) + "\n}\n")


def moves_in(content, level):
    return stars_in(content, level).get("LMT", 0)


def stars_in(content, level):
    path = level_path(content, level)
    try:
        text = open(path, encoding="utf-8").read()
    except OSError:
        return {}
    return {name: int(value) for name, value in re.findall(r'name="(STAR\d|LMT)"[^>]*value="(-?\d+)"', text)}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("levels", nargs="+")
    parser.add_argument("--seeds", type=int, default=20)
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--drive", default=default_drive())
    parser.add_argument("--content", default=None)
    parser.add_argument("--json", action="store_true", help="one JSON object a level instead of the table")
    parser.add_argument("--record", action="store_true", help="keep the pass rates in handmade_passrates.json")
    args = parser.parse_args()
    record = read_record()
    if args.record and not args.content:
        args.content = os.path.join(ROOT, "content")  # the record names the files of this tree, so they are played

    levels = list(levels_of(args.levels))
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        runs = {(level, seed): pool.submit(play, args.drive, args.content, level, seed)
                for level in levels for seed in range(1, args.seeds + 1)}
        if not args.json:
            print(f"{'level':>6} {'LMT':>4} {'won':>6} {'pass':>5} {'stuck':>5} {'moves':>5} "
                  f"{'lowest':>7} {'median':>7} {'best q.':>7}   STAR1-3 in the file")
        faults = 0
        for level in levels:
            results = [runs[(level, seed)].result() for seed in range(1, args.seeds + 1)]
            wins = [score for result, _, score in results if result == "won"]
            used = [n for result, n, _ in results if result == "won"]
            stuck = sum(result in ("stuck", "failed") for result, _, _ in results)
            faults += stuck
            file = stars_in(args.content, level)
            row = {"level": level, "LMT": file.get("LMT"), "won": len(wins), "seeds": args.seeds,
                   "pass": len(wins) / args.seeds, "stuck": stuck,
                   "moves": statistics.median(used) if used else 0, "most_moves": max(used, default=0),
                   "lowest": min(wins, default=0), "median": quartile(wins, 0.5), "best_quarter": quartile(wins, 0.75),
                   "stars": [file.get(f"STAR{i}") for i in (1, 2, 3)], "runs": results}
            failed = sum(result == "failed" for result, _, _ in results)
            if args.record and failed:
                print(f"{level}: {failed} runs failed, not recorded", file=sys.stderr)
            elif args.record:
                record[level] = {"pass": row["pass"], "won": len(wins), "seeds": args.seeds, "LMT": row["LMT"],
                                 "hash": file_hash(args.content, level)}
                write_record(record)
            if args.json:
                print(json.dumps(row), flush=True)
            else:
                print(f"{level:>6} {row['LMT'] or '-':>4} {len(wins):>3}/{args.seeds:<2} {row['pass']:>5.0%} "
                      f"{stuck:>5} {row['moves']:>5} {row['lowest']:>7} {row['median']:>7} "
                      f"{row['best_quarter']:>7}   {row['stars']}", flush=True)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
