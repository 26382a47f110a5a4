#!/usr/bin/env python3
"""The web build's download size: what a phone fetches before the first frame (page, script, wasm, data),
each compressed with gzip -9 as a web server would send it, one line per file and one for the whole:

    web_download/index.wasm     612345 B gzip   (1926111 B raw)  budget_ratio=0.6123

budget_ratio is the compressed size over the download budget (1.0 MB: a quick start on a mobile connection).
It also reads the wasm's memory: the page starts with at most 32 MiB (a phone's browser gives a page little)
and may grow when a scene needs more. Exits non-zero when the download is over budget or the memory is not so.
    python3 bench/web_size.py [SITE_DIR]      (default build/web/site; tools/serve-web.sh builds it)
"""
import gzip
import os
import sys

BUDGET_BYTES = 1000 * 1000
MEMORY_START_BUDGET = 32 * 1024 * 1024
WASM_PAGE = 64 * 1024
FILES = ["index.html", "index.js", "index.wasm", "index.data"]


def gzip_size(path):
    with open(path, "rb") as f:
        return len(gzip.compress(f.read(), compresslevel=9, mtime=0))


def leb128(data, at):
    value = shift = 0
    while True:
        byte = data[at]
        at += 1
        value |= (byte & 0x7F) << shift
        shift += 7
        if byte < 0x80:
            return value, at


def memory_limits(wasm):
    """(initial pages, maximum pages or None) of the module's memory, defined or imported; None if it has none."""
    def limits(at):
        flags = wasm[at]
        low, at = leb128(wasm, at + 1)
        high = leb128(wasm, at)[0] if flags & 1 else None
        return low, high

    at = 8  # after the magic number and the version
    while at < len(wasm):
        section, at = wasm[at], at + 1
        size, at = leb128(wasm, at)
        body = at
        if section == 5:  # memory
            count, at = leb128(wasm, at)
            if count:
                return limits(at)
        elif section == 2:  # imports: module name, field name, kind, description
            count, at = leb128(wasm, at)
            for _ in range(count):
                for _name in range(2):
                    length, at = leb128(wasm, at)
                    at += length
                kind, at = wasm[at], at + 1
                if kind == 0:  # function: its type index
                    at = leb128(wasm, at)[1]
                elif kind == 1:  # table: element type and limits
                    flags = wasm[at + 1]
                    at = leb128(wasm, at + 2)[1]
                    if flags & 1:
                        at = leb128(wasm, at)[1]
                elif kind == 2:
                    return limits(at)
                elif kind == 3:  # global: type and mutability
                    at += 2
                else:
                    break
        at = body + size
    return None


def main():
    site = sys.argv[1] if len(sys.argv) > 1 else os.path.join("build", "web", "site")
    missing = [name for name in FILES if not os.path.isfile(os.path.join(site, name))]
    if missing:
        print(f"web_size: {', '.join(missing)} missing in {site} (build the web version first)", file=sys.stderr)
        return 1
    total_raw = total_gz = 0
    for name in FILES:
        path = os.path.join(site, name)
        raw, gz = os.path.getsize(path), gzip_size(path)
        total_raw += raw
        total_gz += gz
        print(f"{'web_download/' + name:<48} {gz:>12} B gzip  ({raw} B raw)  budget_ratio={gz / BUDGET_BYTES:.4f}")
    print(f"{'web_download/total':<48} {total_gz:>12} B gzip  ({total_raw} B raw)  "
          f"budget_ratio={total_gz / BUDGET_BYTES:.4f}")
    failures = []
    if total_gz > BUDGET_BYTES:
        failures.append(f"the download is {total_gz} B gzip, over the budget of {BUDGET_BYTES} B")

    with open(os.path.join(site, "index.wasm"), "rb") as f:
        memory = memory_limits(f.read())
    if memory is None:
        failures.append("index.wasm has no memory")
    else:
        start, most = memory[0] * WASM_PAGE, (memory[1] or memory[0]) * WASM_PAGE
        print(f"{'web_memory/start':<48} {start:>12} B       (grows to {most} B)  "
              f"budget_ratio={start / MEMORY_START_BUDGET:.4f}")
        if start > MEMORY_START_BUDGET:
            failures.append(f"the page starts with {start} B of memory, over {MEMORY_START_BUDGET} B")
        if most <= start:
            failures.append("the page's memory cannot grow (a larger scene would run out)")
    for failure in failures:
        print(f"web_size: {failure}", file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
