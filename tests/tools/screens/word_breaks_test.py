#!/usr/bin/env python3
"""The sheets' fit check: which line breaks fall inside a word, by language."""
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../tools/scripts/screens"))

from word_breaks import word_breaks  # noqa: E402


class WordBreaks(unittest.TestCase):
    def test_breaks_by_language(self):
        cases = [
            # Japanese and Chinese: inside katakana or Latin letters is a broken word, between other characters not.
            ("ja_JP", ["Appleでサ", "インイン"], True),
            ("ja_JP", ["Appleで", "サインイン"], False),
            ("ja_JP", ["App", "leでサインイン"], True),
            ("ja_JP", ["コインを", "集めよう"], False),
            ("ja_JP", ["ボーナス・", "ゲーム"], False),
            ("zh_TW", ["以 App", "le 登入"], True),
            ("zh_TW", ["每日挑", "戰"], False),
            # Languages written with spaces: a break between two letters or digits is inside a word.
            ("de_DE", ["Mit Apple ", "anmelden"], False),
            ("de_DE", ["Mit Apple anmel", "den"], True),
            ("vi_VN", ["Đăng nh", "ập"], True),
            ("ko_KR", ["Apple로 로", "그인"], True),
            ("en_US", ["1,0", "00 coins"], True),
            ("en_US", ["Play", ""], False),
        ]
        for locale, lines, expected in cases:
            with self.subTest(locale=locale, lines=lines):
                self.assertEqual(bool(word_breaks(lines, locale)), expected)

    def test_a_newline_of_the_text_is_no_break(self):
        self.assertEqual(word_breaks(["プライバシー", "ポリシー"], "ja_JP", "プライバシー\nポリシー"), [])
        self.assertEqual(word_breaks(["Classic Jack", "Ready"], "en_US", "Classic Jack\nReady"), [])
        self.assertEqual(len(word_breaks(["Classic Ja", "ck", "Ready"], "en_US", "Classic Jack\nReady")), 1)

    def test_names_the_place_of_each_break(self):
        self.assertEqual(word_breaks(["Appleでサ", "インイン", "Play"], "ja_JP"), ["leでサ|インイン"])


if __name__ == "__main__":
    unittest.main()
