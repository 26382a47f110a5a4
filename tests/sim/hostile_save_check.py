#!/usr/bin/env python3
"""Plays a level with lumette-sim --autoplay on a save file whose counters sit at the integer limits and
checks that the game plays on with counters held in range: the level shown, the levels won and the stars
never wrap, and the file as it was found is kept aside because its values were not taken as stored."""
import argparse
import json
import os
import subprocess
import sys
import tempfile

COUNTER_MAX = 1_000_000_000
INT_MAX = 2**31 - 1


def fail(message):
    print("hostile save check: " + message, file=sys.stderr)
    sys.exit(1)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--sim", required=True)
    ap.add_argument("--save-tool", required=True)
    args = ap.parse_args()
    hostile = {"fake_current_level_index": INT_MAX - 1, "star_count": INT_MAX, "coin_count": INT_MAX,
               "chest_keys_count": INT_MAX, "personal_progress_overall_level": INT_MAX,
               "current_level_index": -5, "first_time_setup_complete": True}
    with tempfile.TemporaryDirectory() as data:
        source = os.path.join(data, "hostile.json")
        with open(source, "w") as f:
            json.dump(hostile, f)
        pack = subprocess.run([args.save_tool, "pack", "--data-dir", data, source], capture_output=True, text=True)
        if pack.returncode != 0:
            fail("lumette-save pack failed: " + pack.stderr.strip())
        run = subprocess.run([args.sim, "--autoplay", "--levels", "1", "--seed", "7", "--data-dir", data],
                             capture_output=True, text=True)
        sys.stdout.write(run.stdout)
        if run.returncode != 0:
            sys.stderr.write(run.stderr[-4000:])
            fail(f"lumette-sim exited {run.returncode}")
        dump = subprocess.run([args.save_tool, "dump", "--data-dir", data], capture_output=True, text=True)
        if dump.returncode != 0:
            fail("lumette-save could not read the save file: " + dump.stderr.strip())
        saved = json.loads(dump.stdout)
        kept = os.path.exists(os.path.join(data, "game_data.dat.damaged-1"))

    lines = [json.loads(l) for l in run.stdout.splitlines() if l.strip().startswith("{")]
    problems = []
    if len(lines) != 2 or not lines[-1].get("summary"):
        fail("expected one level line and the summary")
    level, summary = lines
    if not 1 <= level["level"] <= COUNTER_MAX + 1:
        problems.append(f"level number {level['level']}")
    if summary["failed_saves"] != 0 or not summary["progress_kept"]:
        problems.append(f"saves failed: {summary['failed_saves']}")
    for key, low, high in (("fake_current_level_index", COUNTER_MAX + 1, COUNTER_MAX + 1),
                           ("star_count", COUNTER_MAX + 1, COUNTER_MAX + 3),
                           ("coin_count", COUNTER_MAX, INT_MAX), ("current_level_index", 0, 1000)):
        if not low <= saved.get(key, -1) <= high:
            problems.append(f"the save file holds {key} {saved.get(key)}, expected {low}..{high}")
    if not kept:
        problems.append("the file as found was not kept aside")
    for p in problems:
        print("hostile save check: " + p, file=sys.stderr)
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
