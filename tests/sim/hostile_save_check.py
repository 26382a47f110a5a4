#!/usr/bin/env python3
"""Plays a level with lumette-sim --autoplay on a save file whose counters sit at the integer limits and
checks that the game plays on with counters held in range: the level shown, the levels won and the stars
never wrap, and the file as it was found is kept aside because its values were not taken as stored.
Then plays a level where nothing can be written (the data folder's place is taken by a file): the level is
played, each failed save is counted in the JSON lines, and the run ends non-zero because its progress could
not be kept."""
import argparse
import json
import os
import subprocess
import sys
import tempfile

from autoplay_run import pack, play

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
        pack("hostile save check", args.save_tool, data, hostile, hostile=True)
        _, saved, lines = play("hostile save check", args.sim, args.save_tool, data, 1, 7)
        kept = os.path.exists(os.path.join(data, "game_data.dat.damaged-1"))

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
    with tempfile.TemporaryDirectory() as data:
        blocked = os.path.join(data, "not-a-folder")
        with open(blocked, "w") as f:
            f.write("a file where the data folder should be")
        run = subprocess.run([args.sim, "--autoplay", "--levels", "1", "--seed", "7", "--data-dir",
                              os.path.join(blocked, "data")], capture_output=True, text=True)
    lines = [json.loads(l) for l in run.stdout.splitlines() if l.strip().startswith("{")]
    if run.returncode == 0:
        problems.append("a run whose saves all failed exited 0")
    if len(lines) != 2 or not lines[-1].get("summary"):
        problems.append(f"unwritable folder: expected one level line and the summary, got {len(lines)} lines")
    else:
        level, summary = lines
        if level["failed_saves"] < 1 or summary["failed_saves"] < level["failed_saves"]:
            problems.append(f"unwritable folder: failed saves {level['failed_saves']}, {summary['failed_saves']}")
        if summary["progress_kept"]:
            problems.append("unwritable folder: the summary says the progress was kept")
    if "could not be saved" not in run.stderr:
        problems.append("unwritable folder: no word of the lost progress on standard error")
    for p in problems:
        print("hostile save check: " + p, file=sys.stderr)
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
