"""One run of the test driver, spoken to a line at a time, with the steps the screen recipes share."""

import json
import os
import subprocess
import xml.etree.ElementTree as ElementTree

from word_breaks import word_breaks


class CommandFailed(Exception):
    pass


# The language file that the game chooses for a device locale.
LANGUAGE_FILES = {"en": "English", "fr": "French", "de": "German", "ja": "Japanese", "ko": "Korean",
                  "pt": "Portuguese", "es": "Spanish", "zh": "Taiwanese", "vi": "Vietnamese"}


class Session:
    """A driver process for one language and screen size. Every shot is kept with the texts that did not fit."""

    def __init__(self, drive, size, locale, shots_dir, content=None, now="2025-03-10T12:00:00"):
        self.shots_dir = shots_dir
        self.locale = locale
        self.content = os.path.join(os.path.dirname(os.path.abspath(drive)), "content")
        self._words = None
        self.shots = []  # (screen name, file, [problem texts])
        self.height = int(size.split("x")[1])
        extra = ["--content", content] if content else []
        self.process = subprocess.Popen(
            [drive, "--size", size, "--locale", locale, "--now", now, *extra],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
            env=dict(os.environ, SDL_AUDIODRIVER="dummy", SDL_VIDEODRIVER="dummy"))

    def run(self, line, must=True):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()
        reply = self.process.stdout.readline()
        if not reply:
            raise CommandFailed(f"{line}: the driver stopped")
        answer = json.loads(reply)
        if must and not answer.get("ok"):
            raise CommandFailed(f"{line}: {answer.get('error')}")
        return answer

    def close(self):
        try:
            self.run("quit", must=False)
        except (CommandFailed, BrokenPipeError, ValueError):
            pass
        self.process.stdin.close()
        self.process.wait(timeout=30)

    # What a player sees and can reach.
    def screen(self):
        return self.run("screen")

    def buttons(self):
        return [b["name"] for b in self.screen()["buttons"]]

    def forms(self):
        return self.screen()["forms"]

    def can_tap(self, name):
        return name in self.buttons()

    def wait(self, seconds):
        self.run(f"wait {seconds}")

    def wait_for(self, name, seconds=4.0):
        waited = 0.0
        while waited < seconds:
            if self.can_tap(name):
                return True
            self.wait(0.2)
            waited += 0.2
        return self.can_tap(name)

    def expect(self, name, seconds=4.0):
        """Waits for the button of the screen that a recipe is about to shoot; without it the recipe fails."""
        self.expect_any((name,), seconds)

    def expect_any(self, names, seconds=4.0):
        """Waits for the first of the buttons to show; the recipe fails when none does."""
        waited = 0.0
        while True:
            shown = self.buttons()
            found = next((name for name in names if name in shown), None)
            if found:
                return found
            if waited >= seconds:
                raise CommandFailed(f"no button of {list(names)}; forms {self.forms()}; buttons {shown[:30]}")
            self.wait(0.2)
            waited += 0.2

    def texts(self):
        return [text["text"] for text in self.screen()["texts"]]

    def expect_text(self, wanted, seconds=4.0):
        """Waits until a label shows the whole text (a typed line once it has typed out, however long it is in this
        language); the recipe fails when none does."""
        whole = " ".join(wanted.split())
        waited = 0.0
        while True:
            shown = self.texts()
            if any(" ".join(text.split()) == whole for text in shown):
                return
            if waited >= seconds:
                raise CommandFailed(f"no text \"{wanted}\"; forms {self.forms()}; texts {shown[:20]}")
            self.wait(0.1)
            waited += 0.1

    def words(self, key):
        """The text of a key in the language that the game picks for this session's locale."""
        if self._words is None:
            language = LANGUAGE_FILES.get(self.locale.split("_")[0], "English")
            root = ElementTree.parse(os.path.join(self.content, "Localize", language + ".xml")).getroot()
            self._words = {entry.tag: "".join(entry.itertext()) for entry in root}
        return self._words[key]

    def tap(self, name, seconds=4.0, settle=0.6):
        """Waits for the button, lets the screen come to rest and taps it."""
        if not self.wait_for(name, seconds):
            raise CommandFailed(f"no button {name}; forms {self.forms()}; buttons {self.buttons()[:30]}")
        self.wait(settle)
        self.run(f"tap {name}")

    def shot(self, name, settle=1.0):
        """Lets the screen's motion finish, then keeps the frame and the texts that overflow, lack glyphs or break a
        word across lines."""
        if settle:
            self.wait(settle)
        problems = []
        for text in self.screen()["texts"]:
            if text.get("overflows"):
                problems.append(("overflows", text["text"]))
            if text.get("missingGlyphs"):
                problems.append(("missing glyphs", text["text"]))
            lines = text.get("lines", [])
            for where in word_breaks(lines, self.locale, text["text"]):
                problems.append((f"breaks inside a word at {where}", " / ".join(line.strip() for line in lines)))
        path = os.path.join(self.shots_dir, name + ".png")
        self.run(f"shot {path}")
        self.shots.append((name, path, problems))

    # The common ways in.
    def sets(self, *pairs):
        for key, value in pairs:
            self.run(f"set {key} {json.dumps(value)}")

    def later_player(self, level_max, stars=2, extra=()):
        """A player who has played every level below level_max, with every first-time popup behind him."""
        played = "".join(f"{level}-500-{stars}-1," for level in range(1, level_max))
        self.sets(("LauchedPolicy", 1), ("keyStory", 1), ("RateGame", 1), ("levelMax", level_max),
                  ("YourIslandFirstOpen", 1), ("Level_data_key", played), ("keyPrevDay", 69),
                  ("DayOfYearPack", 69), ("coin", 2500), *extra)
        for world in range(2, 12):
            self.run(f'set KeyShowFirstWorld{world} "true"')

    def launch_to_menu(self):
        self.run("launch")
        self.wait(8.2)

    def play_from_menu(self):
        """Play on the menu, to the map with its arrival popups still to come."""
        self.tap("MenuControl/play", 6)
        self.run("until scene MapNew 10")

    def arrive(self, level_max, extra=()):
        """A later player's launch, up to the map's arrival."""
        self.later_player(level_max, extra=extra)
        self.launch_to_menu()
        self.play_from_menu()

    def to_map(self):
        self.play_from_menu()
        self.wait(3)
        self.close_popups()

    MAP_PARTS = {"UIMapBottom", "UILeftMap", "UIPackOnMap"}

    def close_popups(self, keep=()):
        """Closes whatever the day opened over the map, as a player would."""
        for _ in range(12):
            screen = self.screen()
            popups = [f for f in screen["forms"] if f not in self.MAP_PARTS and f not in keep]
            if not popups:
                return
            names = [b["name"] for b in screen["buttons"]]
            closer = next((n for n in names if n.split("/")[-1] in ("close", "nothanks", "get", "ok", "claim")
                           and not n.startswith("Map")), None)
            if closer is None:
                return
            self.run(f"tap {closer}")
            self.wait(0.8)

    def on_map(self, level_max=30, extra=()):
        self.later_player(level_max, extra=extra)
        self.launch_to_menu()
        self.to_map()

    def tap_on_island(self, name):
        """Taps a button of the island, dragging the view sideways until it is in sight."""
        y = self.height - 50  # along the shore, clear of the buildings' buttons
        for dx in (0, -300, 600):
            if dx:
                self.run(f"press 360 {y}")
                self.run(f"move {360 + dx // 2} {y}")
                self.run(f"move {360 + dx} {y}")
                self.run("release")
                self.wait(1)
            if self.can_tap(name):
                self.wait(0.3)
                self.run(f"tap {name}")
                return
        raise CommandFailed(f"no button {name} on the island; buttons {self.buttons()[:30]}")

    def sign_in(self):
        self.tap("UIMapBottom/leaderboard")
        self.tap("FormLeaderboard/login")
        self.tap("LocalSocial/signin")
        self.wait(4)
        self.close_popups()
        self.wait(1)
        self.close_popups()

    def in_level(self, level, extra=()):
        self.later_player(max(level, 2), extra=extra)
        self.run(f"level {level}")
        self.run("until state Playing 25")
        self.wait(1.5)
