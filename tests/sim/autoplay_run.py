"""Plays levels with lumette-sim --autoplay in a save folder and reads back what a checker needs: the run's
output, the save file as lumette-save dumps it, and the JSON lines (one per level, the summary last)."""
import json
import os
import subprocess
import sys


def fail(checker, message):
    print(f"{checker}: {message}", file=sys.stderr)
    sys.exit(1)


def pack(checker, save_tool, data, record, hostile=False):
    """Writes the record as the save file in data, as the game would have saved it (a hostile record as
    it stands, for the game to meet)."""
    source = os.path.join(data, "start.json")
    with open(source, "w") as f:
        json.dump(record, f)
    packed = subprocess.run([save_tool, "pack", *(["--as-is"] if hostile else []), "--data-dir", data, source],
                            capture_output=True, text=True)
    if packed.returncode != 0:
        fail(checker, "lumette-save pack failed: " + packed.stderr.strip())


def play(checker, sim, save_tool, data, levels, seed, extra=()):
    """Returns (the sim's stdout, the dumped save record, the JSON lines); fails the check if either tool does."""
    run = subprocess.run([sim, "--autoplay", "--levels", str(levels), "--seed", str(seed), "--data-dir", data,
                          *extra], capture_output=True, text=True)
    sys.stdout.write(run.stdout)
    if run.returncode != 0:
        sys.stderr.write(run.stderr[-4000:])
        fail(checker, f"lumette-sim exited {run.returncode}")
    dump = subprocess.run([save_tool, "dump", "--data-dir", data], capture_output=True, text=True)
    if dump.returncode != 0:
        fail(checker, "lumette-save could not read the save file: " + dump.stderr.strip())
    lines = [json.loads(l) for l in run.stdout.splitlines() if l.strip().startswith("{")]
    return run.stdout, json.loads(dump.stdout), lines
