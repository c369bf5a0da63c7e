#!/usr/bin/python3
"""Prints the levels that a save has won, read from the game's preferences store, one number a line.

    save_progress.py SAVE_FOLDER
"""
import re
import sqlite3
import sys
from pathlib import Path

LEVELS_KEY = "Level_data_key"  # "level-score-stars-open," for every level


def won_levels(folder):
    store = Path(folder) / "prefs.db"
    if not store.exists():
        return []
    with sqlite3.connect(f"file:{store}?mode=ro", uri=True) as db:
        row = db.execute("SELECT value FROM prefs WHERE key = ?", (LEVELS_KEY,)).fetchone()
    if not row:
        return []
    records = re.findall(r"(\d+)-(\d+)-(\d+)-(\d+)", str(row[0]))
    return [int(level) for level, score, stars, _ in records if int(stars) > 0 or int(score) > 0]


if __name__ == "__main__":
    for level in won_levels(sys.argv[1]):
        print(level)
