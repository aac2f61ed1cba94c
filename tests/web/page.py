"""What the page's end-to-end tests share: a local server for the page and
Debian's headless Chromium on SwiftShader's WebGL, driven through
chromium-driver, each started and stopped by the test by process id; the
console's lines, the canvas's pixels and real input events."""
import base64
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput

SHIFT = "\ue008"
LEFT, UP, RIGHT, DOWN = "\ue012", "\ue013", "\ue014", "\ue015"

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
# The page to test: build-web/game/page unless BUBBLE_SHOOTER_PAGE names another
# folder (an unpacked zip).
PAGE = os.environ.get("BUBBLE_SHOOTER_PAGE", os.path.join(ROOT, "build-web", "game", "page"))
TITLE = "Quorrin - Project 1"

# A software renderer on a loaded machine takes its time over the first frames.
DEADLINE = 30


def wait_for(what, condition, deadline=DEADLINE):
    """Polls condition until it gives something true, and returns that; fails
    saying what was waited for."""
    end = time.monotonic() + deadline
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > end:
            raise AssertionError(f"waited {deadline} s for {what}")
        time.sleep(0.05)


def stop(process):
    """Stops a child by its process id, then reaps it."""
    if process.poll() is None:
        os.kill(process.pid, signal.SIGTERM)
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            os.kill(process.pid, signal.SIGKILL)
            process.wait()


class Server:
    """tools/serve_page.py on a free port of 127.0.0.1, serving a folder;
    with max_age, letting the browser keep its copies that long unasked."""

    def __init__(self, folder=PAGE, max_age=None):
        caching = [] if max_age is None else ["--max-age", str(max_age)]
        self.process = subprocess.Popen([sys.executable, os.path.join(ROOT, "tools", "serve_page.py"), *caching, folder],
                                        stdout=subprocess.PIPE, text=True)
        self.url = self.process.stdout.readline().strip()
        if not self.url.startswith("http://127.0.0.1:"):
            stop(self.process)
            raise AssertionError(f"the server said {self.url!r}")

    def stop(self):
        stop(self.process)
        self.process.stdout.close()


class Browser:
    """Headless Chromium with a new profile. width x height is the browser
    window's inside in CSS pixels; a phone is emulated with its pixel ratio
    and touch."""

    def __init__(self, width=400, height=600, phone_ratio=None):
        self.profile = tempfile.mkdtemp(prefix="bubble-shooter-chromium-")
        options = webdriver.ChromeOptions()
        options.binary_location = shutil.which("chromium") or "/usr/bin/chromium"
        for flag in ("--headless", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                     "--disable-background-networking", "--disable-component-update", "--disable-sync",
                     "--no-first-run", f"--user-data-dir={self.profile}", "--hide-scrollbars",
                     f"--window-size={width},{height}"):
            options.add_argument(flag)
        if os.geteuid() == 0:
            # Chromium's sandbox refuses to run as root.
            options.add_argument("--no-sandbox")
        if phone_ratio is not None:
            options.add_experimental_option("mobileEmulation", {
                "deviceMetrics": {"width": width, "height": height, "pixelRatio": phone_ratio, "touch": True}})
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        self.service = Service(shutil.which("chromedriver") or "/usr/bin/chromedriver")
        self.driver = webdriver.Chrome(service=self.service, options=options)
        self.lines = []
        if phone_ratio is None:
            # The window's outside is larger than its inside by what the
            # browser draws around the page, none of it in headless mode,
            # but asked for exactly all the same.
            self.driver.set_window_size(width, height)
            inner = self.driver.execute_script("return [window.innerWidth, window.innerHeight]")
            if inner != [width, height]:
                self.driver.set_window_size(2 * width - inner[0], 2 * height - inner[1])

    def quit(self):
        try:
            self.driver.quit()
        finally:
            if self.service.process is not None:
                stop(self.service.process)
            shutil.rmtree(self.profile, ignore_errors=True)

    def open(self, url):
        self.driver.get(url)

    # --- The console ---------------------------------------------------------

    def console(self):
        """Every line on the console so far, as (level, text): INFO for
        console.log, SEVERE for console.error."""
        for entry in self.driver.get_log("browser"):
            message = entry["message"]
            # "URL LINE:COLUMN TEXT", the text a JSON string where it was one.
            parts = message.split(" ", 2)
            text = parts[2] if len(parts) == 3 else message
            if text.startswith('"'):
                try:
                    text = json.loads(text)
                except ValueError:
                    pass
            self.lines.append((entry["level"], text))
        return self.lines

    def logged(self):
        return [text for level, text in self.console() if level == "INFO"]

    def errors(self):
        return [text for level, text in self.console() if level == "SEVERE"]

    # --- The page and its canvas ---------------------------------------------

    def run(self, script, *args):
        return self.driver.execute_script(script, *args)

    def said(self):
        """The line the page shows in place of the game, or ''."""
        return self.run("var s = document.getElementById('said');"
                        "return s && s.style.display === 'block' ? s.textContent : ''")

    def canvas_size(self):
        """The canvas's drawing buffer in pixels and its size in CSS pixels."""
        return self.run("var c = document.getElementById('canvas'); var r = c.getBoundingClientRect();"
                        "return [c.width, c.height, r.width, r.height]")

    def wait_for_game(self):
        """Waits for the game to have made its drawing context and sized the
        canvas, away from a canvas's default 300 x 150. Until then the canvas
        is not looked into: a context asked for first would be the one the
        game gets, without the drawing buffer kept between frames."""
        wait_for("the game's canvas", lambda: self.run(
            "var c = document.getElementById('canvas'); return c.width !== 300 || c.height !== 150"))

    def frame(self):
        """What the canvas shows, as (width, height, rows of RGB bytes from the
        top), read from its kept drawing buffer."""
        data = self.run("""
            var c = document.getElementById('canvas');
            var gl = c.getContext('webgl');
            var w = c.width, h = c.height, p = new Uint8Array(w * h * 4);
            gl.readPixels(0, 0, w, h, gl.RGBA, gl.UNSIGNED_BYTE, p);
            var s = '';
            for (var i = 0; i < p.length; i += 32768) s += String.fromCharCode.apply(null, p.subarray(i, i + 32768));
            return [w, h, btoa(s)];""")
        width, height, pixels = data[0], data[1], base64.b64decode(data[2])
        rows = []
        for y in range(height - 1, -1, -1):
            row = pixels[y * width * 4:(y + 1) * width * 4]
            rgb = bytearray(width * 3)
            for channel in range(3):
                rgb[channel::3] = row[channel::4]
            rows.append(bytes(rgb))
        return width, height, rows

    def pixel(self, x, y):
        """The canvas's pixel at (x, y) from its top-left corner, as RGB."""
        return tuple(self.run("""
            var c = document.getElementById('canvas'), gl = c.getContext('webgl'), p = new Uint8Array(4);
            gl.readPixels(arguments[0], c.height - 1 - arguments[1], 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, p);
            return [p[0], p[1], p[2]];""", x, y))

    def frame_hash(self):
        """A hash of what the canvas shows, cheap to take."""
        return self.run("""
            var c = document.getElementById('canvas'), gl = c.getContext('webgl');
            var p = new Uint8Array(c.width * c.height * 4), h = 2166136261;
            gl.readPixels(0, 0, c.width, c.height, gl.RGBA, gl.UNSIGNED_BYTE, p);
            for (var i = 0; i < p.length; i += 4) h = Math.imul(h ^ (p[i] | p[i + 1] << 8 | p[i + 2] << 16), 16777619);
            return [c.width, c.height, h >>> 0];""")

    def settle(self, deadline=DEADLINE):
        """Waits until the picture stands still over a few frames: a shot
        landed and what fell gone."""
        end = time.monotonic() + deadline
        last = self.frame_hash()
        still = 0
        while still < 3:
            if time.monotonic() > end:
                raise AssertionError(f"the page's picture did not stand still in {deadline} s")
            self.wait_frames(2)
            now = self.frame_hash()
            still = still + 1 if now == last else 0
            last = now

    def wait_frames(self, count=3):
        """Waits for that many of the browser's frames to pass."""
        self.run("window.framesWaited = 0; (function count() { if (++window.framesWaited < 1000) requestAnimationFrame(count); })();")
        wait_for(f"{count} frames", lambda: self.run("return window.framesWaited") >= count)

    def record_defaults(self, *kinds):
        """From now on, records of every event of those kinds whether the
        page kept the browser from its own use of it (a scroll, a zoom)."""
        self.run("""
            window.defaultsKept = [];
            for (const kind of arguments[0])
                document.addEventListener(kind, (e) => window.defaultsKept.push([kind, e.defaultPrevented]));""",
                 list(kinds))

    def defaults_kept(self):
        return [tuple(entry) for entry in self.run("return window.defaultsKept")]

    # --- Input ------------------------------------------------------------------

    def canvas_origin(self):
        return self.run("var r = document.getElementById('canvas').getBoundingClientRect(); return [r.left, r.top]")

    def move(self, x, y):
        """The mouse to (x, y) CSS pixels from the canvas's top-left corner."""
        left, top = self.canvas_origin()
        actions = ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(int(left + x), int(top + y))
        actions.perform()

    def click(self):
        """A left click where the mouse is."""
        actions = ActionBuilder(self.driver)
        actions.pointer_action.pointer_down().pointer_up()
        actions.perform()

    def key(self, key, shift=False):
        """A press and release of the key (WebDriver's code for a special
        one, "\ue012" Left say), with Shift held around it where asked."""
        actions = ActionBuilder(self.driver)
        if shift:
            actions.key_action.key_down(SHIFT)
        actions.key_action.key_down(key).key_up(key)
        if shift:
            actions.key_action.key_up(SHIFT)
        actions.perform()

    def touch(self, points):
        """A finger down at the first point, moved through the others, lifted
        at the last; points in CSS pixels from the canvas's top-left corner."""
        left, top = self.canvas_origin()
        finger = PointerInput(interaction.POINTER_TOUCH, "finger")
        actions = ActionBuilder(self.driver, mouse=finger)
        x, y = points[0]
        actions.pointer_action.move_to_location(int(left + x), int(top + y))
        actions.pointer_action.pointer_down()
        for x, y in points[1:]:
            actions.pointer_action.move_to_location(int(left + x), int(top + y))
        actions.pointer_action.pointer_up()
        actions.perform()

