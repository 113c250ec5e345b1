"""The map chooser with the maps of the add-on archives in the Main folder, and
the map buttons that build the rotation and set the default map."""

import io
import unittest
import zipfile
from collections import Counter

import brennock_e2e as e2e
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
        chooser = launcher.control(1011)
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
        before = launcher.control(1011)["combo"]["items"]
        self.assertIn("dm/first", before)
        launcher.click_control(1032)
        launcher.wait_focus(1032)
        launcher.keys("End", "shift+Home", "BackSpace")
        launcher.type(second.win)
        launcher.wait_for(lambda: launcher.text(1032) == second.win, "new directory typed")
        self.assertEqual(launcher.control(1011)["combo"]["items"], before)


class MapButtonsTest(e2e.E2ETestCase):

    def setUp(self):
        super().setUp()
        self.launcher = self.start(self.make_install(pk3s={"zz.pk3": pk3(["maps/dm/abc.bsp"])}))

    def rotation(self):
        tree = self.launcher.control(1026)["tree"]
        return tree["items"], tree["selected"]

    def click_and_wait(self, button, condition, what):
        self.launcher.click_control(button)
        self.launcher.wait_for(condition, what)

    def test_add_map_twice_remove_map_default_map(self):
        launcher = self.launcher
        self.assertEqual(launcher.text(1011), "dm/abc")
        self.click_and_wait(1008, lambda: len(self.rotation()[0]) == 1, "first entry added")
        self.click_and_wait(1008, lambda: len(self.rotation()[0]) == 2, "second entry added")
        self.assertEqual(self.rotation()[0], ["dm/abc", "dm/abc"])

        launcher.select(1011, 9)  # obj/obj_team2 in sorted order
        self.assertEqual(launcher.text(1011), "obj/obj_team2")
        self.click_and_wait(1008, lambda: len(self.rotation()[0]) == 3, "third entry added")
        self.assertEqual(self.rotation()[0], ["dm/abc", "dm/abc", "obj/obj_team2"])

        launcher.tree_select(1026, 2)
        self.click_and_wait(1010, lambda: launcher.text(1027) == "obj/obj_team2",
                            "default map set")
        # Removing the entry that is the default map leaves the default map.
        self.click_and_wait(1009, lambda: len(self.rotation()[0]) == 2, "entry removed")
        self.assertEqual(self.rotation()[0], ["dm/abc", "dm/abc"])
        self.assertEqual(launcher.text(1027), "obj/obj_team2")

    def test_buttons_without_a_rotation_selection_do_nothing(self):
        launcher = self.launcher
        for _ in range(2):
            launcher.press(1008)
        launcher.tree_select(1026, -1)
        self.assertEqual(self.rotation(), (["dm/abc", "dm/abc"], -1))
        for button in (1009, 1010):  # Remove map, Default Map
            with self.subTest(button=button):
                launcher.press(button)  # returns once the command is handled
                self.assertEqual(self.rotation()[0], ["dm/abc", "dm/abc"])
                self.assertEqual(launcher.text(1027), "")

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
                launcher.click_control(1011)
                launcher.keys("End", "shift+Home", "BackSpace")
                if typed:
                    launcher.type(typed)
                launcher.wait_for(lambda: launcher.text(1011) == typed, "name typed")
                self.click_and_wait(1008, lambda: len(self.rotation()[0]) == count + 1,
                                    "typed name added")
                self.assertEqual(self.rotation()[0][-1], added)

    def test_typing_stops_at_the_field_width(self):
        launcher = self.launcher
        launcher.click_control(1011)
        launcher.keys("End", "shift+Home", "BackSpace")
        launcher.wait_for(lambda: launcher.text(1011) == "", "field emptied")
        typed = "W" * 60
        launcher.type(typed + "\t")  # Tab: every key before it has been handled
        launcher.wait_focus(1026)
        shown = launcher.text(1011)
        self.assertTrue(typed.startswith(shown) and 0 < len(shown) < len(typed), shown)


if __name__ == "__main__":
    unittest.main()
