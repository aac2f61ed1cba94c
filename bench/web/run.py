#!/usr/bin/python3
"""The browser's frame benchmark: every kind of frame (bench/frame_kinds.h)
at 400 x 600 and at 1920 x 1080, each drawn by the game's WebGL drawing, by
the same drawing made to draw the whole board every frame, and by a bare
page that only clears its canvas, side by side in one run, in Debian's
headless Chromium on SwiftShader, the browser's window the canvas's size.
Prints frames a second, the page's time a frame, draw calls a frame and the
time from the page's load to its first frame; and first checks, frame by
frame, that each kind drawn in part is the same picture as drawn whole, and
fails where it is not.

run.py --page DIR [--cores 0,1] [--seconds 4] [--rounds 3] [--sizes 400x600,1920x1080] [--check-frames 60]
Each kind is measured in rounds, the three pages in turn in each, so that
all three see the same load; the median round of each is printed.
DIR holds index.html and frame_page.js/.wasm (the web build's bench/web/).
"""
import argparse
import os
import socket
import subprocess
import sys
import tempfile
import time

KINDS = ["start of game", "bubble in flight", "bubble landing", "group falling"]
MODES = ["game", "whole board", "bare page"]


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def browser(width, height, cores):
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    options = webdriver.ChromeOptions()
    profile = tempfile.mkdtemp(prefix="frame-bench-")
    for a in ["--headless", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
              "--disable-background-networking", "--disable-component-update", "--disable-sync", "--no-first-run",
              "--user-data-dir=" + profile, f"--window-size={width},{height}", "--hide-scrollbars"]:
        options.add_argument(a)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    # The whole browser on the cores given: chromedriver's children keep its
    # affinity.
    if not cores:
        return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    service = Service("/usr/bin/taskset")
    service.command_line_args = lambda: ["-c", cores, "/usr/bin/chromedriver", f"--port={service.port}"]
    return webdriver.Chrome(service=service, options=options)


def measure(driver, url, seconds):
    driver.get(url)
    deadline = time.monotonic() + 20
    while driver.execute_script("return window.bench.frames") < 2:
        if time.monotonic() > deadline:
            raise RuntimeError(f"{url}: no frames")
        time.sleep(0.05)
    first = driver.execute_script("return window.bench.first")
    time.sleep(1)  # past the start's compiling and first uploads
    driver.execute_script("bench.frames = 0; bench.spent = 0; bench.calls = 0; bench.stamps = [];")
    time.sleep(seconds)
    frames, spent, calls, span = driver.execute_script(
        "const s = bench.stamps; return [bench.frames, bench.spent, bench.calls, s.length > 1 ? s[s.length-1] - s[0] : 0];")
    rate = (frames - 1) / (span / 1000) if span > 0 else 0
    return {"fps": rate, "ms": spent / max(frames, 1), "calls": calls / max(frames, 1), "first": first}


def check(driver, url, frames):
    """The frames of a kind checked, at least `frames` (more than a group's
    fall at either size), and how many of them drawn in part differed from
    the same frame drawn whole."""
    driver.get(url)
    deadline = time.monotonic() + 60
    while driver.execute_script("return window.bench.checked") < frames:
        if time.monotonic() > deadline:
            raise RuntimeError(f"{url}: too few frames checked")
        time.sleep(0.1)
    return driver.execute_script("return [window.bench.checked, window.bench.differing]")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--page", required=True)
    parser.add_argument("--cores", default="0,1", help="the cores the whole browser runs on; empty for all")
    parser.add_argument("--seconds", type=float, default=4)
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--sizes", default="400x600,1920x1080")
    parser.add_argument("--check-frames", type=int, default=60)
    args = parser.parse_args()
    port = free_port()
    server = subprocess.Popen([sys.executable, "-m", "http.server", str(port), "--bind", "127.0.0.1",
                               "-d", args.page], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    same = True
    try:
        print(f"cores {args.cores or 'all'}; frames a second / page ms a frame / draw calls a frame; "
              "first frame ms after load")
        for size in args.sizes.split(","):
            width, height = (int(v) for v in size.split("x"))
            driver = browser(width, height, args.cores)
            try:
                print(f"\n{width} x {height}")
                for k, name in enumerate(KINDS):
                    url = f"http://127.0.0.1:{port}/index.html?mode=3&kind={k}&width={width}&height={height}"
                    checked, differing = check(driver, url, args.check_frames)
                    print(f"{name:18}in part as whole: {checked - differing} of {checked} frames")
                    same = same and differing == 0
                print(f"{'kind':18}" + "".join(f"{m:>26}" for m in MODES) + f"{'game/bare':>11}{'first':>8}")
                for k, name in enumerate(KINDS):
                    rounds = [[] for _ in MODES]
                    for _ in range(args.rounds):
                        for mode in range(3):
                            url = f"http://127.0.0.1:{port}/index.html?mode={mode}&kind={k}&width={width}&height={height}"
                            rounds[mode].append(measure(driver, url, args.seconds))
                    results = [sorted(r, key=lambda m: m["fps"])[len(r) // 2] for r in rounds]
                    cells = "".join(f"{r['fps']:8.1f} /{r['ms']:7.2f} /{r['calls']:6.1f}   " for r in results)
                    print(f"{name:18}{cells}{results[0]['fps'] / results[2]['fps']:11.2f}{results[0]['first']:8.0f}")
            finally:
                driver.quit()
    finally:
        server.terminate()
        server.wait()
    if not same:
        sys.exit("a frame drawn in part differs from it drawn whole")


if __name__ == "__main__":
    main()
