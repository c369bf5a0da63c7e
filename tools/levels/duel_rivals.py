#!/usr/bin/env python3
"""Sets each duel's rival from the casual bot's results on that level, so that a duel is close and can be won.

    tools/levels/duel_rivals.py [--seeds 8] [--jobs 4] [--drive build/glintbay-drive] [--write] [LEVEL...]

For every row of content/Design/duels.json the bot plays the level over the seeds (tools/levels/passrate.py), on the
level files of this tree rather than those of the build. The rival's ball number becomes the moves that a win leaves
at the lower third of the bot's wins: a clean win beats it, a scraped one does not. A level that the bot never wins
keeps a rival of 0, which every win beats. Named levels are measured alone, the rest of the table kept. Without
--write the table is only printed. A run that failed or got stuck fails the tool and changes nothing."""

import argparse
import json
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
TABLE = os.path.join(ROOT, "content", "Design", "duels.json")
SHARE = 1 / 3  # the part of the bot's wins that the rival beats


def rival_of(row):
    left = sorted(row["LMT"] - used for result, used, _ in row["runs"] if result == "won")
    if not left:
        return 0
    # Plus-moves bubbles can leave more moves than the level starts with; the duel's slot counts at most LMT - 2.
    rival = left[int(SHARE * len(left))] - 1 if len(left) > 1 else left[0] - 1
    return max(0, min(rival, row["LMT"] - 2))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--seeds", type=int, default=8)
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--drive", default=None)
    parser.add_argument("--write", action="store_true")
    parser.add_argument("levels", nargs="*", type=int)
    args = parser.parse_args()

    table = json.load(open(TABLE, encoding="utf-8"))
    levels = [str(row["Level"]) for row in table["lstPVP"] if not args.levels or row["Level"] in args.levels]
    command = [sys.executable, os.path.join(HERE, "passrate.py"), "--json", "--seeds", str(args.seeds),
               "--jobs", str(args.jobs), "--content", os.path.join(ROOT, "content")] + \
        (["--drive", args.drive] if args.drive else []) + levels
    done = subprocess.run(command, capture_output=True, text=True)
    rows = {row["level"]: row for row in map(json.loads, done.stdout.splitlines())}
    # A rival from a crashed or stuck driver would be a guess: the table is kept as it is and the run fails.
    faulty = [level for level in levels if level not in rows or rows[level]["stuck"]]
    if done.returncode != 0 or faulty:
        sys.stderr.write(done.stderr)
        print(f"the bot's runs failed (exit {done.returncode}); levels with a failed, stuck or missing run: "
              f"{' '.join(faulty) or 'none'}; {os.path.relpath(TABLE, ROOT)} is unchanged", file=sys.stderr)
        return 1
    for duel in table["lstPVP"]:
        row = rows.get(str(duel["Level"]))
        if row is None:
            continue
        duel["RivalBall"] = rival_of(row)
        print(f"{duel['Level']:>5} won {row['won']}/{row['seeds']} rival {duel['RivalBall']}", flush=True)
    if args.write:
        with open(TABLE, "w", encoding="utf-8") as out:
            out.write('{\n  "lstPVP": [\n')
            out.write(",\n".join("    " + json.dumps(row, ensure_ascii=False) for row in table["lstPVP"]))
            out.write("\n  ]\n}\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
