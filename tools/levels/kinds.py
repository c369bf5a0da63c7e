"""Bubble kinds as level files name them, and the first level at which each may appear.

Colours are indexed blue 0, green 1, red 2, yellow 3, violet 4, pink 5 (the plain kinds 1 to 6)."""

BLUE, GREEN, RED, YELLOW, VIOLET, PINK = range(6)
COLOUR_NAMES = ["blue", "green", "red", "yellow", "violet", "pink"]

# Ghosts run blue, green, pink, purple (violet), red, yellow; balloons, dice and vines blue, green, red, yellow,
# pink, violet.
GHOST_ORDER = [0, 1, 4, 5, 3, 2]
BALLOON_ORDER = [0, 1, 2, 3, 5, 4]


def plain(colour):
    return 1 + colour


def target(colour):
    return 7 + colour


def rand(colour):
    return 23 + colour


def chain(colour, angle):
    return 29 + 6 * colour + angle // 60


def lock(colour, angle):
    return 32 + 6 * colour + angle // 60


def sub(colour):
    return 65 + colour


def plus(colour):
    return 71 + colour


def holo(colour):
    return 82 + colour  # blue to yellow only


def mask(colour, closed):
    return 96 + 2 * colour + (0 if closed else 1)


def ghost(colour, light):
    return 118 + 2 * GHOST_ORDER[colour] + (1 if light else 0)


def balloon(colour):
    return 134 + BALLOON_ORDER[colour]


def dice(colour):
    return 140 + BALLOON_ORDER[colour]


def vine(colour, stage):
    return 148 + 2 * BALLOON_ORDER[colour] + (stage - 1)


IRON, ICE, MAL = 17, 18, 19
REACTION = (20, 21, 22)
DIE, CLOUD, HOLO_CLEAN, GIFT = 77, 81, 86, 87
DARK_CLOUD = (88, 89, 90, 91)
CANON = (92, 93)
BALL_MAL = (94, 95)
TURTLE = 108
COUNTDOWN = tuple(range(109, 118))
PARTNER_TARGETS = {4: 130, 7: 131, 14: 132, 17: 133}
PLANT = (146, 147)  # closed, open
# The helper bubbles that a board may hold (dynamite, sun, tide, seaweed) and the level that brings in each.
BOARD_ITEMS = {13: 6, 14: 19, 15: 9, 16: 16}

TARGET_KINDS = set(range(7, 13)) | set(PARTNER_TARGETS.values())

# Obstacles and special bubbles: name, first level, and whether the code itself gates the kind by level number
# (such kinds act only from their level, so island mini games, which read no level number, leave them out).
FEATURES = [
    ("iron", 11, False),
    ("ice", 21, True),
    ("mal", 31, False),
    ("reaction", 41, False),
    ("rand", 51, True),
    ("chain", 61, False),
    ("sub", 71, False),
    ("plus", 81, False),
    ("die", 91, False),
    ("cloud", 121, False),
    ("holo", 141, False),
    ("holo_clean", 161, False),
    ("gift", 231, False),
    ("dark_cloud", 261, True),
    ("canon", 361, True),
    ("ball_mal", 421, True),
    ("mask", 461, True),
    ("turtle", 561, True),
    ("countdown", 601, False),
    ("ghost", 641, False),
    ("balloon", 681, False),
    ("dice", 741, False),
    ("convolve", 801, False),
]
# Helper bubbles mix in after the hand-made levels have shown each of them.
MIXED_IN = [("board_item", 23)]
# The kinds that each obstacle and special bubble places, first and last.
FEATURE_KINDS = {
    "iron": (17, 17), "ice": (18, 18), "mal": (19, 19), "reaction": (20, 22), "rand": (23, 28), "chain": (29, 64),
    "sub": (65, 70), "plus": (71, 76), "die": (77, 77), "cloud": (81, 81), "holo": (82, 85), "holo_clean": (86, 86),
    "gift": (87, 87), "dark_cloud": (88, 91), "canon": (92, 93), "ball_mal": (94, 95), "mask": (96, 107),
    "turtle": (108, 108), "countdown": (109, 117), "ghost": (118, 129), "balloon": (134, 139), "dice": (140, 145),
    "convolve": (146, 159),
}
FIRST_LEVEL = {name: first for name, first, _ in FEATURES}
CODE_GATED = {name for name, _, gated in FEATURES if gated}

# Partner items by item index (0 red, 1 green, 2 blue, 3 yellow) and the level from which each charges.
ITEM_NAMES = ["item_red", "item_green", "item_blue", "item_yellow"]
ITEM_FIRST_LEVEL = [5, 8, 15, 18]

# The plain colour of each partner item (red, green, blue, yellow): it charges from bubbles of that colour.
ITEM_COLOURS = [RED, GREEN, BLUE, YELLOW]

# Bar booster codes and the first level that offers each, the level whose tutorial shows it (the rainbow on 12, the
# telescope on 13, the super swap on 14, Poseidon on 22); the three lock boosters only where their bubbles are.
# Ten more moves (code 7) has its own button in the game's bar and helps on no board in particular, so it never
# takes a booster slot.
RAINBOW, DRAGON, SHOW_MORE_WAY, LOCK_DEVIL, LOCK_DEAD, THREE_BALL_SHOW, LOCK_SUB_HOLO, TEN_BALLS = range(8)
BOOSTER_FIRST_LEVEL = {RAINBOW: 12, DRAGON: 22, SHOW_MORE_WAY: 13, THREE_BALL_SHOW: 14}
