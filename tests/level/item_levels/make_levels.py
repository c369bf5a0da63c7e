#!/usr/bin/env python3
"""Writes the small item levels the item tests and screenshots play: each folder holds a Levels/7.xml, the level
whose empty item buttons fill for free, so every item can be fired at once."""
import os

PROPS = """    <property name="BOOST_1" value="-1"/>
    <property name="BOOST_2" value="-1"/>
    <property name="BOOST_3" value="-1"/>
    <property name="BOOST_4" value="-1"/>
    <property name="TG" value="1"/>
    <property name="LMT" value="30"/>
    <property name="FirstColor" value="1"/>
    <property name="item_red" value="0.5"/>
    <property name="item_green" value="0.5"/>
    <property name="item_blue" value="0.5"/>
    <property name="item_yellow" value="0.5"/>
    <property name="STAR1" value="500"/>
    <property name="STAR2" value="1500"/>
    <property name="STAR3" value="3000"/>
    <property name="prob_blue" value="1"/>
    <property name="prob_green" value="1"/>
    <property name="prob_red" value="1"/>
    <property name="prob_yellow" value="1"/>
    <property name="prob_violet" value="0"/>
    <property name="prob_pink" value="0"/>
"""

# Colours in pairs, so that no group of three stands on the board before a shot.
PAIRS = [1, 1, 3, 3, 2, 2, 4, 4, 1, 1, 3, 3]


def row(r, overrides):
    tiles = PAIRS[r % 4 * 2:] + PAIRS[:r % 4 * 2]
    tiles = [tiles[(c + r // 2) % 12] for c in range(12)]
    if r % 2 == 1:
        tiles[11] = 0
    for c, kind in overrides.get(r, {}).items():
        tiles[c] = kind
    return tiles


def write(name, rows, overrides, first=1):
    props = PROPS.replace('"FirstColor" value="1"', f'"FirstColor" value="{first}"')
    lines = []
    for r in range(rows):
        lines.append("    " + "".join(f'<tile gid="{t}"/>' for t in row(r, overrides)))
    text = (f'<?xml version="1.0" encoding="UTF-8"?>\n<level name="7" columns="12" rows="{rows}">\n'
            f"  <properties>\n{props}  </properties>\n  <board>\n" + "\n".join(lines) + "\n  </board>\n</level>\n")
    os.makedirs(os.path.join(name, "Levels"), exist_ok=True)
    with open(os.path.join(name, "Levels", "7.xml"), "w") as f:
        f.write(text)


# A plain board with iron, a gift and the level's target at the top: for every single item and combination.
write("plain", 9, {0: {0: 130}, 6: {4: 17, 7: 87}})
# A gap in the lowest row, where a shot up the middle settles among bubbles: for the row blasts.
write("rows", 9, {0: {0: 130}, 6: {4: 17, 7: 87}, 8: {5: 0, 6: 0}})
# A meter-emptying bubble beside the gap: a shot there drains every charged gauge.
write("drain", 9, {0: {0: 130}, 8: {4: 86, 5: 0, 6: 0}})
# A red meter filler in a red group beside the gap: the first shot, red, pops it and it fills the red item.
write("filler", 9, {0: {0: 130}, 8: {3: 3, 4: 84, 5: 0, 6: 0}}, first=3)
# Item tiles beside the gap: a water row reaches fire and sun, which reach a tree and another water row.
write("chain", 9, {0: {0: 130}, 7: {3: 15, 9: 16}, 8: {2: 13, 5: 0, 6: 0, 9: 14}})
