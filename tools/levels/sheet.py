#!/usr/bin/env python3
"""Draws contact sheets of level boards and the measured difficulty curve for docs/levels/.

    /usr/bin/python3 tools/levels/sheet.py sheet FIRST LAST OUT.png   # the boards FIRST to LAST, ten to a row
    /usr/bin/python3 tools/levels/sheet.py curve OUT.png              # pass rate of the casual bot by level

Boards are drawn from the level files with the tileset's pictures (content/Levels/bubbles.png), as the level editor
shows them, shrunk; each is labelled with its number and moves. The curve plots what tune.py measured (tuning.json)
against each level's aim."""

import os
import re
import sys

from PIL import Image, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))
LEVELS = os.path.join(HERE, "..", "..", "content", "Levels")
CELL = 14  # pixels a bubble on a sheet
PER_ROW = 10
THUMB_ROWS = 24  # rows of a board that a thumbnail shows; deeper boards are cut, and say so


def tiles_of(name):
    text = open(os.path.join(LEVELS, f"{name}.xml"), encoding="utf-8").read()
    gids = [int(g) for g in re.findall(r'<tile gid="(\d+)"', text)]
    moves = re.search(r'name="LMT"[^>]*value="(\d+)"', text)[1]
    return gids, moves


def pictures():
    sheet = Image.open(os.path.join(LEVELS, "bubbles.png")).convert("RGBA")
    size = 60
    columns = sheet.width // size
    return {kind: sheet.crop(((kind - 1) % columns * size, (kind - 1) // columns * size,
                              (kind - 1) % columns * size + size, (kind - 1) // columns * size + size))
            .resize((CELL, CELL), Image.LANCZOS)
            for kind in range(1, columns * (sheet.height // size) + 1)}


def thumbnail(name, art, shown):
    gids, moves = tiles_of(name)
    rows = (len(gids) + 11) // 12
    pitch = int(CELL * 0.87)
    image = Image.new("RGBA", (12 * CELL + 8, shown * pitch + CELL + 20), (238, 244, 250, 255))
    for i, kind in enumerate(gids):
        r, c = divmod(i, 12)
        if kind and r < shown and kind in art:
            x = 4 + c * CELL + (CELL // 2 if r % 2 else 0)
            image.alpha_composite(art[kind], (x, 16 + r * pitch))
    draw = ImageDraw.Draw(image)
    draw.text((4, 2), f"{name}  {moves} moves" + (f"  {rows} rows" if rows > shown else ""), fill=(40, 60, 90))
    return image


def sheet(first, last, out):
    art = pictures()
    names = [str(n) for n in range(first, last + 1)]
    shown = min(THUMB_ROWS, max((len(tiles_of(name)[0]) + 11) // 12 for name in names))
    thumbs = [thumbnail(name, art, shown) for name in names]
    w, h = thumbs[0].size
    rows = (len(thumbs) + PER_ROW - 1) // PER_ROW
    page = Image.new("RGB", (PER_ROW * (w + 6), rows * (h + 6)), "white")
    for i, thumb in enumerate(thumbs):
        page.paste(thumb, ((i % PER_ROW) * (w + 6), (i // PER_ROW) * (h + 6)), thumb)
    page.save(out, optimize=True)


def curve(out):
    import json
    sys.path.insert(0, HERE)
    from tune import TUNING, aim
    from levelfile import tuning_hash
    with open(TUNING, encoding="utf-8") as data:
        tuning = {int(k): v for k, v in json.load(data).items()}
    # Only the boards that the game ships: a board found out of reach has given way to another one.
    def shipped(level):
        with open(os.path.join(LEVELS, f"{level}.xml"), encoding="utf-8") as file:
            return tuning_hash(file.read())

    tuning = {level: entry for level, entry in tuning.items() if entry["hash"] == shipped(level)}
    width, height, margin = 1200, 400, 40
    page = Image.new("RGB", (width, height), "white")
    draw = ImageDraw.Draw(page)

    def at(level, rate):
        return margin + (level - 1) * (width - 2 * margin) / 1209, height - margin - rate * (height - 2 * margin)

    for rate in (0.2, 0.35, 0.5, 0.8, 0.9, 1.0):
        draw.line([at(1, rate), at(1210, rate)], fill=(225, 225, 225))
        draw.text((4, at(1, rate)[1] - 6), f"{rate:.0%}", fill=(120, 120, 120))
    draw.line([at(n, aim(n)) for n in range(1, 1211)], fill=(180, 200, 230))
    for level, entry in sorted(tuning.items()):
        x, y = at(level, entry["pass"])
        draw.ellipse([x - 2, y - 2, x + 2, y + 2], fill=(30, 90, 200))
    draw.text((margin, 8), f"casual bot's pass rate by level ({len(tuning)} levels measured); the line is the aim",
              fill=(40, 40, 40))
    page.save(out, optimize=True)


def main():
    if sys.argv[1] == "sheet":
        sheet(int(sys.argv[2]), int(sys.argv[3]), sys.argv[4])
    else:
        curve(sys.argv[2])


if __name__ == "__main__":
    main()
