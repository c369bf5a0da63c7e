#!/usr/bin/python3
"""Reads a level off a screenshot of the game's window and says where a player would aim.

    window_aim.py SHOT.png          prints "aim X Y", "swap X Y" or "none", in the window's pixels

The board is read as the player sees it: bubbles sit on a grid 60 design pixels across and 52 down (odd rows shifted
by half a cell), in a 720-pixel-wide design scaled to the window. Each cell is coloured by the hue of its body, a
kitten by its bubble's rim. The aim goes at the bubble of the loaded colour, within reach straight or off one side
wall, whose group pops and drops the most, kittens first; when the next bubble does better, it swaps; else it aims at
the highest bubble within reach.
"""
import colorsys
import math
import sys

from PIL import Image

DESIGN_WIDTH = 720
PITCH_X, PITCH_Y, DIAMETER = 60.0, 52.0, 57.0
BOARD_TOP, BOARD_BOTTOM = 95.0, 800.0  # below the score bar, above the hills
SHOOTER = (360.0, 955.0)
NEXT = (240.0, 1009.0)
AIM_HEIGHT = 450.0  # where the finger goes, on the line to the target
AIM_MARGIN = 30.0  # the finger stays this far inside the window's sides
AIM_LOWEST = 760.0  # a press lower down, near the cannon, does not aim
WALL = DIAMETER / 2  # a bubble's centre bounces this far from the window's side
MIN_ANGLE = math.radians(12)  # steeper than the cannon turns
HUES = [("red", 345, 15), ("yellow", 28, 62), ("green", 85, 145), ("blue", 203, 230), ("violet", 255, 290),
        ("pink", 305, 340)]
OTHER = "other"
KITTEN = "kitten "
SAMPLES = [(-0.3, 0.15), (0.3, 0.15), (0.0, 0.32), (-0.2, -0.25)]
RIM = [(0.44 * math.cos(a * math.pi / 4), 0.44 * math.sin(a * math.pi / 4)) for a in range(8)]


def hue_name(pixel, least_saturation):
    r, g, b = pixel[:3]
    h, s, v = colorsys.rgb_to_hsv(r / 255, g / 255, b / 255)
    if s < least_saturation or v < 0.45:
        return None
    hue = h * 360
    for name, low, high in HUES:
        if (low <= hue <= high) if low < high else (hue >= low or hue <= high):
            return name
    return None


def vote(image, scale, x, y, offsets, least_saturation):
    votes = {}
    for dx, dy in offsets:
        px, py = int((x + dx * DIAMETER) * scale), int((y + dy * DIAMETER) * scale)
        if 0 <= px < image.width and 0 <= py < image.height:
            name = hue_name(image.getpixel((px, py)), least_saturation)
            if name:
                votes[name] = votes.get(name, 0) + 1
    return max(votes.items(), key=lambda kv: kv[1], default=(None, 0))


def colour_at(image, scale, x, y, least_saturation=0.55):
    """The bubble colour under design point (x, y); KITTEN + colour for a kitten in a bubble of that colour, which
    shows its colour only on its rim; OTHER for a bubble of no plain colour; None for open sky."""
    name, count = vote(image, scale, x, y, SAMPLES, least_saturation)
    if count >= 3:
        return name
    rim_name, rim_count = vote(image, scale, x, y, RIM, least_saturation)
    if rim_count >= 3:
        return KITTEN + rim_name
    return OTHER if count >= 2 else None


def plain(colour):
    return colour[len(KITTEN):] if colour.startswith(KITTEN) else colour


def cells(phase, parity):
    """Every cell centre of the board's visible rows for a board whose rows sit at phase + k * PITCH_Y."""
    y, row = phase + BOARD_TOP, 0
    while y < BOARD_BOTTOM:
        odd = (row + parity) % 2 == 1
        count = 11 if odd else 12
        for column in range(count):
            yield (row, column, odd), (PITCH_X * (column + (1.0 if odd else 0.5)), y)
        y += PITCH_Y
        row += 1


def fit(board):
    """How well a grid placement sits on the bubbles: off the grid, cells straddle two bubbles and read as OTHER."""
    return sum(-1 if colour == OTHER else 0 if colour.startswith(KITTEN) else 1 for _, colour in board.values())


def read_board(image, scale):
    """The grid placement that finds the most coloured bubbles, keeping only the bubbles held from the top row."""
    best = {}
    for parity in (0, 1):
        for phase in range(0, int(PITCH_Y), 2):
            board = {}
            for key, (x, y) in cells(phase, parity):
                colour = colour_at(image, scale, x, y)
                if colour:
                    board[key] = ((x, y), colour)
            if fit(board) > fit(best):
                best = board
    return {key: best[key] for key in held(best)}


def neighbours(key, board):
    (ax, ay), _ = board[key]
    for other, ((bx, by), _) in board.items():
        if other != key and math.hypot(ax - bx, ay - by) < PITCH_X * 1.1:
            yield other


def held(board, removed=frozenset()):
    """The bubbles that hang from the topmost visible row, through others, once `removed` are gone."""
    left = {k: v for k, v in board.items() if k not in removed}
    if not left:
        return set()
    top = min(y for (_, y), _ in left.values())
    todo = [k for k, ((_, y), _) in left.items() if y < top + 1]
    seen = set(todo)
    while todo:
        for other in neighbours(todo.pop(), left):
            if other not in seen:
                seen.add(other)
                todo.append(other)
    return seen


def group(start, board):
    colour = plain(board[start][1])
    seen, todo = {start}, [start]
    while todo:
        for other in neighbours(todo.pop(), board):
            if other not in seen and plain(board[other][1]) == colour:
                seen.add(other)
                todo.append(other)
    return seen


def clear_path(start, end, board, target):
    """No bubble but the target lies across the path from start to end."""
    (ax, ay), (bx, by) = start, end
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy
    for key, ((x, y), _) in board.items():
        if key == target:
            continue
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / length2))
        if t >= 0.999 and end == board[target][0]:
            continue
        if math.hypot(ax + t * dx - x, ay + t * dy - y) < DIAMETER * 0.9:
            return False
    return True


def route(target, board):
    """Where the shot heads for to reach the target: its centre when in sight, else its mirror image beyond the
    side wall that a bank shot bounces off; None when neither way is clear."""
    (tx, ty), _ = board[target]
    sx, sy = SHOOTER
    if math.atan2(sy - ty, abs(tx - sx)) >= MIN_ANGLE and aim_point((tx, ty)) and \
            clear_path(SHOOTER, (tx, ty), board, target):
        return tx, ty
    for wall in (WALL, DESIGN_WIDTH - WALL):
        mirror = 2 * wall - tx
        if math.atan2(sy - ty, abs(mirror - sx)) < MIN_ANGLE:
            continue
        bounce = (wall, sy + (ty - sy) * (wall - sx) / (mirror - sx))
        if bounce[1] > BOARD_TOP and aim_point((mirror, ty)) and clear_path(SHOOTER, bounce, board, target) and \
                clear_path(bounce, (tx, ty), board, target):
            return mirror, ty
    return None


def worth(target, board):
    """What a shot of the target's colour onto it gains: the popped group and what falls with it, kittens most."""
    popped = group(target, board)
    if len(popped) < 2:
        return 0.5 * len(popped)
    fallen = set(board) - popped - held(board, popped)
    kittens = sum(board[k][1].startswith(KITTEN) for k in popped | fallen)
    return len(popped) + 2 * len(fallen) + 10 * kittens


def best_target(colour, board):
    """The best target within reach for a bubble of `colour`, its worth, and the route to each bubble in reach;
    a straight shot goes before a bank shot of the same worth."""
    routes = {key: way for key in board if (way := route(key, board))}
    matching = [key for key in routes if plain(board[key][1]) == colour]
    ranked = sorted(matching, key=lambda k: (-worth(k, board), routes[k] != board[k][0][0], board[k][0][1]))
    return (ranked[0], worth(ranked[0], board)) if ranked else (None, 0), routes


def aim_point(heading):
    """A point in open sky on the way to where the shot heads, or None where there is none: a press on the score
    bar or near the cannon does not aim, and one off the window's side is not a press at all."""
    hx, hy = heading
    sx, sy = SHOOTER
    t = (sy - min(max(hy, AIM_HEIGHT), AIM_LOWEST)) / (sy - hy)
    x = sx + t * (hx - sx)
    if not AIM_MARGIN <= x <= DESIGN_WIDTH - AIM_MARGIN:
        edge = AIM_MARGIN if x < AIM_MARGIN else DESIGN_WIDTH - AIM_MARGIN
        t *= (edge - sx) / (x - sx)
    y = sy + t * (hy - sy)
    return (sx + t * (hx - sx), y) if y <= AIM_LOWEST else None


def loaded_colour(image, scale):
    """The loaded bubble's colour, also when a tutorial's light washes it out."""
    return colour_at(image, scale, *SHOOTER) or colour_at(image, scale, *SHOOTER, least_saturation=0.25)


def decide(image, may_swap=True):
    """The shot to take; a swap only where may_swap (a loaded item cannot be swapped, and a second swap in a row
    only brings the first bubble back)."""
    scale = image.width / DESIGN_WIDTH
    board = read_board(image, scale)
    loaded = loaded_colour(image, scale)
    waiting = colour_at(image, scale, *NEXT)
    (target, gain), routes = best_target(loaded, board) if loaded else ((None, 0), {})
    if may_swap and gain < 2 and waiting and waiting not in (loaded, OTHER):
        (_, other_gain), _ = best_target(waiting, board)
        if other_gain >= 2:
            return f"swap {int(NEXT[0] * scale)} {int(NEXT[1] * scale)}"
    if target is None and routes:
        target = min(routes, key=lambda k: board[k][0][1])
    if target is None:
        return "none"
    x, y = aim_point(routes[target])
    return f"aim {int(x * scale)} {int(y * scale)}"


def main():
    print(decide(Image.open(sys.argv[1]).convert("RGB")))


if __name__ == "__main__":
    main()
