"""Contact sheets of the shots: one picture a language and shape, the screens in rows by area, each labelled, and a
red count under any screen with texts that overflow or lack glyphs."""

import os

from PIL import Image, ImageDraw, ImageFont

TILE_WIDTH = 168
COLUMNS = 10
GAP = 10
LABEL = 30
HEADER = 44
BACKGROUND = (22, 34, 64)
INK = (240, 240, 250)
WARN = (255, 110, 90)
FONT_FILES = ["/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
              "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"]


def font(size):
    for path in FONT_FILES:
        if os.path.exists(path):
            return ImageFont.truetype(path, size)
    return ImageFont.load_default()


def tiles_by_area(results):
    areas = {}
    for result in results:
        for shot in result["shots"]:
            areas.setdefault(result["area"], []).append(shot)
        if result["error"]:
            areas.setdefault(result["area"], []).append({"name": result["recipe"] + " (not reached)",
                                                         "path": None, "problems": []})
    return areas


def write_sheet(results, path, title):
    areas = tiles_by_area(results)
    if not areas:
        return
    first = next((s["path"] for tiles in areas.values() for s in tiles if s["path"] and os.path.exists(s["path"])),
                 None)
    aspect = Image.open(first).size if first else (720, 1280)
    tile_height = TILE_WIDTH * aspect[1] // aspect[0]
    rows = sum((len(tiles) + COLUMNS - 1) // COLUMNS for tiles in areas.values())
    width = GAP + COLUMNS * (TILE_WIDTH + GAP)
    height = HEADER + len(areas) * HEADER + rows * (tile_height + LABEL + GAP) + GAP
    sheet = Image.new("RGB", (width, height), BACKGROUND)
    draw = ImageDraw.Draw(sheet)
    draw.text((GAP, 8), title, font=font(26), fill=INK)
    small, area_font = font(13), font(20)
    y = HEADER
    for area, tiles in areas.items():
        draw.text((GAP, y + 12), area, font=area_font, fill=(255, 200, 60))
        y += HEADER
        for index, shot in enumerate(tiles):
            column = index % COLUMNS
            if index and column == 0:
                y += tile_height + LABEL + GAP
            x = GAP + column * (TILE_WIDTH + GAP)
            if shot["path"] and os.path.exists(shot["path"]):
                picture = Image.open(shot["path"]).convert("RGB").resize((TILE_WIDTH, tile_height), Image.LANCZOS)
                sheet.paste(picture, (x, y))
            else:
                draw.rectangle([x, y, x + TILE_WIDTH, y + tile_height], outline=WARN, width=2)
            draw.text((x, y + tile_height + 3), shot["name"][:24], font=small, fill=INK)
            if shot["problems"]:
                draw.text((x, y + tile_height + 16), f"{len(shot['problems'])} text(s) do not fit", font=small,
                          fill=WARN)
        y += tile_height + LABEL + GAP
    sheet = sheet.crop((0, 0, width, y + GAP))
    # a palette keeps each sheet small enough to commit
    sheet.quantize(colors=256, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.FLOYDSTEINBERG).save(
        path, optimize=True)


def write_problems(results, path):
    lines = ["# Texts that do not fit", "",
             "Written by tools/scripts/screens/render_sheets.py: per screen, the texts that overflow their box, "
             "lack glyphs or break inside a word, by language and shape.", ""]
    found = False
    for result in results:
        for shot in result["shots"]:
            for kind, text in shot["problems"]:
                found = True
                lines.append(f"- {shot['name']} ({result['locale']}, {result['size']}): {kind}: "
                             f"\"{text.replace(chr(10), ' ')}\"")
        if result["error"]:
            lines.append(f"- {result['recipe']} ({result['locale']}, {result['size']}): not reached: "
                         f"{result['error'][:200]}")
    if not found:
        lines.append("Every text fits.")
    with open(path, "w") as out:
        out.write("\n".join(lines) + "\n")
