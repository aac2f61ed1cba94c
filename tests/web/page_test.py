#!/usr/bin/python3
"""End-to-end tests of the game's page in Debian's headless Chromium: the
page served from 127.0.0.1, real input through chromium-driver, and its
canvas held pixel for pixel to the Linux build's window after the same
input (tests/web/reference.py, tests/web/compare.py).

Run: tests/web/page_test.py [-k NAME]; BUBBLE_SHOOTER_PAGE names the page's
folder (build-web/game/page), BUBBLE_SHOOTER_PROGRAM the Linux build
(build/bubble-shooter)."""
import os
import re
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import compare  # noqa: E402
import page  # noqa: E402
import reference  # noqa: E402

PROGRAM = os.environ.get("BUBBLE_SHOOTER_PROGRAM", os.path.join(page.ROOT, "build", "bubble-shooter"))
# The two renderers round a colour's half (0.7 x 255) each its own way, a
# level apart; past two levels only this many pixels may differ.
LEVELS = 2
MOST_DIFFERING = 60
# Where the pictures of a comparison that fails are left to look at; where
# BUBBLE_SHOOTER_PICTURES names a folder, every comparison's are left there.
KEEP_PICTURES = os.environ.get("BUBBLE_SHOOTER_PICTURES")
PICTURES = KEEP_PICTURES or tempfile.gettempdir()


def banner_lines():
    """The banner's lines, as app/banner.cpp writes them."""
    with open(os.path.join(page.ROOT, "app", "banner.cpp")) as source:
        text = source.read()
    body = text[text.index("BANNER =") + len("BANNER ="):text.index(";", text.index("BANNER ="))]
    joined = "".join(re.findall(r'"((?:[^"\\]|\\.)*)"', body))
    return joined.encode().decode("unicode_escape").split("\n")


class Linux:
    """The Linux build on an Xvfb server of its own, given the same input."""

    def __init__(self, scale=1, size=None, screen=(2400, 1600)):
        self.game = reference.Reference(PROGRAM, scale, screen=screen)
        self.folder = tempfile.mkdtemp(prefix="bubble-shooter-reference-")
        self.count = 0
        try:
            self.game.settle(os.path.join(self.folder, "start.png"))
            if size is not None:
                self.game.resize(*size)
        except BaseException:
            self.close()
            raise

    def steps(self, *steps):
        for words in steps:
            self.game.step(words.split())

    def picture(self):
        self.count += 1
        path = os.path.join(self.folder, f"{self.count}.png")
        self.game.settle(path)
        return path

    def close(self):
        self.game.close()
        shutil.rmtree(self.folder, ignore_errors=True)


class PageCase(unittest.TestCase):
    """A browser and a server for each test, stopped after it."""

    width, height, phone_ratio, address = 400, 600, None, ""

    def setUp(self):
        self.server = page.Server()
        self.addCleanup(self.server.stop)
        self.browser = page.Browser(self.width, self.height, self.phone_ratio)
        self.addCleanup(self.browser.quit)

    def open(self, address=None):
        self.browser.open(self.server.url + (self.address if address is None else address))
        self.browser.wait_for_game()
        # A canvas not drawn yet reads black; a game's first frame never is
        # in its lower-left corner, white beside the shots indicator.
        page.wait_for("the first frame", lambda: self.browser.pixel(0, self.browser.canvas_size()[1] - 1) != (0, 0, 0))
        self.browser.settle()

    def assertLooksAsLinux(self, linux, what):
        """The canvas as the Linux build's window, within the tolerance."""
        self.browser.settle()
        theirs = linux.picture()
        width, height, rows = self.browser.frame()
        ours = os.path.join(linux.folder, "page.png")
        compare.write_png(ours, width, height, rows)
        count = compare.count_differing(ours, theirs, LEVELS)
        if count > MOST_DIFFERING or KEEP_PICTURES:
            kept = os.path.join(PICTURES, f"page-{self.id().split('.')[-1]}-{what}")
            shutil.copyfile(ours, kept + ".png")
            shutil.copyfile(theirs, kept + "-linux.png")
            compare.write_difference(ours, theirs, LEVELS, kept + "-difference.png")
            ours = kept + ".png"
        self.assertLessEqual(count, MOST_DIFFERING, f"{what}: {count} pixels differ by more than {LEVELS} levels "
                                                    f"from the Linux build's ({ours})")

    def linux(self, **options):
        game = Linux(**options)
        self.addCleanup(game.close)
        return game

    def assertNoErrors(self):
        self.assertEqual(self.browser.errors(), [])


class Start(PageCase):
    def test_title_banner_and_first_frame(self):
        linux = self.linux()
        self.open()
        self.assertEqual(self.browser.run("return document.title"), page.TITLE)
        lines = banner_lines()
        page.wait_for("the banner", lambda: len(self.browser.logged()) >= len(lines))
        self.assertEqual(self.browser.logged(), lines)
        self.assertEqual(self.browser.canvas_size(), [400, 600, 400, 600])
        self.assertLooksAsLinux(linux, "start")
        self.assertNoErrors()


class Play(PageCase):
    def test_aim_shots_and_aid_as_on_linux(self):
        linux = self.linux()
        self.open()
        for what, steps in (("aim", ["move 300 200"]),
                            ("shot", ["click"]),
                            ("second-shot", ["move 90 330", "click"]),
                            ("aid", ["move 250 420", "key t"])):
            with self.subTest(what):
                for words in steps:
                    self.act(words)
                linux.steps(*steps)
                self.assertLooksAsLinux(linux, what)
        self.assertNoErrors()

    def act(self, words):
        word = words.split()
        if word[0] == "move":
            self.browser.move(int(word[1]), int(word[2]))
        elif word[0] == "click":
            self.browser.click()
            self.browser.settle()
        elif word[0] == "key":
            self.browser.key(word[1])

    def test_a_game_played_to_its_end_screen_and_r(self):
        linux = self.linux()
        self.open()
        # Straight up and a little aside, again and again, until a bubble
        # passes the floor line.
        self.act("move 205 100")
        linux.steps("move 205 100")
        for shot in range(200):
            if self.browser.pixel(0, 0) == (0, 0, 0):
                break
            self.act("click")
            linux.steps("click", "wait-frames 1")
        self.assertEqual(self.browser.pixel(0, 0), (0, 0, 0), "the game was not lost after 200 shots")
        self.assertLooksAsLinux(linux, "end-screen")
        self.act("key r")
        linux.steps("key r")
        self.assertLooksAsLinux(linux, "after-r")
        self.assertNoErrors()

    def test_the_barrel_follows_the_pointer_with_no_lag(self):
        linux = self.linux()
        self.open()
        # The barrel at the last position, not the one before it, as
        # emscripten's GLUT would hand the motion callback.
        self.browser.move(60, 300)
        self.browser.move(330, 250)
        linux.steps("move 330 250")
        self.assertLooksAsLinux(linux, "last-position")

    def test_the_arrows_aim_and_fire_as_on_linux(self):
        linux = self.linux()
        self.open()
        # Straight up, a degree to the left three times, a tenth of a
        # degree back to the right ten times, and Up fires.
        presses = [(page.DOWN, False, "Down")] + [(page.LEFT, False, "Left")] * 3 + \
                  [(page.RIGHT, True, "shift+Right")] * 10 + [(page.UP, False, "Up")]
        for key, shift, _ in presses:
            self.browser.key(key, shift)
        self.browser.settle()
        linux.steps(*[f"key {name}" for _, _, name in presses])
        self.assertLooksAsLinux(linux, "arrows")
        self.assertNoErrors()

    def test_capitals_do_nothing(self):
        linux = self.linux()
        self.open()
        for key in ("T", "Q", "F", "R"):
            self.browser.key(key)
        self.assertEqual(self.browser.said(), "")
        self.assertLooksAsLinux(linux, "capitals")


class FullScreen(PageCase):
    width, height = 800, 600

    def test_f_takes_the_screen_and_f_again_gives_the_start_size_back(self):
        self.open()
        self.assertEqual(self.browser.canvas_size(), [400, 600, 400, 600])
        self.browser.key("f")
        page.wait_for("full screen", lambda: self.browser.run("return !!document.fullscreenElement")
                      and self.browser.canvas_size()[0] != 400)
        screen = self.browser.run("return [window.innerWidth, window.innerHeight]")
        self.assertEqual(self.browser.canvas_size(), screen * 2)
        # A new game laid out for the screen, as after the Linux build's
        # window takes the screen's size.
        linux = self.linux(size=screen)
        self.assertLooksAsLinux(linux, "full-screen")
        self.browser.key("f")
        page.wait_for("the start size", lambda: self.browser.canvas_size() == [400, 600, 400, 600])
        self.assertFalse(self.browser.run("return !!document.fullscreenElement"))
        linux.game.resize(400, 600)
        self.assertLooksAsLinux(linux, "back")
        # Full screen left the browser's way (its Escape, which reaches no
        # page) is left as with "f": the next "f" enters it again.
        self.browser.key("f")
        page.wait_for("full screen", lambda: self.browser.canvas_size()[:2] == screen)
        self.browser.run("document.exitFullscreen()")
        page.wait_for("the start size", lambda: self.browser.canvas_size() == [400, 600, 400, 600])
        self.browser.key("f")
        page.wait_for("full screen again", lambda: self.browser.canvas_size()[:2] == screen)
        self.assertNoErrors()


class Touch(PageCase):
    # Touch events come with a touch screen: a phone's, at ratio 1.
    phone_ratio = 1

    def test_a_finger_aims_while_down_and_fires_as_it_lifts(self):
        linux = self.linux()
        self.open()
        self.browser.record_defaults("touchstart", "touchmove", "touchend")
        self.browser.touch([(100, 400), (150, 300), (280, 250)])
        # One shot, where the finger lifted: no second from a mouse event
        # made of the touch.
        linux.steps("move 280 250", "click")
        self.assertLooksAsLinux(linux, "touch")
        # The browser neither scrolls nor zooms under the finger, nor makes
        # mouse events of it.
        kept = self.browser.defaults_kept()
        self.assertEqual({kind for kind, _ in kept}, {"touchstart", "touchmove", "touchend"})
        self.assertTrue(all(prevented for _, prevented in kept), kept)
        self.assertEqual(self.browser.run("return getComputedStyle(document.getElementById('canvas')).touchAction"),
                         "none")
        self.assertNoErrors()


class Phone(PageCase):
    # A phone in portrait; at first 400 CSS pixels wide, so that its page
    # starts as the Linux build's window does, at 400 x 600 units, and then
    # narrowed to the phone's 390, as a window is resized.
    width, height, phone_ratio = 400, 844, 3

    def test_a_phone_in_portrait_shows_the_game_at_its_scale(self):
        linux = self.linux(scale=3, screen=(1400, 2600))
        self.open()
        self.assertEqual(self.browser.canvas_size(), [1200, 1800, 400, 600])
        self.browser.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": 390, "height": 844, "deviceScaleFactor": 3, "mobile": True})
        # Narrower than the start-up window: the whole phone, at 3 pixels a unit.
        page.wait_for("the phone's size", lambda: self.browser.canvas_size() == [1170, 2532, 390, 844])
        linux.game.resize(1170, 2532)
        self.assertLooksAsLinux(linux, "phone")
        self.assertNoErrors()


class Scale(PageCase):
    width, height = 800, 1200

    def test_the_address_asks_for_a_scale_as_the_command_line_does(self):
        linux = self.linux(scale=2)
        self.open("?scale=2")
        # Twice the start size at a pixel ratio of 1: 800 x 1200 CSS pixels.
        self.assertEqual(self.browser.canvas_size(), [800, 1200, 800, 1200])
        self.assertLooksAsLinux(linux, "scale-2")
        self.assertNoErrors()

    def test_a_change_of_pixel_ratio_is_a_reshape_at_the_new_scale(self):
        self.open()
        self.assertEqual(self.browser.canvas_size(), [400, 600, 400, 600])
        # A zoom, or the window moved to a denser screen.
        self.browser.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": 800, "height": 1200, "deviceScaleFactor": 2, "mobile": False})
        page.wait_for("the new scale", lambda: self.browser.canvas_size() == [800, 1200, 400, 600])
        self.browser.settle()
        # Drawn whole at the new size: its far corner is the game's white,
        # not the black of a canvas sized and never drawn again.
        self.assertEqual(self.browser.pixel(799, 1199), (255, 255, 255))
        self.assertNoErrors()


class Ending(PageCase):
    def test_q_and_escape_end_the_game_and_the_page_says_so(self):
        for key in ("q", "\ue00c"):
            with self.subTest(key=repr(key)):
                self.open()
                # A shot in flight, which frames after the end would move.
                self.browser.move(200, 100)
                self.browser.click()
                self.browser.key(key)
                ended = self.browser.frame_hash()
                page.wait_for("the page to say so", self.browser.said)
                self.assertEqual(self.browser.said(), "The game has ended: reload the page to play again.")
                # Its frames stopped: nothing more is drawn, and the keys
                # are the browser's again (the game keeps Down from scrolling).
                self.assertFalse(self.browser.run("return document.getElementById('canvas').offsetParent !== null"))
                self.browser.wait_frames(10)
                self.assertEqual(self.browser.frame_hash(), ended)
                self.browser.record_defaults("keydown")
                self.browser.key("\ue015")
                self.assertEqual(self.browser.defaults_kept(), [("keydown", False)])
                self.assertNoErrors()

    def test_a_fatal_error_is_shown_on_the_page_and_the_console(self):
        # A frame too small for a board, and an address the game refuses.
        folder = tempfile.mkdtemp(prefix="bubble-shooter-frames-")
        self.addCleanup(shutil.rmtree, folder, True)
        os.symlink(os.path.abspath(page.PAGE), os.path.join(folder, "game"))
        with open(os.path.join(folder, "small.html"), "w") as small:
            small.write('<!DOCTYPE html><iframe id="game" src="game/index.html" width="15" height="30"></iframe>')
        server = page.Server(folder)
        self.addCleanup(server.stop)
        for address, line in (("small.html", "Error: Window is too small"),
                              ("game/index.html?scale=abc", "bubble-shooter: invalid scale 'abc'")):
            with self.subTest(address):
                self.browser.open(server.url + address)
                if address == "small.html":
                    self.browser.driver.switch_to.frame("game")
                said = page.wait_for("the error on the page", self.browser.said)
                self.assertEqual(said, line)
                page.wait_for("the error on the console", lambda: line in self.browser.errors())
                self.browser.driver.switch_to.default_content()


class Offline(PageCase):
    def test_the_page_plays_offline_after_the_first_visit(self):
        self.open()
        page.wait_for("the service worker", lambda: self.browser.run(
            "return !!navigator.serviceWorker.controller"))
        self.server.stop()
        self.browser.lines.clear()
        self.browser.console()
        self.browser.lines.clear()
        self.browser.driver.refresh()
        page.wait_for("the banner, offline", lambda: len(self.browser.logged()) >= len(banner_lines()))
        self.browser.wait_for_game()
        linux = self.linux()
        self.assertLooksAsLinux(linux, "offline")

    def test_a_new_release_replaces_the_kept_files(self):
        folder = tempfile.mkdtemp(prefix="bubble-shooter-release-")
        self.addCleanup(shutil.rmtree, folder, True)
        release = os.path.join(folder, "page")
        shutil.copytree(page.PAGE, release)
        # A server that lets the browser keep what it fetched for an hour,
        # as many a host's does: the new worker must fetch past that.
        server = page.Server(release, max_age=3600)
        self.addCleanup(server.stop)
        self.browser.open(server.url)
        kept = "return caches.keys().then(function(names) { return names.sort(); })"
        first = page.wait_for("the files kept", lambda: self.browser.run(
            "return navigator.serviceWorker.controller ? caches.keys() : []"))
        self.assertEqual(len(first), 1)
        # The next release: another version in the worker, another page.
        version = first[0]
        with open(os.path.join(release, "sw.js")) as worker:
            text = worker.read()
        self.assertIn(f'"{version}"', text)
        with open(os.path.join(release, "sw.js"), "w") as worker:
            worker.write(text.replace(f'"{version}"', '"bubble-shooter-99.0.0"'))
        with open(os.path.join(release, "index.html")) as index:
            text = index.read()
        with open(os.path.join(release, "index.html"), "w") as index:
            index.write(text.replace("<title>", '<meta name="release" content="99"><title>'))
        self.browser.driver.refresh()
        page.wait_for("the old release's files dropped", lambda: self.browser.run(kept) == ["bubble-shooter-99.0.0"])
        self.browser.driver.refresh()
        page.wait_for("the new page", lambda: self.browser.run(
            "return !!document.querySelector('meta[name=release]')"))


if __name__ == "__main__":
    unittest.main(verbosity=2)
