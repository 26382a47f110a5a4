#!/usr/bin/env python3
"""Plays levels with lumette-sim --autoplay in a fresh save folder and checks the run as a player's
record would show it: every level won through its screens, the coins in the save file equal the start
coins plus what the lines report (run coins, the level-complete payments, chest prizes), each payment
matches the label the player collected by, and at least one lost contest went through Retry. With
--reached, every feature the content holds (a table of content features and reached counts) must have
been met in play: a feature in the content that the run never reached fails, by name. --from-level N
starts from a save that has won N levels (the later levels of the catalogue); --segment N:COUNT[:SEED] (repeated)
plays several such stretches, each from its own save, for levels of one kind spread through the catalogue,
and the table is judged on their reached counts together. The table's rows name the run that must reach
them ("run", default "first_levels"), and --run names this one. With --no-misses the
heroine never blunders, loses nothing, and must win every contest at 100 %: each level can be played
perfectly, and autoplay steers well enough to show it."""
import argparse
import glob
import json
import os
import sys
import tempfile

import autoplay_run


def fail(message):
    autoplay_run.fail("autoplay check", message)


def unreached(table_path, content, reached, run_name):
    """The features the content holds, for this run, whose reached counts stayed at zero."""
    with open(table_path) as f:
        table = json.load(f)
    problems = []
    for row in table["features"]:
        if row.get("run", "first_levels") != run_name:
            continue
        held = False
        for path in glob.glob(os.path.join(content, row["in"])):
            with open(path) as f:
                if row["holds"] in f.read():
                    held = True
                    break
        if not held:
            continue
        missing = [k for k in row["reached"] if reached.get(k, 0) < 1]
        if missing:
            problems.append(f"{row['feature']} is in the content but never reached in play "
                            f"(no {', '.join(missing)})")
    return problems


def check_segment(args, from_level, count, seed):
    """Plays count levels from a save that has won from_level and returns (the levels played, how many of
    them a lost contest left through the failed screen's Retry, the summary, the problems)."""
    with tempfile.TemporaryDirectory() as data:
        if from_level:
            record = {"fake_current_level_index": from_level, "main_tutorial_given": True}
            record.update(json.loads(args.save_extra))
            autoplay_run.pack("autoplay check", args.save_tool, data, record)
        extra = ["--no-misses"] if args.no_misses else []
        draws_file = os.path.join(data, "draws.json")
        if args.max_draw_calls is not None:
            # A small picture keeps the software rasteriser quick; the count does not depend on its size.
            extra += ["--draw-stats", draws_file, "--size", "90x160", "--draw-every", str(args.draw_every)]
        _, saved, lines = autoplay_run.play("autoplay check", args.sim, args.save_tool, data, count, seed, extra)
        draws = None
        if args.max_draw_calls is not None:
            with open(draws_file) as f:
                draws = json.load(f)

    if not lines or not lines[-1].get("summary"):
        fail("no summary line")
    summary, levels = lines[-1], lines[:-1]
    if len(levels) != count or summary["levels_played"] != count:
        fail(f"{len(levels)} level lines, {summary['levels_played']} levels played, {count} asked")

    problems = []
    for line in levels:
        name = line["level_name"]
        if line.get("problem"):
            problems.append(f"{name}: {line['problem']}")
        if line["contest"] != "won" or line["winner"] != "heroine":
            problems.append(f"{name}: ended {line['contest']} / {line['winner']}")
        if not 1 <= line["stars"] <= 3:
            problems.append(f"{name}: {line['stars']} stars")
        if line["coins_paid"] <= 0 or line["coins_shown"] != line["coins_paid"]:
            problems.append(f"{name}: shown {line['coins_shown']} coins, paid {line['coins_paid']}")
        if args.no_misses and (line["heroine_percentage"] < 100 or line.get("lost_attempts")):
            problems.append(f"{name}: a careful run ended at {line['heroine_percentage']} % "
                            f"after {len(line.get('lost_attempts', []))} lost attempts")
        judged = line["game_mode"] in ("quillomar", "key_item") and line["dress_up_mode"] != "freely_choose"
        # A fully grown egg or money roll bursts, and says so in place of the grade.
        verdicts = ("PERFECT!", "New Pet UNLOCKED!", "New BONUS UNLOCKED!") if line["game_mode"] == "key_item" \
            else ("PERFECT!",)
        if args.no_misses and judged and line.get("performance_message") not in verdicts:
            problems.append(f"{name}: a full match showed {line.get('performance_message')!r}, not PERFECT!")
        if (line["screens"][-1:] != ["next_level"] and "conversation" not in line["screens"]
                and "bonus_level_offer" not in line["screens"]):
            problems.append(f"{name}: left without the next-level button: {line['screens']}")
    for key in ("run_coins", "coins_paid", "chest_coins"):
        total = sum(l[key] for l in levels)
        if total != summary[key]:
            problems.append(f"summary {key} {summary[key]} is not the levels' {total}")
    expected = (summary["start_coins"] + summary["run_coins"] + summary["coins_paid"] + summary["chest_coins"]
                + summary.get("home_granted", 0) - summary.get("store_spent", 0) - summary.get("home_spent", 0))
    if saved.get("coin_count") != expected:
        problems.append(f"the save file holds {saved.get('coin_count')} coins; the run accounts for {expected} "
                        f"({summary['accounting']})")
    if summary["coins"] != saved.get("coin_count"):
        problems.append(f"the run ended with {summary['coins']} coins, the save file holds {saved.get('coin_count')}")
    retried = sum(1 for line in levels
                  if any(a["via"] == "retry" and a["screens"][-2:] == ["failed", "retry"] for a in line["lost_attempts"]))
    # Autoplay looks in at the store every few levels: a play of three or more has been there.
    if count >= 3:
        if not summary.get("store_visits"):
            problems.append("autoplay never visited the store")
        elif not summary.get("store_bought"):
            problems.append(f"the store visits bought nothing with {summary['coins']} coins left")
        else:
            noted = sum(n for k, n in summary.get("reached", {}).items() if k.startswith("store_purchase_"))
            if noted != summary["store_bought"]:
                problems.append(f"{summary['store_bought']} store purchases made, {noted} in the reached ledger")
    if saved.get("fake_current_level_index", 0) < from_level + count:
        problems.append(f"the save file counts {saved.get('fake_current_level_index')} levels won")
    if draws is not None:
        for key, entry in sorted(draws.items()):
            if key != "all" and entry["max"] > args.max_draw_calls:
                problems.append(f"{key}: frame {entry['max_frame']} took {entry['max']} draw calls "
                                f"(at most {args.max_draw_calls}; {entry['max_meshes']} meshes, "
                                f"{entry['max_cameras']} cameras)")
        if draws.get("all", {}).get("frames", 0) == 0:
            problems.append("no frame was drawn")
    return len(levels), retried, summary, problems


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--sim", required=True)
    ap.add_argument("--save-tool", required=True)
    ap.add_argument("--levels", type=int, default=12)
    ap.add_argument("--seed", default="7")
    ap.add_argument("--reached", help="table of content features and the reached counts that show them")
    ap.add_argument("--content", help="the content folder the table's files are looked up in")
    ap.add_argument("--from-level", type=int, default=0, help="levels won in the starting save")
    ap.add_argument("--run", default="first_levels", help="which rows of the table this run must reach")
    ap.add_argument("--no-misses", action="store_true", help="a careful run: every contest won at 100 %%")
    ap.add_argument("--save-extra", default="{}",
                    help="JSON fields added to the starting save (what she owns, for one)")
    ap.add_argument("--max-draw-calls", type=int,
                    help="draw every frame offscreen and fail if any frame takes more draw calls than this")
    ap.add_argument("--draw-every", type=int, default=1,
                    help="with --max-draw-calls, draw only every so many frames (quicker; may miss a short peak)")
    ap.add_argument("--segment", action="append", default=[],
                    help="FROM:COUNT[:SEED], a stretch of the catalogue played from its own save (repeatable)")
    args = ap.parse_args()
    # FROM:COUNT plays with the run's seed, FROM:COUNT:SEED with a seed of its own (where the run's seed
    # would make every stretch begin with the same careful or careless choices).
    stretches = [[int(n) for n in s.split(":")] for s in args.segment] or [[args.from_level, args.levels]]
    segments = [(s[0], s[1]) for s in stretches]
    seeds = [s[2] if len(s) > 2 else args.seed for s in stretches]

    problems, reached, played, retried = [], {}, 0, 0
    for (from_level, count), seed in zip(segments, seeds):
        levels, retries, summary, found = check_segment(args, from_level, count, seed)
        problems += found
        played += levels
        retried += retries
        for key, n in summary.get("reached", {}).items():
            reached[key] = reached.get(key, 0) + n
    if not retried and not segments[0][0] and not args.no_misses:
        problems.append("no lost contest reached the failed screen's Retry")

    if args.reached:
        problems += unreached(args.reached, args.content, reached, args.run)

    for p in problems:
        print("autoplay check: " + p, file=sys.stderr)
    print(f"{played} levels in {len(segments)} stretches, {retried} retried")
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
