#!/usr/bin/env python3
"""Tunes the moves and stars of the generated levels to the casual bot, and keeps what it found in tuning.json.

    tools/levels/tune.py [--seeds 20] [--jobs 6] [--drive build/glintbay-drive] [--again] [LEVEL...]

For each level (all generated ones when none are named) it finds the fewest moves at which the casual bot, over
--seeds fresh games, wins at least the level's aim: 90% on the first 22 levels, and from there on a sawtooth from
about 80% on a world's first level down to about 35% on its tenth, never under 20%. A duel level (ending in 5 from
15 on) keeps its eight spare moves on top, and its stars count the bonus of those moves left at the win. The bot plays
the same whatever its moves, so one game a seed with moves to spare shows the moves each win needs, and so the share
of wins at any count. The stars follow the wins at the count found: STAR3 the score of about the best quarter of
them, STAR2 their median, STAR1 half the lowest, so that any win earns a star.

Each level's result is stored under its number with a hash of its board and the rest of its file, so that a run can
stop at any time and go on later, and a board that generate.py has changed is tuned again. A board is out of reach
when even the most moves tried leave the bot short of its aim, or when the aim takes more moves than anyone should
spend on a level of its size; generate.py passes such a board over for the level's next one, and the record keeps the
hashes of every board passed over, so that the level never goes back to one. generate.py reads tuning.json and writes
the tuned moves and stars into the files; given --tune, it tunes each new board as it goes, by `tune` here. --again
tunes the named levels once more, as after a change to the tuning itself. Runs at low priority: the machine is shared."""

import argparse
import concurrent.futures
import json
import math
import os
import re
import sys

from levelfile import read_tiles, tuning_hash
from one_shot import greedy_shots
from passrate import ROOT, default_drive, levels_of, quartile, read_json, run

HERE = os.path.dirname(os.path.abspath(__file__))
TUNING = os.path.join(HERE, "tuning.json")
DUEL_SPARE = 8
MOST_MOVES = 250
# The most moves a level should ask for: a long level is a slog whatever its pass rate, unless its board is tall.
LONGEST = 75
BUBBLES_A_MOVE = 3
# A board that the bot wins in fewer moves than this is over before it has begun: the level takes another.
QUICKEST = 9
LEVELS_AT_ONCE = 3


def aim(level):
    """The share of the casual bot's games that should win the level."""
    if level <= 22:
        return 0.9
    step = (level - 1) % 10
    return max(0.2, 0.8 - step * 0.05)


def longest(bubbles):
    """The most moves that a board of so many bubbles may ask for before it counts as out of reach."""
    return max(LONGEST, bubbles // BUBBLES_A_MOVE)


def bubble_count(text):
    return len(re.findall(r'<tile gid="[1-9]\d*"', text))


def out_of_reach(passed, goal, moves, text):
    return passed < goal - 1e-9 or moves > longest(bubble_count(text))


def file_of(level):
    return os.path.join(ROOT, "content", "Levels", f"{level}.xml")


def with_moves(text, moves):
    return re.sub(r'(name="LMT"[^>]*value=")-?\d+"', lambda m: f'{m[1]}{moves}"', text, count=1)


def games(drive, content, level, text, moves, seeds, pool):
    """The bot's replies over the seeds at a number of moves, played from a copy of the file (None: a fault)."""
    folder = os.path.join(content, str(moves))
    os.makedirs(os.path.join(folder, "Levels"), exist_ok=True)
    with open(os.path.join(folder, "Levels", f"{level}.xml"), "w", encoding="utf-8") as out:
        out.write(with_moves(text, moves))
    return list(pool.map(lambda seed: run(drive, folder, str(level), seed), range(1, seeds + 1)))


def fewest_reaching(needed, seeds, goal):
    """The fewest moves at which `goal` of the seeds win, from the moves that each won game needed, or None when
    too few won at all."""
    wins_wanted = max(1, math.ceil(goal * seeds - 1e-9))
    return max(3, needed[wins_wanted - 1]) if len(needed) >= wins_wanted else None


def score_with(reply, start, moves):
    """A won game's score had it started with `moves`: the score as its last target went, and the bonus of the
    moves it would then have had left, at what each of its spare moves paid."""
    left = reply["movesLeft"]
    per_move = (reply["score"] - reply["scoreAtWin"]) / left if left > 0 else 0
    return round(reply["scoreAtWin"] + per_move * max(0, moves - (start - left)))


def tune(drive, level, seeds, pool, scratch, text=None):
    """A game a seed, with moves to spare, shows the moves that each win needs; the bot plays the same with any
    number of moves, so the fewest that give the aim follow from them, and so do the scores of those wins. Plays
    the level's file, or `text` in its place."""
    if text is None:
        text = open(file_of(level), encoding="utf-8").read()
    spare = DUEL_SPARE if level >= 15 and level % 10 == 5 else 0
    goal = aim(level)
    content = os.path.join(scratch, str(level))
    generous = min(MOST_MOVES, max(40, 2 * int(re.search(r'name="LMT"[^>]*value="(\d+)"', text)[1])))
    while True:
        replies = games(drive, content, level, text, generous, seeds, pool)
        won = sorted((reply for reply in replies if reply and reply["result"] == "won"),
                     key=lambda reply: reply["movesNeeded"])
        moves = fewest_reaching([reply["movesNeeded"] for reply in won], seeds, goal)
        if moves is not None or generous == MOST_MOVES:
            break
        generous = min(MOST_MOVES, generous * 2)
    # Never fewer moves than a player given every colour they ask for needs: a lucky drop is no way to plan a level.
    # Where that player finds no way through (it takes no shot that pops nothing to set up a match), the bot's wins
    # stand alone.
    least = greedy_shots(read_tiles(text), int(re.search(r'name="TG"[^>]*value="(\d+)"', text)[1]), most=MOST_MOVES)
    if least == MOST_MOVES:
        least = 0
    moves = max(moves or MOST_MOVES, least)
    # A duel's player has the spare moves too, and each one left at the win pays its bonus; but one who spends them
    # wins too, and any win earns the first star, so that star is measured as if there were none.
    wins = [score_with(reply, generous, moves + spare) for reply in won if reply["movesNeeded"] <= moves]
    stuck = sum(not reply or reply["result"] == "stuck" for reply in replies)
    lowest = min((score_with(reply, generous, moves) for reply in won if reply["movesNeeded"] <= moves), default=0)
    median, best_quarter = quartile(wins, 0.5), quartile(wins, 0.75)
    stars = [max(100, lowest // 2), max(lowest // 2 + 100, median), max(median + 200, best_quarter)]
    passed = len(wins) / seeds
    return {"hash": tuning_hash(text), "LMT": moves + spare, "pass": passed, "aim": round(goal, 2),
            "stuck": stuck, "STAR1": stars[0], "STAR2": stars[1], "STAR3": stars[2],
            "hard": out_of_reach(passed, goal, moves, text), "quick": moves < QUICKEST}


def passed_over(entry, too_quick=False):
    """The hashes of a level's boards found out of reach (or, `too_quick`, won in too few moves), its current one
    among them when it is."""
    if not entry:
        return []
    if too_quick:
        return entry.get("too_quick", []) + ([entry["hash"]] if entry.get("quick") else [])
    return entry.get("rejected", []) + ([entry["hash"]] if entry.get("hard") else [])


def record(tuning, level, entry):
    """Keeps a level's new result, with the boards that it passed over before."""
    for key, too_quick in (("rejected", False), ("too_quick", True)):
        earlier = [board for board in passed_over(tuning.get(str(level)), too_quick) if board != entry["hash"]]
        if earlier:
            entry[key] = earlier
    tuning[str(level)] = entry
    save(tuning)


def save(tuning):
    with open(TUNING + ".new", "w", encoding="utf-8") as out:
        json.dump(dict(sorted(tuning.items(), key=lambda item: int(item[0]))), out, indent=0, sort_keys=False)
        out.write("\n")
    os.replace(TUNING + ".new", TUNING)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("levels", nargs="*")
    parser.add_argument("--seeds", type=int, default=20)
    parser.add_argument("--jobs", type=int, default=6)
    parser.add_argument("--drive", default=default_drive())
    parser.add_argument("--scratch", default="/tmp/glintbay-tune")
    parser.add_argument("--again", action="store_true", help="tune the named levels even where their boards are")
    args = parser.parse_args()

    sys.path.insert(0, HERE)
    from handmade import LEVELS as HANDMADE
    wanted = [int(n) for n in levels_of(args.levels)] if args.levels else range(1, 1211)
    tuning = read_json(TUNING)
    todo = []
    for level in wanted:
        if level in HANDMADE:
            continue  # tuned by hand in handmade.py
        entry = tuning.get(str(level))
        text = open(file_of(level), encoding="utf-8").read()
        if not entry or entry["hash"] != tuning_hash(text) or (args.again and args.levels):
            todo.append(level)
    # Several levels at a time share the games' workers, so that no worker waits for a level's last seeds.
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool, \
            concurrent.futures.ThreadPoolExecutor(LEVELS_AT_ONCE) as levels:
        runs = {levels.submit(tune, args.drive, level, args.seeds, pool, args.scratch): level for level in todo}
        for done, finished in enumerate(concurrent.futures.as_completed(runs), start=1):
            level = runs[finished]
            entry = finished.result()
            record(tuning, level, entry)
            print(f"[{done}/{len(todo)}] level {level}: {entry['LMT']} moves, {entry['pass']:.0%} of "
                  f"{args.seeds} (aim {entry['aim']:.0%}), stars {entry['STAR1']} {entry['STAR2']} {entry['STAR3']}"
                  + (" - out of reach" if entry["hard"] else " - won too soon" if entry["quick"] else ""),
                  flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
