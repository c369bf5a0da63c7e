#!/usr/bin/env python3
"""The ideas of the generated boards: each check holds on a board built for its idea and fails once the idea is
broken, and the generator gives boards across the game an idea that holds, neighbours taking different ones.

    ideas_check.py TOOLS_LEVELS_FOLDER
"""
import random
import sys
import unittest

sys.path.insert(0, sys.argv.pop(1) if len(sys.argv) > 1 else "tools/levels")

import generate as G  # noqa: E402
import ideas as I  # noqa: E402
import kinds as K  # noqa: E402
import one_shot as S  # noqa: E402
from board import COLUMNS, exists, mirror, neighbours  # noqa: E402

BLUE, GREEN, RED, YELLOW = (K.plain(c) for c in range(4))


def block(rows, colour_of=lambda r, c: (r // 2 + (c // 3)) % 3):
    """A generator's board: a block of `rows` rows in patches of three colours."""
    level = G.Level("fixture", 100, random.Random(1))
    for r in range(rows):
        for c in range(COLUMNS):
            if exists(r, c):
                level.place((r, c), colour_of(r, c))
    return level


class ChecksCatchBrokenIdeas(unittest.TestCase):
    def test_weak_link(self):
        # A ceiling, a red neck on the centre line and a green mass with a cat below it.
        tiles = {(0, c): BLUE for c in range(COLUMNS)}
        tiles.update({(1, 5): RED, (2, 5): RED, (2, 6): RED})
        tiles.update({(r, c): GREEN for r in (3, 4, 5) for c in range(2, 10 - r % 2)})
        tiles[(5, 5)] = K.target(1)
        self.assertTrue(I.holds("weak_link", tiles))
        # A second link of another colour beside the neck: no one match takes both.
        self.assertFalse(I.holds("weak_link", {**tiles, (1, 6): YELLOW, (2, 7): YELLOW}))
        # A second strand down the wall holds the mass when the neck goes.
        strand = {(r, 0) for r in (1, 2)} | {(3, 0), (3, 1), (4, 1), (5, 1)}
        self.assertFalse(I.holds("weak_link", {**tiles, **{cell: BLUE for cell in strand}}))

    def test_bank_shot(self):
        level = block(8)
        self.assertTrue(I.build_bank_shot(level, K.IRON))
        self.assertTrue(I.holds("bank_shot", level.tiles))
        # Without its visor a pocket lies open to straight shots.
        open_pockets = {cell: kind for cell, kind in level.tiles.items() if kind != K.IRON}
        self.assertFalse(I.holds("bank_shot", open_pockets))

    def test_lock_first(self):
        level = block(6)
        level.place_targets(2, 0.3)
        self.assertTrue(I.build_lock_first(level))
        chain = [cell for cell, kind in level.tiles.items() if I.is_lock(kind) and (kind - 29) % 6 < 3]
        # A plain bubble in the chain is a way round the locks.
        self.assertFalse(I.holds("lock_first", {**level.tiles, chain[3]: BLUE}))
        # Chains without a lock at an end that a shot reaches never open.
        locks = {cell: K.IRON for cell, kind in level.tiles.items() if I.is_lock(kind) and (kind - 29) % 6 >= 3}
        self.assertFalse(I.holds("lock_first", {**level.tiles, **locks}))

    def test_a_popped_lock_lets_its_chain_go(self):
        level = block(6)
        level.place_targets(2, 0.3)
        self.assertTrue(I.build_lock_first(level))
        tiles, cats = level.tiles, sum(kind in K.TARGET_KINDS for kind in level.tiles.values())

        def chains(board):
            return [cell for cell, kind in board.items() if I.is_lock(kind) and (kind - 29) % 6 < 3]

        # One shot of the lock's colour beside the bubble under it pops the two, and the whole chain turns plain.
        self.assertTrue(any(chains(tiles) and not chains(S.after_shot(tiles, cell, colour))
                            for cell, colour in S.shots(tiles)))
        # So a player given every colour reaches the cats in a few shots; the chain alone would shut them in.
        self.assertLess(S.greedy_shots(tiles, cats, most=250), 20)

    def test_guarded(self):
        level = block(6)
        level.place_targets(2, 0.3)
        self.assertTrue(I.build_guarded(level, K.ICE))
        ice = [cell for cell, kind in level.tiles.items() if kind == K.ICE]
        # The ice goes under the lone cat's mirror image too, so the board keeps its mirror.
        self.assertEqual({mirror(*cell) for cell in ice}, set(ice))
        under_a_cat = [cell for cell in ice if set(neighbours(*cell)) & set(level.targets())]
        self.assertFalse(I.holds("guarded", {**level.tiles, under_a_cat[0]: GREEN}))
        self.assertFalse(I.holds("guarded", {cell: kind for cell, kind in level.tiles.items() if kind != K.ICE}))

    def test_a_pop_thaws_the_ice_beside_it(self):
        # Green cats on the ceiling behind a row of ice, and a green row under the ice: popping the row thaws the ice
        # to green, which the next green shot pops with the cats. Ice that never thawed would shut them in for good.
        tiles = {(0, c): BLUE for c in range(COLUMNS)}
        tiles.update({(0, 5): K.target(1), (0, 6): K.target(1)})
        tiles.update({(1, c): K.ICE for c in range(COLUMNS - 1)})
        tiles.update({(2, c): GREEN for c in range(COLUMNS)})
        self.assertEqual(S.greedy_shots(tiles, 2, most=250), 2)


class DeathBubbles(unittest.TestCase):
    def test_each_sits_in_a_rosette_that_drops_it(self):
        # A shot that comes to rest against a bare death bubble loses the level: each sits in a ring of one colour,
        # so the match that bursts the ring leaves it hanging from nothing. The cats are three cells away or more.
        level = block(12)
        level.place_targets(2, 0.0)
        G.add_death_bubbles(level, 2, 12)
        dies = [cell for cell, kind in level.tiles.items() if kind == K.DIE]
        self.assertEqual(len(dies), 2)
        for die in dies:
            ring = {level.tiles[cell] for cell in neighbours(*die)}
            self.assertEqual(len(ring), 1, ring)
            self.assertTrue(ring <= {BLUE, GREEN, RED, YELLOW}, ring)
            self.assertTrue(level.far_from_targets(die, 3))
            rest = {cell: kind for cell, kind in level.tiles.items()
                    if cell != die and cell not in neighbours(*die)}
            self.assertNotIn(die, G.hanging(set(rest) | {die}))


class NoBoardIsAnEarlierOneRecoloured(unittest.TestCase):
    def test_recoloured(self):
        board = block(6).tiles
        swapped = {cell: {BLUE: RED, RED: GREEN, GREEN: BLUE}.get(kind, kind) for cell, kind in board.items()}
        earlier = G.Earlier()
        earlier.add(board, 500)
        self.assertEqual(earlier.copied(swapped), 500)
        # A few cells more or fewer do not make it another board; a few more than that do.
        corner = sorted(board)
        self.assertEqual(earlier.copied({cell: swapped[cell] for cell in corner[G.NEAR_COPY_CELLS:]}), 500)
        self.assertIsNone(earlier.copied({cell: swapped[cell] for cell in corner[G.NEAR_COPY_CELLS + 1:]}))
        # The same cells in bands of their own are another board.
        banded = {cell: K.plain(cell[0] % 3) for cell in board}
        self.assertIsNone(earlier.copied(banded))


class FillerGivesWay(unittest.TestCase):
    def test_a_slab_of_one_colour(self):
        """A board of two halves in one colour each reads as two slabs, not as a design; a picture's body may."""
        halves = block(8, colour_of=lambda r, c: 0 if c < COLUMNS // 2 else 1)
        self.assertTrue(G.slabbed(halves, "block"))
        self.assertFalse(G.slabbed(block(8), "block"))
        self.assertFalse(G.slabbed(halves, sorted(G.PICTURES)[0]))


class GeneratedBoardsHaveIdeas(unittest.TestCase):
    def test_a_run_of_levels(self):
        """Levels of three stretches of the game, each chosen after the one before it as the generator chooses
        them: every board holds its idea, every idea comes up, the lock only once its kind has come, and
        neighbours seldom share one."""
        seen, repeats = {}, 0
        for first, last in ((23, 36), (401, 412), (1161, 1172)):
            previous, family, boards = None, None, set()
            for n in range(first, last + 1):
                if n in G.HANDMADE:
                    previous = None
                    continue
                level, props, _, board, family = G.pick(n, family, boards, previous_idea=previous)
                boards.add(board)
                idea = props.get("idea")
                self.assertIn(idea, I.IDEAS, n)
                self.assertTrue(I.holds(idea, level.tiles), n)
                if idea == "lock_first":
                    self.assertGreaterEqual(n, K.FIRST_LEVEL["chain"], n)
                seen[idea] = seen.get(idea, 0) + 1
                repeats += idea == previous
                previous = idea
        self.assertEqual(set(seen), set(I.IDEAS), seen)
        self.assertLessEqual(repeats, 3, seen)

    def test_mirrored(self):
        """The ideas keep a symmetric board symmetric."""
        for n in (24, 26, 33, 64, 66, 402):
            level, props, shape = G.build(str(n), n)
            if shape in G.ASYMMETRIC_SHAPES:
                continue
            cells = set(level.tiles)
            self.assertEqual(cells, {mirror(*cell) for cell in cells}, (n, props.get("idea")))


if __name__ == "__main__":
    unittest.main()
