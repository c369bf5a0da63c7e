#!/usr/bin/env python3
"""Writes the level files: content/Levels/1.xml to 1210.xml and the island mini games, except the hand-made levels
of handmade.py, which it leaves as they are.

    tools/levels/generate.py [--tune [--drive build/glintbay-drive] [--jobs 12]] [content/Levels]

The same script always writes the same files. Each world of ten levels climbs, with small rests, to its hardest
level, the tenth; the whole game climbs slowly, with more colours, deeper boards and more obstacles. A new kind of
bubble first shows up alone and in small numbers at its first level, is on each of the next few, and then mixes in.
Every board is built round an idea (ideas.py), which neighbours do not share.

The moves and stars come from tuning.json (tune.py). With --tune each board that it does not know yet is tuned as
soon as it is picked, so that a single run ends with every board within the casual bot's reach; without it, tune.py
tunes the files afterwards, and where it passed boards over, the next run picks others and they are tuned in turn."""

import argparse
import concurrent.futures
import functools
import json
import math
import os
import random
import sys

import ideas as I
import kinds as K
from handmade import COLOUR_OF, LEVELS as HANDMADE, expand
from levelfile import level_text, tuning_hash, write_level
from mini_games import MINI_GAME_BOARDS, MINI_GAME_MOVES
from one_shot import best_single_shot, greedy_shots
from board import COLUMNS, distance, exists, hanging, mirror, neighbours, step, unlocked_chains
from shapes import (HUNG_PICTURES, PATTERNS, PICTURES, SHAPES, STACKED, picture_cells, rows_over_picture,
                    symmetric, upper_rows)

ASYMMETRIC_SHAPES = {"stairs"}
# The island mini games are blocks or one of the first pictures.
MINI_GAME_PICTURES = sorted(["heart", "fish", "anchor", "flower", "crab", "crown", "mushroom", "boat", "cat", "star",
                             "jellyfish", "palm"])
# Outlines that read well only up to so many rows.
SMALL_SHAPES = {"spiral": 14, "hoops": 14, "hourglass": 20, "pillars": 16, "pyramid": 12}
# Boards this deep or deeper may stack two outlines.
STACKED_FROM_ROWS = 20

LEVELS = 1210
# The moves and stars that tune.py found with the casual bot, by level, for the board they were found on.
try:
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "tuning.json"), encoding="utf-8") as tuning:
        TUNING = json.load(tuning)
except OSError:
    TUNING = {}
MINI_GAMES = {"Rainbow": 4, "GodSea": 3, "Telescope": 3, "SuperSwap": 3}
MINI_GAME_BOOSTER = {"Rainbow": K.RAINBOW, "GodSea": K.DRAGON, "Telescope": K.SHOW_MORE_WAY,
                     "SuperSwap": K.THREE_BALL_SHOW}
# Offsets of difficulty within a world: a sawtooth that climbs, with a breather on the fourth and sixth levels, to
# the tenth; the next world starts easy again.
WORLD_CURVE = [0.0, 0.08, 0.16, 0.1, 0.26, 0.18, 0.32, 0.4, 0.48, 0.58]
# A kind is shown alone on the level that brings it in and the next ones, FRESH_LEVELS in all, and is then on each of
# the SETTLING_LEVELS generated levels after them, before it mixes in with the others.
FRESH_LEVELS = 3
SETTLING_LEVELS = 6
# Every fifth level from 15 may host a duel, won by finishing with more moves left than the rival.
DUEL_FIRST = 15
# Boards tried for each level, for one that is new and that no single shot wins.
SALTS = 40
# The most rows above the bottom of a board at which its cats sit; a marathon or a tall board digs deeper, so that
# its upper part is played too.
CATS_DUG_ROWS = 24
MARATHON_DUG_ROWS = 36
# How much higher than its difficulty asks a board may hold its cats, tried in turn.
LIFTS = (0.0, 0.3, 0.6)
# Levels over which a board gains a row, whatever its difficulty.
BOARD_GROWTH = 150
# From this level on, boards of five colours or more hold fewer cats and hold them lower.
EASED_FROM = 300
# Levels this close may not share a board's cells, so that neighbours do not read as one board.
NEAR_LEVELS = 30
# A board whose colours, taken in some other order, match an earlier board's on this share of the cells they share
# is that board recoloured, where their cells differ in NEAR_COPY_CELLS or fewer: a guard or a special bubble moved
# by the idea does not make another board.
RECOLOURED = 0.85
NEAR_COPY_CELLS = 10
# The most kinds of special bubble on a board, and the largest share of its bubbles that they take, so that a board
# still reads as its outline and pattern.
MOST_KINDS = 8
MOST_SPECIAL_SHARE = 0.3
# The most moves that the tuning tries (tune.py): a board that asks more would be passed over.
MOST_MOVES = 250
# Rows taken off a board, in turn, when none of its level's boards is free of faults (a marathon's moves that do not
# fit, most often); a marathon keeps MARATHON_ROWS at the least.
CUTS = (0, 8, 16, 24, 32)
MARATHON_ROWS = 40
# A board this tall that fills this share of its cells is filler however it is coloured or outlined: a wall that the
# player digs through screen after screen.
TALL_BOARD_ROWS = 15
TALL_BOARD_FILL = 0.85
# A board on which more than this share of the plain bubbles touch none of their colour reads as noise, and one on
# which a single group of one colour holds this share of all its bubbles reads as a flat slab.
SPECKLED = 0.3
SLAB = 0.3
# After the first worlds a board holds at least so many bubbles: fewer are over before the level has begun.
SMALL_BOARDS_UNTIL = 30
SMALLEST_BOARD = 45
# A partner item charges from the bubbles of its colour: a colour of fewer bubbles is gone after a match or two, and
# the item's charge with it.
ITEM_LEAST_BUBBLES = 5
# Kinds drawn in a colour that the game does not read as bubbles of it: the partners' cages, the dice and the vines.
UNMATCHED_COLOURS = frozenset(range(130, 134)) | frozenset(range(140, 160))


def difficulty(level):
    """0 (first levels) to about 1.6 (the last hard levels)."""
    return min(1.0, level / 900) + WORLD_CURVE[(level - 1) % 10]


def colour_count(level, d, rng):
    if level <= 3:
        return 3
    if level <= 30:
        return 3 if d < 0.2 else 4
    if level <= 150:
        return 4
    if level <= EASED_FROM:
        return 5 if d > 0.55 else 4
    # A fifth colour slows the casual player down more than anything else on a board, so it comes only towards the
    # hard end of a world, at first, and a sixth only on the last worlds' hardest levels.
    offset = WORLD_CURVE[(level - 1) % 10]
    if level <= 600:
        return 5 if offset >= 0.32 else 4
    if level <= 900:
        return 5 if offset >= 0.16 else 4
    if offset >= 0.48:
        return rng.choice([5, 6])
    return 5 if offset >= 0.08 else 4


def marathon(level):
    return level > 600 and level % 97 == 0


def tall(level):
    """Whether the level is one of the tall boards that come now and then."""
    return level > 40 and level % 17 == 0


def dug_rows(level):
    """The most rows above the bottom of its board at which a level's cats sit."""
    return MARATHON_DUG_ROWS if marathon(level) or tall(level) else CATS_DUG_ROWS


def row_count(level, d, rng):
    if level <= 5:
        return 4 + level // 3
    # Boards deepen over the worlds as well as with the difficulty: from about a screen on the first worlds to two or
    # more on the last.
    rows = 6 + int(d * 6) + rng.randint(0, 2) + level // BOARD_GROWTH
    if tall(level):
        rows += 12 + level // 100
    if marathon(level):
        return MARATHON_ROWS + 4 + level // 200
    return min(rows, MARATHON_ROWS)


class Level:
    def __init__(self, name, number, rng):
        self.name = name
        self.number = number  # 0 for mini games
        self.rng = rng
        self.tiles = {}  # (row, column) -> kind
        self.colour_of = {}  # (row, column) -> colour index, for cells that carry a colour
        self.features = []
        self.pattern = None  # the colour pattern of an outline
        self.reserved = set()  # cells that the level's idea needs as they are
        self.shown = frozenset()  # the kinds that the boards before this one hold

    # The board.
    def lay_out(self, shape, rows, colours, pattern, k, patterned):
        self.pattern = pattern
        if shape in HUNG_PICTURES:
            upper, picture = shape.split("/")
            top = rows_over_picture(rows, picture)
            self.lay_out(upper, top, colours, pattern, k, patterned)
            self.lay_out_picture(picture, colours, pattern, k, patterned, top)
        elif shape in PICTURES:
            self.lay_out_picture(shape, colours, pattern, k, patterned)
        else:
            cells = SHAPES[shape](rows)
            if shape not in ASYMMETRIC_SHAPES:
                cells = symmetric(cells)
            for (r, c) in cells:
                self.place((r, c), colours[PATTERNS[pattern](r, c, len(colours), k)])

    def lay_out_picture(self, picture, colours, pattern, k, patterned, top=0):
        """A picture with its top row at row `top`."""
        for (r, c), letter in picture_cells(picture).items():
            cell = (r + top, c)
            if letter == "*":
                self.place(cell, colours[(cell[0] // 2) % len(colours)], target=True)
            elif letter == "b" and patterned:
                # Past the first worlds the body of a picture is striped, so that it is no single big match.
                self.place(cell, colours[PATTERNS[pattern](*cell, len(colours), k)])
            elif letter == "a" and patterned:
                # and its ceiling and the cords it hangs by come in short runs of a colour, so that one match
                # of the ceiling does not bring the whole picture down.
                self.place(cell, colours[(PATTERNS["stripes"](*cell, len(colours), 1) + 1) % len(colours)])
            else:
                self.place(cell, colours[(ord(letter) - ord("a")) % len(colours)])

    def place(self, cell, colour, target=False):
        self.colour_of[cell] = colour
        self.tiles[cell] = K.target(colour) if target else K.plain(colour)

    def cells(self):
        return sorted(self.tiles)

    def plain_cells(self):
        return [cell for cell in self.cells() if self.tiles[cell] <= 6 and cell not in self.reserved]

    def targets(self):
        return [cell for cell in self.cells() if self.tiles[cell] in K.TARGET_KINDS]

    def far_from_targets(self, cell, cells_apart):
        return all(distance(cell, other) >= cells_apart for other in self.targets())

    def pairs(self, cells):
        """Cells with their mirror images, each pair once."""
        candidates = set(cells)
        seen, found = set(), []
        for cell in cells:
            twin = mirror(*cell)
            if cell in seen:
                continue
            seen |= {cell, twin}
            found.append([cell] if twin == cell or twin not in candidates else [cell, twin])
        return found

    def place_targets(self, count, depth):
        """Targets by mirrored pairs, low on the board at depth 0 and higher up as depth rises."""
        have = len(self.targets())
        if have >= count:
            return
        rows = max(r for r, _ in self.tiles)
        # On a board of several screens the cats are dug out over a few of them, not from the very top.
        wanted = max(rows * (1 - min(0.85, depth)), rows - dug_rows(self.number))
        cells = [cell for cell in self.plain_cells() if cell[0] >= 1]
        cells.sort(key=lambda cell: (abs(cell[0] - wanted), abs(cell[1] - 5.5), cell))
        for group in self.pairs(cells):
            for cell in group:
                if have < count:
                    self.tiles[cell] = K.target(self.colour_of[cell])
                    have += 1
            if have >= count:
                return

    def scatter(self, count, make, rows_from=0, rows_to=None, fits=None):
        """Turns mirrored pairs of plain cells, spread over the board, into special kinds."""
        cells = [cell for cell in self.plain_cells() if rows_from <= cell[0] and (rows_to is None or cell[0] < rows_to)
                 and (fits is None or fits(cell))]
        groups = self.pairs(cells)
        if not groups:
            return 0
        spread = max(1, len(groups) // max(1, count))
        start = self.rng.randrange(spread)
        placed = 0
        for group in groups[start::spread]:
            for cell in group:
                if placed < count:
                    self.tiles[cell] = make(cell)
                    placed += 1
        return placed

    def hang(self):
        """Drops whatever does not hang from row 0."""
        kept = hanging(set(self.tiles))
        for cell in list(self.tiles):
            if cell not in kept:
                del self.tiles[cell]
                self.colour_of.pop(cell, None)


def add_feature(level, name, amount):
    """Places `amount` of a special kind in a way that shows it off."""
    rng = level.rng
    def colour(cell):
        return level.colour_of[cell]

    rows = max(r for r, _ in level.tiles) + 1
    if name == "iron":
        level.scatter(amount, lambda cell: K.IRON, 1)
    elif name == "ice":
        level.scatter(amount, lambda cell: K.ICE, 1)
    elif name == "mal":
        level.scatter(amount, lambda cell: K.MAL, 2)
    elif name == "reaction":
        # Bouncers at the sides, so that bank shots pay off.
        sides = [cell for cell in level.plain_cells() if cell[1] in (0, 10, 11) and cell[0] >= 2]
        for group in level.pairs(sides)[: max(1, amount // 2)]:
            for cell in group:
                level.tiles[cell] = K.REACTION[rng.randrange(3)]
    elif name == "rand":
        level.scatter(amount, lambda cell: K.rand(colour(cell)), 1)
    elif name == "chain":
        for _ in range(max(1, amount // 3)):
            add_chain(level)
    elif name == "sub":
        level.scatter(amount, lambda cell: K.sub(colour(cell)), 1)
    elif name == "plus":
        level.scatter(amount, lambda cell: K.plus(colour(cell)), 2)
    elif name == "die":
        add_death_bubbles(level, max(1, amount // 3), rows)
    elif name == "cloud":
        level.scatter(amount, lambda cell: K.CLOUD, 2)
    elif name == "holo":
        level.scatter(amount, lambda cell: K.holo(colour(cell)) if colour(cell) < 4 else K.plain(colour(cell)), 1)
    elif name == "holo_clean":
        level.scatter(max(1, amount // 2), lambda cell: K.HOLO_CLEAN, 2)
    elif name == "gift":
        level.scatter(max(1, amount // 2), lambda cell: K.GIFT, 1)
    elif name == "dark_cloud":
        level.scatter(amount, lambda cell: K.DARK_CLOUD[(cell[0] + cell[1]) % 4], 2)
    elif name == "canon":
        # A pair of cannons in the lower half, so that the player can bring them down before they have filled the
        # board again many times over.
        level.scatter(2, lambda cell: K.CANON[cell[1] % 2], rows // 2, max(rows // 2 + 1, rows - 1))
    elif name == "ball_mal":
        level.scatter(max(2, amount // 2), lambda cell: K.BALL_MAL[cell[0] % 2], 1)
    elif name == "mask":
        level.scatter(amount, lambda cell: mask_face(level, colour(cell), closed=cell[0] % 2 == 0), 1)
    elif name == "turtle":
        level.scatter(max(1, amount // 2), lambda cell: K.TURTLE, 2)
    elif name == "countdown":
        # Clocks of every count, the short ones only high up, where more shots pass before the way to them opens.
        level.scatter(max(1, amount // 2), lambda cell: K.COUNTDOWN[rng.randrange(9) if cell[0] < rows * 0.7
                                                                    else 4 + rng.randrange(5)], rows // 2)
    elif name == "ghost":
        level.scatter(amount, lambda cell: K.ghost(colour(cell), light=cell[1] % 2 == 0), 1)
    elif name == "balloon":
        level.scatter(amount, lambda cell: K.balloon(colour(cell)), 2)
    elif name == "dice":
        level.scatter(max(2, amount // 2), lambda cell: K.dice(colour(cell)), 1)
    elif name == "convolve":
        add_plant(level)
    elif name == "board_item":
        # A helper bubble or two that the player has met, low enough to be reached.
        met = [kind for kind, first in sorted(K.BOARD_ITEMS.items()) if level.number >= first]
        level.scatter(1 + amount // 5, lambda cell: rng.choice(met), rows // 2)
    level.features.append(name)


def add_death_bubbles(level, count, rows):
    """Death bubbles away from the cats, high on the board where they fit, each in a rosette of the colour whose
    place it takes: the shot that bursts the rosette drops the death bubble with it, while one that comes to rest
    against a bare death bubble loses the level. Hidden among bubbles of other colours, they were laid bare by the
    way to the cats sooner or later, and a player who aims a little off lost to them however many moves they had."""
    dies = []

    def free(cell):
        return cell in level.tiles and level.tiles[cell] <= 6 and cell not in level.reserved

    def fits(cell, lowest):
        return (2 <= cell[0] < lowest and free(cell) and all(free(other) for other in neighbours(*cell))
                and level.far_from_targets(cell, 3) and all(distance(cell, die) >= 3 for die in dies))

    for lowest in (max(3, rows // 2), rows - 3):
        groups = [group for group in level.pairs([cell for cell in level.plain_cells() if fits(cell, lowest)])
                  if len(group) == 1 or distance(*group) >= 3]
        if groups:
            break
    else:
        return
    spread = max(1, len(groups) // count)
    for group in groups[level.rng.randrange(spread)::spread]:
        if len(dies) >= count:
            return
        if not all(fits(cell, lowest) for cell in group):
            continue  # a rosette before it took a cell of it
        for cell in group:
            colour = level.colour_of[cell]
            for other in neighbours(*cell):
                level.colour_of[other] = colour
                level.tiles[other] = K.plain(colour)
            level.tiles[cell] = K.DIE
            dies.append(cell)


def mask_face(level, colour, closed):
    """A mask closed or open as its row asks, or the other way round where only that face of its colour has been
    shown on the boards before, so that every face of every colour comes up in the game."""
    if K.mask(colour, closed) in level.shown and K.mask(colour, not closed) not in level.shown:
        closed = not closed
    return K.mask(colour, closed)


def add_chain(level):
    """A lock with chains of its angle in a line from it, all of one colour."""
    rng = level.rng
    cells = level.plain_cells()
    rng.shuffle(cells)
    if not cells:
        return
    # Any colour of the board, the rarer ones as often as the rest, and any angle: a colour and angle whose chain or
    # lock no board before has shown first, so that every one of them comes up in the game.
    pairs = [(colour, angle) for colour in sorted({level.colour_of[cell] for cell in cells}) for angle in (0, 60, 120)]
    unshown = [(colour, angle) for colour, angle in pairs
               if not {K.chain(colour, angle), K.lock(colour, angle)} <= level.shown]
    colour, chosen = rng.choice(unshown or pairs)
    cells.sort(key=lambda cell: level.colour_of[cell] != colour)
    # The chosen angle where it fits, and the others only where it fits nowhere.
    for angle in [chosen] + [other for other in (0, 60, 120) if other != chosen]:
        for start in cells:
            line = [start]
            while len(line) < 3:
                nxt = step(*line[-1], angle)
                if nxt not in level.tiles or level.tiles[nxt] > 6:
                    break
                line.append(nxt)
            if len(line) < 2:
                continue
            colour = level.colour_of[start]
            level.tiles[line[0]] = K.lock(colour, angle)
            for cell in line[1:]:
                level.colour_of[cell] = colour
                level.tiles[cell] = K.chain(colour, angle)
            return


def add_plant(level):
    """A vine plant with its vines wrapped around the colour bubbles beside it."""
    cells = [cell for cell in level.plain_cells() if cell[0] >= 2]
    if not cells:
        return
    # The middle of the board, or the cell nearest it whose vines would show one that no board before has.
    def shows_new(cell):
        return any(other in level.tiles and level.tiles[other] <= 6 and
                   K.vine(level.colour_of[other], 1 + (other[1] % 2)) not in level.shown for other in neighbours(*cell))
    middle = len(cells) // 2
    centre = min(cells, key=lambda cell: (not shows_new(cell), abs(cells.index(cell) - middle)))
    level.tiles[centre] = level.rng.choice(K.PLANT)
    for cell in neighbours(*centre):
        if cell in level.tiles and level.tiles[cell] <= 6:
            level.tiles[cell] = K.vine(level.colour_of[cell], 1 + (cell[1] % 2))


def fits_rows(name, rows, spare=4):
    """Whether an outline reads well at so many rows (a small one is cut to its size, up to `spare` rows); a stacked
    one when it is deep and each of its two reads well as it is."""
    if name in STACKED:
        upper, lower = name.split("/")
        split = upper_rows(rows)
        return rows >= STACKED_FROM_ROWS and fits_rows(upper, split, 0) and fits_rows(lower, rows - split, 0)
    if name in HUNG_PICTURES:
        upper, picture = name.split("/")
        return rows >= STACKED_FROM_ROWS and fits_rows(upper, rows_over_picture(rows, picture), 0)
    return rows <= SMALL_SHAPES.get(name, rows) + spare


def outlines_of(name):
    """The outlines and pictures that a family is made of: itself, or the two of a stacked one or a hung picture."""
    return set(name.split("/"))


def family(n, rows, rng, avoid):
    """The layout family of a level: an outline, two stacked on a deep board, or, on boards of about a screen, now
    and then a picture; never the family of the level before, nor one that shares an outline with it."""
    outlines = [name for name in sorted(SHAPES) if name not in ASYMMETRIC_SHAPES or rng.random() < 0.3]
    if n > 6 and rows <= 13 and rng.random() < 0.4:
        choices = sorted(PICTURES)
    else:
        choices = [name for name in outlines if fits_rows(name, rows)]
    avoided = set().union(*(outlines_of(name) for name in avoid if name))
    choices = ([name for name in choices if not outlines_of(name) & avoided]
               or [name for name in outlines if "/" not in name and not outlines_of(name) & avoided])
    return rng.choice(choices)


def nearest_family(tiles):
    """The layout family (an outline or a picture, never two in one) whose cells a hand-drawn board shares most of, so
    that the level after it takes another."""
    cells = set(tiles)
    rows = max(r for r, _ in cells) + 1

    def overlap(name):
        if name in PICTURES:
            other = set(picture_cells(name))
        else:
            other = SHAPES[name](rows)
            other = other if name in ASYMMETRIC_SHAPES else symmetric(other)
        return len(cells & other) / len(cells | other)
    return max(sorted(PICTURES) + sorted(set(SHAPES) - set(STACKED) - set(HUNG_PICTURES)), key=overlap)


def fresh_kinds(n):
    """The kinds that level n is still introducing, which it shows alone."""
    return [name for name, first, _ in K.FEATURES if first <= n < first + FRESH_LEVELS]


@functools.cache
def settling(n, first):
    """Whether level n is one of the SETTLING_LEVELS generated levels after those that show alone a kind that came
    on level `first`: the kind is on each of them, before it mixes in with the others. A level that shows another
    kind alone is not one of them."""
    start = first + FRESH_LEVELS
    return start <= n and sum(1 for m in range(start, n) if m not in HANDMADE and not fresh_kinds(m)) < SETTLING_LEVELS


@functools.cache
def settling_kinds(n):
    """The kinds that level n holds because they came shortly before it (`settling`); none on a level that shows a
    kind alone."""
    if fresh_kinds(n):
        return ()
    first = dict(K.FIRST_LEVEL, **dict(K.MIXED_IN))
    return tuple(name for name, level in first.items() if settling(n, level))


def choose_features(level, n, d, rng, mini_game):
    if mini_game:
        # Mini games read no level number, so they keep to kinds that act on any level.
        return [(name, 3) for name in rng.sample(["iron", "mal", "cloud", "balloon"], 2)]
    unlocked = [name for name, first, _ in K.FEATURES if n >= first]
    fresh = fresh_kinds(n)
    if fresh:
        return [(fresh[-1], 3 if n == K.FIRST_LEVEL[fresh[-1]] else 4)]
    unlocked += [name for name, first in K.MIXED_IN if n >= first]
    if not unlocked:
        return []
    count = min(len(unlocked), 1 + int(d * 2.2) + (1 if rng.random() < 0.3 else 0))
    # A kind just brought in fills the next few levels; then the kinds of the last hundred levels come up most, and
    # every older one keeps mixing in with them to the end.
    first = dict(K.FIRST_LEVEL, **dict(K.MIXED_IN))
    weight = {name: 3.0 if n - first[name] < 100 else 1.0 for name in unlocked}
    chosen = list(settling_kinds(n))
    count = max(count, len(chosen))
    while len(chosen) < count:
        left = [name for name in unlocked if name not in chosen]
        chosen.append(rng.choices(left, [weight[name] for name in left])[0])
    chosen.sort(key=lambda name: first[name])
    amount = 2 + int(d * 6)
    return [(name, amount) for name in chosen]


def boosters(level, n, rng, idea=None):
    """The bar's boosters: those the player has met, the lock boosters that the board's bubbles call for first, and
    where that leaves no room for all the others, the telescope kept on a bank shot, whose way it shows."""
    if n < min(K.BOOSTER_FIRST_LEVEL.values()):
        return [-1, -1, -1, -1]
    offered = [code for code, first in K.BOOSTER_FIRST_LEVEL.items() if n >= first]
    kinds = set(level.tiles.values())
    if kinds & set(range(65, 71)):
        offered.append(K.LOCK_DEVIL)
    if K.DIE in kinds:
        offered.append(K.LOCK_DEAD)
    if K.HOLO_CLEAN in kinds or kinds & set(K.COUNTDOWN):
        offered.append(K.LOCK_SUB_HOLO)
    lock_boosters = [code for code in offered if code in (K.LOCK_DEVIL, K.LOCK_DEAD, K.LOCK_SUB_HOLO)]
    others = [code for code in offered if code not in lock_boosters]
    rng.shuffle(others)
    if idea == "bank_shot" and K.SHOW_MORE_WAY in others:
        others.remove(K.SHOW_MORE_WAY)
        others.insert(0, K.SHOW_MORE_WAY)
    chosen = (lock_boosters + others)[:4]
    chosen.sort()
    return chosen + [-1] * (4 - len(chosen))


def board_colours(level):
    """The plain colours (0 to 5) of the bubbles on the board, whatever their kind."""
    return {COLOUR_OF[kind] - 1 for kind in level.tiles.values() if kind in COLOUR_OF}


def items(level, n, d, rng, mini_game=None):
    """Each partner item's charge per match: only items that the player has met and whose colour the board holds in
    ITEM_LEAST_BUBBLES bubbles or more, so that they can charge. A rainbow mini game and level 12 (whose rainbow is
    free) charge none."""
    colours = board_colours(level)
    counts = {}
    for kind in level.tiles.values():
        if kind in COLOUR_OF and kind not in UNMATCHED_COLOURS:
            counts[COLOUR_OF[kind] - 1] = counts.get(COLOUR_OF[kind] - 1, 0) + 1
    values = []
    for first, colour in zip(K.ITEM_FIRST_LEVEL, K.ITEM_COLOURS):
        if mini_game:
            on = mini_game != "Rainbow"
        else:
            on = n >= first and n != 12
        on = on and colour in colours
        choices = [0.1, 0.125, 0.15, 0.2] if d < 0.8 else [0.08, 0.1, 0.125]
        value = rng.choice(choices) if on else 0
        values.append(value if counts.get(colour, 0) >= ITEM_LEAST_BUBBLES else 0)
    return values


def weights(level, count):
    """The cannon's weight for each colour, by the share of the board's cells drawn in it; none for a colour that
    only stones and other colourless bubbles took the place of, which the shots would match nowhere."""
    seen = {}
    for cell, colour in level.colour_of.items():
        if cell in level.tiles:
            seen[colour] = seen.get(colour, 0) + 1
    total = sum(seen.values())
    held = board_colours(level)
    return {colour: max(1, round(20 * amount / total)) for colour, amount in seen.items() if colour in held}


def moves(level, colours, d, n, mini_game):
    bubbles = len(level.tiles)
    per_shot = {3: 3.4, 4: 2.8, 5: 2.4, 6: 2.1}[colours]
    needed = bubbles / per_shot
    # Targets held high need more digging; falls make big boards cheaper.
    needed = needed * (0.75 if bubbles > 120 else 1.0) + 2 * len(level.features)
    # Fewer spare moves as the game goes on, and fewer still towards the hard end of each world.
    offset = WORLD_CURVE[(n - 1) % 10] if n else 0.1
    slack = 2.2 - 0.4 * min(1.0, n / 900) - 0.5 * offset if n > 10 or mini_game else 2.2
    lmt = max(8 if n <= 20 else 12, int(math.ceil(needed * slack)))
    if n >= DUEL_FIRST and n % 10 == 5:
        lmt += 8 + n // 150  # the rival's count and a little over
    return max(3, lmt)


def stars(level):
    bubbles = len(level.tiles)
    base = max(300, int(round(bubbles * 12, -2)))
    return base, base * 2 + 500, base * 3 + 1500


def place_idea(level, idea, count, depth, in_mass):
    """Builds an idea into a board and places its `count` cats (`in_mass` of them in a weak link's mass); whether
    the idea could be built within the board's share of special bubbles."""
    if not build_idea(level, idea, count, depth, in_mass):
        return False
    make_room(level)
    specials = special_kinds(level.tiles)
    return len(set(specials)) <= MOST_KINDS and len(specials) <= MOST_SPECIAL_SHARE * len(level.tiles)


# Kinds that stand in a figure with others (chains and their locks, a plant's vines), which a single cell of cannot
# leave.
BOUND_KINDS = set(range(29, 65)) | set(range(146, 160)) | set(K.PARTNER_TARGETS.values())


def make_room(level):
    """Gives bubbles outside the idea their plain colour again until the board's special bubbles are within their
    share and their kinds within MOST_KINDS: first every bubble of the rarest kinds, then of the most common kinds
    one at a time, keeping one of each."""
    def plain_again(cells):
        for cell in cells:
            level.tiles[cell] = K.plain(level.colour_of[cell])

    def free_cells(kind):
        return [cell for cell, k in level.tiles.items() if k == kind and cell not in level.reserved
                and cell in level.colour_of]

    while len(set(special_kinds(level.tiles))) > MOST_KINDS:
        kinds = set(special_kinds(level.tiles))
        # A kind whose every bubble can go: none held by the idea, and not one of a figure.
        loose = [kind for kind in kinds if kind not in BOUND_KINDS and
                 len(free_cells(kind)) == sum(k == kind for k in level.tiles.values())]
        if not loose:
            break
        plain_again(free_cells(min(loose, key=lambda kind: (len(free_cells(kind)), kind))))
    while True:
        specials = special_kinds(level.tiles)
        if len(specials) <= MOST_SPECIAL_SHARE * len(level.tiles):
            return
        counts = {kind: specials.count(kind) for kind in set(specials)}
        spare = [cell for cell, kind in level.tiles.items() if counts.get(kind, 0) > 1 and kind not in BOUND_KINDS
                 and cell not in level.reserved and cell in level.colour_of]
        if not spare:
            return
        plain_again([max(spare, key=lambda cell: (counts[level.tiles[cell]], cell))])


def build_idea(level, idea, count, depth, in_mass):
    if idea == "weak_link":
        return I.build_weak_link(level, count, in_mass, depth)
    if idea == "bank_shot":
        built = I.build_bank_shot(level, K.IRON)
        level.place_targets(count, depth)
        return built
    level.place_targets(count, depth)
    level.hang()
    if idea == "lock_first":
        return I.build_lock_first(level)
    return I.build_guarded(level, K.ICE if level.number >= K.FIRST_LEVEL["ice"] else K.IRON)


def build(name, n, mini_game=None, avoid=(), salt=0, lift=0.0, ease=0, cut=0, previous_idea=None, shown=frozenset()):
    """Level n's board for a salt and a lift of its cats; `ease` steps (see `strain`) make it shorter to play: some
    rows, some of its special bubbles and a cat fewer each, its cats lower, and from the second a colour fewer.
    `cut` takes rows off. Its idea is the first of `ideas.order` that the board can carry, and comes after the level
    before's, `previous_idea`, only where no other fits; the first SALTS / 2 salts try only the first."""
    rng = random.Random(f"glintbay-level-{name}" + (f"-{salt}" if salt else "") + (f"-eased{ease}" if ease else ""))
    d = difficulty(n) if not mini_game else 0.3
    level = Level(name, n, rng)
    level.shown = shown
    ncolours = colour_count(n, d, rng) if not mini_game else 4
    if ease >= 2 and ncolours >= 5:
        ncolours -= 1  # at the second step only, so that the late worlds keep their fifth and sixth colours
    palette = list(range(4))
    rng.shuffle(palette)
    # A fifth colour is violet or pink, and a sixth the other one.
    extra = [K.VIOLET, K.PINK] if rng.random() < 0.5 else [K.PINK, K.VIOLET]
    colours = palette[: min(4, ncolours)] + extra[: max(0, ncolours - 4)]
    rows = row_count(n, d, rng) if not mini_game else 8 + rng.randint(0, 3)
    rows = max(6, rows - 2 * ease - cut)
    if mini_game:
        picture = rng.random() < 0.5
        shape = rng.choice(MINI_GAME_PICTURES) if picture else "block"
    else:
        shape = family(n, rows, rng, avoid)
        rows = min(rows, SMALL_SHAPES.get(shape, rows))
    pattern = rng.choice(sorted(PATTERNS)) if n > 3 else "bands"
    k = 1 if n <= 3 else 2 if d < 0.5 else rng.choice([1, 2, 3])
    level.lay_out(shape, rows, colours, pattern, k, patterned=n > 20 or bool(mini_game))
    level.hang()

    if n in K.PARTNER_TARGETS:
        # The partner's cage hangs in the middle of the board.
        cells = sorted(level.plain_cells(), key=lambda cell: (abs(cell[0] - rows // 2), abs(cell[1] - 5)))
        level.tiles[cells[0]] = K.PARTNER_TARGETS[n]

    features = [(name, max(1, amount - 2 * ease)) for name, amount in choose_features(level, n, d, rng, mini_game)]
    for feature, amount in features:
        if feature != "die":
            add_feature(level, feature, amount)
    level.hang()

    target_count = 2 if n <= 3 else min(8, 2 + int(d * 4) + rng.randint(0, 1))
    depth = d + lift
    if n > EASED_FROM and ncolours >= 5:
        target_count, depth = target_count - 1, depth - 0.25
    target_count, depth = max(1, target_count - ease), depth - 0.2 * ease
    idea = None
    if mini_game:
        level.place_targets(target_count, depth)
    else:
        # A weak link's mass holds no more of the cats than one shot may free.
        needed = target_count if d < 1.0 or target_count < 3 else target_count - 1
        bare = dict(level.tiles), dict(level.colour_of)
        # The first half of a level's boards try only its preferred idea, so that the ideas keep their turns; the
        # others fall back on the next idea where one does not fit.
        ideas = I.order(n, shape, previous_idea, bool(fresh_kinds(n)))
        for choice in ideas if salt >= SALTS // 2 else ideas[:1]:
            level.tiles, level.colour_of, level.reserved = dict(bare[0]), dict(bare[1]), set()
            if place_idea(level, choice, target_count, depth, max(1, needed // 2)):
                idea = choice
                break
        else:
            level.tiles, level.colour_of, level.reserved = dict(bare[0]), dict(bare[1]), set()
            level.place_targets(target_count, depth)
    level.hang()
    for feature, amount in features:
        if feature == "die":
            add_feature(level, feature, amount)  # placed where the cats are not
    found = len(level.targets())
    tg = max(1, found if d < 1.0 or found < 3 else found - 1)

    ncol = len({c for cell, c in level.colour_of.items() if cell in level.tiles})
    props = {}
    codes = boosters(level, n, rng, idea) if not mini_game else [MINI_GAME_BOOSTER[mini_game], -1, -1, -1]
    for slot, code in enumerate(codes):
        props[f"BOOST_{slot + 1}"] = str(code)
    props["TG"] = str(tg)
    props["LMT"] = str(moves(level, max(3, min(6, ncol)), d, n, mini_game))
    present = weights(level, ncolours)
    families = [c for c in present if c < 4]
    props["FirstColor"] = str(K.plain(max(families, key=lambda c: (present[c], -c))))
    for item_name, value in zip(K.ITEM_NAMES, items(level, n, d, rng, mini_game)):
        props[item_name] = f"{value:g}"
    for index, value in enumerate(stars(level)):
        props[f"STAR{index + 1}"] = str(value)
    for colour, colour_name in enumerate(K.COLOUR_NAMES):
        props[f"prob_{colour_name}"] = str(present.get(colour, 0))
    if idea:
        props["idea"] = idea
    return level, props, shape


def mini_game(name, game):
    """The tiles and properties of an island mini game, whose board mini_games.py draws for its mode: the mode's
    booster, free all game, and the partner items whose colours the board holds, except in the rainbow game."""
    rng = random.Random(f"glintbay-level-{name}")
    level = Level(name, 0, rng)
    level.tiles = expand(MINI_GAME_BOARDS[name])
    level.colour_of = {cell: COLOUR_OF[kind] - 1 for cell, kind in level.tiles.items() if kind in COLOUR_OF}
    present = weights(level, 0)
    props = {f"BOOST_{slot + 1}": str(code) for slot, code in enumerate([MINI_GAME_BOOSTER[game], -1, -1, -1])}
    props["TG"] = str(len(level.targets()))
    props["LMT"] = str(MINI_GAME_MOVES[name])
    props["FirstColor"] = str(K.plain(max((c for c in present if c < 4), key=lambda c: (present[c], -c))))
    for item_name, value in zip(K.ITEM_NAMES, items(level, 0, 0.3, rng, game)):
        props[item_name] = f"{value:g}"
    for index, value in enumerate(stars(level)):
        props[f"STAR{index + 1}"] = str(value)
    for colour, colour_name in enumerate(K.COLOUR_NAMES):
        props[f"prob_{colour_name}"] = str(present.get(colour, 0))
    return level.tiles, props


def fewest_shots(n):
    """The shots that a board of level n must take at the least, even for a player given every colour they ask for:
    more as the game goes on."""
    return 3 if n <= 40 else 4 if n <= 120 else 5 if n <= 400 else 6


def strain(n):
    """How many of level n's boards the tuning found out of reach. After the first two, each makes the level's next
    board one step easier (`build`'s ease). It counts only boards passed over, so a level keeps the board it was
    given at its last count for as long as that board stays within reach."""
    tuned = TUNING.get(str(n))
    if not tuned:
        return 0
    return len(tuned.get("rejected", ())) + (1 if tuned.get("hard", False) else 0)


def too_hard(n, level, props):
    """Whether the tuning found this very board out of the casual bot's reach (short of its aim even with the most
    moves it tries, or asking far more moves than its size calls for) or won in a few moves, over before it has
    begun. Such a board is passed over for the level's next one, which the tuning then measures; the tuning remembers
    every board passed over."""
    tuned = TUNING.get(str(n))
    if not tuned:
        return False
    board = tuning_hash(level_text(level.tiles, props))
    if board in tuned.get("rejected", ()) or board in tuned.get("too_quick", ()):
        return True
    return tuned["hash"] == board and (tuned.get("hard", False) or tuned.get("quick", False))


def monotonous(level, shape):
    """Whether a board reads as filler rather than as a design: a full block in straight stripes, a tall board in
    bands, or an outline that is mostly full rows of one colour each."""
    if shape in PICTURES:
        return False
    rows = max(r for r, _ in level.tiles) + 1
    cells = rows * COLUMNS - rows // 2  # odd rows are a cell short
    if level.pattern in ("bands", "stripes", "chevrons") and len(level.tiles) >= 0.9 * cells:
        return True
    if level.pattern == "bands" and rows >= TALL_BOARD_ROWS:
        return True  # a stripe of a colour a row, screen after screen
    plain = {}
    for (r, _), kind in level.tiles.items():
        if 1 <= kind <= 6:
            plain.setdefault(r, []).append(kind)
    one_colour = sum(1 for kinds in plain.values() if len(kinds) >= COLUMNS - 4 and len(set(kinds)) == 1)
    return one_colour * 2 >= rows


def speckled(level):
    """Whether a board reads as noise: more than SPECKLED of its plain bubbles touch none of their colour, as on thin
    strands whose colour changes from cell to cell."""
    plain = {cell: kind for cell, kind in level.tiles.items() if 1 <= kind <= 6}
    alone = sum(1 for cell, kind in plain.items() if all(plain.get(other) != kind for other in neighbours(*cell)))
    return alone > SPECKLED * len(plain)


def slabbed(level, shape):
    """Whether one group of plain bubbles of one colour holds SLAB of the board's bubbles or more, as on a vee of two
    halves or a block of broad bands: a picture's body aside."""
    if shape in PICTURES:
        return False
    plain = {cell: kind for cell, kind in level.tiles.items() if 1 <= kind <= 6}
    left, largest = set(plain), 0
    while left:
        start = left.pop()
        group, todo = 1, [start]
        while todo:
            for other in neighbours(*todo.pop()):
                if other in left and plain[other] == plain[start]:
                    left.remove(other)
                    todo.append(other)
                    group += 1
        largest = max(largest, group)
    return largest >= SLAB * len(level.tiles)


def tall_and_full(level, shape):
    """Whether a board other than a picture is TALL_BOARD_ROWS deep or more and fills TALL_BOARD_FILL of its cells."""
    if shape in PICTURES:
        return False
    rows = max(r for r, _ in level.tiles) + 1
    return rows >= TALL_BOARD_ROWS and len(level.tiles) >= TALL_BOARD_FILL * (rows * COLUMNS - rows // 2)


def marathon_played_low(bottom, cats, needed):
    """Whether the `needed` cats nearest the bottom row of a marathon (`cats`, their rows) all sit in its lower half,
    so that the level is won without its upper screens."""
    heights = sorted(bottom - row for row in cats)
    return len(heights) >= needed and heights[needed - 1] < (bottom + 1) // 2


def special_kinds(tiles):
    return [kind for kind in tiles.values() if kind > 6 and kind not in K.TARGET_KINDS]


def likeness(tiles, other):
    """The share of the coloured cells that two boards share that hold the same colour, the colours of the one taken
    in the order that best matches the other's (their commonest pairs first). A special bubble without a colour (a
    stone, a bomb) is left out of the count: scattered over the same picture in the same colours, they do not make it
    another board."""
    pairs, compared = {}, 0
    for cell, kind in tiles.items():
        theirs = other.get(cell)
        if kind in COLOUR_OF and theirs in COLOUR_OF:
            key = COLOUR_OF[kind], COLOUR_OF[theirs]
            pairs[key] = pairs.get(key, 0) + 1
            compared += 1
    mine, yours, same = set(), set(), 0
    for (a, b), count in sorted(pairs.items(), key=lambda item: -item[1]):
        if a not in mine and b not in yours:
            mine.add(a)
            yours.add(b)
            same += count
    return same / compared if compared else 1.0


class Earlier:
    """The boards so far, by their size, so that no board is an earlier one in other colours, give or take a few
    cells."""

    def __init__(self):
        self.by_size = {}

    def add(self, tiles, name=None):
        self.by_size.setdefault(len(tiles), []).append((frozenset(tiles), dict(tiles), name))

    def copied(self, tiles):
        """The name of an earlier board that `tiles` is in other colours, its cells NEAR_COPY_CELLS or fewer apart,
        or None."""
        cells = frozenset(tiles)
        for size in range(len(tiles) - NEAR_COPY_CELLS, len(tiles) + NEAR_COPY_CELLS + 1):
            for other_cells, other, name in self.by_size.get(size, ()):
                if len(cells ^ other_cells) <= NEAR_COPY_CELLS and likeness(tiles, other) >= RECOLOURED:
                    return name
        return None

    def recoloured(self, tiles):
        return self.copied(tiles) is not None


def faults(n, level, props, shape, near, seams, marathons, previous_idea=None, earlier=None):
    """What keeps a board from its level beyond its play: a board of the thirty levels before it (`near`, their cell
    sets), an earlier board recoloured, give or take a few cells (`earlier`, the boards so far), the family of a
    hand-made neighbour or of the level before (`seams`), too many kinds of special bubble or too many of them, fewer
    than three colours, a kind that the level brings in or that settles on it missing, cats dug deeper than `dug_rows` above the bottom, a
    board of TALL_BOARD_ROWS or more that is all but full, fewer than SMALLEST_BOARD bubbles after the first worlds, a
    gift bubble with no partner item for it to open into, more moves than the tuning tries, on a marathon the family
    of an earlier marathon, too few rows or the cats it needs all in its lower half, a chain that an idea or a fall
    has parted from its lock, and no idea that the board holds, or the idea of the level before (`previous_idea`)."""
    found = []
    if frozenset(level.tiles) in near:
        found.append("the cells of a level near it")
    if earlier is not None and earlier.recoloured(level.tiles):
        found.append("an earlier board recoloured")
    if outlines_of(shape) & set().union(*(outlines_of(name) for name in seams)):
        found.append("the family of a neighbour")
    specials = special_kinds(level.tiles)
    if len(set(specials)) > MOST_KINDS or len(specials) > MOST_SPECIAL_SHARE * len(level.tiles):
        found.append("too many special bubbles")
    if len(board_colours(level)) < 3:
        found.append("fewer than three colours")
    for name in fresh_kinds(n) + [name for name in settling_kinds(n) if name in K.FEATURE_KINDS]:
        first, last = K.FEATURE_KINDS[name]
        if not any(first <= kind <= last for kind in level.tiles.values()):
            found.append(f"no {name}")
    cats = [r for r, _ in level.targets()]
    bottom = max(r for r, _ in level.tiles)
    if cats and bottom - min(cats) > dug_rows(n):
        found.append("cats dug too deep")
    if marathon(n) and cats and marathon_played_low(bottom, cats, int(props["TG"])):
        found.append("a marathon won low")
    if tall_and_full(level, shape):
        found.append("a tall full board")
    if n > SMALL_BOARDS_UNTIL and len(level.tiles) < SMALLEST_BOARD:
        found.append("too few bubbles")
    if K.GIFT in level.tiles.values() and not any(float(props[name]) for name in K.ITEM_NAMES):
        found.append("a gift with no partner item")
    if int(props["LMT"]) > MOST_MOVES:
        found.append("too many moves")
    if marathon(n) and (shape in marathons or max(r for r, _ in level.tiles) + 1 < MARATHON_ROWS):
        found.append("no marathon of its own")
    if unlocked_chains(level.tiles):
        found.append("a chain with no lock of its angle in its line")
    if "idea" not in props or not I.holds(props["idea"], level.tiles):
        found.append("no idea")
    elif props["idea"] == previous_idea:
        found.append("the idea of the level before")
    return found


def pick(n, previous, seen, near=frozenset(), seams=frozenset(), marathons=frozenset(), previous_idea=None,
         shown=frozenset(), earlier=None):
    """The first board of level n, over a run of salts and of its cats set ever higher, that no level before has,
    that the tuning has not found too hard, that is not mostly stripes, speckled nor slabbed, that no single shot
    wins (its best shot frees at most half the cats it needs), that takes its fewest shots and that has none of the
    `faults`.
    When none does, the new board that comes nearest. A board with faults gives way preferably to one of its own
    family, so that the level after it keeps its own; where no board is free of them, rows come off (`CUTS`).
    Returns the level, its properties, its family, its cells and kinds, and the family that its first board without
    the faults' rules would have had, which the next level's choice of family goes by."""
    best, other, lifted, family_of_first, anything = None, None, None, None, None
    first_lift = max(LIFTS)
    for cut in CUTS:
        for salt in range(SALTS):
            for lift in LIFTS:
                level, props, shape = build(str(n), n, avoid={previous}, salt=salt, lift=lift,
                                            ease=max(0, strain(n) - 2), cut=cut, previous_idea=previous_idea,
                                            shown=shown)
                board = frozenset(level.tiles.items())
                if board in seen:
                    continue  # no two boards the same
                cats, least = int(props["TG"]), fewest_shots(n)
                if too_hard(n, level, props):
                    continue
                faulty = bool(faults(n, level, props, shape, near, seams, marathons, previous_idea, earlier))
                if faulty:
                    anything = anything or (level, props, shape, board)  # when all else fails
                    if family_of_first is not None:
                        continue
                varied = not monotonous(level, shape) and not speckled(level) and not slabbed(level, shape)
                one_shot = best_single_shot(level.tiles) > max(1, cats // 2)
                shots = 0 if one_shot else greedy_shots(level.tiles, cats, most=least)
                good = shots >= least and varied
                if good and family_of_first is None:
                    family_of_first, first_lift = shape, lift
                if faulty:
                    continue
                # A board drawn again holds its cats no higher than the first one did, so that it is no harder.
                if good and shape == family_of_first and lift <= first_lift:
                    return level, props, shape, board, family_of_first
                if good and other is None and lift <= first_lift:
                    other = (level, props, shape, board)
                if good and lifted is None:
                    lifted = (level, props, shape, board)
                rank = (not one_shot, varied, shots)  # a board won by one lucky shot is the worst of all
                if best is None or rank > best[0]:
                    best = (rank, (level, props, shape, board))
        other = other or lifted
        if other:
            return *other, family_of_first or other[2]
        if best and not marathon(n):
            return *best[1], family_of_first or best[1][2]
    chosen = other or (best[1] if best else anything)
    return *chosen, family_of_first or chosen[2]


class Tuner:
    """Tunes each new board as soon as it is picked, with tune.py's games, so that a board out of the casual bot's
    reach gives way to the level's next one in the same run, and the boards after it follow from the one kept."""

    def __init__(self, drive, jobs, seeds, scratch):
        import tune
        self.tune, self.drive, self.seeds, self.scratch = tune, drive, seeds, scratch
        self.pool = concurrent.futures.ThreadPoolExecutor(jobs)

    def tunes(self, n, level, props):
        """Whether the board was new, and is now tuned: its result is kept in tuning.json."""
        text = level_text(level.tiles, props)
        tuned = TUNING.get(str(n))
        if tuned and tuned["hash"] == tuning_hash(text):
            return False
        entry = self.tune.tune(self.drive, n, self.seeds, self.pool, self.scratch, text)
        self.tune.record(TUNING, n, entry)
        print(f"level {n}: {entry['LMT']} moves, {entry['pass']:.0%} (aim {entry['aim']:.0%})"
              + (" - out of reach" if entry["hard"] else " - won too soon" if entry["quick"] else ""),
              file=sys.stderr, flush=True)
        return True


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("folder", nargs="?", default=os.path.join(here, "..", "..", "content", "Levels"))
    parser.add_argument("--tune", action="store_true", help="tune each new board as it is picked (tune.py)")
    parser.add_argument("--drive", default=None, help="the test driver that plays the games (build/glintbay-drive)")
    parser.add_argument("--jobs", type=int, default=12)
    parser.add_argument("--seeds", type=int, default=20)
    parser.add_argument("--scratch", default="/tmp/glintbay-tune")
    args = parser.parse_args()
    folder = args.folder
    os.makedirs(folder, exist_ok=True)
    tuner = None
    if args.tune:
        from passrate import default_drive
        tuner = Tuner(args.drive or default_drive(), args.jobs, args.seeds, args.scratch)
    seen, previous, before, cells, marathons, idea = set(), None, None, {}, set(), None
    earlier = Earlier()  # the boards so far, so that no board is an earlier one recoloured
    shown = set()  # the kinds of the boards so far, so that a chain or a plant brings in one that none has shown
    hand_families = {n: nearest_family(expand(drawn["board"])) for n, drawn in HANDMADE.items()}
    for n in range(1, LEVELS + 1):
        if n in HANDMADE:
            cells[n] = frozenset(expand(HANDMADE[n]["board"]))
            earlier.add(expand(HANDMADE[n]["board"]), n)
            shown |= set(expand(HANDMADE[n]["board"]).values())
            previous = before = hand_families[n]
            idea = None
            continue  # drawn by hand in handmade.py, which writes them
        near = {cells[m] for m in range(max(1, n - NEAR_LEVELS), n)}
        seams = {hand_families[m] for m in (n - 1, n + 1) if m in hand_families}
        if before != previous:
            seams.add(before)  # the family of the level before, when it was drawn again in another
        level, props, shape, board, first_family = pick(n, previous, seen, near, seams, marathons, idea,
                                                          frozenset(shown), earlier)
        while tuner and tuner.tunes(n, level, props) and too_hard(n, level, props):
            level, props, shape, board, first_family = pick(n, previous, seen, near, seams, marathons, idea,
                                                              frozenset(shown), earlier)
        idea = props.get("idea")
        seen.add(board)
        shown |= set(level.tiles.values())
        cells[n] = frozenset(level.tiles)
        earlier.add(level.tiles, n)
        # The next level's family is chosen, as it always was, as if this board had been its first one; it may not
        # be this board's family either.
        previous, before = first_family, shape
        if marathon(n):
            marathons.add(shape)
        tuned = TUNING.get(str(n))
        if tuned and tuned["hash"] == tuning_hash(level_text(level.tiles, props)):
            props.update({name: str(tuned[name]) for name in ("LMT", "STAR1", "STAR2", "STAR3")})
        write_level(folder, str(n), level.tiles, props)
    for game, variants in MINI_GAMES.items():
        for variant in range(1, variants + 1):
            name = f"{game}{variant}"
            write_level(folder, name, *mini_game(name, game))


if __name__ == "__main__":
    main()
