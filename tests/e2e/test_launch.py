"""Launching the server end to end, against a stand-in for the game's
executables: the dialog hides while it runs, the command line and working
directory, the new server.cfg, the player configuration across the run, and
every failure told in a message that leaves the files as they were."""

import unittest

import brennock_e2e as e2e
import config_model
import resource_ids as rc
from brennock_e2e import setUpModule, tearDownModule  # noqa: F401 (module fixtures)

ANSI = config_model.ANSI

# A server.cfg as hosts keep them: comments, unmanaged settings between the
# managed ones, blank lines, no map line (the rotation's first entry fills it).
HOST_CFG = (
    b"// Normandy server\r\n"
    b"\r\n"
    b'seta sv_hostname "Normandy 24/7"\r\n'
    b'sets Admin "Baker"\r\n'
    b'seta g_motd "Play fair"\r\n'
    b'seta sv_maxclients "16"\r\n'
    b"set g_gametype 2\r\n"
    b'seta sv_fps "20"\r\n'
    b"\r\n"
    b"\r\n"
    b'seta sv_maplist "obj/obj_team2 obj/obj_team4"\r\n'
    b'seta g_allowjointime "30"\r\n'
    b"sets _mohaa_note 100% fun\r\n"
    b"bind F1 \"say hello\"\r\n"
)


# Settings as the game's console also accepts them: each must reach the server
# with its value, and no line after the block may set it again.
OTHER_SPELLINGS = (
    b"set sv_maxclients 12\t\t//max players\r\n"
    b'seta g_gametype "2"\r\n'
    b'sv_hostname "Bare Host"\r\n'
    b"map dm/mohdm4   // start here\r\n"
    b'set sv_maplist "dm/mohdm4 dm/mohdm5"\r\n'
    b"maprotationtime 0\r\n"
    b'seta sv_maplist2 "dm/mohdm1"\r\n'
)

# Files of a scratch installation, as its snapshot names them.
SERVER_CFG = "Main/server.cfg"
TEMP_CFG = "Main/temp.cfg"
PLAYER_CFG = "Main/configs/unnamedsoldier.cfg"
BAK = "Main/configs/unnamedsoldier.bak"



class LaunchTest(e2e.E2ETestCase):

    def launch_with_enter(self, launcher, install, count=1):
        """Presses Enter and waits for the stand-in server's record number `count`."""
        launcher.keys("Return")
        return install.wait_launches(count)[count - 1]

    def test_enter_launches_hides_the_dialog_and_restores_the_player_config(self):
        install = self.make_install(server_cfg=HOST_CFG)
        player_cfg = install.player_cfg.read_bytes()
        launcher = self.start(install)
        form = config_model.Form(launcher.controls())
        self.assertEqual(form.default_map, b"obj/obj_team2")  # filled by the launch

        record = self.launch_with_enter(launcher, install)
        self.assertFalse(launcher.visible(), "the dialog is hidden while the server runs")
        self.assertEqual(record["exe"].lower(), (install.win + "\\MOHAA.exe").encode(ANSI).lower())
        self.assertEqual(record["cmdline"], config_model.command_line(form, install.win))
        self.assertEqual(record["cmdline"],
                         b'"' + install.win.encode(ANSI) + b'\\MOHAA.exe" +set dedicated 1 '
                         b"+set ui_console 1 +set gametype 1 +set sv_maxclients 16 "
                         b"+map obj/obj_team2 +exec server.cfg")
        self.assertEqual(record["cwd"], install.win.encode(ANSI))
        written = install.server_cfg.read_bytes()
        self.assertEqual(written, config_model.server_cfg(form, HOST_CFG))
        self.assertFalse(install.temp_cfg.exists())
        self.assertEqual(install.player_bak.read_bytes(), player_cfg)
        self.assertEqual(install.player_cfg.read_bytes(), e2e.STAND_IN_PLAYER_CFG)

        install.finish_run(launcher)
        launcher.wait_for(lambda: install.player_cfg.read_bytes() == player_cfg,
                          "player configuration restored")
        self.assertEqual(install.player_bak.read_bytes(), player_cfg)
        self.assertEqual(launcher.text(rc.IDC_DEFAULT_MAP), "obj/obj_team2")
        launcher.screenshot("main-dialog-after-launch")

        # Nothing changed: the second launch writes the same bytes.
        record = self.launch_with_enter(launcher, install, count=2)
        self.assertEqual(install.server_cfg.read_bytes(), written)
        self.assertEqual(record["cmdline"], config_model.command_line(form, install.win))
        install.finish_run(launcher)
        launcher.wait_for(lambda: install.player_cfg.read_bytes() == player_cfg,
                          "player configuration restored again")

    def test_command_line_follows_the_form(self):
        cases = [
            # name, server.cfg, executable entry, expected arguments after the exe path
            ("server executable, Objective Based, 32 clients, no map",
             b'seta sv_maxclients "32"\r\nset g_gametype 4\r\n', 1, "MOHAA_server.exe",
             b"+set gametype 3 +set sv_maxclients 32 +map  +exec server.cfg"),
            ("other spellings of the settings", OTHER_SPELLINGS, 0, "MOHAA.exe",
             b"+set gametype 1 +set sv_maxclients 12 +map dm/mohdm4 +exec server.cfg"),
        ]
        for name, server_cfg, executable, exe_name, arguments in cases:
            with self.subTest(name):
                install = self.make_install(server_cfg=server_cfg)
                launcher = self.start(install)
                launcher.select(rc.IDC_EXECUTABLE, executable)
                form = config_model.Form(launcher.controls())
                record = self.launch_with_enter(launcher, install)
                self.assertEqual(record["cmdline"],
                                 b'"' + f"{install.win}\\{exe_name}".encode(ANSI)
                                 + b'" +set dedicated 1 +set ui_console 1 ' + arguments)
                self.assertEqual(install.server_cfg.read_bytes(),
                                 config_model.server_cfg(form, server_cfg))
                install.finish_run(launcher)

    def test_enter_launches_from_fields_boxes_lists_and_the_rotation(self):
        cases = [
            # focused control, Tab presses from Launch
            (rc.IDC_HOST_NAME, 8),   # host name
            (rc.IDC_TEAM_DAMAGE, 13),  # Team Damage check box
            (rc.IDC_MAX_CLIENTS, 2),   # maximum clients, closed
            (rc.IDC_ROTATION, 19),  # rotation
        ]
        for control, tabs in cases:
            with self.subTest(control=control):
                install = self.make_install(server_cfg=HOST_CFG)
                launcher = self.start(install)
                launcher.keys(*["Tab"] * tabs)
                launcher.wait_focus(control)
                state = launcher.control(control)
                self.launch_with_enter(launcher, install)
                install.finish_run(launcher)
                after = launcher.control(control)
                # Enter changed nothing in the focused control itself.
                for key in ("text", "check"):
                    self.assertEqual(after.get(key), state.get(key))

    def test_typed_directory_is_used_by_the_next_launch(self):
        cases = [
            # typed suffix, executable path on the command line
            ("", "\\MOHAA.exe"),
            ("\\", "\\\\MOHAA.exe"),  # nothing removes the extra backslash
        ]
        for suffix, exe in cases:
            with self.subTest(suffix=suffix):
                registered = self.make_install(server_cfg=HOST_CFG)
                typed = self.make_install(server_cfg=HOST_CFG)
                before = registered.snapshot()
                launcher = self.start(registered)
                launcher.click_control(rc.IDC_INSTALL_DIR)
                launcher.wait_focus(rc.IDC_INSTALL_DIR)
                launcher.keys("End", "shift+Home", "BackSpace")
                launcher.type(typed.win + suffix)
                launcher.wait_for(lambda: launcher.text(rc.IDC_INSTALL_DIR) == typed.win + suffix,
                                  "directory typed")
                form = config_model.Form(launcher.controls())
                # The dialog's settings were not read from that folder's
                # server.cfg: the launch asks first.
                launcher.keys("Return")
                launcher.answer(launcher.wait_popup(), True)
                record = typed.wait_launches(1)[0]
                self.assertTrue(record["cmdline"].startswith(
                    b'"' + (typed.win + exe).encode(ANSI) + b'" +set dedicated 1'))
                self.assertEqual(record["cwd"].rstrip(b"\\"), typed.win.encode(ANSI))
                self.assertEqual(typed.server_cfg.read_bytes(),
                                 config_model.server_cfg(form, HOST_CFG))
                typed.finish_run(launcher)
                self.assertEqual(registered.snapshot(), before)
                self.assertEqual(registered.launches(), [])

    def test_about_box_stays_on_screen_while_the_server_runs(self):
        install = self.make_install(server_cfg=HOST_CFG)
        launcher = self.start(install)
        about = e2e.Window(self.session, e2e.ABOUT_CAPTION)
        launcher.click_control(rc.IDC_ABOUT)
        about.wait("visible")
        launcher.click_control(rc.IDOK)
        install.wait_launches(1)
        self.assertFalse(launcher.visible())
        self.assertTrue(about.visible())
        install.finish_run(launcher)
        self.assertTrue(about.visible())
        about.keys("Return")
        about.wait("gone")
        self.assertTrue(launcher.running())


class LaunchFailureTest(e2e.E2ETestCase):
    """Each failure is told in a message box; nothing is lost, and the dialog
    comes back."""

    def dismiss(self, popup):
        box = e2e.Window(self.session, f"#{popup['window']['hwnd']}")
        box.keys("Return")
        box.wait("gone")

    def run_failure(self, install, prepare=None, screenshot=None):
        """Launches with Enter and returns the message shown, once dismissed."""
        launcher = self.start(install)
        if prepare:
            prepare(launcher)
        launcher.keys("Return")
        popup = launcher.wait_popup()
        text = e2e.message_text(popup)
        if screenshot:
            e2e.Window(self.session, f"#{popup['window']['hwnd']}").screenshot(screenshot)
        self.dismiss(popup)
        launcher.wait("visible")
        self.assertTrue(launcher.running())
        self.assertEqual(install.launches(), [])
        return text

    def error_text(self, code):
        return self.session.ui.call("errortext", code)["text"].strip()

    def test_failures_are_told_and_lose_nothing(self):
        def hold(share):
            return lambda install: self.session.hold_file(install.server_cfg, share)

        def hold_player_cfg(install):
            self.session.hold_file(install.player_cfg, "none")

        def folder_for_bak(install):
            install.player_bak.mkdir()

        def folder_for_server_cfg(install):
            install.server_cfg.unlink()
            install.server_cfg.mkdir()

        def no_executable(install):
            (install.path / "MOHAA.exe").unlink()

        # Error codes whose system text may explain the failure.
        locked, missing = (5, 32), (2, 3)  # access denied, sharing violation; not found
        cases = [
            # name, how the installation is spoiled, what the message names, its
            # error codes, whether temp.cfg is left with the new settings (None:
            # either way), whether server.cfg was replaced (the game did not start)
            ("server.cfg held open, nothing shared", hold("none"), "server.cfg", locked, None, False),
            ("server.cfg held open for reading", hold("read"), "server.cfg", locked, True, False),
            ("a folder where server.cfg should be", folder_for_server_cfg, "server.cfg", locked, False,
             False),
            ("player config held open", hold_player_cfg, "unnamedsoldier.cfg", locked, False, False),
            ("player config backup blocked by a folder", folder_for_bak, "unnamedsoldier.bak",
             locked, False, False),
            ("missing executable", no_executable, "\\MOHAA.exe", missing, False, True),
        ]
        for name, spoil, named, codes, temp_left, replaced in cases:
            with self.subTest(name):
                install = self.make_install(server_cfg=HOST_CFG)
                spoil(install)
                before = install.snapshot()
                forms = []
                text = self.run_failure(
                    install, lambda launcher: forms.append(config_model.Form(launcher.controls())),
                    screenshot="message-" + name.replace(" ", "-").replace(",", ""))
                self.assertIn(install.win, text)
                self.assertIn(named, text)
                self.assertTrue(any(self.error_text(code) in text for code in codes),
                                f"no system error text in {text!r}")
                after = install.snapshot()
                if BAK not in before and BAK in after:
                    # The backup made before the step that failed: a copy.
                    self.assertEqual(after.pop(BAK), before.get(PLAYER_CFG))
                if replaced:
                    # The game could not start; server.cfg already holds the new
                    # settings with every kept line.
                    self.assertEqual(after.pop(SERVER_CFG), config_model.server_cfg(forms[0], HOST_CFG))
                    before.pop(SERVER_CFG)
                if temp_left is not None:
                    self.assertEqual(TEMP_CFG in after, temp_left, "temp.cfg left")
                after.pop(TEMP_CFG, None)
                self.assertEqual(after, before)

    def test_a_number_the_lists_do_not_offer_is_refused(self):
        cases = [
            # name, server.cfg, the settings named
            ("a mod's game type", b"set g_gametype 6\r\nseta sv_maxclients 16\r\n", ["Game type"]),
            ("more clients than the list holds", b"sv_maxclients 40\r\n",
             ["Maximum clients allowed"]),
            ("neither", b'seta sv_maxclients "0"\r\nset g_gametype 0\r\n',
             ["Maximum clients allowed", "Game type"]),
        ]
        for name, server_cfg, settings in cases:
            with self.subTest(name):
                install = self.make_install(server_cfg=server_cfg)
                before = install.snapshot()
                text = self.run_failure(install, screenshot="message-" + name.replace(" ", "-")
                                        .replace("'", ""))
                for setting in settings:
                    self.assertIn(f'"{setting}"', text)
                self.assertIn("Choose a value", text)
                self.assertEqual(install.snapshot(), before)

    def test_directory_too_long_is_refused(self):
        install = self.make_install(server_cfg=HOST_CFG)
        before = install.snapshot()
        # As long as the field gives (254 characters): the derived paths cannot fit.
        long_dir = install.win + "\\" + "x" * (253 - len(install.win))

        def type_long_dir(launcher):
            launcher.set_text(rc.IDC_INSTALL_DIR, long_dir)

        text = self.run_failure(install, type_long_dir)
        self.assertIn(long_dir, text)
        self.assertEqual(install.snapshot(), before)


if __name__ == "__main__":
    unittest.main()
