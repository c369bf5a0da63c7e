#!/usr/bin/env python3
"""The idea of a generated board: the one thing that its play turns on, built into it and checked on the finished
board. A level file names its idea in its `idea` property.

- `weak_link`: a mass hangs by a narrow neck of one colour: one match there drops it.
- `bank_shot`: cats sit in pockets under a visor of iron, which no straight shot from the cannon reaches; a shot off
  the side wall does.
- `lock_first`: a chain runs across the whole board under the cats, held by a lock at each end: the way to the cats
  opens only once a lock is popped.
- `guarded`: the lowest cats sit on a hazard (iron, or ice from its level), so that the way to them is opened first
  or they are dropped from above.

    tools/levels/ideas.py check [content/Levels]

checks that every generated level names its idea, that its board holds it and that the level before has another.
"""

import math
import os
import sys

import kinds as K
from board import COLUMNS, exists, hanging, mirror, neighbours
from one_shot import after_shot, best_single_shot, colour_of_kind, landing_cells, lock_colour, match_of, shots

IDEAS = ("weak_link", "bank_shot", "lock_first", "guarded")
# The idea that needs a kind, and the first level of that kind.
NEEDS = {"lock_first": K.FIRST_LEVEL["chain"]}
# A neck pops at most so many bubbles, and drops at least so many (and at least this share of the board).
NECK_MOST, MASS_LEAST, MASS_SHARE = 6, 10, 0.15
# The rows tried for a weak link's neck, the best first.
TRIES = 4
# Kinds that stand in a figure with others (chains and their locks, a plant and its vines), which an idea leaves
# whole.
FIGURES = set(range(29, 65)) | set(range(146, 160))
# Outlines that are not mirrored, which a weak link would leave lopsided.
LOPSIDED = {"stairs"}
# Outlines with a stem or a waist, which carry a weak link best.
STEMMED = {"chandelier", "diamond", "hourglass", "bridge", "cross"}

# The shooter's geometry in cell widths, x to the right from the left wall's cell centre, y down from row 0: a row is
# 0.52 / 0.6 of a cell width; the cannon stands 6.8 rows below the board's lowest row, on the centre line; a moving
# bubble's centre keeps half a cell from the walls and stops this close to a bubble's centre.
ROW_HEIGHT = 0.52 / 0.6
CANNON_ROWS = 6.8
CENTRE_X = 5.5
LEFT_X, RIGHT_X = 0.0, COLUMNS - 1.0
REACH = 0.85
AIMS = [math.radians(8 + 0.5 * step) for step in range(329)]  # 8 to 172 degrees


def available(n, fresh):
    """The ideas that level n may take: on a level still showing a new kind, only those that add no other kind
    but iron."""
    if fresh:
        return ["weak_link", "bank_shot"]
    return [idea for idea in IDEAS if n >= NEEDS.get(idea, 0)]


def order(n, shape, previous, fresh):
    """The ideas to try on level n's board, the one it prefers first: they take turns from level to level, a stemmed
    outline takes the weak link first, the lock comes after the others and the idea of the level before last."""
    ideas = available(n, fresh)
    start = n % len(ideas)
    ideas = ideas[start:] + ideas[:start]
    if shape in STEMMED and "weak_link" in ideas:
        ideas.remove("weak_link")
        ideas.insert(0, "weak_link")
    # A neck cut into an outline that is not mirrored leaves a lopsided piece hanging from it, which reads as cut off.
    if shape in LOPSIDED and "weak_link" in ideas and len(ideas) > 1:
        ideas.remove("weak_link")
    # Behind the preferred idea the lock comes last: a chain across the board fits nearly any board, and would take
    # the turns of the others wherever their first boards do not fit.
    if "lock_first" in ideas[1:]:
        ideas.remove("lock_first")
        ideas.append("lock_first")
    if previous in ideas:
        ideas.remove(previous)
        ideas.append(previous)
    return ideas


# The shooter.
def centre(cell):
    r, c = cell
    return c + 0.5 * (r % 2), r * ROW_HEIGHT


def landing(bubbles, aim, bounces):
    """Where a shot at `aim` (radians from the right) comes to rest among `bubbles` (`aimed_at`), with the walls it
    came off: (cell, walls), or None when it would need more than `bounces` walls."""
    cells, x, y, occupied = bubbles
    dx, dy = math.cos(aim), -math.sin(aim)
    for walls in range(bounces + 1):
        wall = (LEFT_X - x) / dx if dx < -1e-9 else (RIGHT_X - x) / dx if dx > 1e-9 else math.inf
        ceiling = -y / dy
        hit, first = None, min(wall, ceiling)
        for cell, bx, by in cells:
            # A shot only rises, so bubbles further up are met later: none beyond the first hit needs a look.
            if (by + REACH - y) / dy > first:
                break
            along = (bx - x) * dx + (by - y) * dy
            if along <= 0:
                continue
            across = (bx - x) ** 2 + (by - y) ** 2 - along * along
            if across < REACH * REACH:
                t = along - math.sqrt(REACH * REACH - across)
                if t < first:
                    hit, first = cell, t
        px, py = x + first * dx, y + first * dy
        if hit is not None or ceiling <= wall:
            near = neighbours(*hit) if hit is not None else [(0, c) for c in range(COLUMNS)]
            free = [cell for cell in near if cell not in occupied]
            if not free:
                return None
            return min(free, key=lambda cell: (centre(cell)[0] - px) ** 2 + (centre(cell)[1] - py) ** 2), walls
        x, y, dx = px, py, -dx
    return None


def aimed_at(tiles):
    """The board as the shooter sees it: its bubbles' centres, lowest first, the cannon, and the cells taken."""
    bottom = max(r for r, _ in tiles)
    cells = sorted(((cell, *centre(cell)) for cell in tiles), key=lambda entry: -entry[2])
    return cells, CENTRE_X, (bottom + CANNON_ROWS) * ROW_HEIGHT, set(tiles)


def rests(tiles):
    """The cells where straight shots come to rest, and those where shots off one wall do."""
    bubbles = aimed_at(tiles)
    straight, banked = set(), set()
    for aim in AIMS:
        found = landing(bubbles, aim, 1)
        if found:
            (straight if found[1] == 0 else banked).add(found[0])
    return straight, banked


def bank_only(tiles, cat, straight, banked):
    """Whether no straight shot comes to rest beside the cat or the bubbles of its colour that it touches, while a
    shot off the wall does, where a shot of its colour makes a match with them."""
    colour = colour_of_kind(tiles[cat])
    group = match_of(tiles, cat, colour)
    beside = {other for cell in group for other in neighbours(*cell) if other not in tiles}
    if beside & straight:
        return False
    return any(len(match_of(tiles, cell, colour)) >= 3 for cell in beside & banked)


# The checks, on a finished board {(row, column): kind}.
def weak_links(tiles):
    """The shots that pop at most NECK_MOST bubbles and drop a mass of at least MASS_LEAST (and MASS_SHARE of the
    board): (cell, colour, popped, dropped)."""
    least = max(MASS_LEAST, MASS_SHARE * len(tiles))
    found = []
    for cell, colour in shots(tiles):
        group = match_of(tiles, cell, colour)
        if len(group) < 3 or len(group) - 1 > NECK_MOST:
            continue
        left = len(after_shot(tiles, cell, colour))
        dropped = len(tiles) - (len(group) - 1) - left
        if dropped >= least:
            found.append((cell, colour, len(group) - 1, dropped))
    return found


def cats(tiles):
    return [cell for cell, kind in tiles.items() if kind in K.TARGET_KINDS]


def is_lock(kind):
    return 29 <= kind <= 64


def shut_in(tiles):
    """The cells that a player reaches by shooting and popping without opening a chain: empty cells reachable from
    below and every bubble but chains, locks and iron, which shut the way."""
    bottom = max(r for r, _ in tiles) + 1
    todo = [(bottom, c) for c in range(COLUMNS) if exists(bottom, c)]
    reached = set(todo)
    while todo:
        for other in neighbours(*todo.pop()):
            kind = tiles.get(other, 0)
            if other[0] <= bottom and other not in reached and not is_lock(kind) and kind != K.IRON:
                reached.add(other)
                todo.append(other)
    return reached


def holds(idea, tiles):
    """Whether a board holds its idea."""
    targets = cats(tiles)
    if not targets:
        return False
    if idea == "weak_link":
        return bool(weak_links(tiles))
    if idea == "bank_shot":
        straight, banked = rests(tiles)
        return sum(bank_only(tiles, cat, straight, banked) for cat in targets) >= min(2, len(targets))
    if idea == "lock_first":
        # A lock opens to one shot: a bubble of its colour beside it that the player reaches, which the shot joins.
        reached = shut_in(tiles)
        lock_open = any(lock_colour(tiles[cell]) is not None and
                        any(o in reached and colour_of_kind(tiles.get(o, 0)) == lock_colour(tiles[cell])
                            for o in neighbours(*cell))
                        for cell in tiles)
        return lock_open and not any(cat in reached for cat in targets)
    if idea == "guarded":
        def sits_on_hazard(cat):
            below = [cell for cell in neighbours(*cat) if cell[0] > cat[0]]
            return bool(below) and all(tiles.get(cell) in (K.IRON, K.ICE) for cell in below)
        return sum(sits_on_hazard(cat) for cat in targets) >= min(2, len(targets))
    return False


# The builders: each works on a generator's Level and returns whether it could build its idea.
def central(row):
    """The cells on the board's centre line: two on an even row, one on an odd one."""
    return [(row, 5), (row, 6)] if row % 2 == 0 else [(row, 5)]


def build_weak_link(level, count, in_mass, depth):
    """Narrows the board to a neck of one colour on the centre line, two rows deep, at the row where the mass below
    it is largest for the fewest bubbles taken off; places `in_mass` cats in the mass and the rest of `count`
    elsewhere, on the first of the TRIES best rows where no single shot then frees more than `in_mass`. A stem that
    is already that narrow loses nothing."""
    tiles = level.tiles
    rows = max(r for r, _ in tiles) + 1
    candidates = []
    # On a board of several screens the neck stays within the last few, where the cats are.
    for r in range(max(2, rows - 30), rows - 3):
        neck = central(r) + central(r + 1)
        if not any(cell in tiles for cell in central(r - 1)):
            continue
        carved = sum(1 for cell in tiles if cell[0] in (r, r + 1) and cell not in neck)
        if carved > 0.3 * len(tiles):
            continue
        reached = False
        for rim in (False, True):
            # Where the mass fills the board's width, its outer cells go, so that a shot up a wall reaches the neck.
            trial = {cell for cell in tiles if cell[0] not in (r, r + 1) and not (
                rim and cell[0] > r + 1 and abs(centre(cell)[0] - CENTRE_X) >= 5)} | set(neck)
            kept = hanging(trial)
            mass = {cell for cell in kept if cell[0] > r + 1}
            lost = len(set(tiles) - kept)
            rest = [cell for cell in kept - mass if cell[0] >= 1 and cell not in neck]
            if len(mass) < max(MASS_LEAST + 2, MASS_SHARE * len(kept) + 2) or lost > 0.3 * len(tiles) or \
                    len(rest) < count - in_mass + 1:
                break
            open_cells = set(landing_cells({cell: 1 for cell in kept}))
            if any(other in open_cells for cell in neck for other in neighbours(*cell)):
                reached = True
                break
        if not reached or any(tiles[cell] in FIGURES for cell in set(tiles) - kept):
            continue
        candidates.append(((lost, -len(mass)), r, kept, mass))
    saved = dict(level.tiles), dict(level.colour_of), set(level.reserved)
    for _, r, kept, mass in sorted(candidates, key=lambda entry: entry[:2])[:TRIES]:
        if carve_weak_link(level, r, kept, mass, count, in_mass, depth) and best_single_shot(level.tiles) <= in_mass:
            return True
        level.tiles, level.colour_of, level.reserved = dict(saved[0]), dict(saved[1]), set(saved[2])
    return False


def carve_weak_link(level, r, kept, mass, count, in_mass, depth):
    """Cuts the board to `kept` with its neck at rows r and r + 1 and places the cats: `in_mass` low in the mass,
    by the centre line (a single one on the line itself), and the others away from the centre line, where popping
    them leaves the neck's hold alone."""
    neck = central(r) + central(r + 1)
    # The neck takes the colour that least of the bubbles around it have, so that its match stays narrow.
    around = [other for cell in neck for other in neighbours(*cell) if other in kept and other not in neck]
    colours = sorted({level.colour_of[cell] for cell in level.tiles if cell in level.colour_of})
    colour = min(colours, key=lambda c: (sum(level.colour_of.get(o) == c for o in around), c))
    for cell in list(level.tiles):
        if cell not in kept:
            del level.tiles[cell]
            level.colour_of.pop(cell, None)
    for cell in neck:
        level.place(cell, colour)
    level.reserved |= set(neck)
    low = sorted((cell for cell in mass if level.tiles[cell] <= 6),
                 key=lambda cell: (-cell[0], abs(centre(cell)[0] - CENTRE_X), cell))
    placed = 0
    if in_mass % 2:
        single = [cell for cell in low if mirror(*cell) == cell]
        if not single:
            return False
        level.tiles[single[0]] = K.target(level.colour_of[single[0]])
        placed = 1
    for group in level.pairs([cell for cell in low if mirror(*cell) != cell and mirror(*cell) in mass]):
        if placed + len(group) > in_mass:
            break
        for cell in group:
            level.tiles[cell] = K.target(level.colour_of[cell])
        placed += len(group)
    inner = {cell for cell in level.tiles if abs(centre(cell)[0] - CENTRE_X) < 3}
    level.reserved |= mass | inner
    level.place_targets(count, depth)
    level.reserved -= mass | inner
    if len(cats(level.tiles)) < count:
        level.reserved |= mass
        level.place_targets(count, depth)  # where the sides hold too few, nearer the centre line
        level.reserved -= mass
    return placed == in_mass


def down_right(cell):
    r, c = cell
    return r + 1, c + (r % 2)


def build_bank_shot(level, hood):
    """A pocket at each side, low on the board: a cat and one of its colour above it, the corner of the board below
    and beside them cleared down to the wall, and a visor of `hood` (iron) running down and in from the cat, so that
    straight shots meet the visor and only a shot off the wall comes to rest beside the cat."""
    tiles = level.tiles
    bottom = max(r for r, _ in tiles)
    saved = dict(tiles), dict(level.colour_of), set(level.reserved)
    for r in range(bottom, max(1, bottom - 6), -1):
        for c in (1, 2):
            cat = (r, c)
            twin = mirror(*cat)
            if not all(cell in tiles and tiles[cell] <= 6 and any(other in tiles and other[0] < r
                                                                  for other in neighbours(*cell))
                       for cell in (cat, twin)):
                continue
            x = centre(cat)[0]
            visor = [down_right(cat)]
            while len(visor) < 3:
                visor.append(down_right(visor[-1]))
            cleared = [cell for cell in tiles if (cell[0] > r and centre(cell)[0] < x + 0.6 * (cell[0] - r) - 0.4)
                       or (cell[0] == r and centre(cell)[0] < x)]
            if any(tiles.get(at, 0) > 6 for cell in cleared + visor for at in (cell, mirror(*cell))):
                continue
            for side in (cat, mirror(*cat)):
                flip = side != cat
                colour = level.colour_of[side]
                for cell in cleared:
                    gone = mirror(*cell) if flip else cell
                    tiles.pop(gone, None)
                    level.colour_of.pop(gone, None)
                for cell in visor:
                    at = mirror(*cell) if flip else cell
                    if exists(*at):
                        tiles[at] = hood
                        level.colour_of.pop(at, None)
                        level.reserved.add(at)
                mate = max((cell for cell in neighbours(*side) if cell[0] < side[0] and cell in tiles),
                           key=lambda cell: abs(centre(cell)[0] - 5.5))
                level.place(mate, colour)
                level.place(side, colour, target=True)
                level.reserved |= {side, mate}
                # The cat and its mate make a pair of their own, which only a shot into the pocket joins.
                others = sorted({level.colour_of[cell] for cell in tiles if cell in level.colour_of} - {colour})
                for cell in {other for pair in (side, mate) for other in neighbours(*pair)} - {side, mate}:
                    if tiles.get(cell, 0) == K.plain(colour) and others:
                        level.place(cell, others[(cell[0] + int(2 * abs(centre(cell)[0] - CENTRE_X))) % len(others)])
            level.hang()
            if all(cell in tiles for cell in (cat, twin)) and holds("bank_shot", tiles):
                return True
            tiles.clear()
            tiles.update(saved[0])
            level.colour_of.clear()
            level.colour_of.update(saved[1])
            level.reserved = set(saved[2])
    return False


def build_lock_first(level):
    """A chain across the whole board under the lowest cat, a lock of its colour at each end: the cats above it are
    shut in until a lock is popped and the chain breaks."""
    targets = cats(level.tiles)
    if not targets:
        return False
    row = max(r for r, _ in targets) + 1
    line = [(row, c) for c in range(COLUMNS) if exists(row, c)]
    if any(level.tiles.get(cell) in FIGURES for cell in line):
        return False
    # The chain takes the colour that least of the bubbles beside it have, so that its locks open to a match of
    # their own rather than with the cats' colour.
    beside = [colour_of_kind(level.tiles[other]) for cell in line for other in neighbours(*cell)
              if other[0] != row and other in level.tiles]
    colours = sorted({level.colour_of[cell] for cell in level.tiles if cell in level.colour_of})
    colour = min(colours, key=lambda c: (beside.count(c), c))
    ends = [cell for cell in line if cell[1] in (0, COLUMNS - 1 - row % 2)]
    for cell in line:
        level.colour_of[cell] = colour
        level.tiles[cell] = K.lock(colour, 0) if cell in ends else K.chain(colour, 0)
    level.reserved |= set(line)
    # Under each lock, on the cannon's side and by the wall, a bubble of its colour: one shot of that colour pops
    # the lock with it, which is the way in.
    for end in ends:
        under = [cell for cell in neighbours(*end) if cell[0] == row + 1 and exists(*cell)]
        mate = min(under, key=lambda cell: min(cell[1], COLUMNS - 1 - cell[1]), default=None)
        if mate is None or level.tiles.get(mate, 0) > 6:
            continue
        level.place(mate, colour)
        level.reserved.add(mate)
    level.hang()
    return holds("lock_first", level.tiles)


def build_guarded(level, hazard):
    """The lowest pair of cats sits on `hazard`: every cell below them holds it (a lone cat on the centre line, the
    next one up with it). The hazard goes under a lone cat's mirror image too, so that the board stays mirrored."""
    targets = sorted(cats(level.tiles), key=lambda cell: -cell[0])
    guarded = 0
    for group in level.pairs(targets):
        if guarded >= 2:
            break
        for cell in group:
            for below in neighbours(*cell):
                for under in (below, mirror(*below)):
                    if below[0] > cell[0] and level.tiles.get(under, 0) <= 6:
                        level.tiles[under] = hazard
                        level.reserved.add(under)
            guarded += 1
    return holds("guarded", level.tiles)


def check(folder):
    """The generated levels of a folder that name no idea, whose board does not hold it, or that share it with the
    level before."""
    from handmade import LEVELS as HANDMADE
    from levelfile import read_tiles
    import re
    found, previous = [], None
    for n in range(1, 1211):
        if n in HANDMADE:
            previous = None
            continue
        with open(os.path.join(folder, f"{n}.xml"), encoding="utf-8") as level_file:
            text = level_file.read()
        named = re.search(r'<property name="idea" type="string" value="([a-z_]*)"/>', text)
        if not named:
            found.append(f"{n}: no idea")
        elif not holds(named[1], read_tiles(text)):
            found.append(f"{n}: the board does not hold its idea, {named[1]}")
        elif named[1] == previous:
            found.append(f"{n}: the idea of the level before, {named[1]}")
        previous = named[1] if named else None
    return found


if __name__ == "__main__":
    if len(sys.argv) < 2 or sys.argv[1] != "check":
        sys.exit(__doc__)
    here = os.path.dirname(os.path.abspath(__file__))
    faults = check(sys.argv[2] if len(sys.argv) > 2 else os.path.join(here, "..", "..", "content", "Levels"))
    for line in faults:
        print(line)
    sys.exit(1 if faults else 0)
