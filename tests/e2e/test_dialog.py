"""The main dialog and the About box as a user and a UI-automation client meet
them: layout, fixed lists, the installation directory, the keys that end the
program or leave it alone, and the About box."""

import re
import unittest
from collections import namedtuple

import brennock_e2e as e2e
import dialog_templates
import resource_ids as rc
from brennock_e2e import setUpModule, tearDownModule  # noqa: F401 (module fixtures)
from winconst import *  # noqa: F401,F403

Kind = namedtuple("Kind", "cls type_mask type_value required forbidden border")

RT_DIALOG, RT_GROUP_ICON, RT_VERSION = 5, 14, 16

BUTTON = Kind("Button", BS_TYPEMASK, BS_PUSHBUTTON, WS_TABSTOP, 0, False)
DEFAULT_BUTTON = Kind("Button", BS_TYPEMASK, BS_DEFPUSHBUTTON, WS_TABSTOP, 0, False)
EDIT = Kind("Edit", 0, 0, WS_TABSTOP | ES_AUTOHSCROLL,
            ES_NUMBER | ES_READONLY | ES_PASSWORD | ES_MULTILINE, True)
DIGITS = EDIT._replace(required=EDIT.required | ES_NUMBER, forbidden=EDIT.forbidden & ~ES_NUMBER)
READ_ONLY = EDIT._replace(required=EDIT.required | ES_READONLY,
                          forbidden=EDIT.forbidden & ~ES_READONLY)
LIST = Kind("ComboBox", CBS_TYPEMASK, CBS_DROPDOWNLIST, WS_TABSTOP | WS_VSCROLL, CBS_SORT, False)
CHOOSER = Kind("ComboBox", CBS_TYPEMASK, CBS_DROPDOWN, WS_TABSTOP | WS_VSCROLL | CBS_SORT,
               CBS_AUTOHSCROLL, False)
CHECK = Kind("Button", BS_TYPEMASK, BS_AUTOCHECKBOX, WS_TABSTOP | BS_LEFTTEXT, 0, False)
TREE = Kind("SysTreeView32", 0, 0,
            WS_TABSTOP | TVS_FULLROWSELECT | TVS_SHOWSELALWAYS | TVS_NOTOOLTIPS | TVS_DISABLEDRAGDROP,
            TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT, True)

# Wine's controls move these bits elsewhere on the live window: an edit's or a
# tree view's border becomes a client edge, a combo box's scroll bar goes to its
# drop-down list (which drops it while the entries fit). The template keeps them.
MOVED_BY_CONTROLS = WS_BORDER | WS_VSCROLL

# What each control is: its class and the styles it must and must not have.
# Where the controls stand, their texts and their order come from the dialog
# templates themselves (dialog_templates reads brennock.rc).
MAIN_KINDS = {
    rc.IDOK: DEFAULT_BUTTON, rc.IDCANCEL: BUTTON, rc.IDC_INSTALL_DIR: EDIT,
    rc.IDC_EXECUTABLE: LIST, rc.IDC_HOST_NAME: EDIT, rc.IDC_ADMIN_NAME: EDIT, rc.IDC_MOTD: EDIT,
    rc.IDC_URL: EDIT, rc.IDC_CONNECTION: EDIT, rc.IDC_MAX_CLIENTS: LIST, rc.IDC_GAME_TYPE: LIST,
    rc.IDC_RCON_PASSWORD: EDIT, rc.IDC_TEAM_DAMAGE: CHECK, rc.IDC_FRAG_LIMIT: DIGITS,
    rc.IDC_TIME_LIMIT: DIGITS, rc.IDC_INACTIVE_SPECTATE: DIGITS, rc.IDC_INACTIVE_KICK: DIGITS,
    rc.IDC_ALLOW_DOWNLOAD: CHECK, rc.IDC_GAMESPY: CHECK, rc.IDC_MIN_PING: DIGITS,
    rc.IDC_MAX_PING: DIGITS, rc.IDC_ADD_MAP: BUTTON, rc.IDC_REMOVE_MAP: BUTTON,
    rc.IDC_SET_DEFAULT_MAP: BUTTON, rc.IDC_MAP_CHOOSER: CHOOSER, rc.IDC_ROTATION: TREE,
    rc.IDC_DEFAULT_MAP: READ_ONLY, rc.IDC_ABOUT: BUTTON,
}
ABOUT_KINDS = {
    rc.IDOK: DEFAULT_BUTTON,
    rc.IDC_ABOUT_TEXT: Kind("Edit", 0, 0, ES_MULTILINE | ES_READONLY | WS_VSCROLL | ES_AUTOVSCROLL,
                            0, True),
}


def template_controls(dialog, kinds):
    """(id, kind, text or None, (x, y, width, height)) of each control with an
    id of its own, in the template's order, which is the tab order; a
    drop-down's height includes its dropped list."""
    rows = []
    for control in dialog_templates.controls(dialog):
        if control.id == "IDC_STATIC":
            continue
        control_id = rc.IDS[control.id]
        rows.append((control_id, kinds[control_id], control.text or None, control.rect))
    return rows


def template_statics(dialog, keyword):
    """(text, rectangle) of each group box or label of a dialog template."""
    return [(control.text, control.rect) for control in dialog_templates.controls(dialog)
            if control.keyword == keyword]


MAIN_CONTROLS = template_controls("IDD_LAUNCHER", MAIN_KINDS)
GROUP_BOXES = template_statics("IDD_LAUNCHER", "GROUPBOX")
LABELS = template_statics("IDD_LAUNCHER", "LTEXT")
TAB_ORDER = [row[0] for row in MAIN_CONTROLS]

FIXED_LISTS = {
    rc.IDC_MAX_CLIENTS: [str(n) for n in range(1, 33)],
    rc.IDC_GAME_TYPE: ["Free For All", "Team Match", "Round Based", "Objective Based"],
    rc.IDC_EXECUTABLE: ["Original MOHAA.EXE (can be used by any version of MOH)",
                        "MOHAA_server.exe (only to be used for v1.11 or greater)"],
}

STOCK_MAPS = ["DM/mohdm1", "DM/mohdm2", "DM/mohdm3", "DM/mohdm4", "DM/mohdm5", "DM/mohdm6",
              "DM/mohdm7", "obj/obj_team1", "obj/obj_team2", "obj/obj_team3", "obj/obj_team4"]

ABOUT_CONTROLS = template_controls("IDD_ABOUT", ABOUT_KINDS)

# A server.cfg holding none of the keys the launcher manages: the dialog keeps
# the selections its lists get at start-up.
NO_KEYS_CFG = b'// nothing the launcher manages\r\nseta sv_fps "20"\r\nbind TAB "+scores"\r\n'
SERVER_CFG = (b'seta sv_hostname "Quiet Server"\r\nseta sv_maxclients "12"\r\n'
              b'seta sv_maplist "dm/mohdm2 obj/obj_team3"\r\nmap dm/mohdm2\r\nseta sv_fps "20"\r\n')


def bits(value, mask):
    return f"{value & mask:#x}"


def check_control(test, live, compiled, kind, text, rect):
    """One control, live and as compiled into the program, against its row."""
    is_combo = kind.cls == "ComboBox"
    test.assertEqual(live["class"], kind.cls)
    test.assertTrue(live["visible"])
    test.assertTrue(live["enabled"])
    if kind.type_mask:
        test.assertEqual(bits(live["style"], kind.type_mask), bits(kind.type_value, kind.type_mask))
        test.assertEqual(bits(compiled["style"], kind.type_mask),
                         bits(kind.type_value, kind.type_mask))
    test.assertEqual(bits(compiled["style"], kind.required), bits(kind.required, kind.required),
                     "template style")
    test.assertEqual(bits(compiled["style"], kind.forbidden), "0x0", "template style")
    live_required = kind.required & ~MOVED_BY_CONTROLS
    test.assertEqual(bits(live["style"], live_required), bits(live_required, live_required),
                     "live style")
    test.assertEqual(bits(live["style"], kind.forbidden), "0x0", "live style")
    if kind.border:
        test.assertTrue(compiled["style"] & WS_BORDER or compiled["exstyle"] & WS_EX_CLIENTEDGE,
                        "template has no border")
        test.assertTrue(all(edge > 0 for edge in live["inset"]), f"no border: {live['inset']}")
    if text is not None:
        test.assertEqual(live["text"], text)
        test.assertEqual(compiled["text"], text)
    test.assertNotIn("&", compiled["text"], "mnemonic")
    test.assertEqual(tuple(compiled["du"]), rect, "template rectangle")
    if is_combo:
        # Closed, a drop-down is only its field high; the dropped list's
        # height is the list's own (Wine reports it shorter).
        test.assertEqual(tuple(live["du"][:3]), rect[:3], "live rectangle")
        test.assertEqual(tuple(live["dropped_du"][:3]), rect[:3], "dropped rectangle")
        if kind.required & WS_VSCROLL and live["combo"]["count"] > 10:
            test.assertTrue(live["combo"]["list_style"] & WS_VSCROLL, "list without scroll bar")
    else:
        test.assertEqual(tuple(live["du"]), rect, "live rectangle")


class DialogLayoutTest(e2e.E2ETestCase):
    """The dialog as it opens, checked against the layout control by control, both
    live and as compiled into the program."""

    @classmethod
    def setUpClass(cls):
        cls.install = e2e.session().make_install("layout", server_cfg=NO_KEYS_CFG)

    def setUp(self):
        super().setUp()
        self.launcher = self.start(self.install)
        self.dump = self.launcher.dump(rc.IDD_LAUNCHER)
        self.template = self.dump["template"]
        self.live = {c["id"]: c for c in self.dump["controls"] if c["id"] != rc.IDC_STATIC}
        self.compiled = {c["id"]: c for c in self.template["controls"] if c["id"] != rc.IDC_STATIC}

    def test_caption_position_frame_and_font(self):
        window = self.dump["window"]
        self.assertEqual(window["caption"], e2e.MAIN_CAPTION)
        self.assertEqual(window["rect"][:2], [0, 0], "placed at the top-left corner")
        self.assertEqual(self.dump["client_du"], [450, 284])
        for style in (window["style"], self.template["style"]):
            self.assertEqual(bits(style, WS_CAPTION | WS_SYSMENU | DS_MODALFRAME),
                             bits(WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, -1))
            self.assertEqual(bits(style, WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME | DS_CENTER),
                             "0x0")
        self.assertEqual(self.template["du"], [0, 0, 450, 284])
        self.assertEqual(self.template["caption"], e2e.MAIN_CAPTION)
        self.assertEqual((self.template["font"], self.template["points"]), ("MS Sans Serif", 8))
        self.assertEqual(window["focus"], rc.IDOK, "Launch has the focus when the dialog opens")
        self.launcher.screenshot("main-dialog-layout")

    def test_resources(self):
        resources = {(r["type"], r.get("id")): r for r in self.launcher.call("resources")["resources"]}
        english_uk = 0x0809
        for dialog in (rc.IDD_LAUNCHER, rc.IDD_ABOUT):
            self.assertEqual(resources[RT_DIALOG, dialog]["language"], english_uk)
        icon = resources[RT_GROUP_ICON, rc.IDI_LAUNCHER]
        sizes = sorted((i["width"], i["height"]) for i in icon["images"])
        self.assertEqual(sizes, [(16, 16), (32, 32)])
        for image in icon["images"]:
            self.assertTrue(image["colours"] == 16 or image["bits"] == 4, f"16 colours: {image}")
        self.assertIn(RT_VERSION, [kind for kind, _ in resources])

    def test_every_control(self):
        self.assertEqual(sorted(self.live), sorted(c[0] for c in MAIN_CONTROLS))
        self.assertEqual(sorted(self.compiled), sorted(c[0] for c in MAIN_CONTROLS))
        for control_id, kind, text, rect in MAIN_CONTROLS:
            with self.subTest(id=rc.name_of(control_id)):
                check_control(self, self.live[control_id], self.compiled[control_id], kind, text, rect)

    def test_group_boxes_and_labels(self):
        statics = [c for c in self.dump["controls"] if c["id"] == rc.IDC_STATIC]
        compiled = {c["text"]: c for c in self.template["controls"] if c["id"] == rc.IDC_STATIC}
        live = {c["text"]: c for c in statics}
        self.assertEqual(sorted(live), sorted(t for t, _ in GROUP_BOXES + LABELS))
        for text, rect in GROUP_BOXES + LABELS:
            with self.subTest(text=text):
                is_group = (text, rect) in GROUP_BOXES
                control = live[text]
                self.assertEqual(control["class"], "Button" if is_group else "Static")
                mask = BS_TYPEMASK if is_group else SS_TYPEMASK
                expected = BS_GROUPBOX if is_group else SS_LEFT
                for style in (control["style"], compiled[text]["style"]):
                    self.assertEqual(bits(style, mask), bits(expected, mask))
                    self.assertFalse(style & WS_TABSTOP, "labels and group boxes are no tab stops")
                self.assertTrue(control["visible"])
                self.assertEqual(tuple(control["du"]), rect)
                self.assertEqual(tuple(compiled[text]["du"]), rect)

    def test_fixed_lists_and_their_first_entries(self):
        for control_id, entries in FIXED_LISTS.items():
            with self.subTest(id=rc.name_of(control_id)):
                combo = self.live[control_id]["combo"]
                self.assertEqual(combo["items"], entries)
                self.assertEqual(combo["selected"], 0)
                self.assertEqual(self.live[control_id]["text"], entries[0])
        chooser = self.live[rc.IDC_MAP_CHOOSER]["combo"]
        self.assertEqual(chooser["items"], STOCK_MAPS)
        self.assertEqual(chooser["selected"], 0)
        self.assertEqual(self.live[rc.IDC_MAP_CHOOSER]["text"], "DM/mohdm1")
        self.assertEqual(self.live[rc.IDC_ROTATION]["tree"]["items"], [])

    def test_tab_key_visits_the_controls_in_order(self):
        self.assertEqual(self.launcher.info()["focus"], TAB_ORDER[0])
        for expected in TAB_ORDER[1:] + TAB_ORDER[:1]:
            self.launcher.keys("Tab")
            self.launcher.wait_focus(expected)
        for expected in reversed(TAB_ORDER[-3:]):
            self.launcher.keys("shift+Tab")
            self.launcher.wait_focus(expected)


class InstallationDirectoryTest(e2e.E2ETestCase):

    def test_registry_value_is_shown_in_its_long_form(self):
        install = self.make_install()
        gone = self.make_install(folder="Removed Game Folder")
        gone_path = gone.win
        e2e.shutil.rmtree(gone.path)
        cases = [
            # name, registry value, shown
            ("long form", install.win, install.win),
            ("short 8.3 form", install.short_win(), install.win),
            ("folder that no longer exists", gone_path, ""),
            ("no key", None, ""),
        ]
        self.assertNotEqual(install.short_win(), install.win)
        for name, value, shown in cases:
            with self.subTest(name):
                self.session.register(value)
                launcher = e2e.Launcher(self.session).wait_shown()
                self.assertEqual(launcher.text(rc.IDC_INSTALL_DIR), shown)
                launcher.end()

    def test_typing_a_new_directory(self):
        install = self.make_install()
        launcher = self.start(install)
        typed = r"C:\Games\Medal of Honor Allied Assault (2002)"
        launcher.click_control(rc.IDC_INSTALL_DIR)
        launcher.wait_focus(rc.IDC_INSTALL_DIR)
        launcher.keys("End", "shift+Home", "BackSpace")
        launcher.wait_for(lambda: launcher.text(rc.IDC_INSTALL_DIR) == "",
                          "directory field emptied")
        launcher.type(typed)
        launcher.wait_for(lambda: launcher.text(rc.IDC_INSTALL_DIR) == typed,
                          "typed directory shown")


class EndingTheProgramTest(e2e.E2ETestCase):
    """Escape, the close box, Quit and Enter on a focused Quit end the program,
    and nothing reaches the disk: settings are written only by a launch."""

    def test_each_way_out_writes_nothing(self):
        def escape(launcher):
            launcher.keys("Escape")

        def close_box(launcher):
            launcher.click_close_box()

        def quit_button(launcher):
            launcher.click_control(rc.IDCANCEL)

        def enter_on_focused_quit(launcher):
            launcher.keys("Tab")
            launcher.wait_focus(rc.IDCANCEL)
            launcher.keys("Return")

        for name, way_out in [("Escape", escape), ("close box", close_box),
                              ("Quit", quit_button), ("Enter on Quit", enter_on_focused_quit)]:
            with self.subTest(name):
                install = self.make_install(server_cfg=SERVER_CFG)
                before = install.snapshot()
                launcher = self.start(install)
                launcher.set_text(rc.IDC_HOST_NAME, "Edited host name")
                launcher.call("check", rc.IDC_TEAM_DAMAGE, 1)
                launcher.select(rc.IDC_MAX_CLIENTS, 3)
                way_out(launcher)
                self.assertEqual(launcher.wait_exit(), 0)
                self.assertFalse(launcher.exists())
                self.assertEqual(install.snapshot(), before)
                self.assertEqual(install.launches(), [])

    def test_keys_in_an_open_drop_down_list_only_close_it(self):
        install = self.make_install(server_cfg=SERVER_CFG)
        before = install.snapshot()
        launcher = self.start(install)
        launcher.keys("Tab", "Tab", "Tab")
        launcher.wait_focus(rc.IDC_GAME_TYPE)
        dropped = lambda: launcher.control(rc.IDC_GAME_TYPE)["combo"]["dropped_down"]
        for key in ("Escape", "Return"):
            with self.subTest(key):
                launcher.keys("F4")
                launcher.wait_for(dropped, "game type list dropped down")
                launcher.keys(key)
                launcher.wait_for(lambda: not dropped(), "game type list closed")
                self.assertTrue(launcher.visible())
                self.assertTrue(launcher.running())
        self.assertEqual(install.launches(), [])
        self.assertEqual(install.snapshot(), before)


# The four release-note entries, in this order.
RELEASE_ENTRIES = [r"\bv1\.0\b", r"\bv1\.01\b", r"\bV1\.11\b", r"\bV1\.12\b"]


class AboutBoxTest(e2e.E2ETestCase):

    def setUp(self):
        super().setUp()
        self.launcher = self.start(self.make_install(server_cfg=SERVER_CFG))
        self.about = e2e.Window(self.session, e2e.ABOUT_CAPTION)

    def open_about(self):
        self.launcher.click_control(rc.IDC_ABOUT)
        self.about.wait("visible")

    def test_layout_and_release_notes(self):
        self.open_about()
        dump = self.about.dump(rc.IDD_ABOUT)
        window, template = dump["window"], dump["template"]
        self.assertEqual(window["caption"], "About")
        self.assertEqual(window["rect"][:2], [0, 0])
        self.assertEqual(dump["client_du"], [214, 253])
        self.assertEqual(template["du"], [0, 0, 214, 253])
        self.assertEqual((template["font"], template["points"]), ("MS Sans Serif", 8))
        for style in (window["style"], template["style"]):
            self.assertEqual(bits(style, WS_CAPTION | WS_SYSMENU | DS_MODALFRAME),
                             bits(WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, -1))
            self.assertEqual(bits(style, WS_MINIMIZEBOX | WS_MAXIMIZEBOX), "0x0")
        live = {c["id"]: c for c in dump["controls"]}
        compiled = {c["id"]: c for c in template["controls"]}
        self.assertEqual(sorted(live), [rc.IDOK, rc.IDC_ABOUT_TEXT])
        for control_id, kind, text, rect in ABOUT_CONTROLS:
            with self.subTest(id=rc.name_of(control_id)):
                check_control(self, live[control_id], compiled[control_id], kind, text, rect)

        notes = live[rc.IDC_ABOUT_TEXT]["text"]
        positions = [re.search(entry, notes) for entry in RELEASE_ENTRIES]
        self.assertTrue(all(positions), f"release notes lack an entry: {notes!r}")
        starts = [match.start() for match in positions]
        self.assertEqual(starts, sorted(starts), "entries out of order")
        self.assertLess(len(notes), 2048)
        self.assertNotRegex(notes, r"(?<!\r)\n|\r(?!\n)", "line breaks are CR LF")
        # No owner: the main dialog stays enabled while the box is open.
        self.assertTrue(self.launcher.info()["enabled"])
        self.about.screenshot("about-box")

    def test_escape_and_close_box_leave_it_open_enter_closes_it(self):
        self.open_about()
        self.about.wait_focus(rc.IDOK)
        for name, act in [("Escape", lambda: self.about.keys("Escape")),
                          ("close box", self.about.click_close_box)]:
            with self.subTest(name):
                focus = self.about.info()["focus"]
                act()
                # Keys are handled in order: once Tab has moved the focus,
                # the key before it has been handled too.
                self.about.keys("Tab")
                self.about.wait_for(lambda: self.about.info()["focus"] not in (focus, -1),
                                    "focus moved on")
                self.assertTrue(self.about.visible())
        self.about.keys("Return")
        self.about.wait("gone")
        self.assertTrue(self.launcher.visible())
        self.assertTrue(self.launcher.running())

    def test_text_cannot_be_edited(self):
        self.open_about()
        before = self.about.text(rc.IDC_ABOUT_TEXT)
        self.about.click_control(rc.IDC_ABOUT_TEXT)
        self.about.wait_focus(rc.IDC_ABOUT_TEXT)
        self.about.keys("ctrl+End", "x", "BackSpace", "Delete", "Tab")
        self.about.wait_focus(rc.IDOK)
        self.assertEqual(self.about.text(rc.IDC_ABOUT_TEXT), before)

    def test_enter_on_focused_about_button_opens_it(self):
        self.launcher.keys("shift+Tab", "shift+Tab")
        self.launcher.wait_focus(rc.IDC_ABOUT)
        self.launcher.keys("Return")
        self.about.wait("visible")
        self.assertTrue(self.launcher.visible(), "Enter on About must not launch")

    def test_quit_while_open_ends_once_the_box_is_closed(self):
        self.open_about()
        self.launcher.click_control(rc.IDCANCEL)
        self.launcher.wait("hidden")
        self.assertTrue(self.about.visible())
        self.assertTrue(self.launcher.running())
        self.about.keys("Return")
        self.assertEqual(self.launcher.wait_exit(), 0)

    def test_about_again_opens_a_second_box(self):
        self.open_about()
        self.launcher.click_control(rc.IDC_ABOUT)
        boxes = lambda: [w for w in self.session.ui.call("windows", "About")["windows"] if w["visible"]]
        self.launcher.wait_for(lambda: len(boxes()) == 2, "second About box")


if __name__ == "__main__":
    unittest.main()
