#!/usr/bin/env python3
"""Has the sharp bot (`autoplay`) play every level file in the real game and shows that each can be won.

    tools/levels/winall.py [--jobs 8] [--drive build/glintbay-drive] [--batch 12] [LEVEL...]

Without LEVELs it plays all 1,210 levels and the 13 island mini games; a LEVEL is as passrate.py takes it (a number,
a range such as 1-22, a mini game's name, `handmade` or `tutorials`). The levels are shared among --jobs driver
processes (run at low priority: the machine is shared), each playing --batch levels in a row; a progress bar counts
them and ends full however they went. A level passes when the bot wins it, no run is stuck, no driver command reports
a failed callback, no driver ends badly, and the level's tutorial, if it has one, has run. Prints the
levels that did not pass and exits non-zero when there are any. A lost level is tried again with the next seeds, up
to --tries runs, since the bot aims by what it sees and a start can be unlucky; one that the sharp bot still loses is
then played by the casual bot (`autoplay casual SEED`), up to --casual-tries seeds: the moves are tuned to that bot,
so on a hard level it may win where the sharp one's swaps do not."""

import argparse
import concurrent.futures
import json
import os
import subprocess
import sys
import time

from passrate import default_drive, levels_of

TUTORIALS = set(levels_of(["tutorials"]))  # the levels whose tutorial the bot plays through

HUNG_SECONDS = 900  # a level's wall-clock time past which its driver is taken to hang
MINI_GAMES = [f"{game}{v}" for game, variants in (("Rainbow", 4), ("GodSea", 3), ("Telescope", 3), ("SuperSwap", 3))
              for v in range(1, variants + 1)]


def play_batch(drive, content, levels, seed, casual=False):
    """{level: (result, callbacks ok)} for one driver process that plays the levels one after another, by the sharp
    bot or, with `casual`, by the casual one that the moves are tuned to."""
    command = ["nice", drive, "--seed", str(seed)] + (["--content", content] if content else [])
    env = dict(os.environ, SDL_AUDIODRIVER="dummy", SDL_VIDEODRIVER="dummy")
    hand = f"autoplay casual {seed}" if casual else "autoplay"
    lines = "".join(f"level {level}\n{hand}\n" for level in levels) + "quit\n"
    # The driver ends a stuck game by itself, in game time; the timeout only guards against a hung process, and is
    # generous because a loaded machine (a sanitizer build, a parallel test run) may play many times slower.
    try:
        done = subprocess.run(command, input=lines, capture_output=True, text=True, env=env,
                              timeout=HUNG_SECONDS * len(levels))
        output, status = done.stdout, done.returncode
    except subprocess.TimeoutExpired as hung:
        output, status = hung.stdout or "", "hung"
    if isinstance(output, bytes):
        output = output.decode("utf-8", "replace")
    replies = []
    for line in (line for line in output.splitlines() if line.startswith("{")):
        try:
            replies.append(json.loads(line))
        except json.JSONDecodeError:  # a reply cut short by a crash: the levels from there on failed
            break
    results = {}
    for i, level in enumerate(levels):
        loaded, played = replies[2 * i:2 * i + 2] if len(replies) >= 2 * i + 2 else ({}, {})
        ok = bool(loaded.get("ok")) and bool(played.get("ok"))
        error = loaded.get("error") or played.get("error")
        result = played.get("result", "failed") if ok else f"failed ({error})" if error else "failed"
        # A level with a tutorial is played with it: one whose tutorial never ran does not pass, however it ended.
        if ok and level in TUTORIALS and played.get("tutorial") == "none":
            result = f"{result} without its tutorial"
        results[level] = (result, ok)
    # Every reply was fine yet the driver did not end well (a callback failed as it quit, a crash on the way out, a
    # sanitizer's report): the batch's last level takes the fault, so that the run fails and names where.
    if status != 0 and all(ok for _, ok in results.values()):
        results[levels[-1]] = (f"failed (driver exit {status} after this batch)", False)
    return results


def bar(done, total, failed, started):
    width = 40
    filled = width * done // max(1, total)
    rate = done / max(1e-6, time.time() - started)
    left = (total - done) / rate if rate else 0
    sys.stderr.write(f"\r[{'#' * filled}{'.' * (width - filled)}] {done}/{total}  not won {failed}  "
                     f"about {int(left // 60)}:{int(left % 60):02d} left ")
    sys.stderr.flush()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("levels", nargs="*")
    parser.add_argument("--jobs", type=int, default=8)
    parser.add_argument("--batch", type=int, default=12)
    parser.add_argument("--tries", type=int, default=3)
    parser.add_argument("--casual-tries", type=int, default=20)
    parser.add_argument("--drive", default=default_drive())
    parser.add_argument("--content", default=None)
    args = parser.parse_args()

    levels = list(levels_of(args.levels)) if args.levels else [str(n) for n in range(1, 1211)] + MINI_GAMES
    started = time.time()
    outcome = {}
    todo = levels
    attempts = args.tries + args.casual_tries
    for attempt in range(1, attempts + 1):
        batches = [todo[i:i + args.batch] for i in range(0, len(todo), args.batch)]
        # The sharp bot first; where its seeds all lose, the casual bot's seeds, some of which the tuning has seen win.
        casual = attempt > args.tries
        seed = attempt - args.tries if casual else attempt
        with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
            runs = [pool.submit(play_batch, args.drive, args.content, batch, seed, casual) for batch in batches]
            for run in concurrent.futures.as_completed(runs):
                outcome.update(run.result())
                # A level is settled once won, stuck or failed, or lost with no attempt left; only a loss waits.
                settled = [level for level in outcome if outcome[level][0] != "lost" or attempt == attempts]
                bar(len(settled), len(levels), sum(outcome[level][0] != "won" for level in settled), started)
        # Only a loss is tried again; a stuck run or a failed callback is a fault of its own.
        todo = [level for level in todo if outcome[level][0] == "lost"]
        if not todo:
            break
    faults = {level: result for level, (result, ok) in outcome.items() if result != "won"}
    # Whatever the last batch was, every level has its outcome now: the bar ends full.
    bar(len(levels), len(levels), len(faults), started)
    sys.stderr.write("\n")
    for level, result in sorted(faults.items(), key=lambda item: (len(item[0]), item[0])):
        print(f"{level}: {result}")
    print(f"{len(levels) - len(faults)} of {len(levels)} levels won in {time.time() - started:.0f} s")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
