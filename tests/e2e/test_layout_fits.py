"""Every label of the main dialog and the About box fits its control: the text
of each static label, push button, check box and group box, measured in the
font the dialog draws with, against the room its control leaves it.

The measuring happens in uiclient's own process (WM_GETFONT across processes
answers 0 under Wine): it makes the font the dialog manager makes from the
template ("MS Sans Serif" 8 pt) and measures each live control's text with
GetTextExtentPoint32. Under Wine the dialog needs Wine's own fonts in the
prefix: the stand-in the font mapper picks for "MS Sans Serif" without them is
wider and cuts labels."""

import unittest
from collections import namedtuple

import brennock_e2e as e2e
import resource_ids as rc
from brennock_e2e import setUpModule, tearDownModule  # noqa: F401 (module fixtures)
from winconst import (BS_AUTOCHECKBOX, BS_DEFPUSHBUTTON, BS_GROUPBOX, BS_PUSHBUTTON,
                      BS_TYPEMASK, SS_LEFT, SS_TYPEMASK)

# Pixels of a group box's caption from either side of the frame: Windows and
# Wine start it 7 pixels in, plus one left for the focus rectangle.
GROUP_CAPTION_INSET = 7 + 1

# What a control of each class and type leaves its text of its client width, in
# pixels; `m` holds the metrics uiclient measured with the dialog's font.
ROOM = {
    # A label breaks its text at its right edge; the second line falls outside
    # a label one line high.
    ("Static", SS_LEFT): lambda width, m: width,
    # A push button's raised edge on both sides, and the default button's frame.
    ("Button", BS_PUSHBUTTON): lambda width, m: width - 2 * (m["edge_px"] + 1),
    ("Button", BS_DEFPUSHBUTTON): lambda width, m: width - 2 * (m["edge_px"] + 1),
    # The box glyph, a gap of half a digit, and a pixel for the focus rectangle.
    ("Button", BS_AUTOCHECKBOX):
        lambda width, m: width - m["menucheck_px"] - m["zero_px"] // 2 - 1,
    ("Button", BS_GROUPBOX): lambda width, m: width - 2 * GROUP_CAPTION_INSET,
}
TYPE_MASKS = {"Static": SS_TYPEMASK, "Button": BS_TYPEMASK}

Fit = namedtuple("Fit", "control text_px room_px")


def fits(measured):
    """One Fit per labelled control of a `textfit` reply; a label of a kind
    ROOM does not know raises, so a new kind of control gets its own rule."""
    rows = []
    for control in measured["controls"]:
        mask = TYPE_MASKS.get(control["class"])
        if mask is None:
            continue  # edit fields, lists and trees show data, not labels
        kind = (control["class"], control["style"] & mask)
        if kind not in ROOM:
            raise AssertionError(f"no room rule for {kind} ({control['text']!r})")
        name = control["text"] if control["id"] == rc.IDC_STATIC else (
            f"{rc.name_of(control['id'])} {control['text']!r}")
        rows.append(Fit(name, control["text_px"], ROOM[kind](control["client_px"], measured)))
    return rows


class LabelsFitTest(e2e.E2ETestCase):

    def test_every_label_fits_its_control(self):
        launcher = self.start(self.make_install())
        about = e2e.Window(self.session, e2e.ABOUT_CAPTION)
        launcher.click_control(rc.IDC_ABOUT)
        about.wait("visible")
        for name, window, dialog_id in [("main dialog", launcher, rc.IDD_LAUNCHER),
                                        ("About box", about, rc.IDD_ABOUT)]:
            with self.subTest(name):
                measured = window.call("textfit", dialog_id)
                rows = fits(measured)
                self.assertTrue(rows, "no labels measured")
                cut = [f"{row.control}: text {row.text_px} px, room {row.room_px} px"
                       for row in rows if row.text_px > row.room_px]
                self.assertEqual(cut, [], f"labels cut in the {name}, measured in "
                                 f"{measured['face']!r} for {measured['requested_face']!r} "
                                 f"(height {measured['height']})")


if __name__ == "__main__":
    unittest.main()
