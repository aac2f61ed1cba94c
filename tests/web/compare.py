#!/usr/bin/python3
"""Counts the pixels of two pictures of the same size that differ by more
than a number of levels in any channel, for holding the browser's frames to
the Linux build's. Reads 8-bit PNG files (RGB, RGBA, grey or palette) with
the standard library alone.

compare.py A.png B.png [--levels N] [--diff OUT.png]
prints the count, exits 0; 2 where the pictures cannot be compared.
"""
import argparse
import struct
import sys
import zlib


def read_png(path):
    """The picture as (width, height, rows), each row a bytes of RGB."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG file")
    at, idat, palette = 8, [], None
    width = height = depth = kind = interlace = None
    while at < len(data):
        length, tag = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        at += 12 + length
        if tag == b"IHDR":
            width, height, depth, kind, _, _, interlace = struct.unpack(">IIBBBBB", body)
        elif tag == b"PLTE":
            palette = body
        elif tag == b"IDAT":
            idat.append(body)
        elif tag == b"IEND":
            break
    if depth != 8 or interlace != 0 or kind not in (0, 2, 3, 4, 6):
        raise ValueError(f"{path}: only 8-bit, non-interlaced PNG files are read (depth {depth}, type {kind})")
    channels = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[kind]
    raw = zlib.decompress(b"".join(idat))
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind_of_filter = raw[start]
        line = bytearray(raw[start + 1:start + 1 + stride])
        if kind_of_filter == 1:
            for i in range(channels, stride):
                line[i] = (line[i] + line[i - channels]) & 255
        elif kind_of_filter == 2:
            for i in range(stride):
                line[i] = (line[i] + previous[i]) & 255
        elif kind_of_filter == 3:
            for i in range(stride):
                left = line[i - channels] if i >= channels else 0
                line[i] = (line[i] + ((left + previous[i]) >> 1)) & 255
        elif kind_of_filter == 4:
            for i in range(stride):
                a = line[i - channels] if i >= channels else 0
                b = previous[i]
                c = previous[i - channels] if i >= channels else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        previous = line
        rows.append(bytes(to_rgb(line, kind, palette)))
    return width, height, rows


def to_rgb(line, kind, palette):
    if kind == 2:
        return line
    if kind == 6:
        return bytes(v for i, v in enumerate(line) if i % 4 != 3)
    if kind == 3:
        return b"".join(palette[3 * v:3 * v + 3] for v in line)
    step = 1 if kind == 0 else 2
    return bytes(v for g in line[::step] for v in (g, g, g))


def write_png(path, width, height, rows):
    """An RGB picture, rows from the top."""
    raw = b"".join(b"\x00" + bytes(r) for r in rows)

    def chunk(tag, body):
        return struct.pack(">I", len(body)) + tag + body + struct.pack(">I", zlib.crc32(tag + body) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))


def differing(a_png, b_png, levels=2):
    """The (x, y) from the top-left of every pixel that differs by more than
    `levels` in a channel."""
    aw, ah, a = read_png(a_png)
    bw, bh, b = read_png(b_png)
    if (aw, ah) != (bw, bh):
        raise ValueError(f"{a_png} is {aw} x {ah}, {b_png} {bw} x {bh}")
    out = []
    for y in range(ah):
        ra, rb = a[y], b[y]
        if ra == rb:
            continue
        for x in range(aw):
            i = 3 * x
            if (abs(ra[i] - rb[i]) > levels or abs(ra[i + 1] - rb[i + 1]) > levels or
                    abs(ra[i + 2] - rb[i + 2]) > levels):
                out.append((x, y))
    return out


def count_differing(a_png, b_png, levels=2):
    """How many pixels differ by more than `levels` in a channel."""
    return len(differing(a_png, b_png, levels))


def write_difference(a_png, b_png, levels, out_png):
    """A's picture, dimmed, with every pixel that differs in red."""
    w, h, rows = read_png(a_png)
    picture = [bytearray(bytes(v // 3 + 170 for v in row)) for row in rows]
    for x, y in differing(a_png, b_png, levels):
        picture[y][3 * x:3 * x + 3] = b"\xff\x00\x00"
    write_png(out_png, w, h, picture)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("a")
    parser.add_argument("b")
    parser.add_argument("--levels", type=int, default=2)
    parser.add_argument("--diff", help="write A with the differing pixels in red")
    args = parser.parse_args()
    try:
        print(count_differing(args.a, args.b, args.levels))
        if args.diff:
            write_difference(args.a, args.b, args.levels, args.diff)
    except (OSError, ValueError) as e:
        print(f"compare.py: {e}", file=sys.stderr)
        sys.exit(2)


if __name__ == "__main__":
    main()
