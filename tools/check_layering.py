#!/usr/bin/env python3
"""Fails, naming file and line, when an include crosses the layers.

  engine/  may include only engine/ (and the standard library and its own third-party headers);
  game/    may include only engine/ and game/, and none of the OS's or the GPU's headers: the game reaches
           files, windows and drawing only through the engine.

  python3 tools/check_layering.py [SOURCE_ROOT]
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inl")
# Folders at the top of the tree; a quoted include naming one of them says which layer it reaches.
TOP_FOLDERS = {"engine", "game", "render", "platform", "apps", "tests", "bench", "fuzz", "tools"}
ALLOWED = {"engine": {"engine"}, "game": {"engine", "game"}}
# Headers of the OS, the window system and the GPU: the engine and the platform layer own these.
GAME_FORBIDDEN_SYSTEM = re.compile(
    r"^(SDL[^/]*|GL|GLES\d*|EGL|KHR|emscripten)(/|\.h$)|^(emscripten|unistd|fcntl|windows|pthread|dlfcn)\.h$"
    r"|^sys/|^(filesystem|fstream)$")


def layer_of(path):
    head = path.split("/", 1)[0]
    return head if head in TOP_FOLDERS else None


def included_layer(include, source_dir, root):
    """The top folder a quoted include reaches, or None for a header outside the tree."""
    head = include.split("/", 1)[0]
    if head in TOP_FOLDERS:
        return head
    resolved = os.path.normpath(os.path.join(source_dir, include))
    if os.path.exists(os.path.join(root, resolved)):
        return layer_of(resolved) or "(outside the source folders)"
    return None


def problems_in(relative, root):
    layer = layer_of(relative)
    allowed = ALLOWED[layer]
    source_dir = os.path.dirname(relative)
    with open(os.path.join(root, relative), encoding="utf-8", errors="replace") as source:
        for number, line in enumerate(source, 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            bracket, include = match.groups()
            if bracket == "<":
                if layer == "game" and GAME_FORBIDDEN_SYSTEM.search(include):
                    yield (f"{relative}:{number}: game/ reaches the OS or the GPU only through engine/, "
                           f"but includes <{include}>")
                continue
            reached = included_layer(include, source_dir, root)
            if reached is not None and reached not in allowed:
                names = " and ".join(f"{name}/" for name in sorted(allowed))
                yield f'{relative}:{number}: {layer}/ may include only {names}, but includes "{include}"'


def main(argv):
    root = os.path.abspath(argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    problems = []
    checked = 0
    for layer in sorted(ALLOWED):
        for folder, _, files in os.walk(os.path.join(root, layer)):
            for name in sorted(files):
                if not name.endswith(SOURCE_SUFFIXES):
                    continue
                checked += 1
                relative = os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")
                problems.extend(problems_in(relative, root))
    for problem in problems:
        print(problem)
    if problems:
        print(f"layering: {len(problems)} include(s) cross the layers", file=sys.stderr)
        return 1
    if checked == 0:
        print(f"layering: no sources found under {root}", file=sys.stderr)
        return 1
    print(f"layering: {checked} files, every include within its layer")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
