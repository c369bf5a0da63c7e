"""The board's geometry: 12 columns, odd rows shifted half a cell right and one cell short."""

import functools

COLUMNS = 12
MAX_ROWS = 90


def exists(row, column):
    return 0 <= column < COLUMNS - (row % 2) and row >= 0


@functools.cache  # the generator's shot search asks it millions of times
def neighbours(row, column):
    """The up to six cells that touch (row, column)."""
    found = [(row, column - 1), (row, column + 1)]
    shift = 0 if row % 2 else -1  # the columns of the rows above and below that touch this one
    for other in (row - 1, row + 1):
        found += [(other, column + shift), (other, column + shift + 1)]
    return tuple((r, c) for r, c in found if exists(r, c))


def distance(a, b):
    """The fewest steps from cell to cell."""
    def cube(row, column):
        q = column - (row - (row % 2)) // 2
        return q, row, -q - row
    return max(abs(x - y) for x, y in zip(cube(*a), cube(*b)))


def mirror(row, column):
    """The cell in the mirror image about the board's centre line."""
    return row, COLUMNS - 1 - (row % 2) - column


def step(row, column, angle):
    """One cell along a line of 0, 60 or 120 degrees (right, up-right, up-left)."""
    if angle == 0:
        return row, column + 1
    if angle == 60:
        return row - 1, column + (1 if row % 2 else 0)
    return row - 1, column - (0 if row % 2 else 1)


def hanging(cells):
    """The cells that hang from row 0 through touching neighbours."""
    reached = {cell for cell in cells if cell[0] == 0}
    todo = list(reached)
    while todo:
        cell = todo.pop()
        for other in neighbours(*cell):
            if other in cells and other not in reached:
                reached.add(other)
                todo.append(other)
    return reached


def along(cell, angle, direction):
    """One cell along a line of 0, 60 or 120 degrees, forwards (right, up-right, up-left) or backwards."""
    r, c = cell
    if angle == 0:
        return r, c + direction
    odd = r % 2
    if (angle == 60) == (direction > 0):
        return r - direction, c + odd
    return r - direction, c - (1 - odd)


def unlocked_chains(tiles):
    """The chains that lie in no line of chains of their angle reaching a lock of that angle (kinds 29 to 64: six a
    colour, three chains and then three locks, by angle)."""
    def chain_locked(cell):
        stage = (tiles[cell] - 29) % 6
        for direction in (1, -1):
            at = along(cell, 60 * stage, direction)
            while at[0] >= 0 and 0 <= at[1] < COLUMNS:
                kind = tiles.get(at, 0)
                if not 29 <= kind <= 64:
                    break
                other = (kind - 29) % 6
                if other == stage + 3:
                    return True
                if other != stage:
                    break
                at = along(at, 60 * stage, direction)
        return False
    return [cell for cell, kind in tiles.items() if 29 <= kind <= 64 and (kind - 29) % 6 < 3 and not chain_locked(cell)]
