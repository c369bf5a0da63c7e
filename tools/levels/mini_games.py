"""The boards of the island mini games, each drawn for its mode, in handmade.py's notation (`.` empty, `b g r y v p`
the plain colours, `B G R Y V P` cats, or a kind's number; six tokens are half of a mirrored row).

In a mini game the mode's booster is free all game: Rainbow shoots rainbow bubbles, which match any colour, so its
boards are mosaics of small patches that no plain shot would clear; GodSea's Poseidon cuts eleven rows at a time, so
its boards are deep; Telescope's longer aim line is for bank shots, so its cats sit behind narrow gaps and walls;
SuperSwap shows the next three bubbles, so its boards run colours in short strands that pay for planning. Mini games
read no level number, so they keep to kinds that act on any level (iron, spikes, bumpers, clouds, balloons ...)."""

MINI_GAME_BOARDS = {
    # A rainbow: an arch of short patches, its cats in the keystone, dug out from under the arch.
    "Rainbow1": [
        "r r y y r R",
        "y y g g r r",
        "g g b b y y",
        "b b r r g g",
        "r y g b . .",
        "y g b r . .",
        "g b r y . .",
        "b r y g . .",
    ],
    # A heart of two-bubble patches in four colours.
    "Rainbow2": [
        ". b b . g g",
        "b r r g y y",
        "b b y y r r",
        "g y y r r b",
        "g g b R y y",
        ". g b b y g",
        ". . r r g g",
        ". . . r b b",
        ". . . . b b",
        ". . . . . Y",
    ],
    # A stained-glass window: panes of colour held by studs of iron leading, the cat in its middle.
    "Rainbow3": [
        "b b g g r r",
        "b 17 g 17 r r",
        "y y r r b b",
        "y 17 r 17 b B",
        "g g b b y y",
        "g 17 b 17 y y",
        ". r r g g r",
        ". . r 17 g g",
        ". . . y y .",
    ],
    # A parrot on a perch: a green body, red and blue wings, the cats its eyes, the perch a row of clouds.
    "Rainbow4": [
        ". . . . g g",
        ". . . g g g",
        ". . b g G g",
        ". b b g g y",
        "r r b g g y",
        "r r b b y y",
        ". r r b b y",
        ". . r b b y",
        ". . . 81 81 81",
        ". . . y . g",
        ". . . . R g",
    ],
    # Kelp: a band of sea along the top and five strands hanging two screens deep, the cats at their tips.
    "GodSea1": [
        "b b g g b b",
        "g g b b g g",
        "b b g g b b",
        "g . y . . g",
        "g . y . . g",
        "y . g . . r",
        "y . g . . r",
        "r . y . . y",
        "r . y . . y",
        "g . r . . g",
        "g . r . . g",
        "y . g . . r",
        "y . g . . r",
        "r . b . . y",
        "r . b . . y",
        "b . r . . g",
        "b . r . . g",
        "G . B . . R",
    ],
    # A sunken ship: a deep hull with iron ribs and cloud portholes, the cats in its hold.
    "GodSea2": [
        "y y y y y y",
        ". . . . y y",
        ". . . . g g",
        ". . . . g g",
        "b b r r g g",
        "b r r 17 g b",
        "b b 81 r b b",
        "g g r r 17 y",
        "g g y y b b",
        "r g 81 y b b",
        "r r y y g 17",
        "b r r g g y",
        "b b 17 g y y",
        "y b b 81 r r",
        "y y G b r r",
        ". y y b b g",
        ". . 17 17 g g",
        ". . . g R g",
    ],
    # A whirlpool: rings of colour round a dark eye, five screens of sea deep.
    "GodSea3": [
        "b b b b b b",
        "b g g g g g",
        "b g r r r r",
        "b g r y y y",
        "b g r y 19 .",
        "b g r y 19 .",
        "b g r y y y",
        "b g r r r r",
        "b g g G g g",
        "b b b b b b",
        "g g g g g g",
        "g r r r r r",
        "g r y y y y",
        "g r y b b b",
        "g r y b . .",
        "g r y b . .",
        "g r y B b b",
        "g r y y y y",
        "g R r r r r",
        ". g g g g g",
        ". . y y y y",
    ],
    # A lighthouse: a narrow tower under its lamp room, whose cats sit above an iron ledge, reached by a shot banked
    # up the wall.
    "Telescope1": [
        "y y y y y y",
        "y Y r r y y",
        ". . 17 17 r r",
        ". . . . r r",
        ". . . . b b",
        ". . . . 17 b",
        ". . . . r r",
        ". . . . r r",
        ". . . . b b",
        ". . . . g b",
        ". . . g g g",
    ],
    # A keyhole: an iron ledge under the nest, with one way in, beside the cat.
    "Telescope2": [
        "g g b b r r",
        "g b b r r g",
        "y y G g b b",
        "17 17 g y 17 17",
    ],
    # Stars on long threads, a constellation: the cats hang at the ends, out of a straight shot's reach.
    "Telescope3": [
        "b b b g g g",
        "b . . g . .",
        "b . . . g .",
        "r . . . r .",
        "r . . . r .",
        "R y . . y .",
        ". y y . Y y",
    ],
    # A patchwork quilt: patches of three in five colours, for planning three shots ahead.
    "SuperSwap1": [
        "r r b b g g",
        "r v v b y g",
        "y y v r r b",
        "y g g v r b",
        "b b g Y v v",
        "b r r y y v",
        "g g r b b y",
        ". g v v b r",
        ". . v R r r",
        ". . . y y .",
    ],
    # Braids: three strands of colour plaited down the board.
    "SuperSwap2": [
        "r y b b y r",
        "r y b b y r",
        "y r y y b b",
        "y r b y b g",
        "g g r b y y",
        "g b r r y y",
        "b b g r r g",
        "b y g G r g",
        ". y b g g r",
        ". . b y . r",
        ". . R y . .",
    ],
    # Zigzags: chevrons of four colours with a bumper at each bend.
    "SuperSwap3": [
        "g g r r b b",
        "y g g r r b",
        "y y g g r r",
        "b y y g g r",
        "21 b y y g g",
        ". 21 b y Y g",
        ". . r b y y",
        ". . . r b y",
        ". . . . R b",
    ],
}

# The moves of each mini game, for about nine wins in ten of the casual bot with the mode's booster.
MINI_GAME_MOVES = {
    "Rainbow1": 16, "Rainbow2": 10, "Rainbow3": 13, "Rainbow4": 12, "GodSea1": 49, "GodSea2": 36, "GodSea3": 13,
    "Telescope1": 14, "Telescope2": 33, "Telescope3": 13, "SuperSwap1": 15, "SuperSwap2": 14, "SuperSwap3": 16,
}
