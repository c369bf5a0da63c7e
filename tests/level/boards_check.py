#!/usr/bin/env python3
"""The shipped boards keep the generator's rules of variety, so that a board copied or edited by hand cannot undo
them: no generated board is another level's board, none has the cells of one of the thirty levels before it, and
none is an earlier board in other colours, give or take a few cells. The hand-made lessons are held to none of them.

    boards_check.py TOOLS_LEVELS_FOLDER CONTENT_LEVELS_FOLDER
"""
import os
import sys
import unittest

TOOLS, LEVELS = sys.argv.pop(1), sys.argv.pop(1)
sys.path.insert(0, TOOLS)

from generate import NEAR_LEVELS, Earlier  # noqa: E402
from handmade import LEVELS as HANDMADE  # noqa: E402
from levelfile import read_tiles  # noqa: E402


def shipped():
    boards = {}
    for level in range(1, 1211):
        with open(os.path.join(LEVELS, f"{level}.xml"), encoding="utf-8") as file:
            boards[level] = read_tiles(file.read())
    return boards


def faults(boards):
    """What breaks the rules among `boards` ({level: {(row, column): kind}}), in level order."""
    found, seen, earlier = [], {}, Earlier()
    for level in sorted(boards):
        tiles = boards[level]
        cells, board = frozenset(tiles), frozenset(tiles.items())
        if level not in HANDMADE:
            near = [m for m in range(max(1, level - NEAR_LEVELS), level) if frozenset(boards.get(m, ())) == cells]
            recoloured = earlier.copied(tiles)
            if board in seen:
                found.append(f"{level}: the board of {seen[board]}")
            elif near:
                found.append(f"{level}: the cells of {near[0]}")
            elif recoloured is not None:
                found.append(f"{level}: {recoloured} in other colours")
        seen.setdefault(board, level)
        earlier.add(tiles, level)
    return found


class Boards(unittest.TestCase):
    boards = shipped()

    def test_no_shipped_board_repeats_another(self):
        self.assertEqual(faults(self.boards), [])

    def test_a_copied_a_near_and_a_recoloured_board_are_caught(self):
        swapped = {1: 2, 2: 1}  # two plain colours traded
        few = {level: self.boards[level] for level in (500, 1150, 1158)}
        recoloured = {cell: swapped.get(kind, kind) for cell, kind in self.boards[500].items()}
        for level, board, fault in [
                (1160, dict(self.boards[1158]), "1160: the board of 1158"),
                (1160, {**self.boards[1150], min(self.boards[1150]): 1 + self.boards[1150][min(self.boards[1150])] % 4},
                 "1160: the cells of 1150"),
                (1160, recoloured, "1160: 500 in other colours"),
                (1160, {cell: kind for cell, kind in recoloured.items() if cell != max(recoloured)},
                 "1160: 500 in other colours")]:
            with self.subTest(fault):
                self.assertEqual(faults({**few, level: board}), [fault])


if __name__ == "__main__":
    unittest.main()
