#!/usr/bin/env python3
"""The hand-made levels: 1 to 22 and every later level that brings in a new kind of bubble.

    tools/levels/handmade.py [content/Levels]

Each board is drawn here row by row, one token a cell: `.` empty, `b g r y v p` the plain colours, `B G R Y V P`
cats of those colours, or a kind's number. A row of six tokens is half of a symmetric row: on even rows the six
left cells, on odd rows (one cell shorter, shifted half a cell right) the five left cells and the middle one. A full
row (12 tokens even, 11 odd) is taken as it stands, for boards that are not mirrored. `generate.py` leaves these
levels alone; this script writes them, and only them.

The tutorials point at what each level's lesson is about; `LESSON` says where that lies (row, column), always low on
the first screen and in reach of a straight shot, except where a bank shot is the lesson."""

import os
import sys

from board import COLUMNS, exists, hanging
from levelfile import write_level

PLAIN = {".": 0, "b": 1, "g": 2, "r": 3, "y": 4, "v": 5, "p": 6, "B": 7, "G": 8, "R": 9, "Y": 10, "V": 11, "P": 12}
# The plain colour a kind counts as for the colour weights: blue 1, green 2, red 3, yellow 4, violet 5, pink 6.
COLOUR_KINDS = {
    1: [1, 7, 23, 65, 71, 82, 96, 97, 118, 119, 134, 140, 148, 149, 132] + list(range(29, 35)),
    2: [2, 8, 24, 66, 72, 83, 98, 99, 120, 121, 135, 141, 150, 151, 131] + list(range(35, 41)),
    3: [3, 9, 25, 67, 73, 84, 100, 101, 126, 127, 136, 142, 152, 153, 130] + list(range(41, 47)),
    4: [4, 10, 26, 68, 74, 85, 102, 103, 128, 129, 137, 143, 154, 155, 133] + list(range(47, 53)),
    5: [5, 11, 27, 69, 75, 104, 105, 124, 125, 139, 145, 158, 159] + list(range(53, 59)),
    6: [6, 12, 28, 70, 76, 106, 107, 122, 123, 138, 144, 156, 157] + list(range(59, 65)),
}
COLOUR_OF = {kind: colour for colour, kinds in COLOUR_KINDS.items() for kind in kinds}
TARGETS = set(range(7, 13)) | {130, 131, 132, 133}
WEIGHT_NAMES = ["prob_blue", "prob_green", "prob_red", "prob_yellow", "prob_violet", "prob_pink"]
ORDER = ["BOOST_1", "BOOST_2", "BOOST_3", "BOOST_4", "TG", "LMT", "FirstColor", "item_red", "item_green", "item_blue",
         "item_yellow", "STAR1", "STAR2", "STAR3"] + WEIGHT_NAMES

NO_BOOSTERS = [-1, -1, -1, -1]


def level(board, *, moves, stars, first, items=(0, 0, 0, 0), boosters=NO_BOOSTERS, targets=None, weights=None,
          lesson=(), teaches=""):
    return {"board": board, "moves": moves, "stars": stars, "first": first, "items": items, "boosters": boosters,
            "targets": targets, "weights": weights, "lesson": lesson, "teaches": teaches}


LEVELS = {
    1: level([
        "y y b b r r",
        "y b b r r y",
        "b Y r r y y",
        ". b b y b b",
        ". . . . . r",
    ], moves=19, stars=(1800, 6600, 9700), first=3, lesson=[(4, 5), (4, 6)],
        teaches="a red pair right above the cannon: the first shot makes three; the cats sit in the yellow corners"),
    2: level([
        "g g r r b b",
        "g r r b b g",
        "r R b b g g",
        ". g b b g r",
        ". . G g r b",
        ". . g b B b",
        ". . . . b b",
    ], moves=17, stars=(3300, 9800, 11400), first=1, lesson=[(5, 4), (5, 6), (4, 2), (4, 9)],
        teaches="a funnel of six cats in red, green and blue nests; the two blue ones share a nest at its tip"),
    3: level([
        "y y g g r r",
        "y g g r r g",
        "r r G g g r",
        "r g g r r g",
        "g . r R . g",
        "g . r g . r",
        ". . g g . .",
    ], moves=25, stars=(4100, 11700, 13200), first=4, lesson=[(6, 2), (6, 3), (6, 8), (6, 9)],
        teaches="the first bubble is yellow, which lies only in the top corners: swapping brings a red or green "
                "for the strands at the foot"),
    4: level([
        "b b y y b b",
        "b y y r b b",
        "y y b b r y",
        ". . . . b y",
        ". . . . 130 y y r . . . .",
        ". . . . r b",
        ". . . . . y",
        ". . . . b b",
        ". . . . . y",
        ". . . . y y",
        ". . . . b b",
    ], moves=12, stars=(900, 5800, 6700), first=4, targets=1, weights={1: 7, 3: 7, 4: 6},
        lesson=[(4, 4), (5, 4)],
        teaches="an anchor: Alfred's cage hangs on the shank's hidden side beside one red, out of a straight "
                "shot's reach; the first bubble is yellow, so the cage waits for a red banked off the left wall"),
    5: level([
        "g g b b r r",
        "g b b r r g",
        "r r g G b b",
        ". r g b b .",
        ". . r r b .",
        ". . r b r .",
        ". . b r r .",
        ". . g r g .",
        ". . . g r .",
    ], moves=23, stars=(2100, 10700, 13400), first=3, items=(0.5, 0, 0, 0), lesson=[(6, 3), (6, 4), (7, 3)],
        teaches="two towers hang from the crown with red pairs and threes all the way down: two matches fill "
                "Alfred's dynamite"),
    6: level([
        "y y b b g g",
        "y b b g g y",
        "g g y Y b b",
        "g y y b b g",
        "r r g g y y",
        ". . . r y r",
        ". . . . y y",
        ". . . . g 13",
    ], moves=32, stars=(2700, 11400, 13400), first=2, items=(0.25, 0, 0, 0), lesson=[(7, 5)],
        teaches="a mushroom whose stem ends in a dynamite straight above the cannon: any shot that lands by it "
                "sets it off"),
    7: level([
        ". . . b b y",
        ". . b y y g",
        ". . r r g g",
        ". r r g g 131",
        ". b b g g g",
        "b b y r r g",
        "b y y b b r",
        "y y . . b b",
    ], moves=28, stars=(2100, 12300, 14600), first=1, items=(0.25, 0, 0, 0), targets=1, lesson=[(3, 5)],
        teaches="a bell, narrow at the top, with Curly's cage in the middle of a green patch; the red item starts "
                "empty, so its button opens the shop"),
    8: level([
        "r r y y b b",
        "r y y b b r",
        "g g r R y y",
        "g r r y y g",
        "b g . g g .",
        ". g . g g .",
        ". g . . g .",
        ". Y . . . .",
    ], moves=27, stars=(2500, 11700, 13000), first=2, items=(0, 0.5, 0, 0), lesson=[(5, 3), (5, 4), (6, 4)],
        teaches="green strands hang from the crown like kelp and fill Curly's seaweed in two matches; the yellow cats hang at the ends of the outer strands"),
    9: level([
        "b b r r y y",
        "b r r y y b",
        "y y b B g g",
        "y . . g . r",
        "r . . g . r",
        "r . . y . r",
        ". . . . . g",
        ". . . . . 15",
    ], moves=33, stars=(1700, 12300, 13100), first=2, items=(0.25, 0.25, 0, 0), lesson=[(7, 5)],
        teaches="three strands of a curtain; the middle one ends in a seaweed bubble right above the cannon: "
                "popped, it clears its column"),
    10: level([
        "y y b b g g",
        "y b b g g y",
        "g g y Y b b",
        "g y y b b g",
        "b b g g y y",
        ". b y y g b",
        ". . . b y y",
        ". . . . . r",
        ". . . . r r",
        ". . . . g .",
    ], moves=29, stars=(1500, 11000, 13500), first=3, items=(5, 5, 0, 0), lesson=[(8, 4), (8, 5), (7, 5), (9, 4)],
        teaches="a red drop with a green on each side: the first red shot straight up matches it, filling the "
                "dynamite, and the greens fall, filling the seaweed"),
    11: level([
        "g g r r b b",
        "g r r b b y",
        "b b g G y y",
        ". b y g g .",
        ". r y g b .",
        ". r r g b .",
        ". . r r b .",
        ". . 17 r . .",
    ], moves=29, stars=(1600, 9300, 12500), first=3, items=(0.2, 0.2, 0, 0), lesson=[(7, 2), (7, 8)],
        teaches="two pendants hang from the crown with iron at their red tips: iron takes no colour, but drops "
                "with what holds it"),
    12: level([
        "r r y y b b",
        "r y y b b g",
        "g g b R r r",
        ". b b r r y",
        ". r g g y y",
        ". . g b y b",
        ". . . y g g",
        ". . . . r .",
    ], moves=12, stars=(2700, 7400, 7900), first=2, boosters=[0, -1, -1, -1], lesson=[],
        teaches="a diamond of four colours in small groups that a rainbow joins: the rainbow is free all level"),
    13: level([
        "r r b b y y",
        "r b b y y g",
        "y y r R g g",
        ". y r g g b",
        ". . . g b b",
        ". . . g b y",
        ". . y y r r",
        ". b y r r g",
        "b b g g y y",
    ], moves=28, stars=(1500, 10300, 11000), first=4, items=(0.2, 0.2, 0, 0), boosters=[0, 2, -1, -1],
        teaches="an hourglass: cats high behind a narrow waist, where the longer aim line of the telescope helps"),
    14: level([
        ". . g y y r",
        ". g y y r r",
        "r r g b b b",
        "r g y b b 132",
        "y y r r b b",
        ". y r g g y",
        ". . b g y y",
        ". . . b r r",
        ". . . . r r",
    ], moves=32, stars=(1500, 13300, 15800), first=3, items=(0.2, 0.2, 0, 0), boosters=[0, 2, 5, -1], targets=1,
        lesson=[(3, 5)],
        teaches="a lantern whose middle holds Mermew's cage (blue) in a blue pocket, with colours in short runs "
                "where seeing three shots ahead pays"),
    15: level([
        "y y r r b b b b r r y y",
        "y r r b b y b b r r y",
        "b b y R r r b b y R r r",
        ". y y r r b y y b r r",
        ". . b b y y b b y y g g",
        ". . . b g g b b g g g",
        ". . . b b g g . . . . .",
        ". . . . b b . . . . .",
    ], moves=29, stars=(2500, 11400, 14600), first=1, boosters=[0, 2, 5, -1], items=(0, 0, 0.5, 0),
        lesson=[(6, 3), (6, 4), (7, 4)],
        teaches="a wave rolling in from the right, its blue crest breaking low on the left: its blue pairs and "
                "threes fill Mermew's tide in two matches"),
    16: level([
        "b b y y g g",
        "b y y g g r",
        "r r b B y y",
        "r b b y y g",
        "g g . . b b",
        "g r . . b g",
        "y y . . r r",
        "y . . . r 16",
    ], moves=37, stars=(1700, 14600, 18500), first=3, boosters=[0, 2, 5, -1], items=(0.2, 0.2, 0.2, 0), lesson=[(7, 5)],
        teaches="three arches; the middle pillar ends in a tide bubble above the cannon: popped, it washes its whole row away"),
    17: level([
        "r r y y b b",
        "r y y b b g",
        "g g r r y y",
        "g r r g y 133",
        "b b g g y y",
        ". b y g r r",
        ". . . b y y",
        ". . . . . r",
        ". . . . r r",
        ". . . . g . b . . . .",
    ], moves=19, stars=(2900, 8200, 9000), first=3, boosters=[0, 2, 5, -1], items=(5, 5, 5, 0), targets=1,
        lesson=[(8, 4), (8, 5), (7, 5), (9, 4), (9, 6)],
        teaches="a red drop hung with a green and a blue: the first shot fills three items at once; Arthur's cage "
                "waits in the yellow above"),
    18: level([
        "b b g g y y",
        "b g g y y r",
        "r r b B y y",
        "r . . b y y",
        "g . . r y y",
        "g . . . y y",
        ". . . . y y",
        ". . . . y .",
    ], moves=24, stars=(1800, 9500, 10600), first=4, boosters=[0, 2, 5, -1], items=(0, 0, 0, 0.5),
        lesson=[(6, 4), (6, 5), (7, 4)],
        teaches="a trident: yellow fills its long middle prong, so its matches fill Arthur's trident and little "
                "yellow ever falls"),
    19: level([
        "b b g g r r",
        "b g g r r y",
        "y y b G y y",
        "y b b r r g",
        "r . y y . g",
        "r . y . . g",
        "R . b . . b",
        ". . b . . 14",
    ], moves=53, stars=(3150, 19120, 22590), first=1, items=(0.2, 0.2, 0.2, 0.2), boosters=[0, 2, 5, -1],
        lesson=[(7, 5)],
        teaches="a chandelier of four colours whose outer arms hold the red cats: pop where an arm hangs and it "
                "falls; the middle arm ends in the first sun bubble"),
    20: level([
        ". g r r . .",
        "g r r b b .",
        "b b g g r r",
        "b g g r r b",
        ". y b Y g g",
        ". . b r g y",
        ". . . r y y",
        ". . . . g g",
        ". . . . . b",
    ], moves=58, stars=(1400, 19000, 21000), first=2, items=(1, 1, 1, 1), boosters=[0, 2, 5, -1], lesson=[],
        teaches="a heart of four colours: one charge of each fills all four items on the first shot; the four "
                "together call Poseidon"),
    21: level([
        "y y b b r r",
        "y b b r r g",
        "g g y R b b",
        "g . g . b .",
        "g . g . b .",
        ". . 18 . g .",
        ". . g . 18 .",
        ". . . . g .",
    ], moves=34, stars=(1900, 11300, 15400), first=2, items=(0.2, 0.2, 0.2, 0.2), boosters=[0, 2, 5, -1],
        lesson=[(5, 2), (5, 8), (6, 4), (6, 7)],
        teaches="icicles: ice sits in the green strands hanging from the crown; popping the green beside it "
                "gives it that colour"),
    22: level([
        "y y g g b b",
        "y g g b b r",
        "r r y y g g",
        "r y y g g b",
        "b b r r y y",
        "b r r y y g",
        "g g b B r r",
        "g b b r r y",
        "y y g g b b",
        ". y g R b r",
        ". . y y r r",
        ". . . g g g",
        ". . . . b b",
    ], moves=33, stars=(7600, 20200, 21200), first=2, items=(0.2, 0.2, 0.2, 0.2), boosters=[0, 1, 2, 5],
        teaches="a deep board of diagonal bands that Poseidon's bubble cuts through, eleven rows at a time"),
    31: level([
        "b b r r y y",
        "b r r y y g",
        "g . b b r r",
        "g . b r r y",
        "y y g G b b",
        ". y g g b r",
        ". . r r y y",
        ". . . y r r",
        ". . . 19 r r",
    ], moves=31, stars=(1880, 11130, 14960), first=3, items=(0.2, 0.2, 0.2, 0.2), boosters=[0, 1, 2, 5],
        lesson=[(8, 3), (8, 8)],
        teaches="a ship whose keel carries two spikes beside a red pair: a shot that lands by a spike without a "
                "match is lost"),
    41: level([
        "y y g g b b",
        "y g g b b r",
        "r r y Y g g",
        "r y y g g b",
        "b b r r y y",
        "b r r y y g",
        "g g b b r r",
        ". g b r r y",
        ". . g g y y",
        ". . . 20 b 21",
    ], moves=52, stars=(2000, 17100, 21600), first=4, items=(0.2, 0.2, 0.2, 0.2), boosters=[0, 1, 2, 5],
        lesson=[(9, 3), (9, 5), (9, 7)],
        teaches="a chandelier with three bumpers on its foot, one right above the cannon: straight shots bounce "
                "back off it, so the blue beside it is reached at an angle"),
    51: level([
        ". . g g b b",
        ". g g b b r",
        "y y g g r r",
        "y g B r r y",
        ". y y r y y",
        ". . y y b b",
        ". . . b . b",
        ". . . b . 25",
        ". . . 23 g g",
    ], moves=22, stars=(1240, 6790, 8570), first=2, items=(0.2, 0.2, 0.2, 0.2), boosters=[0, 1, 2, 5],
        lesson=[(8, 3), (8, 8), (7, 5)],
        teaches="four morph bubbles low in the hull change colour every shot: wait for the colour that joins"),
    61: level([
        "r r y y b b",
        "r y y b b g",
        "g g r R y y",
        "g r r y y b",
        "b b g g r r",
        "b g g r r y",
        "y y b b g g",
        ". y b g g r",
        ". . y y r r",
        ". . r 44 41 41",
    ], moves=45, stars=(2100, 13200, 15900), first=3, items=(0.2, 0.2, 0.2, 0.2), boosters=[0, 1, 2, 5],
        lesson=[(9, 3), (9, 4), (9, 5), (9, 6), (9, 7)],
        teaches="a red chain hangs across the foot between two locks; popping a lock with reds breaks the chain"),
    71: level([
        "b b g g y y",
        "b g g y y r",
        "r r . . g g",
        "r B . . g y",
        "y y . . b b",
        "y r . . b g",
        "g g . . r r",
        "g y . . 67 b",
        "b b . . . b",
    ], moves=42, stars=(1445, 13290, 16640), first=1, items=(0.2, 0.2, 0.2, 0.2), boosters=[0, 1, 3, 5],
        lesson=[(7, 4), (7, 6)],
        teaches="two thieving red bubbles sit at the foot beside the blue: popping them costs two shots each"),
    81: level([
        ". . r . . r",
        ". . r r . r",
        "y y g g b r",
        "y g g b b r",
        "b b Y g g y",
        "b y y g g b",
        "g g b b y y",
        ". g b y 73 r",
        ". . b y 73 r",
    ], moves=12, stars=(1430, 7000, 8780), first=3, items=(0.2, 0.2, 0.2, 0.2), boosters=[0, 1, 2, 5],
        lesson=[(7, 4), (7, 6), (8, 4), (8, 7)],
        teaches="red gift bubbles sit in the red at the foot: popping them gives two more shots each"),
    91: level([
        "r r g g b b",
        "r g g b b y",
        ". b b r r y",
        ". b r r y y",
        ". . g G y y",
        ". . g y y y",
        ". . . g y y",
        ". . . g y 77",
        ". . . . y y",
    ], moves=16, stars=(1765, 7880, 8580), first=4, items=(0.2, 0.2, 0.2, 0.2), boosters=[0, 1, 4, 5],
        lesson=[(7, 5)],
        teaches="a death bubble wrapped in yellow above the cannon: popping the yellow drops it safely, touching "
                "it ends the level"),
    121: level([
        "b b y y r r",
        "b y y r r g",
        "g g b b y y",
        "g b Y y y r",
        ". r r g g r",
        ". . 81 . . r",
        ". . g b . .",
        ". . g b . .",
        ". . . b . .",
    ], moves=19, stars=(2330, 9100, 10630), first=2, items=(0.2, 0.2, 0.2, 0.2), boosters=[0, 1, 2, 5],
        lesson=[(5, 2), (5, 8)],
        teaches="two clouds hold up the green and blue at the foot: hit them and what they hold drops"),
    141: level([
        "r r g g b b",
        "r g g b b y",
        "y y r R g g",
        ". r r g g b",
        ". b y y r r",
        ". . b 83 r g",
        ". . . b 85 y",
        ". . . 82 y y",
        ". . . . g g",
    ], moves=38, stars=(1485, 15220, 17970), first=2, items=(0.2, 0.2, 0.2, 0.2), boosters=[0, 1, 2, 5],
        lesson=[(5, 3), (6, 4), (7, 3), (7, 7)],
        teaches="glowing blue, green and yellow bubbles at the foot: popping one fills its partner's item"),
    161: level([
        "y y . . . b",
        "y b . . b b",
        "g g b . b b",
        "g r b b b g",
        "r r g Y g g",
        ". r r g y y",
        ". . y y 86 y",
        ". . . b b y",
        ". . . . b b",
    ], moves=33, stars=(1430, 11200, 12200), first=4, items=(0.2, 0.2, 0.2, 0.2), boosters=[0, 1, 5, 6],
        lesson=[(6, 4), (6, 7)],
        teaches="two dark bubbles at the foot drain every item when hit; the rest of the board fills them"),
    231: level([
        "b b r r g g",
        "b r r g g y",
        "y y b B r r",
        "y b b r r g",
        "g g y y b b",
        "g y y b b r",
        "r r g g y y",
        ". r g y y b",
        ". . r b b 87",
    ], moves=48, stars=(2000, 15800, 20000), first=1, items=(0.2, 0.2, 0.2, 0.2), boosters=[0, 1, 2, 5],
        lesson=[(8, 5), (8, 6)],
        teaches="two gifts wait among the blue at the foot: a pop beside them opens them"),
    261: level([
        "g . y . r .",
        "g y y r r b",
        "b b g G y y",
        "b g g y y r",
        "r r b b g g",
        "r b b g g y",
        "y y r r b b",
        ". y r 88 b g",
        ". . y r g g",
    ], moves=43, stars=(1700, 11700, 14200), first=3, items=(0.2, 0.2, 0.2, 0.2), boosters=[0, 1, 2, 5],
        lesson=[(7, 3), (7, 7)],
        teaches="a crown, its points along the top, with two smoke bubbles on its rim that cloud their "
                "neighbours every other shot"),
    361: level([
        "v v b b r r",
        "v b b r r y",
        "y y v V b b",
        "y v v b b r",
        "r r y y v v",
        ". r . y v b",
        ". r . . v v",
        ". 92 . . v b",
    ], moves=66, stars=(2280, 26850, 30340), first=3, items=(0.2, 0.2, 0.2, 0.2), boosters=[0, 1, 2, 5],
        lesson=[(7, 1), (7, 9)],
        teaches="two bubble cannons at the ends of the keel fire new bubbles into the free cells beside them"),
    421: level([
        ". . r r v v",
        ". r v v g g",
        "b b r R v g",
        "b r r v g g",
        "g g b b r r",
        ". g b 94 r v",
        ". . v b r v",
        ". . . g v v",
        ". . . . . g",
    ], moves=43, stars=(2220, 13550, 17490), first=3, items=(0.2, 0.2, 0.2, 0.2), boosters=[0, 1, 2, 5],
        lesson=[(5, 3), (5, 7)],
        teaches="two puffer fish on the hull turn spiky every other shot"),
    461: level([
        "b b y y v v",
        "b y y v v r",
        "r r . . y y",
        "r B . . y v",
        "v v r r b b",
        "v r r b b y",
        ". y v v r r",
        ". . y 100 r b",
        ". . . 101 b b",
    ], moves=51, stars=(1680, 13060, 18310), first=1, items=(0.2, 0.2, 0.2, 0.2), boosters=[0, 1, 2, 5],
        lesson=[(7, 3), (7, 7), (8, 3), (8, 8)],
        teaches="masked reds at the foot: closed, a mask guards its bubble; open, it matches red"),
    561: level([
        "y y v v b b",
        "y v v b b g",
        "g g y Y v v",
        "g y y v v b",
        "b b g . . y",
        "b g g . . v",
        "v v b . . g",
        ". v b . g g",
        ". . v 108 y y",
    ], moves=52, stars=(1900, 16800, 19000), first=4, items=(0.2, 0.2, 0.2, 0.2), boosters=[0, 1, 2, 5],
        lesson=[(8, 3), (8, 8)],
        teaches="a butterfly: two seeds at the foot of its wings hatch when a shot lands beside them"),
    601: level([
        ". . . . g g",
        ". . . . g g",
        ". . b b r r",
        ". b b r r v",
        "v v g G b b",
        "v g g b b r",
        "r r v v g g",
        ". r v 115 g b",
        ". . r v g g",
        ". . . . b b",
    ], moves=24, stars=(1635, 10710, 12130), first=2, items=(0.2, 0.2, 0.2, 0.2), boosters=[0, 1, 5, 6],
        lesson=[(7, 3), (7, 7)],
        teaches="two clocks on the hull count down seven shots, then drain the items: pop them first"),
    641: level([
        ". . r r y y",
        ". r r y y v",
        "v v r R y y",
        "v r r y y b",
        "b b v v y y",
        ". b . v . b",
        ". b . v . b",
        ". 119 . v . 118",
    ], moves=26, stars=(1690, 9930, 12620), first=1, items=(0.2, 0.2, 0.2, 0.2), boosters=[0, 1, 2, 5],
        lesson=[(7, 1), (7, 9), (7, 5)],
        teaches="blue jellyfish at the foot: the dark ones let shots pass through, the light ones take them"),
    681: level([
        "b b v v y y",
        "b v v y y r",
        ". r b B v v",
        ". r b v v y",
        ". . y y r r",
        ". . y r 136 r",
        ". . . 136 r b",
        ". . . . b b",
        ". . . . . b",
    ], moves=26, stars=(1230, 7460, 9400), first=3, items=(0.2, 0.2, 0.2, 0.2), boosters=[0, 1, 2, 5],
        lesson=[(5, 4), (5, 6), (6, 3), (6, 8)],
        teaches="red balloons tied into the red at the foot: matched, they float off and drop what they hold"),
    741: level([
        "v v r r g g",
        "v . r r . g",
        "b b v V r r",
        "b r . r g g",
        "g g b b . v",
        "g b b v v r",
        ". r g 142 b v",
        ". . r 141 v v",
        ". . . . v v",
    ], moves=36, stars=(2095, 12370, 14320), first=3, items=(0.2, 0.2, 0.2, 0.2), boosters=[0, 1, 2, 5],
        lesson=[(6, 3), (6, 8), (7, 3), (7, 7)],
        teaches="dice at the foot: match one with its colour, or hit it with another to roll it"),
    801: level([
        "g g b b y y",
        "g b . . y v",
        "v v . . g g",
        "v g G . g b",
        "b b g y y y",
        ". b g y y v",
        ". . b y v 158",
        ". . . y 150 147",
        ". . . . y 150",
    ], moves=16, stars=(1375, 5020, 5920), first=2, items=(0.2, 0.2, 0.2, 0.2), boosters=[0, 1, 2, 5],
        lesson=[(7, 5), (6, 5), (6, 6), (7, 4), (7, 6), (8, 5), (8, 6)],
        teaches="an ivy bulb above the cannon with its vines round the bubbles beside it: matches next to the "
                "vines clear them, and a hit on the bulb destroys it"),
}


def expand(rows):
    """The board as {(row, column): kind} from the drawn rows."""
    tiles = {}
    for r, text in enumerate(rows):
        tokens = text.split()
        width = COLUMNS - (r % 2)
        if len(tokens) == 6:
            tokens = tokens + tokens[4::-1] if r % 2 else tokens + tokens[::-1]
        if len(tokens) != width:
            raise ValueError(f"row {r} has {len(tokens)} cells, not {width}: {text}")
        for c, token in enumerate(tokens):
            kind = PLAIN[token] if token in PLAIN else int(token)
            if kind:
                tiles[(r, c)] = kind
    return tiles


def properties(number, drawn, tiles):
    count = {}
    for kind in tiles.values():
        if kind in COLOUR_OF:
            count[COLOUR_OF[kind]] = count.get(COLOUR_OF[kind], 0) + 1
    total = sum(count.values())
    weights = drawn["weights"] or {c: max(1, round(20 * n / total)) for c, n in count.items()}
    targets = sum(kind in TARGETS for kind in tiles.values())
    props = {f"BOOST_{i + 1}": str(code) for i, code in enumerate(drawn["boosters"])}
    props["TG"] = str(drawn["targets"] or targets)
    props["LMT"] = str(drawn["moves"])
    props["FirstColor"] = str(drawn["first"])
    # An item charges only from bubbles of its colour (red, green, blue, yellow): none where the board has none.
    for name, colour, value in zip(["item_red", "item_green", "item_blue", "item_yellow"], [3, 2, 1, 4], drawn["items"]):
        props[name] = f"{value if colour in count else 0:g}"
    for i, value in enumerate(drawn["stars"]):
        props[f"STAR{i + 1}"] = str(value)
    for colour, name in enumerate(WEIGHT_NAMES, start=1):
        props[name] = str(weights.get(colour, 0))
    return props


def check(number, drawn, tiles):
    loose = set(tiles) - hanging(set(tiles))
    if loose:
        raise ValueError(f"level {number}: {sorted(loose)} hang from nothing")
    for cell in tiles:
        if not exists(*cell):
            raise ValueError(f"level {number}: no cell {cell}")
    for cell in drawn["lesson"]:
        if cell not in tiles:
            raise ValueError(f"level {number}: the lesson's cell {cell} is empty")
    if not 0 < drawn["stars"][0] < drawn["stars"][1] < drawn["stars"][2]:
        raise ValueError(f"level {number}: stars {drawn['stars']}")


def write(folder, number, drawn):
    tiles = expand(drawn["board"])
    check(number, drawn, tiles)
    props = properties(number, drawn, tiles)
    write_level(folder, number, tiles, {key: props[key] for key in ORDER})


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "content", "Levels")
    os.makedirs(folder, exist_ok=True)
    for number, drawn in sorted(LEVELS.items()):
        write(folder, number, drawn)


if __name__ == "__main__":
    main()
