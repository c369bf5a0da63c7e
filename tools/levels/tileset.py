#!/usr/bin/env python3
"""Writes the level editor's tileset: content/Levels/bubbles.tsx and the picture sheet bubbles.png beside it.

    python3 tools/levels/tileset.py

Tile id k - 1 (gid k in a level file) is bubble kind k, named as the game names it and drawn with the picture the
board shows for it, cut from the bubbles atlas as the content build bakes it. Run it again when a kind or a bubble
picture changes."""

import os
import re
import subprocess
import sys
import tempfile

from PIL import Image

from levelfile import TILE_WIDTH

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..")
COLUMNS = 16
# Kinds that the board draws with parts of a larger drawing take one of those parts as their tile.
STAND_INS = {"convolve_on": "bulb/open", "convolve_off": "bulb/closed"}


def kind_names():
    """The kind names in kind order from 1, as the game's kind table lists them."""
    source = open(os.path.join(ROOT, "src", "bubble", "ball_color.cpp"), encoding="utf-8").read()
    table = source[source.index("kNames"):]
    table = table[table.index("{") + 1:table.index("}")]
    return re.findall(r'"([^"]*)"', table)[1:]


def baked_atlas(folder):
    atlas = os.path.join(ROOT, "tools", "bake", "atlas.py")
    subprocess.run([sys.executable, atlas, os.path.join(ROOT, "content", "art"), "bubbles", folder], check=True)
    import json
    with open(os.path.join(folder, "bubbles.json"), encoding="utf-8") as data:
        pictures = json.load(data)["pictures"]
    return Image.open(os.path.join(folder, "bubbles.png")).convert("RGBA"), pictures


def picture(sheet, pictures, name):
    entry = pictures.get(STAND_INS.get(name, name)) or pictures["bubble"]
    x, y, w, h = entry["rect"]
    return sheet.crop((x, y, x + w, y + h)).resize((TILE_WIDTH, TILE_WIDTH), Image.LANCZOS)


def main():
    names = kind_names()
    out = os.path.join(ROOT, "content", "Levels")
    with tempfile.TemporaryDirectory() as folder:
        sheet, pictures = baked_atlas(folder)
        rows = (len(names) + COLUMNS - 1) // COLUMNS
        tiles = Image.new("RGBA", (COLUMNS * TILE_WIDTH, rows * TILE_WIDTH))
        for index, name in enumerate(names):
            tiles.paste(picture(sheet, pictures, name), ((index % COLUMNS) * TILE_WIDTH, (index // COLUMNS) * TILE_WIDTH))
        tiles.save(os.path.join(out, "bubbles.png"), optimize=True)
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             f'<tileset version="1.8" tiledversion="1.8.2" name="bubbles" tilewidth="{TILE_WIDTH}" '
             f'tileheight="{TILE_WIDTH}" tilecount="{len(names)}" columns="{COLUMNS}">',
             # Bubbles sit in the middle of the taller hexagonal cells of the maps.
             ' <tileoffset x="0" y="-4"/>',
             f' <image source="bubbles.png" width="{COLUMNS * TILE_WIDTH}" height="{rows * TILE_WIDTH}"/>']
    lines += [f' <tile id="{index}" type="{name}"/>' for index, name in enumerate(names)]
    lines += ["</tileset>", ""]
    with open(os.path.join(out, "bubbles.tsx"), "w", encoding="utf-8") as tsx:
        tsx.write("\n".join(lines))


if __name__ == "__main__":
    main()
