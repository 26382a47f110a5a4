#!/usr/bin/env python3
"""A replay played against changed content stops passing and says where: the first frame that differs,
the content file that changed and the command that records it anew.
   replay_stale_check.py --sim LUMETTE_SIM --content DIR --replay FILE"""
import argparse
import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--sim", required=True)
    ap.add_argument("--content", required=True)
    ap.add_argument("--replay", required=True)
    a = ap.parse_args()
    name = Path(a.replay).stem
    with tempfile.TemporaryDirectory() as tmp:
        content = Path(tmp) / "content"
        shutil.copytree(a.content, content)
        same = subprocess.run([a.sim, "--replay", a.replay, "--content", str(content)],
                              capture_output=True, text=True)
        if same.returncode != 0:
            print(same.stderr)
            sys.exit("FAIL: the replay does not pass on an unchanged copy of the content")
        level = content / "scenes" / "lvl_candy_lane.json"
        text = level.read_text()
        faster = re.sub(r'"game_start_speed": *[0-9.]+', '"game_start_speed": 3.5', text, count=1)
        if faster == text:
            sys.exit("FAIL: the fixture's level has no start speed to change")
        level.write_text(faster)
        run = subprocess.run([a.sim, "--replay", a.replay, "--content", str(content)],
                             capture_output=True, text=True)
    err = run.stderr
    print(err)
    if run.returncode != 1:
        sys.exit(f"FAIL: a replay on changed content exited {run.returncode}, not 1")
    m = re.search(r"first differs at frame (\d+) of (\d+)", err)
    if not m:
        sys.exit("FAIL: no first differing frame reported")
    # The level only starts moving once the start screen is tapped (4 s in): the frames before match.
    if not 200 < int(m.group(1)) < int(m.group(2)):
        sys.exit(f"FAIL: frame {m.group(1)} is not where the faster start shows")
    if "scenes/lvl_candy_lane.json (changed)" not in err:
        sys.exit("FAIL: the changed content file is not named")
    if f"bash tools/record_replays.sh {name}" not in err:
        sys.exit("FAIL: the message does not say how to record the replay anew")
    print("stale replay reported as expected")


if __name__ == "__main__":
    main()
