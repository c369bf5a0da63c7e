"""Line breaks that fall inside a word, in a text as the game laid it out.

Languages written with spaces end a line at a space, so a line that ends between two letters or digits ends inside a
word. Japanese and Chinese may end a line between most characters, but not inside a run of katakana or of Latin
letters: "Appleでサ / インイン" breaks "サインイン".
"""

import unicodedata

WITHOUT_SPACES = ("ja", "zh")


def katakana(c):
    o = ord(c)
    return 0x30A1 <= o <= 0x30FA or o == 0x30FC or 0x31F0 <= o <= 0x31FF or 0xFF66 <= o <= 0xFF9F


def latin_letter(c):
    return unicodedata.category(c).startswith("L") and "LATIN" in unicodedata.name(c, "")


def word_character(c):
    return unicodedata.category(c)[0] in "LMN" and not (0x3000 <= ord(c) <= 0x9FFF or 0xF900 <= ord(c) <= 0xFAFF)


def inside_word(before, after, locale):
    if locale.split("_")[0] in WITHOUT_SPACES:
        return (katakana(before) and katakana(after)) or (latin_letter(before) and latin_letter(after))
    return word_character(before) and word_character(after)


def written_breaks(lines, text):
    """For each line but the last, whether the text itself ends it with a newline."""
    written, at = [], 0
    for line in lines[:-1]:
        found = text.find(line, at)
        at = found + len(line) if found >= 0 else at
        while at < len(text) and text[at] in " \t\r":
            at += 1
        written.append(at < len(text) and text[at] == "\n")
    return written


def word_breaks(lines, locale, text=None):
    """Each break inside a word, as "end of line|start of next", for the lines of one text in that locale. A line
    that the text ends with a newline of its own is the writer's choice, not a break."""
    written = written_breaks(lines, text) if text else [False] * len(lines)
    found = []
    for line, following, newline in zip(lines, lines[1:], written):
        if newline or not line or not following or line[-1].isspace():
            continue
        if inside_word(line[-1], following[0], locale):
            found.append(line.rstrip()[-4:] + "|" + following[:4])
    return found
