#!/usr/bin/env python3
"""A level file that the level editor has saved comes back, tidied, as the file the generator wrote: the editor may
write a tile a line, an empty cell as a bare tile, the properties sorted and the idea untyped.

    editor_save_check.py TOOLS_LEVELS_FOLDER CONTENT_LEVELS_FOLDER
"""
import os
import re
import sys
import tempfile
import unittest

sys.path.insert(0, sys.argv.pop(1) if len(sys.argv) > 1 else "tools/levels")
LEVELS = sys.argv.pop(1) if len(sys.argv) > 1 else "content/Levels"

import levelfile as L  # noqa: E402


def read(path):
    with open(path, encoding="utf-8") as file:
        return file.read()


def as_editor_saves(text):
    """The file as the editor writes it back."""
    props = re.findall(r"  <property [^\n]*\n", text)
    head, tail = text.split(" <properties>\n")[0], text.split(" </properties>\n")[1]
    props = sorted(props, key=lambda line: re.search(r'name="([^"]+)"', line)[1])
    props = [line.replace(' type="string"', "") for line in props]
    tail = re.sub(r'<tile gid="0"/>', "<tile/>", tail)
    tail = re.sub(r"(<tile(?: gid=\"\d+\")?/>)", r"\n   \1", tail).replace("   \n   ", "   ")
    return head + " <properties>\n" + "".join(props) + " </properties>\n" + tail


class EditorSaves(unittest.TestCase):
    def test_a_saved_level_tidies_back_to_its_file(self):
        for name in ("500", "30", "GodSea1"):
            with self.subTest(level=name):
                shipped = read(os.path.join(LEVELS, f"{name}.xml"))
                saved = as_editor_saves(shipped)
                self.assertNotEqual(saved, shipped)
                with tempfile.TemporaryDirectory() as folder:
                    path = os.path.join(folder, f"{name}.xml")
                    with open(path, "w", encoding="utf-8") as out:
                        out.write(saved)
                    L.tidy(path)
                    self.assertEqual(read(path), shipped)


if __name__ == "__main__":
    unittest.main()
