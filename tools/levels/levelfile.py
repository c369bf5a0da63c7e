"""Writes a level file: a hexagonal map that the level editor opens as it is and the game reads as it is.

The board is one tile layer, a row of the board a line of the file, with rows below the last bubble left out; odd
rows are shifted half a cell right, as on the board, and hold 0 in their missing twelfth cell. Each tile's gid is the
bubble kind: the tileset `bubbles.tsx` beside the files lists the kinds in order from gid 1, each with its name and
picture. Every property is written, with its type, so that the editor shows and keeps them."""

import hashlib
import os
import re
import sys

from board import COLUMNS

TILESET = "bubbles.tsx"
# A cell is 0.6 across and 0.52 down on the board: 60 pixels across, and a row every (69 + 35) / 2 = 52 pixels.
TILE_WIDTH, TILE_HEIGHT, HEX_SIDE = 60, 69, 35
# The properties in the order that the files give them.
PROPERTY_ORDER = ("BOOST_1", "BOOST_2", "BOOST_3", "BOOST_4", "TG", "LMT", "FirstColor", "item_red", "item_green",
                  "item_blue", "item_yellow", "STAR1", "STAR2", "STAR3", "prob_blue", "prob_green", "prob_red",
                  "prob_yellow", "prob_violet", "prob_pink", "idea")
INTEGER_PROPERTIES = {"BOOST_1", "BOOST_2", "BOOST_3", "BOOST_4", "TG", "LMT", "FirstColor", "STAR1", "STAR2",
                      "STAR3"}


def property_type(name):
    return "int" if name in INTEGER_PROPERTIES else "string" if name == "idea" else "float"


def level_text(tiles, props):
    """The file for a board {(row, column): kind} and its properties {name: value text}, in the order given."""
    rows = max(r for r, _ in tiles) + 1
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             f'<map version="1.8" tiledversion="1.8.2" orientation="hexagonal" renderorder="right-down" '
             f'width="{COLUMNS}" height="{rows}" tilewidth="{TILE_WIDTH}" tileheight="{TILE_HEIGHT}" infinite="0" '
             f'hexsidelength="{HEX_SIDE}" staggeraxis="y" staggerindex="odd" nextlayerid="2" nextobjectid="1">',
             " <properties>"]
    lines += [f'  <property name="{name}" type="{property_type(name)}" value="{value}"/>'
              for name, value in props.items()]
    lines += [" </properties>",
              f' <tileset firstgid="1" source="{TILESET}"/>',
              f' <layer id="1" name="board" width="{COLUMNS}" height="{rows}">',
              "  <data>"]
    for r in range(rows):
        lines.append("   " + "".join(f'<tile gid="{tiles.get((r, c), 0)}"/>' for c in range(COLUMNS)))
    lines += ["  </data>", " </layer>", "</map>", ""]
    return "\n".join(lines)


def write_level(folder, name, tiles, props):
    with open(os.path.join(folder, f"{name}.xml"), "w", encoding="utf-8") as out:
        out.write(level_text(tiles, props))


def read_tiles(text):
    """The board {(row, column): kind} of a level file."""
    rows = re.search(r"<data>(.*)</data>", text, re.S)[1].split("\n")
    tiles = {}
    for r, line in enumerate(row for row in rows if "<tile" in row):
        for c, gid in enumerate(re.findall(r'<tile gid="(\d+)"', line)):
            if int(gid):
                tiles[(r, c)] = int(gid)
    return tiles


def tuning_hash(text):
    """A level file's hash without what the casual bot's games do not hang on: its moves and stars, which the
    tuning sets, and its booster bar and partner items, which the bot never uses. Where a gift bubble may open into
    a partner's item, which items the level has stays in, since the gift draws from them: a changed board changes
    the hash."""
    kept = re.sub(r'<property name="(LMT|STAR\d|BOOST_\d|item_\w+)"[^>]*/>', "", text)
    if '<tile gid="87"/>' in text:
        items = re.findall(r'<property name="item_\w+"[^>]*value="([^"]*)"', text)
        kept += "items " + "".join("1" if float(value) else "0" for value in items)
    return hashlib.sha256(kept.encode()).hexdigest()[:16]


def read_saved(text):
    """The board and properties of a level file as the editor saves it, which may give a tile a line, an empty cell
    as a tile without a gid and the properties in any order: its board {(row, column): kind} and its properties
    in the files' order, any the files do not know after them."""
    data = re.search(r"<data>(.*)</data>", text, re.S)[1]
    gids = [int(gid or 0) for gid in re.findall(r'<tile(?: gid="(\d+)")?\s*/>', data)]
    tiles = {(i // COLUMNS, i % COLUMNS): gid for i, gid in enumerate(gids) if gid}
    found = dict(re.findall(r'<property name="([^"]+)"[^>]*?value="([^"]*)"', text))
    props = {name: found.pop(name) for name in PROPERTY_ORDER if name in found}
    props.update(found)
    return tiles, props


def tidy(path):
    """Writes a level file saved by the editor back in the files' own form, so that the level tests read it."""
    with open(path, encoding="utf-8") as saved:
        tiles, props = read_saved(saved.read())
    with open(path, "w", encoding="utf-8") as out:
        out.write(level_text(tiles, props))


if __name__ == "__main__":
    if len(sys.argv) < 3 or sys.argv[1] != "tidy":
        sys.exit("usage: levelfile.py tidy LEVEL.xml ...")
    for level_path in sys.argv[2:]:
        tidy(level_path)
