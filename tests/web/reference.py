#!/usr/bin/python3
"""The Linux build's frame after a given input, as a PNG, for holding the
browser's frames to it: runs build/bubble-shooter on an Xvfb server of its
own (Mesa's llvmpipe, or softpipe with GALLIUM_DRIVER=softpipe), sends the
steps as real input through XTest (xdotool), waits for the picture to stand
still and takes the window's pixels (ImageMagick's import).

reference.py --out F.png [--size 400x600] [--scale 1] [--marks] [--program PATH] -- STEP...
with the steps, each one word and its arguments:
  move X Y        the pointer to window pixel (X, Y) from the top-left
  click           a left click where the pointer is
  key K           a key by its X name (t, r, f, q, Escape, Left, shift+Left ...)
  wait-frames N   let the game run until its picture stands still (N is
                  read and ignored: the Linux build's frames are paced by
                  its own clock, not counted)
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def start_xvfb(width, height):
    read, write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", f"{width}x{height}x24",
                             "-nolisten", "tcp", "-noreset"], pass_fds=(write,),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    number = b""
    while not number.endswith(b"\n"):
        part = os.read(read, 16)
        if not part:
            raise RuntimeError("Xvfb did not start")
        number += part
    os.close(read)
    return xvfb, ":" + number.decode().strip()


def stop(process):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


class Reference:
    """The game running on its own display."""

    def __init__(self, program, scale=1, marks=False, screen=(2400, 1600), environment=None):
        self.xvfb, self.display = start_xvfb(*screen)
        self.env = dict(os.environ, DISPLAY=self.display, **(environment or {}))
        self.game = subprocess.Popen([program, "--scale", str(scale)] + (["--marks"] if marks else []), env=self.env, stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL)
        self.window = self.wait_for(lambda: self.xdotool("search", "--pid", str(self.game.pid), check=False).split())[0]

    def xdotool(self, *args, check=True):
        result = subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True)
        if check and result.returncode != 0:
            raise RuntimeError(f"xdotool {' '.join(args)}: {result.stderr.strip()}")
        return result.stdout

    def wait_for(self, what, seconds=10):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if self.game.poll() is not None:
                raise RuntimeError(f"the game ended with status {self.game.returncode}")
            found = what()
            if found:
                return found
            time.sleep(0.05)
        raise RuntimeError("the game's window did not show in time")

    def resize(self, width, height):
        self.xdotool("windowsize", self.window, str(width), str(height))

    def capture(self, path):
        subprocess.run(["import", "-display", self.display, "-window", self.window, "PNG24:" + path], env=self.env,
                       check=True, capture_output=True)

    def settle(self, path, seconds=10):
        """The window's picture once it stands still, in `path`."""
        scratch = path + ".previous"
        self.capture(scratch)
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            time.sleep(0.15)
            self.capture(path)
            with open(path, "rb") as a, open(scratch, "rb") as b:
                if a.read() == b.read():
                    os.remove(scratch)
                    return
            shutil.copyfile(path, scratch)
        os.remove(scratch)
        raise RuntimeError("the game's picture did not stand still")

    def step(self, words):
        if words[0] == "move":
            self.xdotool("mousemove", "--window", self.window, words[1], words[2])
        elif words[0] == "click":
            self.xdotool("click", "1")
        elif words[0] == "key":
            # With no window manager the keyboard follows the pointer.
            self.xdotool("key", "--window", self.window, words[1])
        elif words[0] == "wait-frames":
            self.settle(os.path.join(tempfile.gettempdir(), f"reference-{os.getpid()}.png"))
        else:
            raise ValueError(f"no such step: {' '.join(words)}")

    def close(self):
        stop(self.game)
        stop(self.xvfb)


def parse_steps(words):
    steps, arity = [], {"move": 2, "click": 0, "key": 1, "wait-frames": 1}
    i = 0
    while i < len(words):
        if words[i] not in arity:
            raise ValueError(f"no such step: {words[i]}")
        n = arity[words[i]]
        steps.append(words[i:i + 1 + n])
        i += 1 + n
    return steps


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", required=True)
    parser.add_argument("--size", default="400x600")
    parser.add_argument("--scale", type=int, default=1)
    parser.add_argument("--marks", action="store_true", help="every disc with its colour's mark")
    parser.add_argument("--program", default=os.path.join(ROOT, "build", "bubble-shooter"))
    parser.add_argument("steps", nargs="*")
    args = parser.parse_args()
    width, height = (int(v) for v in args.size.split("x"))
    steps = parse_steps(args.steps)
    game = Reference(args.program, args.scale, args.marks)
    try:
        game.settle(args.out)
        if (width, height) != (400 * args.scale, 600 * args.scale):
            game.resize(width, height)
            game.settle(args.out)
        for words in steps:
            game.step(words)
        game.settle(args.out)
    finally:
        game.close()


if __name__ == "__main__":
    main()
