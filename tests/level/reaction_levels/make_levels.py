#!/usr/bin/env python3
"""Writes the small levels on which the reacting obstacles, the board items and the item combinations are seen at
work in the real scene. Each board is drawn row by row: '.' an empty cell, any other word a kind."""
import os

PROPS = """    <property name="BOOST_1" value="-1"/>
    <property name="BOOST_2" value="-1"/>
    <property name="BOOST_3" value="-1"/>
    <property name="BOOST_4" value="-1"/>
    <property name="TG" value="1"/>
    <property name="LMT" value="60"/>
    <property name="FirstColor" value="{first}"/>
    <property name="item_red" value="{item}"/>
    <property name="item_green" value="{item}"/>
    <property name="item_blue" value="{item}"/>
    <property name="item_yellow" value="{item}"/>
    <property name="STAR1" value="500"/>
    <property name="STAR2" value="1500"/>
    <property name="STAR3" value="3000"/>
    <property name="prob_blue" value="{w[0]}"/>
    <property name="prob_green" value="{w[1]}"/>
    <property name="prob_red" value="{w[2]}"/>
    <property name="prob_yellow" value="{w[3]}"/>
    <property name="prob_violet" value="0"/>
    <property name="prob_pink" value="0"/>
"""


def write(number, board, first=1, item=0, weights=(1, 1, 1, 1)):
    rows = [line.split() for line in board.strip().splitlines()]
    lines = []
    for r, cells in enumerate(rows):
        tiles = [0 if c == "." else int(c) for c in cells] + [0] * (12 - len(cells))
        assert len(tiles) == 12 and (r % 2 == 0 or tiles[11] == 0), (number, r)
        lines.append("    " + "".join(f'<tile gid="{t}"/>' for t in tiles))
    props = PROPS.format(first=first, item=item, w=weights)
    text = (f'<?xml version="1.0" encoding="UTF-8"?>\n<level name="{number}" columns="12" rows="{len(rows)}">\n'
            f"  <properties>\n{props}  </properties>\n  <board>\n" + "\n".join(lines) + "\n  </board>\n</level>\n")
    os.makedirs("Levels", exist_ok=True)
    with open(os.path.join("Levels", f"{number}.xml"), "w") as f:
        f.write(text)



# Five rows of colour pairs above every board, the level's target in the top corner, where no group of its colour
# can reach it.
TOP = """
10 1 3 3 2 2 4 4 1 1 3 3
2 2 4 4 1 1 3 3 2 2 4 .
3 3 1 1 4 4 2 2 3 3 1 1
4 4 2 2 3 3 1 1 4 4 2 .
1 1 3 3 2 2 4 4 1 1 3 3
"""


def board(*rows):
    return TOP + "\n".join(rows)


# A red shot completes the red pair of the lowest row: the ice beside it turns red (ice reacts from level 21 on).
write(30, board("2 2 4 4 1 1 3 3 2 2 4 .", "4 4 2 3 3 18 1 1 4 4 2 2"), first=3)
# The same with a gift beside the pair: it opens into an item bubble or a plus bubble.
write(240, board("2 2 4 4 1 1 3 3 2 2 4 .", "4 4 2 3 3 87 1 1 4 4 2 2"), first=3)
# A red lock ends the red pair; a red and a yellow chain lie in its line, a slanted red chain above them does not.
write(70, board("2 2 4 4 1 1 42 3 2 2 4 .", "4 4 2 3 3 44 41 47 4 4 2 2"), first=3)
# A countdown one tick from its end under a red pair: a red match ticks it, the following miss sets it off.
write(610, board("2 2 4 4 1 1 3 3 2 2 4 .", "4 4 2 3 3 110 1 1 4 4 2 2"), first=3, item=0.3, weights=(0, 0, 0, 1))
# A turtle among red bubbles: a yellow shot touching it turns it red (turtles break from level 561 on).
write(600, board("2 2 4 4 3 3 1 1 2 2 4 .", "4 4 2 1 3 108 3 1 4 4 2 2"), first=4)
# Board items: a shot beside the fire sets it off; its blast reaches the water, whose row reaches tree and sun.
write(40, board("2 15 4 4 1 1 16 3 2 2 14 .", "4 4 2 1 3 13 1 1 4 4 2 2"), first=1)
# Every item fills on one match of its colour: for the items and their combinations on the shot, which is aimed
# into the gap of the lowest row so that it settles among bubbles on every side.
write(45, board("2 2 4 4 1 1 3 3 2 2 4 .", "4 4 2 2 17 3 1 1 87 4 2 2", "1 3 3 2 2 4 4 1 1 3 3 .",
                "3 1 1 4 4 2 2 3 3 1 1 4", "3 3 4 4 2 . . 1 1 2 2 ."), item=1)
