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
