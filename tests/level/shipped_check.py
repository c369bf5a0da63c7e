#!/usr/bin/env python3
"""The shipped level files keep rules that no tuning measures, so that a file edited by hand and tuned again cannot
break them: each names its one tileset as the level editor opens it, a generated level holds the kinds that it brings
in or that settle on it, a generated death bubble sits in a rosette of one plain colour, a marathon is not won by the
cats of its lower half, the cannon is weighted only to colours that the board holds, and an island mini game offers
its mode's booster alone.

    shipped_check.py TOOLS_LEVELS_FOLDER CONTENT_LEVELS_FOLDER
"""
import os
import re
import sys
import unittest

TOOLS, LEVELS = sys.argv.pop(1), sys.argv.pop(1)
sys.path.insert(0, TOOLS)

import kinds as K  # noqa: E402
from board import neighbours  # noqa: E402
from generate import (MINI_GAME_BOOSTER, MINI_GAMES, fresh_kinds, marathon, marathon_played_low,  # noqa: E402
                      settling_kinds)
from handmade import COLOUR_OF, LEVELS as HANDMADE  # noqa: E402
from levelfile import read_tiles  # noqa: E402

MINI_GAME_NAMES = [f"{game}{variant}" for game, variants in MINI_GAMES.items() for variant in range(1, variants + 1)]


def properties(text):
    return dict(re.findall(r'<property name="([^"]+)"[^>]*value="([^"]*)"', text))


def faults(name, text):
    """What breaks the rules in the level file `name` (a level number or a mini game's name) of text `text`."""
    found = []
    tilesets = re.findall(r"<tileset\b[^>]*>", text)
    if tilesets != ['<tileset firstgid="1" source="bubbles.tsx"/>']:
        found.append(f"{name}: tilesets {tilesets}")
    tiles, props = read_tiles(text), properties(text)
    if name.isdigit() and int(name) not in HANDMADE:
        level = int(name)
        for kind_name in fresh_kinds(level) + [settled for settled in settling_kinds(level) if settled in K.FEATURE_KINDS]:
            first, last = K.FEATURE_KINDS[kind_name]
            if not any(first <= kind <= last for kind in tiles.values()):
                found.append(f"{name}: no {kind_name}, which it brings in or which settles on it")
        cats = [row for (row, _), kind in tiles.items() if kind in K.TARGET_KINDS]
        if marathon(level) and marathon_played_low(max(row for row, _ in tiles), cats, int(props["TG"])):
            found.append(f"{name}: a marathon won by the cats of its lower half")
        for cell, kind in tiles.items():
            ring = {tiles.get(other) for other in neighbours(*cell)}
            if kind == K.DIE and (len(ring) != 1 or not ring <= set(range(1, 7))):
                found.append(f"{name}: a death bubble at {cell} with {sorted(ring, key=str)} around it")
    held = {COLOUR_OF[kind] - 1 for kind in tiles.values() if kind in COLOUR_OF}
    for colour, colour_name in enumerate(K.COLOUR_NAMES):
        if float(props.get(f"prob_{colour_name}", 0)) > 0 and colour not in held:
            found.append(f"{name}: the cannon weighted to {colour_name}, which the board lacks")
    game = name.rstrip("0123456789")
    if game in MINI_GAME_BOOSTER:
        bar = [int(props[f"BOOST_{slot}"]) for slot in range(1, 5)]
        if bar != [MINI_GAME_BOOSTER[game], -1, -1, -1]:
            found.append(f"{name}: the booster bar {bar}")
    return found


def shipped():
    names = [str(level) for level in range(1, 1211)] + MINI_GAME_NAMES
    files = {}
    for name in names:
        with open(os.path.join(LEVELS, f"{name}.xml"), encoding="utf-8") as file:
            files[name] = file.read()
    return files


class ShippedFiles(unittest.TestCase):
    files = shipped()

    def test_every_file_keeps_the_rules(self):
        self.assertEqual([fault for name, text in self.files.items() for fault in faults(name, text)], [])

    def test_a_broken_file_is_caught(self):
        death = next(name for name, text in self.files.items()
                     if name.isdigit() and int(name) not in HANDMADE and f'<tile gid="{K.DIE}"/>' in text)
        cell = next(cell for cell, kind in read_tiles(self.files[death]).items() if kind == K.DIE)
        for name, text, fault in [
                ("601", self.files["601"].replace('firstgid="1"', 'firstgid="2"'), "tilesets"),
                ("600", self.files["600"].replace("<tileset ", '<tileset firstgid="200" source="more.tsx"/>\n <tileset ', 1),
                 "tilesets"),
                (death, recolour_beside(self.files[death], cell), "a death bubble"),
                ("402", weight_an_absent_colour(self.files["402"]), "the cannon weighted"),
                ("97", without_kind(self.files["97"], K.DIE, K.DIE), "no die"),
                ("679", won_low(self.files["679"]), "a marathon won"),
                ("SuperSwap2", self.files["SuperSwap2"].replace('name="BOOST_1" type="int" value="5"',
                                                               'name="BOOST_1" type="int" value="0"'), "booster bar")]:
            with self.subTest(fault, level=name):
                self.assertNotEqual(text, self.files[name])
                self.assertTrue(any(fault in found for found in faults(name, text)), faults(name, text))


def with_tile(text, cell, gid):
    """The file with `cell` holding the kind `gid`."""
    rows = re.search(r"<data>(.*)</data>", text, re.S)
    lines = rows[1].split("\n")
    row_lines = [index for index, line in enumerate(lines) if "<tile" in line]
    gids = re.findall(r'<tile gid="\d+"/>', lines[row_lines[cell[0]]])
    gids[cell[1]] = f'<tile gid="{gid}"/>'
    lines[row_lines[cell[0]]] = re.sub(r"\S.*\S", "".join(gids), lines[row_lines[cell[0]]])
    return text[:rows.start(1)] + "\n".join(lines) + text[rows.end(1):]


def recolour_beside(text, cell):
    """The file with the first bubble beside `cell` given another plain colour."""
    tiles = read_tiles(text)
    other = next(other for other in neighbours(*cell) if other in tiles)
    return with_tile(text, other, tiles[other] % 6 + 1)


def without_kind(text, first, last):
    """The file with every bubble of the kinds `first` to `last` made a plain red one."""
    for cell, kind in read_tiles(text).items():
        if first <= kind <= last:
            text = with_tile(text, cell, 1)
    return text


def won_low(text):
    """The file with one cat needed, and one on the bottom row in place of a plain bubble."""
    tiles = read_tiles(text)
    bottom = max(row for row, _ in tiles)
    cell = next(cell for cell, kind in sorted(tiles.items()) if cell[0] == bottom and 1 <= kind <= 6)
    text = re.sub(r'(name="TG" type="int" value=")[^"]*"', r'\g<1>1"', text)
    return with_tile(text, cell, 7)


def weight_an_absent_colour(text):
    """The file with a weight on the first colour that its board lacks."""
    held = {COLOUR_OF[kind] - 1 for kind in read_tiles(text).values() if kind in COLOUR_OF}
    absent = next(name for colour, name in enumerate(K.COLOUR_NAMES) if colour not in held)
    return re.sub(rf'(name="prob_{absent}" type="float" value=")[^"]*"', r'\g<1>3"', text)


if __name__ == "__main__":
    unittest.main()
