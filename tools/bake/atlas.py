#!/usr/bin/env python3
"""Bakes one folder of SVG pictures into an atlas: its sheet, as a PNG to look at and as the texel file that the game
reads, and a JSON description.

    atlas.py ART_ROOT ATLAS OUT_FOLDER

ATLAS is the folder below ART_ROOT ("ui", "worlds/reef"); the result is OUT_FOLDER/ATLAS.png, .texels and .json. The
source attributes and the texel file are described in docs/content.md.
"""
import concurrent.futures
import io
import json
import os
import re
import struct
import subprocess
import sys
import xml.etree.ElementTree as ET

import numpy
from PIL import Image

SVG = "http://www.w3.org/2000/svg"
XLINK = "http://www.w3.org/1999/xlink"
ET.register_namespace("", SVG)
ET.register_namespace("xlink", XLINK)

DENSITY = 1.5  # texels a design pixel: sharp at 1080 x 1920
PADDING = 2  # texels around each picture, filled with its edge
MAX_SIZE = 4096
PLACEHOLDER = re.compile(r"\{\{(\w+)\}\}")
IDENTIFIER = re.compile(r'\bid="([^"]+)"')
REFERENCE = re.compile(r'url\(#([^)\s]+)\)|href="#([^"]+)"')


class BakeError(Exception):
    pass


def tag(name):
    return f"{{{SVG}}}{name}"


def numbers(text, count, where):
    try:
        values = [float(v) for v in text.replace(",", " ").split()]
    except ValueError:
        values = []
    if len(values) != count:
        raise BakeError(f"{where}: expected {count} numbers, not \"{text}\"")
    return values


def fill(text, entry_name, entry, where):
    def replace(match):
        field = match.group(1)
        if field == "name":
            return entry_name
        if field not in entry:
            raise BakeError(f"{where}: the palette entry \"{entry_name}\" has no \"{field}\"")
        return str(entry[field])
    return PLACEHOLDER.sub(replace, text)


def palette(root, name, where):
    path = os.path.join(root, "..", "palettes", f"{name}.json")
    try:
        entries = json.load(open(path))
    except (OSError, ValueError) as fault:
        raise BakeError(f"{where}: palette \"{name}\": {fault}")
    if not isinstance(entries, dict) or not entries:
        raise BakeError(f"{where}: palette \"{name}\" must be an object of entries")
    return entries


def shared_defs(root, atlas):
    """The <defs> children of every _*.svg from the art root down to the atlas folder, as text."""
    texts, folder = [], root
    for step in [""] + atlas.split("/"):
        folder = os.path.join(folder, step) if step else folder
        for name in sorted(os.listdir(folder)):
            if name.startswith("_") and name.endswith(".svg"):
                path = os.path.join(folder, name)
                try:
                    tree = ET.parse(path)
                except ET.ParseError as fault:
                    raise BakeError(f"{path}: {fault}")
                for defs in tree.getroot().iter(tag("defs")):
                    texts.extend(ET.tostring(child, encoding="unicode") for child in defs)
    return "".join(texts)


def size_of(element, where):
    box = element.get("viewBox")
    if not box:
        raise BakeError(f"{where}: no viewBox")
    x, y, w, h = numbers(box, 4, f"{where} viewBox")
    if x != 0 or y != 0 or w <= 0 or h <= 0:
        raise BakeError(f"{where}: the viewBox must be \"0 0 width height\"")
    return w, h


def document(root_attributes, defs, body, size):
    """A standalone SVG text of the given design size."""
    attributes = " ".join(f'{k}="{v}"' for k, v in root_attributes.items()
                          if not k.startswith("data-") and k not in ("width", "height", "viewBox"))
    w, h = size
    return (f'<svg xmlns="{SVG}" xmlns:xlink="{XLINK}" {attributes} width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}"><defs>{defs}</defs>{body}</svg>')


def inner(element):
    return "".join(ET.tostring(child, encoding="unicode") for child in element)


def jobs_of_file(path, name, atlas, defs, root):
    raw = open(path, encoding="utf-8").read()
    if "feDropShadow" in raw:
        raise BakeError(f"{path}: feDropShadow is dropped when drawn; use filter=\"url(#shadow)\"")
    try:
        element = ET.fromstring(raw)
    except ET.ParseError as fault:
        raise BakeError(f"{path}: {fault}")
    family = element.get("data-palette")
    if family is None:
        return jobs_of_element(raw, element, name, atlas, defs, path, root)
    jobs = []
    for entry_name, entry in palette(root, family, path).items():
        text = fill(raw, entry_name, entry, path)
        filled_defs = fill(defs, entry_name, entry, path)
        filled = ET.fromstring(text)
        jobs += jobs_of_element(text, filled, filled.get("data-name", f"{name}_{entry_name}"), atlas, filled_defs,
                                path, root)
    return jobs


def picture_settings(element, where, inherited_density=DENSITY):
    density = float(element.get("data-density", inherited_density))
    slice_text = element.get("data-slice")
    return density, (numbers(slice_text, 4, f"{where} data-slice") if slice_text else None)


def jobs_of_element(text, element, name, atlas, defs, where, root):
    size = size_of(element, where)
    density, slices = picture_settings(element, where)
    file_defs = "".join(inner(d) for d in element.findall(tag("defs")))
    own_defs = defs + file_defs
    attributes = dict(element.attrib)
    if "data-icons" in element.attrib:
        jobs = []
        for icon in element.findall(tag("svg")):
            icon_id = icon.get("id")
            if not icon_id:
                raise BakeError(f"{where}: an icon without an id")
            icon_where = f"{where} icon \"{icon_id}\""
            if icon.get("data-palette"):
                raise BakeError(f"{icon_where}: put a family's icons in a file of their own")
            icon_size = size_of(icon, icon_where)
            icon_density, icon_slices = picture_settings(icon, icon_where, density)
            body = inner(icon)
            # An icon may be drawn with another folder's shared drawings instead of its own folder's: a world's
            # picture among the pictures of every world.
            other = icon.get("data-defs")
            if other is not None and (other.startswith("/") or ".." in other.split("/")
                                      or not os.path.isdir(os.path.join(root, other))):
                raise BakeError(f"{icon_where}: data-defs names no folder \"{other}\"")
            base_defs = own_defs if other is None else shared_defs(root, other) + file_defs
            icon_defs = base_defs + "".join(inner(d) for d in icon.findall(tag("defs")))
            jobs.append(dict(name=f"{atlas}/{icon_id}", svg=document({}, icon_defs, body, icon_size), size=icon_size,
                             density=icon_density, slice=icon_slices, trim=False, where=icon_where))
        return jobs
    if "data-parts" in element.attrib:
        jobs = []
        for part in element:
            if part.tag != tag("g"):
                continue
            part_id = part.get("id")
            if not part_id:
                raise BakeError(f"{where}: a top-level group without an id")
            part.attrib.pop("display", None)
            body = ET.tostring(part, encoding="unicode")
            # A flat sheet names its parts after the atlas alone, so that a folder can hold one sheet's parts.
            part_name = f"{atlas}/{part_id}" if element.get("data-parts") == "flat" else f"{atlas}/{name}/{part_id}"
            jobs.append(dict(name=part_name, svg=document(attributes, own_defs, body, size),
                             size=size, density=density, slice=None, trim=True, where=f"{where} part \"{part_id}\""))
        return jobs
    body = "".join(ET.tostring(c, encoding="unicode") for c in element if c.tag != tag("defs"))
    return [dict(name=f"{atlas}/{name}", svg=document(attributes, own_defs, body, size), size=size, density=density,
                 slice=slices, trim=False, where=where)]


def check_references(job):
    """A reference to a gradient, filter or drawing that does not exist draws nothing without a word: refuse it."""
    known = set(IDENTIFIER.findall(job["svg"]))
    for match in REFERENCE.finditer(job["svg"]):
        name = match.group(1) or match.group(2)
        if name not in known:
            raise BakeError(f"{job['where']}: nothing is named \"{name}\"")


def render(job):
    check_references(job)
    w, h = job["size"]
    density = job["density"]
    texels = (max(1, round(w * density)), max(1, round(h * density)))
    result = subprocess.run(["rsvg-convert", "-w", str(texels[0]), "-h", str(texels[1]), "-f", "png"],
                            input=job["svg"].encode(), capture_output=True)
    if result.returncode != 0:
        raise BakeError(f"{job['where']}: {result.stderr.decode().strip()}")
    image = numpy.array(Image.open(io.BytesIO(result.stdout)).convert("RGBA"))
    trim = [0, 0, w, h]
    if job["trim"]:
        alpha = image[:, :, 3] > 0
        if not alpha.any():
            image = image[:1, :1]
            trim = [0, 0, 1 / density, 1 / density]
        else:
            rows, cols = numpy.where(alpha.any(axis=1))[0], numpy.where(alpha.any(axis=0))[0]
            top, bottom, left, right = rows[0], rows[-1] + 1, cols[0], cols[-1] + 1
            image = image[top:bottom, left:right]
            trim = [left / density, top / density, (right - left) / density, (bottom - top) / density]
    return job, image, trim


def bleed(image):
    """Gives transparent texels the colour of their nearest opaque neighbours, so that filtering adds no dark fringe."""
    rgb = image[:, :, :3].astype(numpy.float32)
    known = image[:, :, 3] > 0
    for _ in range(4):
        if known.all():
            break
        total = numpy.zeros_like(rgb)
        count = numpy.zeros(known.shape, numpy.float32)
        for dy, dx in ((-1, 0), (1, 0), (0, -1), (0, 1)):
            shifted_known = numpy.roll(known, (dy, dx), (0, 1))
            total += numpy.roll(rgb, (dy, dx), (0, 1)) * shifted_known[:, :, None]
            count += shifted_known
        grow = ~known & (count > 0)
        rgb[grow] = total[grow] / count[grow][:, None]
        known = known | grow
    image[:, :, :3] = rgb.astype(numpy.uint8)
    return image


def pack_into(sizes, width, height):
    """Places every box in a sheet of the given size, largest first, each where it leaves the least room to either
    side among the free rectangles (kept whole and overlapping, split round each box placed); None when one does not
    fit."""
    order = sorted(range(len(sizes)), key=lambda i: (-max(sizes[i]), -min(sizes[i])))
    free, places, used = [(0, 0, width, height)], {}, [0, 0]
    for i in order:
        w, h = sizes[i][0] + 2 * PADDING, sizes[i][1] + 2 * PADDING
        best = None
        for fx, fy, fw, fh in free:
            if w <= fw and h <= fh:
                score = (min(fw - w, fh - h), max(fw - w, fh - h), fy, fx)
                if best is None or score < best[0]:
                    best = (score, fx, fy)
        if best is None:
            return None
        _, x, y = best
        places[i] = (x + PADDING, y + PADDING)
        used = [max(used[0], x + w), max(used[1], y + h)]
        split = []
        for fx, fy, fw, fh in free:
            if x >= fx + fw or x + w <= fx or y >= fy + fh or y + h <= fy:
                split.append((fx, fy, fw, fh))
                continue
            if x > fx:
                split.append((fx, fy, x - fx, fh))
            if x + w < fx + fw:
                split.append((x + w, fy, fx + fw - x - w, fh))
            if y > fy:
                split.append((fx, fy, fw, y - fy))
            if y + h < fy + fh:
                split.append((fx, y + h, fw, fy + fh - y - h))
        free = [a for a in split if not any(a != b and b[0] <= a[0] and b[1] <= a[1] and a[0] + a[2] <= b[0] + b[2]
                                            and a[1] + a[3] <= b[1] + b[3] for b in split)]
        free = list(dict.fromkeys(free))
    return places, used


def pack(sizes):
    """The smallest sheet that holds every picture: each width from the widest picture up is tried against an
    unbounded height, and the sheet is cut down to what was used, a multiple of 4 texels each way."""
    widest = max(w for w, _ in sizes) + 2 * PADDING
    area = sum((w + 2 * PADDING) * (h + 2 * PADDING) for w, h in sizes)
    best = None
    for width in sorted({max(widest, round(area ** 0.5 * f)) for f in (0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.1, 1.25,
                                                                        1.5, 2.0)}):
        width = min(MAX_SIZE, -(-width // 4) * 4)
        packed = pack_into(sizes, width, MAX_SIZE)
        if packed is None:
            continue
        places, (used_w, used_h) = packed
        size = (-(-used_w // 4) * 4, -(-used_h // 4) * 4)
        if best is None or size[0] * size[1] < best[1][0] * best[1][1]:
            best = (places, size)
    if best is None:
        raise BakeError("the pictures do not fit one 4096 x 4096 sheet: split the folder")
    return best


def write_texels(path, sheet):
    """The sheet as the game reads it fastest: a mark, its width and height, and one zstd frame of its RGBA rows."""
    texels = sheet.tobytes()
    try:
        frame = subprocess.run(["zstd", "-q", "-3", "-c", f"--stream-size={len(texels)}"], input=texels,
                               stdout=subprocess.PIPE, check=True).stdout
    except (OSError, subprocess.CalledProcessError) as fault:
        raise BakeError(f"{path}: cannot compress the texels with zstd: {fault}")
    with open(path, "wb") as out:
        out.write(b"GBTX" + struct.pack("<II", sheet.shape[1], sheet.shape[0]) + frame)


def bake(root, atlas, out_folder):
    folder = os.path.join(root, atlas)
    defs = shared_defs(root, atlas)
    jobs = []
    for file_name in sorted(os.listdir(folder)):
        path = os.path.join(folder, file_name)
        if file_name.endswith(".svg") and not file_name.startswith("_") and os.path.isfile(path):
            jobs += jobs_of_file(path, file_name[:-4], atlas, defs, root)
    names = [job["name"] for job in jobs]
    duplicates = sorted({n for n in names if names.count(n) > 1})
    if duplicates:
        raise BakeError(f"{folder}: two pictures are named {duplicates[0]}")
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count()) as pool:
        rendered = list(pool.map(render, jobs))
    sizes = [(image.shape[1], image.shape[0]) for _, image, _ in rendered]
    places, sheet_size = pack(sizes) if rendered else ({}, (1, 1))
    sheet = numpy.zeros((sheet_size[1], sheet_size[0], 4), numpy.uint8)
    pictures = {}
    for i, (job, image, trim) in enumerate(rendered):
        x, y = places[i]
        h, w = image.shape[:2]
        padded = numpy.pad(bleed(image.copy()), ((PADDING, PADDING), (PADDING, PADDING), (0, 0)), mode="edge")
        padded[:PADDING, :, 3] = padded[-PADDING:, :, 3] = 0
        padded[:, :PADDING, 3] = padded[:, -PADDING:, 3] = 0
        sheet[y - PADDING:y + h + PADDING, x - PADDING:x + w + PADDING] = padded
        entry = {"rect": [x, y, w, h], "size": list(job["size"])}
        if job["trim"]:
            entry["trim"] = [round(v, 3) for v in trim]
        if job["slice"]:
            entry["slice"] = job["slice"]
        pictures[job["name"][len(atlas) + 1:]] = entry
    base = os.path.join(out_folder, atlas)
    os.makedirs(os.path.dirname(base), exist_ok=True)
    Image.fromarray(sheet).save(base + ".png", optimize=False, compress_level=3)
    write_texels(base + ".texels", sheet)
    # Every picture was bled before its padding, and the padding repeats its edge: the game need not bleed again.
    description = {"image": os.path.basename(base) + ".texels", "bled": True, "pictures": pictures}
    with open(base + ".json", "w") as out:
        json.dump(description, out, separators=(",", ":"), sort_keys=True)


def main(argv):
    if len(argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    try:
        bake(argv[1], argv[2], argv[3])
    except BakeError as fault:
        print(f"bake: {fault}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
