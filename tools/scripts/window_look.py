#!/usr/bin/python3
"""Looks at a screenshot of the game's window and says what a new player would press next.

    window_look.py SHOT.png      prints one line, in the window's pixels (and keeps it beside SHOT for the next step):
        "aim X Y" or "swap X Y"  in a level (see window_aim.py)
        "button X Y"             the biggest green button (Accept, Play, Go, Next, ...), else a red one (Give Up)
        "close X Y"              a popup's round red close button, where the popup offers no other way on (Rate Us)
        "item X Y"               in a level, the partner's item once it glows or its tutorial offers it free
        "tutorial X Y"           a level under a tutorial's shade: the lit next bubble, else the card
        "node X Y"               on the map, the open level under Jack's marker
        "wait 0 0"               the map with no level to open yet
        "tap X Y"                nothing to press: tap low in the middle, as a player would to go on
"""
import colorsys
import contextlib
import io
import os
import sys

from PIL import Image

import window_aim

STEP = 3  # the masks are read every STEP pixels
SCORE_BAR = [(30, 15), (365, 8), (690, 25)]  # design points
POPUP_PROBES = [(360, 300), (360, 450), (200, 450), (520, 300)]  # design points
DIMMED = 0.5  # the score bar's brightness under a tutorial's shade
# The partners' item buttons at the deck's left, in design pixels: inside each one's ring, and the word under it.
ITEMS = [((15, 855, 105, 935), (20, 938, 105, 985)),  # Red Alfred's dynamite
         ((10, 705, 100, 790), (15, 792, 100, 830))]  # Green Curly's seaweed


def mask(image, test):
    small = image.resize((image.width // STEP, image.height // STEP), Image.NEAREST)
    pixels = small.load()
    hits = set()
    for y in range(small.height):
        for x in range(small.width):
            r, g, b = pixels[x, y][:3]
            h, s, v = colorsys.rgb_to_hsv(r / 255, g / 255, b / 255)
            if test(h * 360, s, v):
                hits.add((x, y))
    return hits


def components(hits):
    """Each connected part of a mask as (x0, y0, x1, y1, count), in the window's pixels."""
    seen, parts = set(), []
    for start in hits:
        if start in seen:
            continue
        seen.add(start)
        todo, xs, ys = [start], [], []
        while todo:
            x, y = todo.pop()
            xs.append(x)
            ys.append(y)
            for n in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
                if n in hits and n not in seen:
                    seen.add(n)
                    todo.append(n)
        parts.append((min(xs) * STEP, min(ys) * STEP, (max(xs) + 1) * STEP, (max(ys) + 1) * STEP, len(xs)))
    return parts


def fill(part):
    x0, y0, x1, y1, count = part
    return count * STEP * STEP / max(1, (x1 - x0) * (y1 - y0))


def lettering(image, part):
    """The share of white in the middle of a part: a button's label; grass and leaves have none."""
    x0, y0, x1, y1, _ = part
    white = total = 0
    for y in range(y0 + (y1 - y0) // 4, y1 - (y1 - y0) // 4, 2):
        for x in range(x0 + (x1 - x0) // 8, x1 - (x1 - x0) // 8, 2):
            r, g, b = image.getpixel((x, y))[:3]
            _, s, v = colorsys.rgb_to_hsv(r / 255, g / 255, b / 255)
            total += 1
            white += s < 0.15 and v > 0.9
    return white / max(1, total)


def button(image, scale, hue_test, widest):
    """The biggest button of a colour: a filled, lettered part as wide as a button and wider than tall."""
    parts = components(mask(image, lambda h, s, v: hue_test(h) and s > 0.5 and v > 0.55))
    buttons = [p for p in parts
               if 120 * scale <= p[2] - p[0] <= widest * scale and 45 * scale <= p[3] - p[1] <= 140 * scale
               and (p[2] - p[0]) > 1.5 * (p[3] - p[1]) and fill(p) > 0.4 and 0.12 <= lettering(image, p) <= 0.6]
    if not buttons:
        return None
    x0, y0, x1, y1, _ = max(buttons, key=lambda p: p[4])
    return (x0 + x1) // 2, (y0 + y1) // 2


def green_button(image, scale):
    return button(image, scale, lambda h: 80 <= h <= 140, 480)


def red_button(image, scale):
    """Give Up and the like; narrower than the red ribbons that title the popups."""
    return button(image, scale, lambda h: h >= 350 or h <= 8, 330)


def close_button(image, scale):
    """The round red button with a white cross at a popup's top right."""
    parts = components(mask(image, lambda h, s, v: (h >= 350 or h <= 8) and s > 0.5 and v > 0.7))
    crosses = [p for p in parts
               if 40 * scale <= p[2] - p[0] <= 100 * scale and 40 * scale <= p[3] - p[1] <= 100 * scale
               and 0.75 <= (p[2] - p[0]) / (p[3] - p[1]) <= 1.33 and 0.3 <= fill(p) <= 0.8
               and 0.2 <= lettering(image, p) <= 0.6 and p[0] + p[2] > 1.2 * image.width]
    if not crosses:
        return None
    x0, y0, x1, y1, _ = max(crosses, key=lambda p: p[4])
    return (x0 + x1) // 2, (y0 + y1) // 2


def open_node(image, scale):
    """The blue level node with Jack's orange marker just above it, or beside it on its right where a level stands
    under the one above."""
    blue = components(mask(image, lambda h, s, v: 195 <= h <= 225 and s > 0.6 and v > 0.6))
    # The side columns' round blue buttons are no levels; the path keeps clear of them.
    nodes = [p for p in blue if 45 * scale <= p[2] - p[0] <= 130 * scale and 45 * scale <= p[3] - p[1] <= 130 * scale
             and fill(p) > 0.25 and 160 * scale < (p[0] + p[2]) / 2 < image.width - 160 * scale]
    if not nodes:
        return None
    orange = mask(image, lambda h, s, v: 18 <= h <= 38 and s > 0.6 and v > 0.7)

    def marker(p):
        x0, y0, x1, y1, _ = p
        middle, half = (x0 + x1) / 2 / STEP, (x1 - x0) / 4 / STEP
        top = (y0 - 90 * scale) / STEP
        above = sum(1 for x, y in orange if abs(x - middle) <= half and top <= y <= y0 / STEP)
        left, right = (x1 + 10 * scale) / STEP, (x1 + 90 * scale) / STEP
        beside = sum(1 for x, y in orange if left <= x <= right and y0 / STEP <= y <= y1 / STEP)
        return max(above, beside)

    best = max(nodes, key=marker)
    if marker(best) < 30:  # the side buttons have a little orange above them too
        return None
    x0, y0, x1, y1, _ = best
    return (x0 + x1) // 2, (y0 + y1) // 2


def hud_brightness(image, scale):
    """The score bar's brightness, or None where there is no score bar: a level is on screen."""
    values = []
    for x, y in SCORE_BAR:
        r, g, b = image.getpixel((int(x * scale), int(y * scale)))[:3]
        h, s, v = colorsys.rgb_to_hsv(r / 255, g / 255, b / 255)
        if not (205 <= h * 360 <= 230 and s > 0.45 and v < 0.85):
            return None
        values.append(v)
    return sum(values) / len(values)


def popup_open(image, scale):
    """A popup's bright panel fills the middle of the screen, where a tutorial leaves the board in shade."""
    values = []
    for x, y in POPUP_PROBES:
        r, g, b = image.getpixel((int(x * scale), int(y * scale)))[:3]
        values.append(colorsys.rgb_to_hsv(r / 255, g / 255, b / 255)[2])
    return sum(values) / len(values) > 0.7


def tutorial_spot(image, scale):
    """In a level dimmed by a tutorial, what it shows: the next bubble lit up to be tapped, else the card."""
    brightness = hud_brightness(image, scale)
    if brightness is None or brightness > DIMMED or popup_open(image, scale):
        return None
    r, g, b = image.getpixel((int(window_aim.NEXT[0] * scale), int(window_aim.NEXT[1] * scale)))[:3]
    _, s, v = colorsys.rgb_to_hsv(r / 255, g / 255, b / 255)
    if v > 0.8:
        return int(window_aim.NEXT[0] * scale), int(window_aim.NEXT[1] * scale)
    return image.width // 2, image.height // 2


def shares(image, scale, box, tests):
    """The share of the pixels in a design box that pass each test of hue (degrees), saturation and value."""
    x0, y0, x1, y1 = (int(v * scale) for v in box)
    counts = [0] * len(tests)
    for y in range(y0, y1, 2):
        for x in range(x0, x1, 2):
            r, g, b = image.getpixel((x, y))[:3]
            h, s, v = colorsys.rgb_to_hsv(r / 255, g / 255, b / 255)
            for i, test in enumerate(tests):
                counts[i] += test(h * 360, s, v)
    cells = max(1, ((x1 - x0 + 1) // 2) * ((y1 - y0 + 1) // 2))
    return [count / cells for count in counts]


def item_ready(image, scale):
    """The middle of an item that is ready to call, or None: an item's face, cream while it charges, is hidden by
    its glow once it is ready; its tutorial offers it free, with a white word in green under it."""
    face = [lambda h, s, v: 25 <= h <= 55 and 0.08 < s < 0.35 and v > 0.85,
            lambda h, s, v: 50 <= h <= 110 and 0.15 < s < 0.7 and v > 0.8]
    word = [lambda h, s, v: 90 <= h <= 140 and s > 0.5 and 0.25 < v < 0.75, lambda h, s, v: s < 0.1 and v > 0.95]
    for inside, under in ITEMS:
        cream, glow = shares(image, scale, inside, face)
        green, white = shares(image, scale, under, word)
        # Clouds and hills beside the button are white and green too: the word stands out from them.
        x0, y0, x1, y1 = under
        beside_green, beside_white = shares(image, scale, (x1 + 20, y0, 2 * x1 - x0 + 20, y1), word)
        free = green > max(0.1, 2 * beside_green) and white > max(0.08, 2 * beside_white)
        if (glow > 0.25 and cream < glow / 2) or free:
            x0, y0, x1, y1 = inside
            return int((x0 + x1) / 2 * scale), int((y0 + y1) / 2 * scale)
    return None


def on_map(image, scale):
    """The map's lives counter: its red heart at the top left."""
    red = 0
    for y in range(40, 76, 4):
        for x in range(22, 60, 4):
            r, g, b = image.getpixel((int(x * scale), int(y * scale)))[:3]
            h, s, v = colorsys.rgb_to_hsv(r / 255, g / 255, b / 255)
            red += (h * 360 >= 348 or h * 360 <= 12) and s > 0.6 and v > 0.6
    return red > 30


def in_level(image, scale):
    """The loaded bubble sits in the cannon under the level's navy score bar, which spans the top."""
    brightness = hud_brightness(image, scale)
    if brightness is None or brightness <= DIMMED:
        return False
    return window_aim.loaded_colour(image, scale) is not None


def main():
    # What the last step did, kept beside the screenshots: a player neither swaps twice in a row nor calls an item
    # twice (a called item is loaded, and its button may still offer the next one).
    memory = os.path.join(os.path.dirname(os.path.abspath(sys.argv[1])), ".last_action")
    last = open(memory).read().strip() if os.path.exists(memory) else ""
    with contextlib.redirect_stdout(io.StringIO()) as said:
        decide(sys.argv[1], last)
    line = said.getvalue().strip()
    with open(memory, "w") as f:
        f.write(line.split()[0] if line else "")
    print(line)


def decide(path, last):
    image = Image.open(path).convert("RGB")
    scale = image.width / window_aim.DESIGN_WIDTH
    button = green_button(image, scale)
    if button:
        print("button %d %d" % button)
        return
    if in_level(image, scale):
        item = item_ready(image, scale) if last != "item" else None
        if item:
            print("item %d %d" % item)
            return
        print(window_aim.decide(image, may_swap=last != "swap"))
        return
    spot = tutorial_spot(image, scale)
    if spot:
        print("tutorial %d %d" % spot)
        return
    # The way on when nothing green is offered: a lost level's Give Up.
    red = red_button(image, scale)
    if red:
        print("button %d %d" % red)
        return
    cross = close_button(image, scale)
    if cross:
        print("close %d %d" % cross)
        return
    if on_map(image, scale):
        # The open level under Jack's marker, else the marker is on its way to the next level.
        node = open_node(image, scale)
        print("node %d %d" % node if node else "wait 0 0")
        return
    print("tap %d %d" % (image.width // 2, int(image.height * 0.84)))


if __name__ == "__main__":
    main()
