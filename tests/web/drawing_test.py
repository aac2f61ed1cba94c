#!/usr/bin/python3
"""The page's drawing held to the Linux build's where page_test.py does not
look: the colour marks (their texture on every disc, the mark inside the
targeting aid's ring) and scale 2, where every line is a wide quad, the
barrel and the discs cover twice the pixels and the end screen's glyphs are
enlarged, pixel for pixel as the desktop enlarges them.

Run: tests/web/drawing_test.py [-k NAME], with page_test.py's settings."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import page_test  # noqa: E402
import reference  # noqa: E402


class MarkedLinux(page_test.Linux):
    """The Linux build at a scale, with or without the colour marks."""

    def __init__(self, scale, marks):
        self.game = reference.Reference(page_test.PROGRAM, scale, marks, screen=(2400, 1600))
        self.folder = tempfile.mkdtemp(prefix="bubble-shooter-reference-")
        self.count = 0
        self.game.settle(os.path.join(self.folder, "start.png"))


class AtScaleTwo(page_test.PageCase):
    # The page at 800 x 1200 CSS pixels, a ratio of 1: ?scale=2 makes it
    # the Linux build's window at --scale 2, pointer positions alike.
    width, height = 800, 1200

    def linux(self, marks):
        game = MarkedLinux(2, marks)
        self.addCleanup(game.close)
        return game

    def play(self, linux, what, steps):
        with self.subTest(what):
            for words in steps:
                page_test.Play.act(self, words)
            linux.steps(*steps)
            self.assertLooksAsLinux(linux, what)

    def test_marked_discs_aim_shots_and_aid(self):
        linux = self.linux(marks=True)
        self.open("?scale=2&marks")
        for what, steps in (("marked-start", []),
                            ("marked-aim", ["move 600 400"]),
                            ("marked-shot", ["click"]),
                            ("marked-second-shot", ["move 180 660", "click"]),
                            ("marked-aid", ["move 500 840", "key t"])):
            self.play(linux, what, steps)
        self.assertNoErrors()

    def test_end_screen_enlarged(self):
        linux = self.linux(marks=False)
        self.open("?scale=2")
        self.play(linux, "scaled-aim", ["move 410 200"])
        for shot in range(200):
            if self.browser.pixel(0, 0) == (0, 0, 0):
                break
            page_test.Play.act(self, "click")
            linux.steps("click", "wait-frames 1")
        self.assertEqual(self.browser.pixel(0, 0), (0, 0, 0), "the game was not lost after 200 shots")
        self.assertLooksAsLinux(linux, "scaled-end-screen")
        self.assertNoErrors()


if __name__ == "__main__":
    unittest.main(verbosity=2)
