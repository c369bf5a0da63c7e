#!/usr/bin/env python3
"""Kills the game at random moments of play and checks the save it leaves.

Each group is a kept save (levels 1, 23, 100, 600, 1210) and a seed. The random player plays it once to the end as the
reference, writing the goods after every action (its ledger); then the same play, which the same seed repeats frame
for frame, is started again on copies of the save and killed with SIGKILL at random moments. Each killed save is
opened again by the driver and checked:

- it opens (the log tells of no damaged file) and reads before the game starts;
- every good (coins, lives, unlimited time, boosters, the highest level, the granted purchases) holds a value that the
  reference held within the last second of game time before the kill, or on the way to the action under way then
  (after the last action, the closing of the game, which ends with what the reference's save holds once closed):
  nothing is lost or doubled beyond the last unsaved second;
- once the game has started again and waited, every purchase the store approved is delivered once: none stays
  pending, no transaction is granted twice, and every transaction pending at the kill has been granted. The daily
  challenge's offers are the exception: their goods are a play of the challenge, so a payment for one is held and
  granted at the next press of its buy button, and may stay pending.

    tools/scripts/kill_test.py --player build/glintbay-random-player --drive build/glintbay-drive [--kills 500]
                               [--per-group 10] [--group-hours 0.04] [--jobs 6] [--seed 1] [--out DIR]
"""

import argparse
import json
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

LEVELS = [1, 23, 100, 600, 1210]
SAVE_WINDOW = 1.0 + 2 / 60  # game seconds between two writes of the save, and a frame either side
SETTLE_SECONDS = 6  # after the relaunch, for the store to report what it still holds
START_SECONDS = 1.5  # of wall time, at most: the start, where the save is read and the first screens write it
RETRIES = 4  # earlier kills tried when a run ends before its kill
STORE_FILE = "test_store.json"
# The products whose held payment waits for the next press of their buy button: the daily challenge's offers.
GRANTED_AT_NEXT_PRESS = {"vq.dailychallenge", "vq_5bubbles", "vq_12bubbles"}


def read_ledger(path):
    lines = []
    if not path.exists():
        return lines
    for text in path.read_text().splitlines():
        try:
            lines.append(json.loads(text))
        except json.JSONDecodeError:
            break  # the line the kill cut short
    return lines


def play(args, save, hours, ledger=None, seed=1, level=1, kill_after=None):
    command = [args.player, "--level", str(level), "--seed", str(seed), "--hours", str(hours), "--save", str(save),
               "--no-relaunch", "--shopper"]
    if ledger:
        command += ["--ledger", str(ledger)]
    with open(save.parent / (save.name + ".log"), "w") as log:
        process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=log)
        if kill_after is None:
            return process.wait()
        try:
            process.wait(timeout=kill_after)
            return process.returncode  # it ended first: no kill
        except subprocess.TimeoutExpired:
            process.send_signal(signal.SIGKILL)
            process.wait()
            return None


def pending_transactions(save, held_until_pressed=True):
    """The transactions the store still reports; held_until_pressed=False leaves out those that may wait."""
    try:
        records = json.loads((save / STORE_FILE).read_text())
    except (OSError, json.JSONDecodeError):
        return []
    return [p.get("transaction") for p in records.get("pending", [])
            if held_until_pressed or p.get("product") not in GRANTED_AT_NEXT_PRESS]


def granted(value):
    if not isinstance(value, str) or not value:
        return []
    return [t for t in value.split("\n") if t]


def relaunch(args, save, keys):
    # The menu, then the map or the first level, where every screen that grants a held purchase stands.
    settle = ["launch", "wait 9", "tap MenuControl/play", f"wait {SETTLE_SECONDS}"]
    lines = [f"get {k}" for k in keys] + settle + [f"get {k}" for k in keys] + ["quit"]
    result = subprocess.run([args.drive, "--save", str(save)], input="\n".join(lines) + "\n", capture_output=True,
                            text=True, timeout=300)
    replies = [json.loads(r) for r in result.stdout.splitlines() if r.strip()]
    before = {k: replies[i].get("value") for i, k in enumerate(keys)} if len(replies) >= len(keys) else {}
    after_at = len(keys) + 4
    after = {k: replies[after_at + i].get("value") for i, k in enumerate(keys)} if len(replies) > after_at + len(keys) else {}
    return result, replies, before, after


def in_window(value, history):
    """Whether value is one the history held, or lies between two neighbours of it (a change under way)."""
    if value in history:
        return True
    numbers = [h for h in history if isinstance(h, (int, float))]
    if isinstance(value, (int, float)) and numbers and len(numbers) == len(history):
        return any(min(a, b) <= value <= max(a, b) for a, b in zip(numbers, numbers[1:]))
    return False


def saved_values(args, save, keys):
    """The goods a save holds, read before the game starts, from a copy so that nothing is written to it."""
    with tempfile.TemporaryDirectory() as folder:
        copy = Path(folder) / "save"
        shutil.copytree(save, copy)
        lines = [f"get {k}" for k in keys] + ["quit"]
        result = subprocess.run([args.drive, "--save", str(copy)], input="\n".join(lines) + "\n", capture_output=True,
                                text=True, timeout=120)
        replies = [json.loads(r) for r in result.stdout.splitlines() if r.strip()]
        return {k: replies[i].get("value") for i, k in enumerate(keys)}


def with_closing(reference, closed_values):
    """The reference's ledger with the end of its closing: after its last action the player closes the game, which
    saves what was still due (a win whose record was pending, for one) after the ledger's last line. The closing ends
    with what the reference's save holds once the reference has closed."""
    if not reference:
        return reference
    return reference + [{"t": reference[-1]["t"], "action": "closed", "values": closed_values}]


def kill_window(reference, killed_ledger, prepared_values):
    """The ledger lines whose goods a killed save may hold, and whether the killed play left the reference's."""
    k = len(killed_ledger)  # actions done before the kill; the one under way is reference[k], or the closing
    diverged = killed_ledger != reference[:k]
    history_lines = killed_ledger if diverged else reference[: k + 1]
    last_time = killed_ledger[-1]["t"] if killed_ledger else 0
    window = [line for line in history_lines if line["t"] >= last_time - SAVE_WINDOW]
    earlier = [line for line in history_lines if line["t"] < last_time - SAVE_WINDOW]
    # The state the second began in, part way through that action; or, so early, the save as it was before the start.
    window.insert(0, earlier[-1] if earlier else {"values": prepared_values})
    return window, diverged


def kill_moment(rng, wall):
    """When to kill a play whose reference took wall seconds: a fifth of the kills in the start, the rest over the
    play, all before its end. A release build plays a group in a second or two, so the start is a share of that."""
    start = min(START_SECONDS, wall / 4)
    if rng.random() < 0.2:
        return rng.uniform(min(0.1, start / 2), start)
    return rng.uniform(start, wall * 0.95)


def check_kill(args, reference, killed_ledger, save, keys, prepared_values):
    faults = []
    pending_at_kill = pending_transactions(save)
    due_at_relaunch = pending_transactions(save, held_until_pressed=False)
    result, replies, before, after = relaunch(args, save, keys)
    if "damaged" in result.stderr or "cannot be read" in result.stderr or not before:
        faults.append("the save did not open: " + result.stderr[-400:])
        return faults, {}
    # The play button may lie under a popup of the day; that tap alone may miss.
    bad_replies = [r for i, r in enumerate(replies) if r.get("ok") is not True and i != len(keys) + 2]
    if bad_replies:
        faults.append(f"the relaunch failed: {bad_replies[:2]}")
    k = len(killed_ledger)
    window, diverged = kill_window(reference, killed_ledger, prepared_values)
    for key in keys:
        history = [line["values"].get(key) for line in window]
        if not in_window(before.get(key), history):
            faults.append(f"{key} reads {before.get(key)!r} after the kill at action {k}; within the last second it "
                          f"was {history!r}")
    # What the store approved is delivered once, after the relaunch at the latest.
    after_granted = granted(after.get("iap_granted"))
    if len(after_granted) != len(set(after_granted)):
        faults.append(f"a purchase was granted twice: {after_granted}")
    missing = [t for t in due_at_relaunch if t not in after_granted]
    if missing:
        faults.append(f"approved purchases {missing} not delivered after the relaunch")
    if pending_transactions(save, held_until_pressed=False):
        faults.append(f"purchases still pending after the relaunch: {pending_transactions(save, False)}")
    return faults, {"diverged": diverged, "pendingAtKill": len(pending_at_kill)}


def run_group(args, group, kills, folder, keys):
    rng = random.Random(args.seed * 1000 + group)
    level = LEVELS[group % len(LEVELS)]
    seed = args.seed * 100 + group
    base = folder / f"group-{group}"
    base.mkdir(parents=True)
    prepared = base / "prepared"
    play(args, prepared, 0, seed=seed, level=level)
    reference_save = base / "reference"
    shutil.copytree(prepared, reference_save)
    began = time.monotonic()
    play(args, reference_save, args.group_hours, base / "reference.jsonl", seed=seed, level=level)
    wall = time.monotonic() - began
    reference = with_closing(read_ledger(base / "reference.jsonl"), saved_values(args, reference_save, keys))
    prepared_values = saved_values(args, prepared, keys)
    results = []
    for n in range(kills):
        save = base / f"kill-{n}"
        shutil.copytree(prepared, save)
        ledger = base / f"kill-{n}.jsonl"
        moment = kill_moment(rng, wall)
        ended = play(args, save, args.group_hours, ledger, seed=seed, level=level, kill_after=moment)
        for _ in range(RETRIES):
            if ended is None:
                break
            # The run was quicker than the reference (a calmer machine): kill it again, earlier.
            shutil.rmtree(save)
            shutil.copytree(prepared, save)
            ledger.unlink(missing_ok=True)  # the player appends to its ledger
            moment *= rng.uniform(0.5, 0.9)
            ended = play(args, save, args.group_hours, ledger, seed=seed, level=level, kill_after=moment)
        if ended is not None:
            results.append({"group": group, "kill": n, "skipped": "the run ended before its kill"})
            continue
        faults, facts = check_kill(args, reference, read_ledger(ledger), save, keys, prepared_values)
        results.append({"group": group, "level": level, "kill": n, "action": len(read_ledger(ledger)),
                        "faults": faults, **facts})
        print(json.dumps(results[-1]), file=sys.stderr, flush=True)  # progress, for a long run
        if not faults and not args.keep:
            shutil.rmtree(save)
    return results


def ledger_keys(args):
    """The keys of the goods, as the player writes them."""
    with tempfile.TemporaryDirectory() as folder:
        save = Path(folder) / "save"
        play(args, save, 0.0003, Path(folder) / "ledger.jsonl")
        lines = read_ledger(Path(folder) / "ledger.jsonl")
        return list(lines[0]["values"].keys()) if lines else ["coin", "heart"]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--player", required=True)
    parser.add_argument("--drive", required=True)
    parser.add_argument("--kills", type=int, default=500)
    parser.add_argument("--per-group", type=int, default=10)
    parser.add_argument("--group-hours", type=float, default=0.04, help="of game time that each reference plays")
    parser.add_argument("--jobs", type=int, default=6)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--out", type=Path)
    parser.add_argument("--keep", action="store_true", help="keep every killed save, not only the faulty ones")
    args = parser.parse_args()
    os.environ.setdefault("SDL_VIDEODRIVER", "dummy")
    os.environ.setdefault("SDL_AUDIODRIVER", "dummy")
    folder = args.out or Path(tempfile.mkdtemp(prefix="glintbay-kills-"))
    if folder.exists():
        shutil.rmtree(folder)
    folder.mkdir(parents=True)
    keys = ledger_keys(args)
    groups = (args.kills + args.per_group - 1) // args.per_group
    sizes = [min(args.per_group, args.kills - g * args.per_group) for g in range(groups)]
    with ThreadPoolExecutor(max_workers=args.jobs) as pool:
        results = [r for rs in pool.map(lambda g: run_group(args, g, sizes[g], folder, keys), range(groups)) for r in rs]
    killed = [r for r in results if "skipped" not in r]
    faulty = [r for r in killed if r["faults"]]
    summary = {
        "kills": len(killed),
        "skipped": len(results) - len(killed),
        "faulty": len(faulty),
        "diverged": sum(1 for r in killed if r.get("diverged")),
        "withPendingPurchase": sum(1 for r in killed if r.get("pendingAtKill")),
        "folder": str(folder),
    }
    for r in faulty:
        print(json.dumps(r))
    print(json.dumps(summary))
    if not faulty and not args.keep:
        shutil.rmtree(folder)
    return 1 if faulty or not killed else 0


if __name__ == "__main__":
    sys.exit(main())
