"""Board outlines and colour patterns. A shape gives a set of cells; a pattern gives each cell a colour slot
(0 = the level's first colour, 1 the second ...). Everything is symmetric or regular: levels read as pictures."""

from board import COLUMNS, exists, mirror

# Pictures, top row first, each row twelve letters. Letters are colour slots a-f, "*" is
# a target, "." is empty. An odd row has eleven cells, each between two letters of its row: it is filled where
# either is, so the picture keeps its outline and its symmetry.
PICTURES = {
    "heart": [
        "aaaaaaaaaaaa",
        "a...a..a...a",
        ".bbb....bbb.",
        "bbbbb..bbbbb",
        "bbbbbbbbbbbb",
        "bbbbbbbbbbbb",
        ".bbbb**bbbb.",
        "..bbbbbbbb..",
        "...bbbbbb...",
        "....bbbb....",
        ".....bb.....",
    ],
    "fish": [
        "aaaaaaaaaaaa",
        "....a..a....",
        "...bbbbbb...",
        "..bbbbbbbb..",
        ".bb*bbbb*bb.",
        "bbbbbbbbbbbb",
        ".bbbbbbbbbb.",
        "..bbbccbbb..",
        "...cc..cc...",
        "..cc....cc..",
    ],
    "anchor": [
        "aaaaaaaaaaaa",
        "...a....a...",
        "....bbbb....",
        "...b*..*b...",
        "....bbbb....",
        ".....bb.....",
        "..cccbbccc..",
        ".....bb.....",
        ".c...bb...c.",
        ".cc..bb..cc.",
        "..cc.cc.cc..",
        "...cccccc...",
    ],
    "flower": [
        "aaaaaaaaaaaa",
        ".....aa.....",
        "...bb..bb...",
        "..bbbbbbbb..",
        ".bbbccccbbb.",
        ".bbcc**ccbb.",
        ".bbbccccbbb.",
        "..bbbbbbbb..",
        "...bb..bb...",
        ".....dd.....",
        "..dd.dd.dd..",
        "...dddddd...",
    ],
    "crab": [
        "aaaaaaaaaaaa",
        "a..a....a..a",
        "bb..a..a..bb",
        "bb...bb...bb",
        ".bbbbbbbbbb.",
        "..bb*bb*bb..",
        "..bbbbbbbb..",
        ".c.c....c.c.",
        "c..c....c..c",
    ],
    "crown": [
        "aaaaaaaaaaaa",
        "aaaaaaaaaaaa",
        "bbbbbbbbbbbb",
        "bbcbbccbbcbb",
        "bbbbbbbbbbbb",
        "b*bb.bb.bb*b",
        "b..b.bb.b..b",
        "c...c..c...c",
    ],
    "mushroom": [
        "aaaaaaaaaaaa",
        ".....aa.....",
        "...bbbbbb...",
        "..bbccbbbb..",
        ".bbbbbbccbb.",
        "bbccbbbbbbbb",
        "bbbbbb*bbbcc",
        "....cccc....",
        "....c**c....",
        "....cccc....",
    ],
    "boat": [
        "aaaaaaaaaaaa",
        ".....aa.....",
        ".....bb.....",
        "....bbbb....",
        "...bbbbbb...",
        "..bbbbbbbb..",
        ".....aa.....",
        "cccccccccccc",
        ".cc*cccc*cc.",
        "..cccccccc..",
        "...dddddd...",
    ],
    "cat": [
        "aaaaaaaaaaaa",
        "a..........a",
        "bb........bb",
        "bbb......bbb",
        "bbbbbbbbbbbb",
        "bb*cbbbbc*bb",
        "bbbbbbbbbbbb",
        "bbbbbddbbbbb",
        ".bbbbbbbbbb.",
        "...bbbbbb...",
    ],
    "star": [
        "aaaaaaaaaaaa",
        ".....aa.....",
        ".....bb.....",
        "....bbbb....",
        "bbbbbbbbbbbb",
        ".bbbbccbbbb.",
        "...bb**bb...",
        "..bbbbbbbb..",
        "..bbb..bbb..",
        ".bb......bb.",
    ],
    "jellyfish": [
        "aaaaaaaaaaaa",
        "....aaaa....",
        "...bbbbbb...",
        "..bbbbbbbb..",
        ".bb*bbbb*bb.",
        ".bbbbbbbbbb.",
        ".c.c.cc.c.c.",
        ".c.c.cc.c.c.",
        "c.c..cc..c.c",
        "c.c..cc..c.c",
    ],
    "palm": [
        "aaaaaaaaaaaa",
        ".....aa.....",
        ".bbbbbbbbbb.",
        "bbbbbbbbbbbb",
        "bbb..cc..bbb",
        "b....cc....b",
        ".....cc.....",
        ".....cc.....",
        ".....**.....",
        "...dddddd...",
        "..dddddddd..",
    ],
    "ship": [
        "aaaaaaaaaaaa",
        ".....aa.....",
        "...b.aa.b...",
        "..bb.aa.bb..",
        ".bbb.aa.bbb.",
        "bbbb.aa.bbbb",
        ".....aa.....",
        "cccccccccccc",
        "c*cc*cc*cc*c",
        ".cccccccccc.",
        "..dddddddd..",
    ],
    "whale": [
        "aaaaaaaaaaaa",
        "...a....a...",
        "..a.a..a.a..",
        "....a..a....",
        "..bbbbbbbb..",
        ".bbbbbbbbbb.",
        "bb*bbbbbb*bb",
        "bbbbbbbbbbbb",
        "cccccccccccc",
        ".cccccccccc.",
        "...cc..cc...",
    ],
    "octopus": [
        "aaaaaaaaaaaa",
        "....aaaa....",
        "...bbbbbb...",
        "..bbbbbbbb..",
        "..b*bbbb*b..",
        "..bbbbbbbb..",
        ".c.c.cc.c.c.",
        "c..c.cc.c..c",
        ".c.c.cc.c.c.",
        "..c..cc..c..",
    ],
    "lighthouse": [
        "aaaaaaaaaaaa",
        ".....aa.....",
        "....bbbb....",
        "...b*bb*b...",
        "....cccc....",
        "....dddd....",
        "....cccc....",
        "....dddd....",
        "...cccccc...",
        "..dddddddd..",
        ".cccccccccc.",
    ],
    "shell": [
        "aaaaaaaaaaaa",
        ".aa..aa..aa.",
        "bbbbbbbbbbbb",
        "bcbbcbbcbbcb",
        "bcbbcbbcbbcb",
        ".bcbcbbcbcb.",
        "..bcbbbbcb..",
        "...bb**bb...",
        "....bbbb....",
        ".....bb.....",
    ],
    "butterfly": [
        "aaaaaaaaaaaa",
        ".....aa.....",
        "bbb..aa..bbb",
        "bbbb.aa.bbbb",
        "b*ccbaabcc*b",
        "bbbb.aa.bbbb",
        ".bb..aa..bb.",
        ".dd..aa..dd.",
        "dddd.aa.dddd",
        ".dd......dd.",
    ],
    "bell": [
        "aaaaaaaaaaaa",
        ".....aa.....",
        "....bbbb....",
        "...bbbbbb...",
        "...bccccb...",
        "..bbbbbbbb..",
        "..bbbbbbbb..",
        ".bbb*bb*bbb.",
        "cccccccccccc",
        ".....dd.....",
    ],
    "tree": [
        "aaaaaaaaaaaa",
        "...a....a...",
        "....bbbb....",
        "...bb*bbb...",
        "..bbbbbbbb..",
        "....bbbb....",
        "...bbbbbb...",
        "..bb*bbbbb..",
        ".bbbbbbbbbb.",
        ".....cc.....",
        "....cccc....",
    ],
    "umbrella": [
        "aaaaaaaaaaaa",
        "...a....a...",
        "...bbbbbb...",
        ".bbccbbccbb.",
        "bbc*bbbb*cbb",
        "b.b..bb..b.b",
        ".....cc.....",
        ".....cc.....",
        ".....cc.....",
        "...c.cc.....",
        "....ccc.....",
    ],
    "key": [
        "aaaaaaaaaaaa",
        "...a....a...",
        "...bbbbbb...",
        "..bb....bb..",
        "..b.b**b.b..",
        "..bb....bb..",
        "...bbbbbb...",
        ".....cc.....",
        "...cccc.....",
        ".....cc.....",
        "...cccc.....",
    ],
}


def picture_cells(name):
    """Cells of a picture with their letters."""
    cells = {}
    for row, line in enumerate(PICTURES[name]):
        assert len(line) == COLUMNS, (name, row)
        for column in range(COLUMNS - (row % 2)):
            letters = [line[column]] if row % 2 == 0 else [line[column], line[column + 1]]
            filled = sorted(letter for letter in letters if letter != ".")
            if filled:
                cells[(row, column)] = filled[0]  # "*" sorts first: a target where either letter is one
    return cells


def symmetric(cells):
    """The cells whose mirror images are cells too."""
    return {cell for cell in cells if mirror(*cell) in cells}


def block(rows):
    return {(r, c) for r in range(rows) for c in range(COLUMNS) if exists(r, c)}


def pyramid(rows):
    """Wide at the top, narrowing by a cell every two rows."""
    return {(r, c) for (r, c) in block(rows) if r // 2 <= c <= COLUMNS - 1 - (r % 2) - r // 2}


def diamond(rows):
    """A ceiling, then a neck of four cells that widens to the middle row and narrows again."""
    half = rows // 2
    cells = set(block(2))
    for (r, c) in block(rows):
        inset = round(4 * abs(r - half) / max(1, half))
        if inset <= c <= COLUMNS - 1 - (r % 2) - inset:
            cells.add((r, c))
    return cells


def pillars(rows):
    """Columns hanging from a ceiling of two rows; the middle one longest."""
    cells = set(block(2))
    for (r, c) in block(rows):
        x = abs(c + 0.5 * (r % 2) - 5.5)  # distance from the centre line, in cells
        if x <= 1.0 or (3.0 <= x <= 4.0 and r < rows - 2) or (x >= 5.5 - 0.01 and r < rows - 4):
            cells.add((r, c))
    return cells


def vee(rows):
    """Two arms meeting in the middle at the bottom: they come in by a cell every two rows, or more slowly on a deep
    board, so that they meet at its bottom rather than cross."""
    cells = set(block(2))
    rows_a_cell = max(2.0, (rows - 1) / 5)
    for (r, c) in block(rows):
        left = int(r / rows_a_cell)
        if left - 1 <= c <= left + 1 or mirror(r, c)[1] in range(left - 1, left + 2):
            cells.add((r, c))
    return cells


def hourglass(rows):
    """Wide at the top and the bottom, narrow in the middle."""
    half = rows // 2
    return {(r, c) for (r, c) in block(rows) if (half - abs(r - half)) // 2 <= c <= COLUMNS - 1 - (r % 2) - (half - abs(r - half)) // 2}


def stairs(rows):
    """Steps coming down from the left; the mirror side taller."""
    cells = set(block(2))
    for (r, c) in block(rows):
        if c <= 3 or (r < rows - (c // 3) * 2):
            cells.add((r, c))
    return cells


def towers(rows):
    """Three towers joined by a ceiling, the middle one tallest."""
    cells = set(block(3))
    for (r, c) in block(rows):
        x = abs(c + 0.5 * (r % 2) - 5.5)
        if x <= 1.5 or (x >= 4.5 and r < rows - 3):
            cells.add((r, c))
    return cells


def arch(rows):
    """A ceiling and two legs, with a keystone hanging in the opening: clearing the keystone's band drops it."""
    cells = set(block(2))
    for (r, c) in block(rows):
        x = abs(c + 0.5 * (r % 2) - 5.5)
        opening = 1.5 + 3.0 * min(1.0, r / max(1, rows - 2))
        if x >= opening or (r < rows // 2 and x <= 1.0):
            cells.add((r, c))
    return cells


def chandelier(rows):
    """A narrow stem under the ceiling that carries a wide mass: one weak link drops it all."""
    cells = set(block(1))
    stem = max(2, rows // 3)
    for (r, c) in block(rows):
        x = abs(c + 0.5 * (r % 2) - 5.5)
        if (r <= stem and x <= 0.5) or (r > stem and x <= 1.5 + (r - stem) * 1.2 and r < rows - 1):
            cells.add((r, c))
        elif r == rows - 1 and 1.5 <= x <= 4.5 and int(x) % 2 == 1:
            cells.add((r, c))  # drops hanging from the rim
    return cells


def spiral(rows):
    """Rings around the centre line that open to one side in turn."""
    cells = set(block(1))
    centre = rows / 2
    for (r, c) in block(rows):
        x = c + 0.5 * (r % 2) - 5.5
        dy = (r - centre) * 0.87
        radius = (x * x + dy * dy) ** 0.5
        ring = int(radius // 1.5)
        if ring % 2 == 0 or (ring // 2) % 2 == (r < centre):
            cells.add((r, c))
    return cells


def maze(rows):
    """Walls and corridors: horizontal runs joined by posts, a gap in each run at alternate sides."""
    cells = set(block(1))
    for (r, c) in block(rows):
        x = abs(c + 0.5 * (r % 2) - 5.5)
        band = r // 3
        if r % 3 == 0 and not (band % 2 == 1 and 1.5 <= x <= 2.5) and not (band % 2 == 0 and r and x <= 0.5):
            cells.add((r, c))
        elif r % 3 and (x >= 5.0 or 3.0 <= x <= 3.5):
            cells.add((r, c))
    return cells


def waves(rows):
    """A ceiling whose lower edge rolls in waves."""
    import math
    return {(r, c) for (r, c) in block(rows)
            if r < rows - 2 - 2 * (1 + math.cos((c + 0.5 * (r % 2) - 5.5) * 1.1))}


def comb(rows):
    """A thick spine with teeth of alternate lengths."""
    cells = set(block(3))
    for (r, c) in block(rows):
        x = abs(c + 0.5 * (r % 2) - 5.5)
        tooth = int(x // 2)
        if int(x) % 2 == 0 and r < rows - 3 * (tooth % 2):
            cells.add((r, c))
    return cells


def cross(rows):
    """A ceiling, a thick column down the middle and a crossbar two thirds down."""
    cells = set(block(2))
    bar = (2 * rows) // 3
    for (r, c) in block(rows):
        x = abs(c + 0.5 * (r % 2) - 5.5)
        if x <= 1.5 or abs(r - bar) <= 1:
            cells.add((r, c))
    return cells


def funnel(rows):
    """Wide sides that slope in towards a spout in the middle."""
    cells = set(block(1))
    for (r, c) in block(rows):
        x = abs(c + 0.5 * (r % 2) - 5.5)
        edge = 5.5 - r * 4.5 / max(1, rows - 1)
        if x >= edge - 1.5 and x >= 0 or x <= 0.5 and r > rows - 3:
            cells.add((r, c))
    return cells


def rings_outline(rows):
    """Hoops hanging from the ceiling: a ring each side and one in the middle, hollow inside."""
    cells = set(block(1))
    for (r, c) in block(rows):
        x = c + 0.5 * (r % 2) - 5.5
        for cx in (-3.5, 0.0, 3.5):
            d = (((x - cx) ** 2) + (((r - rows / 2) * 0.87) ** 2)) ** 0.5
            if rows / 2 - 1.6 <= d <= rows / 2 - 0.2 or abs(x - cx) <= 0.5 and r < rows / 2:
                cells.add((r, c))
    return cells


def curtains(rows):
    """Two drapes gathered at the sides, a valance across the top."""
    cells = set(block(3))
    for (r, c) in block(rows):
        x = abs(c + 0.5 * (r % 2) - 5.5)
        if x >= 2.0 + 2.5 * abs(((r / max(1, rows)) * 2) - 1):
            cells.add((r, c))
    return cells


def bridge(rows):
    """A deck across the middle held by three cables from the ceiling."""
    cells = set(block(1))
    deck = rows // 2
    for (r, c) in block(rows):
        x = abs(c + 0.5 * (r % 2) - 5.5)
        if (r < deck and (x <= 0.5 or 4.5 <= x <= 5.0)) or deck <= r <= deck + 2 or (r > deck + 2 and 2.0 <= x <= 3.0):
            cells.add((r, c))
    return cells


SHAPES = {
    "block": block,
    "pyramid": pyramid,
    "diamond": diamond,
    "pillars": pillars,
    "vee": vee,
    "hourglass": hourglass,
    "stairs": stairs,
    "towers": towers,
    "arch": arch,
    "chandelier": chandelier,
    "spiral": spiral,
    "maze": maze,
    "waves": waves,
    "comb": comb,
    "cross": cross,
    "funnel": funnel,
    "hoops": rings_outline,
    "curtains": curtains,
    "bridge": bridge,
}


def upper_rows(rows):
    """The rows of a stacked board's upper outline: about two fifths of it, and even, so that the lower outline's
    rows keep their offsets."""
    return 2 * (rows // 5)


def stacked(upper, lower):
    """Two outlines in one board: `upper` over its top rows and `lower` hanging from the upper one's foot."""
    def cells(rows):
        split = upper_rows(rows)
        return SHAPES[upper](split) | {(r + split, c) for r, c in SHAPES[lower](rows - split)}
    return cells


# Outlines that combine well on a deep board, each one's foot carrying the next one's ceiling, named upper/lower.
STACKED = {f"{upper}/{lower}": stacked(upper, lower) for upper, lower in [
    ("towers", "hourglass"), ("pillars", "pyramid"), ("arch", "diamond"), ("comb", "vee"),
    ("curtains", "chandelier"), ("maze", "hoops"), ("bridge", "spiral"), ("chandelier", "bridge"),
    ("diamond", "hoops"), ("hoops", "vee"), ("spiral", "pillars"), ("towers", "chandelier"),
    ("pillars", "diamond"), ("funnel", "towers"), ("cross", "pyramid")]}
SHAPES.update(STACKED)


def rows_over_picture(rows, picture):
    """The rows of the outline over a hung picture: what the picture leaves of the board, and even, so that the
    picture's rows keep their offsets."""
    return 2 * ((rows - len(PICTURES[picture])) // 2)


def over_picture(upper, picture):
    """A picture hanging from the foot of an outline over the top of a deep board."""
    def cells(rows):
        top = rows_over_picture(rows, picture)
        return SHAPES[upper](top) | {(r + top, c) for r, c in picture_cells(picture)}
    return cells


# Pictures that hang well under an outline, named outline/picture, so that deep boards have pictures too.
HUNG_PICTURES = {f"{upper}/{picture}": over_picture(upper, picture) for upper, picture in [
    ("curtains", "heart"), ("towers", "fish"), ("pillars", "crown"), ("arch", "boat"), ("comb", "jellyfish"),
    ("maze", "cat"), ("curtains", "butterfly"), ("towers", "bell"), ("pillars", "ship"), ("arch", "lighthouse"),
    ("bridge", "octopus"), ("comb", "whale")]}
SHAPES.update(HUNG_PICTURES)


# Colour patterns: slot of a cell given the number of colours n and a width k. All but the bands are mirrored about
# the board's centre line, and none changes colour from one cell to the next across a row, so that every board reads
# as a design of clusters, not as noise.
def from_centre(r, c):
    """Half cells from the board's centre line to the cell's far side: 1 to 12 on even rows, 1 to 11 on odd ones."""
    return abs(c * 2 + (r % 2) - 11) + 1


def bands(r, c, n, k):
    return (r // k) % n


def stripes(r, c, n, k):
    return (from_centre(r, c) // (2 * k + 2)) % n


def chevrons(r, c, n, k):
    return ((from_centre(r, c) + r) // (2 * k + 2)) % n


def rings(r, c, n, k):
    x = c + 0.5 * (r % 2) - 5.5
    return int((abs(x) + r * 0.6) // (k + 1)) % n


def checks(r, c, n, k):
    return (r // 2 + from_centre(r, c) // 4) % n


def mirror_stripes(r, c, n, k):
    x = abs(c + 0.5 * (r % 2) - 5.5)
    return int(x // (k + 1) + r // 3) % n


PATTERNS = {
    "bands": bands,
    "stripes": stripes,
    "chevrons": chevrons,
    "rings": rings,
    "checks": checks,
    "mirror": mirror_stripes,
}
