"""What the best single shot can do to a board: the most cats that one match, with everything it cuts loose, frees.

A board that one lucky shot clears is no puzzle, so the generator keeps a board only when its best shot leaves most
of the cats to win. The shot may land in any empty cell that touches the board and that a bubble can reach from
below, going round the board if need be; it matches the plain and cat bubbles of its colour, and the locks of its
colour beside them, three or more pop, ice beside a popped bubble turns into a plain bubble of its colour, a popped
lock turns the chains in its line into plain bubbles, and whatever then hangs from nothing falls. Other kinds
neither match nor give way, which errs on the side of calling a board hard."""

import kinds as K
from board import COLUMNS, along, exists, hanging, neighbours

CHAINS = range(29, 65)  # six a colour: three chains, then three locks, by angle


def colour_of_kind(kind):
    """The colour that a plain or cat bubble matches with, or None."""
    if 1 <= kind <= 6:
        return kind - 1
    if 7 <= kind <= 12:
        return kind - 7
    return None


def lock_colour(kind):
    """The colour of a lock, which a match of that colour takes in and pops, or None."""
    if kind in CHAINS and (kind - 29) % 6 >= 3:
        return (kind - 29) // 6
    return None


def landing_cells(tiles):
    """Empty cells beside the board that a shot from below can reach through empty cells."""
    bottom = max(row for row, _ in tiles) + 1
    todo = [(bottom, column) for column in range(12) if exists(bottom, column)]
    reached = set(todo)
    while todo:
        cell = todo.pop()
        for other in neighbours(*cell):
            if other[0] <= bottom and other not in tiles and other not in reached:
                reached.add(other)
                todo.append(other)
    return [cell for cell in reached if cell[0] == 0 or any(other in tiles for other in neighbours(*cell))]


def match_of(tiles, cell, colour):
    """The cells that a shot of `colour` landing in `cell` joins: itself, the bubbles of its colour it reaches, and
    the locks of its colour beside them, which join the match but lead it no further."""
    group, todo = {cell}, [cell]
    while todo:
        for other in neighbours(*todo.pop()):
            if other in group or other not in tiles:
                continue
            if colour_of_kind(tiles[other]) == colour:
                group.add(other)
                todo.append(other)
            elif lock_colour(tiles[other]) == colour:
                group.add(other)
    return group


def released(tiles, lock_cell):
    """The chains that a lock, popped, lets go: the run of chains of its angle in line with it, either way."""
    angle = 60 * ((tiles[lock_cell] - 29) % 6 - 3)
    chains = []
    for direction in (1, -1):
        at = along(lock_cell, angle, direction)
        while at[0] >= 0 and 0 <= at[1] < COLUMNS and tiles.get(at) in CHAINS and (tiles[at] - 29) % 6 == angle // 60:
            chains.append(at)
            at = along(at, angle, direction)
    return chains


def cats_on(tiles):
    return sum(1 for kind in tiles.values() if kind in K.TARGET_KINDS)


def freed_by(tiles, cell, colour):
    """The cats that a shot of `colour` landing in `cell` frees, by popping or by dropping them."""
    return cats_on(tiles) - cats_on(after_shot(tiles, cell, colour))


def shots(tiles):
    """Every shot that can pop something: a landing cell with the colour of a bubble or a lock beside it."""
    for cell in sorted(landing_cells(tiles)):
        beside = {colour(tiles[other]) for other in neighbours(*cell) if other in tiles
                  for colour in (colour_of_kind, lock_colour)} - {None}
        for colour in sorted(beside):
            yield cell, colour


def best_single_shot(tiles):
    """The most cats that any one shot frees."""
    return max((freed_by(tiles, cell, colour) for cell, colour in shots(tiles)), default=0)


def after_shot(tiles, cell, colour):
    """The board after a shot of `colour` into `cell`: its match popped, the ice beside it thawed to its colour, the
    chains of its locks let go and what then hangs from nothing dropped."""
    group = match_of(tiles, cell, colour)
    if len(group) < 3:
        return {**tiles, cell: K.plain(colour)}
    left = set(tiles) - group
    kept = hanging(left)
    board = {other: kind for other, kind in tiles.items() if other in kept}
    for popped in group:
        for other in neighbours(*popped):
            if board.get(other) == K.ICE and lock_colour(tiles.get(popped, 0)) is None:
                board[other] = K.plain(colour)
    for lock in (other for other in group if other in tiles and lock_colour(tiles[other]) is not None):
        for chain in released(tiles, lock):
            if chain in board:
                board[chain] = K.plain((board[chain] - 29) // 6)
    return board


def greedy_shots(tiles, cats, most=40):
    """Shots that a player who always takes the shot freeing most cats (then clearing most bubbles) needs to free
    `cats`, given any colour they ask for; `most` when that is not enough. A low count marks a board that a good
    player clears at once."""
    freed = 0
    for shot in range(1, most + 1):
        cats_now = cats_on(tiles)
        best = None
        for cell, colour in shots(tiles):
            board = after_shot(tiles, cell, colour)
            gain = cats_now - cats_on(board)
            score = (gain, len(tiles) - len(board))
            if best is None or score > best[0]:
                best = (score, board)
        if best is None:
            return most
        freed += best[0][0]
        tiles = best[1]
        if freed >= cats or not tiles:
            return shot
    return most
