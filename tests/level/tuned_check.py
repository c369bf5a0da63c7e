#!/usr/bin/env python3
"""The shipped level files are the boards the casual bot's games were measured on, at the moves and stars found:
each generated level as tune.py left it in tuning.json, within reach of its aim; each hand-made level and mini game
as its record in handmade_passrates.json. A board changed since, or a file that kept the generator's first moves and
stars, fails here until it is tuned again and generate.py has written what the tuning found.

    tuned_check.py TOOLS_LEVELS_FOLDER CONTENT_LEVELS_FOLDER
"""
import json
import os
import re
import sys
import unittest

TOOLS, LEVELS = sys.argv.pop(1), sys.argv.pop(1)
sys.path.insert(0, TOOLS)

from handmade import LEVELS as HANDMADE  # noqa: E402
from levelfile import tuning_hash  # noqa: E402
from passrate import file_hash  # noqa: E402

MINI_GAMES = [f"{game}{n}" for game, count in (("GodSea", 3), ("Rainbow", 4), ("SuperSwap", 3), ("Telescope", 3))
              for n in range(1, count + 1)]


def read(name):
    with open(os.path.join(LEVELS, f"{name}.xml"), encoding="utf-8") as file:
        return file.read()


def number(text, name):
    return int(re.search(rf'name="{name}"[^>]*value="(-?\d+)"', text)[1])


def records(name):
    with open(os.path.join(TOOLS, name), encoding="utf-8") as file:
        return json.load(file)


class Tuned(unittest.TestCase):
    def test_every_generated_level_ships_what_its_tuning_found(self):
        tuning = records("tuning.json")
        stale, unreached = [], []
        for level in range(1, 1211):
            if level in HANDMADE:
                continue
            text, entry = read(level), tuning.get(str(level))
            if not entry or entry["hash"] != tuning_hash(text):
                stale.append(f"{level} (board not tuned)")
                continue
            shipped = {key: number(text, key) for key in ("LMT", "STAR1", "STAR2", "STAR3")}
            tuned = {key: entry[key] for key in shipped}
            if shipped != tuned:
                stale.append(f"{level} (ships {shipped}, tuned {tuned})")
            if entry.get("hard") or entry.get("quick") or entry["pass"] < entry["aim"]:
                unreached.append(level)
        self.assertEqual(stale, [], "levels whose file is not what the tuning measured")
        self.assertEqual(unreached, [], "levels tuned out of reach of their aim")

    def test_every_hand_made_level_and_mini_game_ships_the_board_measured(self):
        measured = records("handmade_passrates.json")
        stale = [name for name in [*map(str, sorted(HANDMADE)), *MINI_GAMES]
                 if name not in measured or measured[name]["hash"] != file_hash(os.path.dirname(os.path.abspath(LEVELS)), name)]
        self.assertEqual(stale, [], "hand-made levels and mini games changed since they were measured")


if __name__ == "__main__":
    unittest.main()
