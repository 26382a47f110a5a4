#!/usr/bin/env python3
"""Makes the built web site an installable web app that plays offline: copies the manifest, draws its two
icons, and writes the service worker with this build's version (a digest of every file it keeps), so a
visitor's browser fetches a new build once and serves the site from its cache after that.

    python3 tools/web_offline.py SITE_DIR PAGE_DIR      (PAGE_DIR holds sw.js and manifest.webmanifest)
"""
import hashlib
import os
import shutil
import struct
import sys
import zlib

from pack_web_content import write_if_changed

KEPT = ["index.html", "index.js", "index.wasm", "index.data", "manifest.webmanifest", "icon-192.png",
        "icon-512.png"]
TOP, BOTTOM = (255, 122, 184), (255, 179, 92)  # the loading bar's colours


def png(size, pixel):
    rows = b"".join(b"\0" + b"".join(bytes(pixel(x, y)) for x in range(size)) for y in range(size))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def icon(size):
    """A white heart on the page's pink-to-orange gradient; the heart stays inside the middle 60 %, where
    a phone's round or rounded-square mask never cuts."""
    def pixel(x, y):
        t = y / (size - 1)
        back = [round(a + (b - a) * t) for a, b in zip(TOP, BOTTOM)]
        # The heart curve (x² + y² - 1)³ - x² y³ <= 0, over [-1.3, 1.3]² in the middle of the icon.
        inside = 0
        for sx, sy in ((0.25, 0.25), (0.75, 0.25), (0.25, 0.75), (0.75, 0.75)):  # 4 samples: soft edges
            u = ((x + sx) / size - 0.5) * 2.6 / 0.6
            v = (0.5 - (y + sy) / size) * 2.6 / 0.6 + 0.15
            inside += (u * u + v * v - 1) ** 3 - u * u * v ** 3 <= 0
        a = inside / 4
        return [round(c + (255 - c) * a) for c in back]

    return png(size, pixel)


def main():
    if len(sys.argv) != 3:
        print(__doc__.strip().splitlines()[-1].strip(), file=sys.stderr)
        return 2
    site, page = sys.argv[1], sys.argv[2]
    shutil.copyfile(os.path.join(page, "manifest.webmanifest"), os.path.join(site, "manifest.webmanifest"))
    for size in (192, 512):
        write_if_changed(os.path.join(site, f"icon-{size}.png"), icon(size))
    digest = hashlib.sha256()
    for name in KEPT:
        path = os.path.join(site, name)
        if not os.path.isfile(path):
            print(f"web_offline: {path} is missing", file=sys.stderr)
            return 1
        with open(path, "rb") as f:
            digest.update(name.encode() + b"\0" + f.read())
    with open(os.path.join(page, "sw.js"), encoding="utf-8") as f:
        worker = f.read()
    if "@VERSION@" not in worker:
        print("web_offline: sw.js has no @VERSION@ to fill in", file=sys.stderr)
        return 1
    write_if_changed(os.path.join(site, "sw.js"), worker.replace("@VERSION@", digest.hexdigest()[:16]).encode())
    return 0


if __name__ == "__main__":
    sys.exit(main())
