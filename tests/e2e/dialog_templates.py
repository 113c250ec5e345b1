"""The dialog templates of resources/brennock.rc, control by control:

    import dialog_templates
    for control in dialog_templates.controls("IDD_LAUNCHER"): ...

Read from the .rc when this module is imported, as resource_ids reads
resource.h, so the tests hold no copy of the layout. Each control statement
gives a `Control`: its keyword (EDITTEXT, LTEXT, ...), its text (None for the
statements that have none), the name of its id, its rectangle in dialog units
and the words of its style. A statement runs on over lines that end in a comma
or a '|'.
"""

import re
from collections import namedtuple
from pathlib import Path

RC_FILE = Path(__file__).resolve().parents[2] / "resources" / "brennock.rc"

Control = namedtuple("Control", "keyword text id rect style")

# Statements whose first argument is their text.
_WITH_TEXT = {"CONTROL", "DEFPUSHBUTTON", "PUSHBUTTON", "GROUPBOX", "LTEXT", "CTEXT", "RTEXT"}
_DIALOG = re.compile(r"^(\w+)\s+DIALOGEX\b")
_ARGUMENT = re.compile(r'\s*("(?:[^"]|"")*"|[^,]*)\s*(?:,|$)')


def _arguments(text):
    """The comma-separated arguments of a statement, quotes kept whole."""
    arguments = []
    position = 0
    while position < len(text):
        match = _ARGUMENT.match(text, position)
        arguments.append(match.group(1).strip())
        position = match.end()
    return arguments


def _unquote(argument):
    return argument[1:-1].replace('""', '"')


def _control(statement):
    keyword, _, rest = statement.partition(" ")
    arguments = _arguments(rest.strip())
    text = _unquote(arguments.pop(0)) if keyword in _WITH_TEXT else None
    control_id = arguments.pop(0)
    if keyword == "CONTROL":
        # "text", id, class, style, x, y, width, height
        style, numbers = arguments[1], arguments[2:6]
    else:
        # id, x, y, width, height[, style]
        numbers, style = arguments[:4], (arguments[4] if len(arguments) > 4 else "")
    words = tuple(word.strip() for word in style.split("|") if word.strip())
    return Control(keyword, text, control_id, tuple(int(n) for n in numbers), words)


def parse(text):
    """{dialog name: [Control, ...] in the template's order}."""
    dialogs = {}
    current = None
    statement = ""
    for line in text.splitlines():
        line = line.rstrip()
        if line.strip().startswith("//"):
            continue
        match = _DIALOG.match(line)
        if match:
            current = dialogs.setdefault(match.group(1), [])
            continue
        if current is None or not line.strip():
            continue
        word = line.strip()
        if word == "END":
            current = None
            continue
        if word == "BEGIN" or (not statement and not line.startswith(" ")):
            continue  # STYLE, CAPTION, FONT and the like
        statement = (statement + " " + word) if statement else word
        if statement.endswith((",", "|")):
            continue
        current.append(_control(statement))
        statement = ""
    return dialogs


DIALOGS = parse(RC_FILE.read_text(encoding="ascii"))
if "IDD_LAUNCHER" not in DIALOGS or not DIALOGS["IDD_LAUNCHER"]:
    raise ImportError(f"no main dialog template found in {RC_FILE}")


def controls(dialog):
    """The controls of a dialog template, in its order."""
    return DIALOGS[dialog]
