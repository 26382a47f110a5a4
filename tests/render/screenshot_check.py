#!/usr/bin/env python3
"""Makes a screenshot with lumette-sim and checks it shows a picture, not one flat colour.

usage: screenshot_check.py LUMETTE_SIM OUT.png [extra lumette-sim arguments]
Exits 77 (skipped) where no GL ES 3 context can be made.
"""
import struct
import subprocess
import sys
import zlib


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos, idat, width, height, channels = 8, b"", 0, 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            if depth != 8 or colour not in (2, 6):
                raise ValueError("only 8-bit RGB(A) is read here")
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev, i = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[i], bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        for x in range(stride):
            a = line[x - channels] if x >= channels else 0
            b = prev[x]
            c = prev[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + a) & 255
            elif kind == 2:
                line[x] = (line[x] + b) & 255
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return width, height, channels, rows


def main():
    sim, out, extra = sys.argv[1], sys.argv[2], sys.argv[3:]
    run = subprocess.run([sim, "--screenshot", out] + extra, capture_output=True, text=True)
    if run.returncode != 0:
        sys.stderr.write(run.stderr)
        return 77 if "no GL ES 3 context" in run.stderr or "no renderer" in run.stderr else 1
    width, height, channels, rows = read_png(out)
    if (width, height) != (360, 640):
        print(f"expected 360x640, got {width}x{height}")
        return 1
    # Coarse colours over a grid: a frame that drew anything has more than one or two (a gradient sky alone
    # has several); a renderer that failed leaves one flat colour.
    colours = set()
    for y in range(0, height, 8):
        for x in range(0, width, 8):
            px = rows[y][x * channels:x * channels + 3]
            colours.add((px[0] // 16, px[1] // 16, px[2] // 16))
    if len(colours) < 4:
        print(f"the picture is nearly flat: {len(colours)} coarse colours")
        return 1
    print(f"screenshot ok: {width}x{height}, {len(colours)} coarse colours")
    return 0


if __name__ == "__main__":
    sys.exit(main())
