#!/usr/bin/env python3
"""Bakes broken pictures and checks that each fails the bake, naming its file; and packs made-up pictures, checking
that none leaves the sheet or overlaps another.

    atlas_check.py BAKE_SCRIPT
"""
import os
import subprocess
import sys
import tempfile

BROKEN = {
    "junk.svg": '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><rect/></svg><junk/>',
    "no_box.svg": '<svg xmlns="http://www.w3.org/2000/svg"><rect width="4" height="4"/></svg>',
    "lost_gradient.svg": '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">'
                         '<rect width="4" height="4" fill="url(#nowhere)"/></svg>',
    "lost_part.svg": '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
                     'viewBox="0 0 10 10"><use xlink:href="#nothing"/></svg>',
    "drop_shadow.svg": '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><filter id="f">'
                       '<feDropShadow/></filter><rect width="4" height="4" filter="url(#f)"/></svg>',
    "lost_defs.svg": '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10" data-icons="">'
                     '<svg id="i" viewBox="0 0 4 4" data-defs="../nowhere"><rect width="4" height="4"/></svg></svg>',
    "lost_palette.svg": '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10" data-palette="nowhere">'
                        '<rect width="4" height="4"/></svg>',
}
GOOD = '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><defs><linearGradient id="g"/></defs>' \
       '<rect width="4" height="4" fill="url(#g)"/></svg>'


def bake(script, root, atlas, out):
    return subprocess.run([sys.executable, script, root, atlas, out], capture_output=True, text=True)


def packing_faults(script):
    """The packer on made-up pictures: every one lies inside the sheet with its padding, none overlaps another, the
    sheet is a multiple of 4 texels each way and not much bigger than what it holds."""
    import importlib.util
    import random
    spec = importlib.util.spec_from_file_location("atlas_bake", script)
    bake = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(bake)
    faults, pad = [], bake.PADDING
    rng = random.Random(3)
    cases = {
        "one picture": [(10, 10)],
        "a tall and a wide one": [(1080, 1920), (1080, 450)],
        "many small ones": [(rng.randint(8, 140), rng.randint(8, 140)) for _ in range(160)],
        "a world's map": [(874, 1095), (1080, 60), (921, 537), (973, 733), (461, 375), (855, 539), (752, 548),
                          (360, 699)],
    }
    for name, sizes in cases.items():
        places, (width, height) = bake.pack(sizes)
        boxes = [(places[i][0] - pad, places[i][1] - pad, w + 2 * pad, h + 2 * pad) for i, (w, h) in enumerate(sizes)]
        if width % 4 or height % 4:
            faults.append(f"packing {name}: a sheet of {width} x {height}")
        for i, (x, y, w, h) in enumerate(boxes):
            if x < 0 or y < 0 or x + w > width or y + h > height:
                faults.append(f"packing {name}: picture {i} leaves the {width} x {height} sheet")
            for j in range(i):
                u, v, p, q = boxes[j]
                if x < u + p and u < x + w and y < v + q and v < y + h:
                    faults.append(f"packing {name}: pictures {j} and {i} overlap")
        used = sum(w * h for _, _, w, h in boxes)
        if width * height > 1.6 * used + 64 * 64:
            faults.append(f"packing {name}: {width} x {height} for {used} texels")
    return faults


def main(script):
    faults = packing_faults(script)
    with tempfile.TemporaryDirectory() as work:
        root, out = os.path.join(work, "art"), os.path.join(work, "out")
        os.makedirs(os.path.join(work, "palettes"))
        for name, text in list(BROKEN.items()) + [("good.svg", GOOD)]:
            folder = os.path.join(root, name[:-4])
            os.makedirs(folder)
            with open(os.path.join(folder, name), "w") as f:
                f.write(text)
            result = bake(script, root, name[:-4], out)
            if name == "good.svg":
                if result.returncode != 0:
                    faults.append(f"a sound picture failed: {result.stderr.strip()}")
            elif result.returncode == 0:
                faults.append(f"{name} baked without an error")
            elif name not in result.stderr:
                faults.append(f"{name} failed without naming its file: {result.stderr.strip()}")
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
