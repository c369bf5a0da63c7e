"""What the kill check lets a killed save hold: the goods of the last second, of the action under way, and, for a kill
while the game was closing after its last action, what the closing saved. And when it kills: within the play."""

import random
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "scripts"))
import kill_test  # noqa: E402


def line(t, level, coin=50):
    return {"t": t, "action": 0, "values": {"levelMax": level, "coin": coin}}


def accepted(reference, killed, key, value):
    window, _ = kill_test.kill_window(reference, killed, {"levelMax": 23, "coin": 50})
    return kill_test.in_window(value, [w["values"].get(key) for w in window])


class KillWindow(unittest.TestCase):
    # A level won in its last seconds, its record still due when the player closes the game; the closing saves it.
    played = [line(10.0, 23), line(10.5, 23), line(30.0, 23)]
    reference = kill_test.with_closing(played, {"levelMax": 24, "coin": 60})

    def test_a_kill_while_the_game_closes_may_hold_what_the_closing_saved(self):
        self.assertTrue(accepted(self.reference, self.played, "levelMax", 24))
        self.assertTrue(accepted(self.reference, self.played, "coin", 55), "a change under way")
        self.assertFalse(accepted(self.reference, self.played, "levelMax", 25))
        self.assertFalse(accepted(self.reference, self.played, "coin", 40), "coins lost")
        self.assertFalse(accepted(self.reference, self.played, "coin", 120), "the closing's coins given twice")

    def test_a_kill_in_play_may_not_hold_what_only_the_closing_saved(self):
        self.assertFalse(accepted(self.reference, self.played[:2], "levelMax", 24))
        self.assertTrue(accepted(self.reference, self.played[:2], "levelMax", 23))

    def test_a_play_that_left_the_reference_is_judged_by_its_own_ledger(self):
        own = [line(10.0, 23), line(10.5, 23, coin=40), line(30.0, 23, coin=40)]
        window, diverged = kill_test.kill_window(self.reference, own, {"levelMax": 23, "coin": 50})
        self.assertTrue(diverged)
        self.assertFalse(kill_test.in_window(24, [w["values"]["levelMax"] for w in window]))


class KillMoments(unittest.TestCase):
    def test_every_kill_falls_in_the_play_and_a_fifth_in_its_start(self):
        # A release build plays a group in about a second; a slow or loaded machine takes half a minute.
        for wall in (1.1, 30.0):
            rng = random.Random(1)
            moments = [kill_test.kill_moment(rng, wall) for _ in range(1000)]
            self.assertTrue(all(0 < m < wall for m in moments), wall)
            start = sum(1 for m in moments if m <= min(kill_test.START_SECONDS, wall / 4))
            self.assertTrue(150 < start < 250, (wall, start))
            self.assertGreater(max(moments), wall * 0.8, "the end of the play is reached too")


if __name__ == "__main__":
    unittest.main()
