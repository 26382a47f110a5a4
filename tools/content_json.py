"""The one way the content generators (tools/gen_*.py) write a JSON file.

Output is committed and CI re-runs every generator expecting no difference, so the layout must not
depend on the machine: keys keep the order the generator built them in, text is UTF-8 with non-ASCII
escaped, and every file ends with one newline.
"""
import json
import os
import re

# A list of plain numbers (a position, a scale, a colour) printed over several lines.
_NUMBER_LIST = re.compile(r"\[\s+(-?[\d.e-]+(?:,\s+-?[\d.e-]+)*)\s+\]")


def json_text(obj, indent=1, one_line_numbers=False):
    """The file's text: `indent` spaces a level; with one_line_numbers, number lists stay on one line so
    positions, scales and colours read at a glance."""
    text = json.dumps(obj, indent=indent)
    if one_line_numbers:
        text = _NUMBER_LIST.sub(lambda m: "[" + re.sub(r"\s+", " ", m.group(1)) + "]", text)
    return text + "\n"


def write_json(path, obj, indent=1, one_line_numbers=False):
    """Writes obj to path, making its folder when missing."""
    folder = os.path.dirname(path)
    if folder:
        os.makedirs(folder, exist_ok=True)
    with open(path, "w") as f:
        f.write(json_text(obj, indent=indent, one_line_numbers=one_line_numbers))


# The icon atlas's subjects list (content/icons/subjects.json) is written by hand and by generators, each
# owning its group of names. The groups stand after the hand-written entries in this fixed order, so the
# file is the same whichever generator runs last.
ICON_SUBJECT_GROUPS = ("keyitem_", "mountpart_", "mini_dragon")


def write_icon_subjects(path, group, subjects):
    """Replaces the entries of one generator's group (a name prefix of ICON_SUBJECT_GROUPS) with subjects."""
    with open(path) as f:
        entries = [s for s in json.load(f) if not s["name"].startswith(group)]
    entries += subjects

    def rank(entry):
        for i, prefix in enumerate(ICON_SUBJECT_GROUPS):
            if entry["name"].startswith(prefix):
                return i + 1
        return 0

    write_json(path, sorted(entries, key=rank))  # sorted() is stable: each group keeps its own order
