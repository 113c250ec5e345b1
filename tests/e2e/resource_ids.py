"""The dialog, icon and control ids of src/form/resource.h, by their names:

    from resource_ids import IDC_HOST_NAME
    import resource_ids as rc; rc.IDD_LAUNCHER

Read from the header when this module is imported, so the tests name the
controls exactly as the program does; `name_of(value)` turns an id back into
its name for messages. Only `#define NAME value` lines with an integer value
(possibly in parentheses, like IDC_STATIC's (-1)) are taken.
"""

import re
from pathlib import Path

HEADER = Path(__file__).resolve().parents[2] / "src" / "form" / "resource.h"

# "#define NAME 1001", "#define NAME (-1)", "#define NAME 0x10 // note"
_DEFINE = re.compile(r"^\s*#\s*define\s+([A-Z_][A-Z0-9_]*)\s+"
                     r"\(?\s*(-?(?:0x[0-9A-Fa-f]+|\d+))\s*\)?\s*(?://.*)?$")


def parse(text):
    """{name: value} of every integer #define in `text`; an id defined twice
    (under #ifndef and again) keeps its first value."""
    ids = {}
    for line in text.splitlines():
        match = _DEFINE.match(line)
        if match:
            ids.setdefault(match.group(1), int(match.group(2), 0))
    return ids


IDS = parse(HEADER.read_text(encoding="ascii"))
if not any(name.startswith("IDC_") for name in IDS):
    raise ImportError(f"no control ids found in {HEADER}")
globals().update(IDS)

_NAMES = {}
for _name, _value in IDS.items():
    _NAMES.setdefault(_value, _name)


def name_of(value):
    """The first name of `value` in the header (IDOK for 1), or the number as text."""
    return _NAMES.get(value, str(value))


__all__ = sorted(IDS) + ["IDS", "name_of"]
