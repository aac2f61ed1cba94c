#!/usr/bin/env python3
"""Writes the hand-made seeds of corpus/: short games that reach the places
worth mutating from (small and huge windows, flat and extreme aims, the
targeting aid, losing by overflow and by a blocked muzzle, a wrapping clock).
Run it from anywhere; it rewrites only the seed-* files."""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def layout(w, h):
    return bytes([0]) + struct.pack('<HH', (w - 20) % 3981, (h - 40) % 3961)


def aim(x, y):
    return bytes([1]) + struct.pack('<hh', x, y)


def aim_extreme(i, j):
    return bytes([2, i, j])


def fire():
    return bytes([3])


def frames(n, dt):
    return bytes([4, n - 1]) + struct.pack('<H', round(dt / 0.1 * 65535))


def clock(s1, ms1, s2, ms2):
    return bytes([5]) + struct.pack('<IHIH', s1 & 0xFFFFFFFF, ms1, s2 & 0xFFFFFFFF, ms2)


def reset():
    return bytes([6])


def aid():
    return bytes([7])


def rush(dt):
    return bytes([8, round(dt / 0.1 * 255)])


SEEDS = {
    'straight-up': aim(200, 300) + fire() + frames(32, 0.016) + fire() + frames(32, 0.1),
    'sweep-with-aid': aid() + b''.join(aim(x, 599 - (x * 7) % 600) + frames(1, 0.01) for x in range(0, 400, 25)),
    'tiny-windows': layout(20, 40) + aim(10, 0) + fire() + frames(4, 0.1)
    + layout(99, 59) + aim(0, 58) + fire() + layout(100, 60) + aim(50, 0) + fire() + reset(),
    'huge-flat': layout(4000, 4000) + aid() + aim(32767, 3999) + frames(2, 0.1) + fire() + rush(0.1),
    'full-screen-flat': layout(1920, 1080) + aid() + aim(0, 1079) + fire() + rush(0.05),
    'outside-below': aim(-500, 900) + fire() + aim(-32768, 600) + fire() + aim(32767, 600) + fire()
    + aim(200, 600) + fire() + aid() + frames(3, 0.02),
    'extremes': b''.join(aim_extreme(i, j) + fire() + aid() for i in range(7) for j in range(4)),
    'clock-wrap': aim(210, 10) + fire() + clock(0xFFFFF, 900, 0x100000, 50) + clock(5, 0, 3, 0) + clock(-1, 999, 0, 0),
    'lose-by-rows': b''.join(aim(30 + (i * 37) % 340, 200 + (i * 53) % 390) + fire() + rush(0.05) for i in range(140))
    + reset() + aim(200, 300) + fire(),
    'odd-heights': layout(401, 613) + aim(300, 611) + fire() + layout(41, 47) + aid() + aim(20, 0) + frames(2, 0.1)
    + layout(333, 799) + aim(0, 798) + fire() + rush(0.1),
}

for name, data in SEEDS.items():
    with open(os.path.join(HERE, 'corpus', 'seed-' + name), 'wb') as f:
        f.write(data)
