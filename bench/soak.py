#!/usr/bin/env python3
"""Memory over a long session: plays LEVELS levels in a row with lumette-sim --autoplay and follows the
heap in use after each level (the level lines' heap_bytes). Levels load and unload their scenes, so
after the first few (caches filling) the heap should stay flat:

    soak_memory/1000_levels   growth 312 B/level after level 10 (0.3 MB in all) ...  budget_ratio=0.2946

budget_ratio is the growth after the first ten levels over the budget of 1 MB for a thousand levels. The
line also gives the growth after every level of the catalogue has been played once: until then each new
level brings content that stays cached (its templates, meshes), and bounded logs are still filling.
    python3 bench/soak.py [--levels N] [--sim PATH]   (default 1000, build/release/apps/lumette-sim/lumette-sim)
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile

WARM_UP_LEVELS = 10
BUDGET_BYTES_PER_LEVEL = 1_000_000 / 990


def growth(heap, start):
    """The least squares slope of the heap over the levels from start (single levels vary with what they
    hold), and the growth from the level before start to the last."""
    xs = list(range(start, len(heap)))
    ys = heap[start:]
    mx, my = sum(xs) / len(xs), sum(ys) / len(ys)
    slope = sum((x - mx) * (y - my) for x, y in zip(xs, ys)) / sum((x - mx) ** 2 for x in xs)
    return slope, heap[-1] - heap[start - 1]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--levels", type=int, default=1000)
    ap.add_argument("--sim", default=os.path.join("build", "release", "apps", "lumette-sim", "lumette-sim"))
    ap.add_argument("--seed", default="7")
    args = ap.parse_args()
    if args.levels <= WARM_UP_LEVELS + 1:
        print(f"soak: more than {WARM_UP_LEVELS + 1} levels are needed", file=sys.stderr)
        return 2
    with tempfile.TemporaryDirectory() as data:
        run = subprocess.run([args.sim, "--autoplay", "--levels", str(args.levels), "--seed", args.seed,
                              "--data-dir", data], capture_output=True, text=True)
    lines = [json.loads(l) for l in run.stdout.splitlines() if l.strip().startswith("{")]
    heap = [l["heap_bytes"] for l in lines if "heap_bytes" in l]
    names = [l.get("level_name") for l in lines if "heap_bytes" in l]
    if run.returncode != 0 or len(heap) < args.levels:
        sys.stderr.write(run.stderr[-2000:])
        print(f"soak: lumette-sim exited {run.returncode} after {len(heap)} levels", file=sys.stderr)
        return 1
    seen = set()
    lap = 0  # the level after which every level of the catalogue has been played once
    for i, name in enumerate(names):
        if name not in seen:
            seen.add(name)
            lap = i + 1
    slope, total = growth(heap, WARM_UP_LEVELS)
    lap_text = ""
    if WARM_UP_LEVELS < lap < len(heap) - 1:
        lap_slope, lap_total = growth(heap, lap)
        lap_text = (f"; after level {lap} (all {len(seen)} levels played once) {lap_slope:.0f} B/level "
                    f"({lap_total / 1e6:.2f} MB)")
    print(f"soak_memory/{args.levels}_levels   growth {slope:.0f} B/level after level {WARM_UP_LEVELS} "
          f"({total / 1e6:.2f} MB in all, heap {heap[0] / 1e6:.1f} -> {heap[-1] / 1e6:.1f} MB){lap_text}  "
          f"budget_ratio={max(slope, 0) / BUDGET_BYTES_PER_LEVEL:.4f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
