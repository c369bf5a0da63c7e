#!/usr/bin/env python3
"""Prints level files as text: tools/levels/preview.py content/Levels/7.xml ..."""

import re
import sys

SYMBOLS = {1: "b", 2: "g", 3: "r", 4: "y", 5: "v", 6: "p"}


def show(path):
    text = open(path, encoding="utf-8").read()
    props = dict(re.findall(r'<property name="([^"]+)"[^>]*value="([^"]*)"', text))
    gids = [int(g) for g in re.findall(r'<tile gid="(-?\d+)"', text)]
    print(path, " ".join(f"{k}={v}" for k, v in props.items() if not k.startswith("prob") or v != "0"))
    for r in range(len(gids) // 12):
        row = gids[r * 12:(r + 1) * 12]
        cells = [SYMBOLS.get(g, "." if g == 0 else ("T" if 7 <= g <= 12 or 130 <= g <= 133 else "#")) for g in row]
        print((" " if r % 2 else "") + " ".join(cells[: 12 - r % 2]))


for path in sys.argv[1:]:
    show(path)
