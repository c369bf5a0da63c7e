#!/usr/bin/env python3
"""Draws contact sheets of level boards and the measured difficulty curve for docs/levels/.

    python3 tools/levels/sheet.py sheet FIRST LAST OUT.png [--levels DIR]   # the boards FIRST to LAST
    python3 tools/levels/sheet.py curve OUT.png              # pass rate of the casual bot by level

Boards are drawn from the level files with the tileset's pictures (content/Levels/bubbles.png), as the level editor
shows them, shrunk, ten to a row; each is labelled with its number, moves and idea. `--levels` draws the level files
of another folder (one that generate.py wrote elsewhere, the hand-made levels taken from content/Levels) with the
same pictures. The curve plots against each level's aim what the
casual bot's games measured: the generated levels as tune.py found them (tuning.json), the hand-made ones as
`passrate.py --record` found them (handmade_passrates.json), each only where the shipped level file is still the one
measured."""

import os
import re
import sys

from PIL import Image, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))
LEVELS = SHIPPED = os.path.join(HERE, "..", "..", "content", "Levels")
PICTURES = os.path.join(LEVELS, "bubbles.png")
IDEA_MARKS = {"weak_link": "link", "bank_shot": "bank", "lock_first": "lock", "guarded": "guard"}
CELL = 14  # pixels a bubble on a sheet
PER_ROW = 10
GENERATED, HANDMADE = (30, 90, 200), (235, 130, 20)  # the dots of the curve


def tiles_of(name):
    path = os.path.join(LEVELS, f"{name}.xml")
    if not os.path.exists(path):
        path = os.path.join(SHIPPED, f"{name}.xml")  # a hand-made level, which generate.py does not write
    text = open(path, encoding="utf-8").read()
    gids = [int(g) for g in re.findall(r'<tile gid="(\d+)"', text)]
    moves = re.search(r'name="LMT"[^>]*value="(\d+)"', text)[1]
    idea = re.search(r'name="idea"[^>]*value="([a-z_]+)"', text)
    return gids, moves + " moves" + (f"  {IDEA_MARKS[idea[1]]}" if idea else "")


def pictures():
    sheet = Image.open(PICTURES).convert("RGBA")
    size = 60
    columns = sheet.width // size
    return {kind: sheet.crop(((kind - 1) % columns * size, (kind - 1) // columns * size,
                              (kind - 1) % columns * size + size, (kind - 1) // columns * size + size))
            .resize((CELL, CELL), Image.LANCZOS)
            for kind in range(1, columns * (sheet.height // size) + 1)}


def thumbnail(name, art):
    gids, moves = tiles_of(name)
    rows = (len(gids) + 11) // 12
    pitch = int(CELL * 0.87)
    image = Image.new("RGBA", (12 * CELL + 8, rows * pitch + CELL + 20), (238, 244, 250, 255))
    for i, kind in enumerate(gids):
        r, c = divmod(i, 12)
        if kind and kind in art:
            x = 4 + c * CELL + (CELL // 2 if r % 2 else 0)
            image.alpha_composite(art[kind], (x, 16 + r * pitch))
    draw = ImageDraw.Draw(image)
    draw.text((4, 2), f"{name}  {moves}", fill=(40, 60, 90))
    return image


def sheet(first, last, out):
    """Whole boards, ten to a row; each row of the page is as tall as its deepest board."""
    art = pictures()
    thumbs = [thumbnail(str(n), art) for n in range(first, last + 1)]
    width = thumbs[0].width
    lines = [thumbs[i:i + PER_ROW] for i in range(0, len(thumbs), PER_ROW)]
    heights = [max(thumb.height for thumb in line) for line in lines]
    page = Image.new("RGB", (PER_ROW * (width + 6), sum(h + 6 for h in heights)), "white")
    top = 0
    for line, height in zip(lines, heights):
        for i, thumb in enumerate(line):
            page.paste(thumb, (i * (width + 6), top), thumb)
        top += height + 6
    page.save(out, optimize=True)


def curve(out):
    import json
    sys.path.insert(0, HERE)
    from tune import TUNING, aim
    from levelfile import tuning_hash
    from passrate import file_hash, read_record
    with open(TUNING, encoding="utf-8") as data:
        tuning = {int(k): v for k, v in json.load(data).items()}
    # Only the boards that the game ships: a board found out of reach has given way to another one.
    def shipped(level):
        with open(os.path.join(LEVELS, f"{level}.xml"), encoding="utf-8") as file:
            return tuning_hash(file.read())

    tuning = {level: entry for level, entry in tuning.items() if entry["hash"] == shipped(level)}
    # A hand-made level's moves and stars are drawn by hand, so its whole file is what was measured.
    # The record also keeps the island mini games, which have no place on the curve.
    handmade = {int(k): v for k, v in read_record().items() if k.isdigit() and v["hash"] == file_hash(None, k)}
    tuning = {level: entry for level, entry in tuning.items() if level not in handmade}
    width, margin = 1200, 40
    page = Image.new("RGB", (width, 760), "white")
    draw = ImageDraw.Draw(page)
    # The whole game, then its first hundred levels drawn wider, where the hand-made ones crowd together.
    for top, height, first, last in ((30, 400, 1, 1210), (450, 300, 1, 100)):
        def at(level, rate):
            return (margin + (level - first) * (width - 2 * margin) / (last - first),
                    top + height - margin - rate * (height - 2 * margin))

        for rate in (0.2, 0.35, 0.5, 0.8, 0.9, 1.0):
            draw.line([at(first, rate), at(last, rate)], fill=(225, 225, 225))
            draw.text((4, at(first, rate)[1] - 6), f"{rate:.0%}", fill=(120, 120, 120))
        step = 10 if last <= 100 else 100
        for level in [first] + list(range(step, last + 1, step)):
            x, y = at(level, 0)
            draw.text((x - 8, y + 6), str(level), fill=(120, 120, 120))
        draw.line([at(n, aim(n)) for n in range(first, last + 1)], fill=(180, 200, 230))
        dot = 2 if last > 100 else 3
        for level, entry in sorted(tuning.items()):
            if first <= level <= last:
                x, y = at(level, entry["pass"])
                draw.ellipse([x - dot, y - dot, x + dot, y + dot], fill=GENERATED)
        for level, entry in sorted(handmade.items()):
            if first <= level <= last:
                x, y = at(level, entry["pass"])
                draw.polygon([(x, y - 5), (x + 5, y), (x, y + 5), (x - 5, y)], fill=HANDMADE, outline=(120, 50, 0))
        draw.text((margin, top), f"levels {first} to {last}", fill=(40, 40, 40))
    draw.text((margin, 8), "casual bot's pass rate by level (20 games each); the line is the aim", fill=(40, 40, 40))
    draw.ellipse([margin + 450, 11, margin + 456, 17], fill=GENERATED)
    draw.text((margin + 462, 8), f"{len(tuning)} generated levels", fill=(40, 40, 40))
    draw.polygon([(margin + 633, 9), (margin + 638, 14), (margin + 633, 19), (margin + 628, 14)], fill=HANDMADE)
    draw.text((margin + 644, 8), f"{len(handmade)} hand-made levels", fill=(40, 40, 40))
    page.save(out, optimize=True)


def main():
    global LEVELS
    if "--levels" in sys.argv:
        at = sys.argv.index("--levels")
        LEVELS = sys.argv[at + 1]
        del sys.argv[at:at + 2]
    if sys.argv[1] == "sheet":
        sheet(int(sys.argv[2]), int(sys.argv[3]), sys.argv[4])
    else:
        curve(sys.argv[2])


if __name__ == "__main__":
    main()
