"""Long values go from server.cfg to the dialog and back whole: a rotation of
many maps, a long host name; a rotation too long for the game's console is
refused with nothing changed; an editor's byte-order mark hides no setting."""

import io
import unittest
import zipfile

import brennock_e2e as e2e
import config_model
import resource_ids as rc
from brennock_e2e import setUpModule, tearDownModule  # noqa: F401 (module fixtures)

STOCK_MAPS = ["DM/mohdm1", "DM/mohdm2", "DM/mohdm3", "DM/mohdm4", "DM/mohdm5", "DM/mohdm6",
              "DM/mohdm7", "obj/obj_team1", "obj/obj_team2", "obj/obj_team3", "obj/obj_team4"]


def custom_maps(count):
    """Add-on map names of 16 characters each: dm/custom_map_01, ..."""
    return [f"dm/custom_map_{n:02d}" for n in range(1, count + 1)]


def add_on_archive(maps):
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as z:
        for name in maps:
            z.writestr(f"maps/{name}.bsp", b"bsp " * 64)
    return out.getvalue()


def server_cfg_with_rotation(maps):
    return (b"// A server with many maps\r\n"
            b'seta sv_hostname "Rotation Test"\r\n'
            b'seta sv_maxclients "16"\r\n'
            b"set g_gametype 1\r\n"
            b'seta sv_maplist "' + " ".join(maps).encode() + b'"\r\n'
            b"map " + maps[0].encode() + b"\r\n"
            b'seta sv_fps "20"\r\n')


# The eleven stock maps and ten add-ons: a map list of 295 characters.
TWENTY_ONE_MAPS = STOCK_MAPS + custom_maps(10)



class LongValuesTest(e2e.E2ETestCase):

    def rotation(self, launcher):
        return launcher.control(rc.IDC_ROTATION)["tree"]["items"]

    def launch(self, launcher, install, count=1):
        """Enter, then the stand-in server's record number `count`."""
        launcher.keys("Return")
        return install.wait_launches(count)[count - 1]

    def refused(self, launcher, install):
        """Enter, then the message shown, once dismissed; nothing was started."""
        launcher.keys("Return")
        text = launcher.read_message()
        launcher.wait("visible")
        self.assertEqual(install.launches(), [])
        return text

    def test_a_rotation_of_twenty_one_maps_opens_and_launches_whole(self):
        self.assertEqual(len(" ".join(TWENTY_ONE_MAPS)), 295)
        old = server_cfg_with_rotation(TWENTY_ONE_MAPS)
        install = self.make_install(server_cfg=old,
                                    pk3s={"custom.pk3": add_on_archive(custom_maps(10))})
        launcher = self.start(install)
        self.assertEqual(self.rotation(launcher), TWENTY_ONE_MAPS)
        form = config_model.Form(launcher.controls())
        record = self.launch(launcher, install)
        written = install.server_cfg.read_bytes()
        self.assertEqual(written, config_model.server_cfg(form, old))
        self.assertIn(b'\r\nseta sv_maplist "' + " ".join(TWENTY_ONE_MAPS).encode() + b'"\r\n',
                      written)
        self.assertEqual(record["cmdline"], config_model.command_line(form, install.win))
        install.finish_run(launcher)

    def test_a_long_host_name_survives_two_launches(self):
        host_name = ("Brennock test server, " * 5)[:100]
        install = self.make_install(server_cfg=server_cfg_with_rotation(STOCK_MAPS))
        launcher = self.start(install)
        launcher.click_control(rc.IDC_HOST_NAME)
        launcher.wait_focus(rc.IDC_HOST_NAME)
        launcher.keys("End", "shift+Home", "BackSpace")
        launcher.type(host_name)
        launcher.wait_for(lambda: launcher.text(rc.IDC_HOST_NAME) == host_name, "host name typed")
        self.launch(launcher, install)
        first = install.server_cfg.read_bytes()
        self.assertTrue(first.startswith(b'seta sv_hostname "' + host_name.encode() + b'"\r\n'))
        install.finish_run(launcher)

        # The next start reads it whole, and launching again writes the same file.
        launcher.end()
        launcher = self.start(install)
        self.assertEqual(launcher.text(rc.IDC_HOST_NAME), host_name)
        self.launch(launcher, install, count=2)
        self.assertEqual(install.server_cfg.read_bytes(), first)
        install.finish_run(launcher)

    def test_values_the_game_cannot_take_are_refused_and_change_nothing(self):
        long_entry = "dm/" + "x" * 97
        cases = [
            # name, server.cfg, what the message says
            ("70 add-on maps: a map-list line of 1,207 characters",
             server_cfg_with_rotation(custom_maps(70)),
             ["\"Map rotation\" has too many maps for the game: its line in "
              "server.cfg would be 1,207 characters long", "Remove maps from the rotation."]),
            ("a rotation entry of 100 characters",
             server_cfg_with_rotation(STOCK_MAPS + [long_entry]),
             [f'The rotation entry "{long_entry[:40]}..." is longer than the 79 characters']),
            ("a host name of 300 characters",
             server_cfg_with_rotation(STOCK_MAPS) + b'seta sv_hostname "' + b"h" * 300 + b'"\r\n',
             ['"Host name" is longer than the 254 characters Brennock writes into server.cfg: '
              "shorten it."]),
            ("a map name with a semicolon",
             server_cfg_with_rotation(STOCK_MAPS + ["dm/a;quit"]),
             ['The rotation entry "dm/a;quit" holds a semicolon']),
        ]
        for name, server_cfg, says in cases:
            with self.subTest(name):
                install = self.make_install(server_cfg=server_cfg)
                before = install.snapshot()
                launcher = self.start(install)
                text = self.refused(launcher, install)
                self.assertIn("The server was not launched: these settings cannot be written", text)
                for words in says:
                    self.assertIn(words, text)
                self.assertEqual(install.snapshot(), before)

    def test_a_rotation_built_too_long_with_add_map_is_refused_until_a_map_is_removed(self):
        # 50 add-on maps: a line of 867 characters; each "DM/mohdm1" adds 10.
        old = server_cfg_with_rotation(custom_maps(50))
        install = self.make_install(server_cfg=old)
        before = install.snapshot()
        launcher = self.start(install)
        self.assertEqual(launcher.text(rc.IDC_MAP_CHOOSER), "DM/mohdm1")
        for _ in range(16):
            launcher.press(rc.IDC_ADD_MAP)
        self.assertEqual(len(self.rotation(launcher)), 66)
        text = self.refused(launcher, install)
        self.assertIn("has too many maps for the game: its line in server.cfg would be 1,027 "
                      "characters long", text)
        self.assertEqual(install.snapshot(), before)

        launcher.tree_select(rc.IDC_ROTATION, 65)
        launcher.press(rc.IDC_REMOVE_MAP)
        self.assertEqual(len(self.rotation(launcher)), 65)  # a line of 1,017 characters
        form = config_model.Form(launcher.controls())
        self.launch(launcher, install)
        self.assertEqual(install.server_cfg.read_bytes(), config_model.server_cfg(form, old))
        install.finish_run(launcher)

    def test_a_byte_order_mark_hides_no_setting(self):
        old = (config_model.BYTE_ORDER_MARK + b'seta sv_hostname "Marked Host"\r\n'
               b'seta sv_fps "20"\r\n')
        install = self.make_install(server_cfg=old)
        launcher = self.start(install)
        self.assertEqual(launcher.text(rc.IDC_HOST_NAME), "Marked Host")
        launcher.set_text(rc.IDC_HOST_NAME, "Dialog Host")
        form = config_model.Form(launcher.controls())
        self.launch(launcher, install)
        written = install.server_cfg.read_bytes()
        self.assertEqual(written, config_model.server_cfg(form, old))
        self.assertTrue(written.startswith(b'seta sv_hostname "Dialog Host"\r\n'))
        self.assertNotIn(b"Marked Host", written)
        self.assertIn(b'\r\nseta sv_fps "20"\r\n', written)
        install.finish_run(launcher)


if __name__ == "__main__":
    unittest.main()
