#!/usr/bin/env python3
"""Compares two outputs of model_ops sequence by sequence.

    compare.py EXPECTED ACTUAL

Prints how many sequences differ in any byte (the last bits of a double
included) and how many in what a player sees (the state, the target, the
aid's ring, the board: each line's part before " || "), with the first
differing line of each kind; exits 1 when any sequence differs.
"""
import sys


def sequences(path):
    """(name, lines) for each sequence of the file, in order."""
    name, lines = None, []
    with open(path, "rb") as f:
        for line in f:
            if line.startswith(b"sequence "):
                if name is not None:
                    yield name, lines
                name, lines = line.strip().decode(), []
            else:
                lines.append(line.rstrip(b"\n"))
    if name is not None:
        yield name, lines


def seen(line):
    return line.split(b" || ", 1)[0]


def main():
    expected_path, actual_path = sys.argv[1], sys.argv[2]
    total = bits = visible = 0
    first_bits = first_visible = None
    expected, actual = sequences(expected_path), sequences(actual_path)
    for (name, a), (other, b) in zip(expected, actual):
        total += 1
        if name != other:
            sys.exit("compare.py: %s against %s: the files hold other sequences" % (name, other))
        if a == b:
            continue
        bits += 1
        at = next((i for i, (x, y) in enumerate(zip(a, b)) if x != y), min(len(a), len(b)))
        first_bits = first_bits or (name, at)
        if len(a) != len(b) or any(seen(x) != seen(y) for x, y in zip(a, b)):
            visible += 1
            at = next((i for i, (x, y) in enumerate(zip(a, b)) if seen(x) != seen(y)), min(len(a), len(b)))
            first_visible = first_visible or (name, at, a[at:at + 1], b[at:at + 1])
    if next(expected, None) is not None or next(actual, None) is not None:
        sys.exit("compare.py: the files hold different numbers of sequences")
    print("%d sequences: %d differ in any bit, %d in what a player sees" % (total, bits, visible))
    if first_bits:
        print("  first difference: %s, operation %d" % first_bits)
    if first_visible:
        name, at, x, y = first_visible
        print("  first seen: %s, operation %d:\n    %s\n    %s" % (name, at, x[:1] and x[0][:300], y[:1] and y[0][:300]))
    sys.exit(1 if bits else 0)


if __name__ == "__main__":
    main()
