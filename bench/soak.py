#!/usr/bin/env python3
"""Memory over a long session: plays LEVELS levels in a row with lumette-sim --autoplay and follows the
heap in use after each level (the level lines' heap_bytes). Levels load and unload their scenes, so
after the first few (caches filling) the heap should stay flat:

    soak_memory/1000_levels   growth 312 B/level after level 10 (0.3 MB in all)  budget_ratio=0.2946

budget_ratio is the growth after the first ten levels over the budget of 1 MB for a thousand levels.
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
    if run.returncode != 0 or len(heap) < args.levels:
        sys.stderr.write(run.stderr[-2000:])
        print(f"soak: lumette-sim exited {run.returncode} after {len(heap)} levels", file=sys.stderr)
        return 1
    # The least squares slope over the levels after the warm-up: single levels vary with what they hold.
    xs = list(range(WARM_UP_LEVELS, len(heap)))
    ys = heap[WARM_UP_LEVELS:]
    mx, my = sum(xs) / len(xs), sum(ys) / len(ys)
    slope = sum((x - mx) * (y - my) for x, y in zip(xs, ys)) / sum((x - mx) ** 2 for x in xs)
    total = heap[-1] - heap[WARM_UP_LEVELS - 1]
    print(f"soak_memory/{args.levels}_levels   growth {slope:.0f} B/level after level {WARM_UP_LEVELS} "
          f"({total / 1e6:.2f} MB in all, heap {heap[0] / 1e6:.1f} -> {heap[-1] / 1e6:.1f} MB)  "
          f"budget_ratio={max(slope, 0) / BUDGET_BYTES_PER_LEVEL:.4f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
