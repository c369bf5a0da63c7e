#!/usr/bin/env python3
"""Bakes broken pictures and checks that each fails the bake, naming its file.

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


def main(script):
    faults = []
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
