"""The map chooser with the maps of the add-on archives in the Main folder, and
the map buttons that build the rotation and set the default map."""

import io
import unittest
import zipfile
from collections import Counter

import brennock_e2e as e2e
import resource_ids as rc
from brennock_e2e import setUpModule, tearDownModule  # noqa: F401 (module fixtures)

STOCK_MAPS = ["DM/mohdm1", "DM/mohdm2", "DM/mohdm3", "DM/mohdm4", "DM/mohdm5", "DM/mohdm6",
              "DM/mohdm7", "obj/obj_team1", "obj/obj_team2", "obj/obj_team3", "obj/obj_team4"]


class _Unseekable(io.RawIOBase):
    """A stream zipfile cannot seek back in, so it writes data descriptors."""

    def __init__(self, sink):
        super().__init__()
        self.sink = sink

    def writable(self):
        return True

    def write(self, data):
        return self.sink.write(data)


def pk3(names, streamed=False):
    """A ZIP archive holding `names` (each with a little content)."""
    out = io.BytesIO()
    with zipfile.ZipFile(_Unseekable(out) if streamed else out, "w", zipfile.ZIP_DEFLATED) as z:
        for name in names:
            if name.endswith("/"):
                z.writestr(zipfile.ZipInfo(name), b"")
            else:
                z.writestr(name, f"content of {name}\n".encode() * 20)
    return out.getvalue()


ADD_ONS = {
    # archive: content (None: a folder named like an archive)
    "zz_addon.pk3": pk3(["maps/dm/", "maps/dm/abc.bsp", "maps/dm/abc.jpg", "maps/obj/Base.BSP",
                         "maps/mp/x.bsp", "textures/wall.jpg", "maps/dm/mohdm1.bsp",
                         "maps/dm/.bsp", "maps/dm/bsp"]),
    "streamed.pk3": pk3(["sound/x.wav", "maps/dm/Stream.bsp", "maps/obj/flow.bsp"], streamed=True),
    "pak1.pk3": pk3(["maps/dm/stock_archive.bsp"]),
    "PAK3.PK3": pk3(["maps/dm/stock_upper.bsp"]),
    "pak10.pk3": pk3(["maps/dm/ten.bsp"]),
    "folder.pk3": None,
    "junk.pk3": b"not an archive at all\r\n" * 40,
}
# What the add-ons bring: the stock archives are skipped by name, "pak10" is not.
ADD_ON_MAPS = ["dm/abc", "obj/Base", "dm/mohdm1", "dm/", "dm", "dm/Stream", "obj/flow", "dm/ten"]


def assert_sorted_chooser(test, items, expected):
    """Same entries, in case-insensitive order (the order of names that differ
    only in case is the list's own)."""
    test.assertEqual(Counter(items), Counter(expected))
    test.assertEqual([i.lower() for i in items], sorted(i.lower() for i in expected))


class MapChooserTest(e2e.E2ETestCase):

    def test_add_on_archives_appear_in_the_chooser(self):
        install = self.make_install(pk3s=ADD_ONS)
        launcher = self.start(install)
        chooser = launcher.control(rc.IDC_MAP_CHOOSER)
        assert_sorted_chooser(self, chooser["combo"]["items"], STOCK_MAPS + ADD_ON_MAPS)
        self.assertEqual(chooser["combo"]["selected"], 0)
        self.assertEqual(chooser["text"], chooser["combo"]["items"][0])
        self.assertEqual(chooser["text"], "dm")
        # The archives were only read.
        for name, content in ADD_ONS.items():
            if content is not None:
                self.assertEqual((install.main / name).read_bytes(), content)

    def test_a_new_installation_directory_does_not_rescan(self):
        first = self.make_install(pk3s={"first.pk3": pk3(["maps/dm/first.bsp"])})
        second = self.make_install(pk3s={"second.pk3": pk3(["maps/dm/second.bsp"])})
        launcher = self.start(first)
        before = launcher.control(rc.IDC_MAP_CHOOSER)["combo"]["items"]
        self.assertIn("dm/first", before)
        launcher.click_control(rc.IDC_INSTALL_DIR)
        launcher.wait_focus(rc.IDC_INSTALL_DIR)
        launcher.keys("End", "shift+Home", "BackSpace")
        launcher.type(second.win)
        launcher.wait_for(lambda: launcher.text(rc.IDC_INSTALL_DIR) == second.win,
                          "new directory typed")
        self.assertEqual(launcher.control(rc.IDC_MAP_CHOOSER)["combo"]["items"], before)


class MapButtonsTest(e2e.E2ETestCase):

    def setUp(self):
        super().setUp()
        self.launcher = self.start(self.make_install(pk3s={"zz.pk3": pk3(["maps/dm/abc.bsp"])}))

    def rotation(self):
        tree = self.launcher.control(rc.IDC_ROTATION)["tree"]
        return tree["items"], tree["selected"]

    def click_and_wait(self, button, condition, what):
        self.launcher.click_control(button)
        self.launcher.wait_for(condition, what)

    def add_and_wait(self, count, what):
        """Add map, until the rotation holds `count` entries."""
        self.click_and_wait(rc.IDC_ADD_MAP, lambda: len(self.rotation()[0]) == count, what)

    def test_add_map_twice_remove_map_default_map(self):
        launcher = self.launcher
        self.assertEqual(launcher.text(rc.IDC_MAP_CHOOSER), "dm/abc")
        self.add_and_wait(1, "first entry added")
        self.add_and_wait(2, "second entry added")
        self.assertEqual(self.rotation()[0], ["dm/abc", "dm/abc"])

        launcher.select(rc.IDC_MAP_CHOOSER, 9)  # obj/obj_team2 in sorted order
        self.assertEqual(launcher.text(rc.IDC_MAP_CHOOSER), "obj/obj_team2")
        self.add_and_wait(3, "third entry added")
        self.assertEqual(self.rotation()[0], ["dm/abc", "dm/abc", "obj/obj_team2"])

        launcher.tree_select(rc.IDC_ROTATION, 2)
        self.click_and_wait(rc.IDC_SET_DEFAULT_MAP,
                            lambda: launcher.text(rc.IDC_DEFAULT_MAP) == "obj/obj_team2",
                            "default map set")
        # Removing the entry that is the default map leaves the default map.
        self.click_and_wait(rc.IDC_REMOVE_MAP, lambda: len(self.rotation()[0]) == 2,
                            "entry removed")
        self.assertEqual(self.rotation()[0], ["dm/abc", "dm/abc"])
        self.assertEqual(launcher.text(rc.IDC_DEFAULT_MAP), "obj/obj_team2")

    def test_buttons_without_a_rotation_selection_do_nothing(self):
        launcher = self.launcher
        for _ in range(2):
            launcher.press(rc.IDC_ADD_MAP)
        launcher.tree_select(rc.IDC_ROTATION, -1)
        self.assertEqual(self.rotation(), (["dm/abc", "dm/abc"], -1))
        for button in (rc.IDC_REMOVE_MAP, rc.IDC_SET_DEFAULT_MAP):
            with self.subTest(button=rc.name_of(button)):
                launcher.press(button)  # returns once the command is handled
                self.assertEqual(self.rotation()[0], ["dm/abc", "dm/abc"])
                self.assertEqual(launcher.text(rc.IDC_DEFAULT_MAP), "")

    def test_typed_names_go_in_as_typed(self):
        launcher = self.launcher
        cases = [
            # typed, added
            ("obj/my_custom_map", "obj/my_custom_map"),
            ("", ""),  # an empty field adds an empty entry
        ]
        for typed, added in cases:
            with self.subTest(typed=typed):
                count = len(self.rotation()[0])
                launcher.click_control(rc.IDC_MAP_CHOOSER)
                launcher.keys("End", "shift+Home", "BackSpace")
                if typed:
                    launcher.type(typed)
                launcher.wait_for(lambda: launcher.text(rc.IDC_MAP_CHOOSER) == typed, "name typed")
                self.add_and_wait(count + 1, "typed name added")
                self.assertEqual(self.rotation()[0][-1], added)

    def test_typing_stops_at_the_field_width(self):
        launcher = self.launcher
        launcher.click_control(rc.IDC_MAP_CHOOSER)
        launcher.keys("End", "shift+Home", "BackSpace")
        launcher.wait_for(lambda: launcher.text(rc.IDC_MAP_CHOOSER) == "", "field emptied")
        typed = "W" * 60
        launcher.type(typed + "\t")  # Tab: every key before it has been handled
        launcher.wait_focus(rc.IDC_ROTATION)
        shown = launcher.text(rc.IDC_MAP_CHOOSER)
        self.assertTrue(typed.startswith(shown) and 0 < len(shown) < len(typed), shown)


if __name__ == "__main__":
    unittest.main()
