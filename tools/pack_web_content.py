#!/usr/bin/env python3
"""Copies the content folder for the web build's packed data, with every JSON file's layout whitespace
removed (the committed files are laid out for reading; a phone downloads them). Only whitespace outside
strings goes: every key, value and number is kept byte for byte, in its order. Other files are copied as
they are, and files no longer in the content are removed from the copy.

    python3 tools/pack_web_content.py CONTENT_DIR OUT_DIR
"""
import os
import shutil
import sys

WHITESPACE = " \t\r\n"


def minify_json(text):
    out = []
    in_string = escaped = False
    for ch in text:
        if in_string:
            out.append(ch)
            if escaped:
                escaped = False
            elif ch == "\\":
                escaped = True
            elif ch == '"':
                in_string = False
        elif ch == '"':
            in_string = True
            out.append(ch)
        elif ch not in WHITESPACE:
            out.append(ch)
    return "".join(out)


def write_if_changed(path, data):
    # An unchanged file keeps its time, so the page is relinked only when the content really changed.
    if os.path.isfile(path):
        with open(path, "rb") as f:
            if f.read() == data:
                return
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def main():
    if len(sys.argv) != 3:
        print(__doc__.strip().splitlines()[-1].strip(), file=sys.stderr)
        return 2
    src, out = sys.argv[1], sys.argv[2]
    kept = set()
    for folder, _, files in os.walk(src):
        for name in files:
            rel = os.path.relpath(os.path.join(folder, name), src)
            kept.add(rel)
            with open(os.path.join(src, rel), "rb") as f:
                data = f.read()
            if name.endswith(".json"):
                data = minify_json(data.decode("utf-8")).encode("utf-8")
            write_if_changed(os.path.join(out, rel), data)
    for folder, _, files in os.walk(out):
        for name in files:
            path = os.path.join(folder, name)
            if os.path.relpath(path, out) not in kept:
                os.remove(path)
    return 0


if __name__ == "__main__":
    sys.exit(main())
