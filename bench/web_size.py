#!/usr/bin/env python3
"""The web build's download size: what a phone fetches before the first frame (page, script, wasm, data),
each compressed with gzip -9 as a web server would send it, one line per file and one for the whole:

    web_download/index.wasm     612345 B gzip   (1926111 B raw)  budget_ratio=0.1168

budget_ratio is the compressed size over the download budget (1.0 MB: a quick start on a mobile connection).
    python3 bench/web_size.py [SITE_DIR]      (default build/web/site; tools/serve-web.sh builds it)
"""
import gzip
import os
import sys

BUDGET_BYTES = 1000 * 1000
FILES = ["index.html", "index.js", "index.wasm", "index.data"]


def gzip_size(path):
    with open(path, "rb") as f:
        return len(gzip.compress(f.read(), compresslevel=9, mtime=0))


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
    return 0


if __name__ == "__main__":
    sys.exit(main())
