"""server.cfg is never overwritten unasked, end to end: a file saved by another
program while the dialog is open, an installation the registry does not know
typed into the field, and a folder that is not an installation."""

import unittest

import brennock_e2e as e2e
import config_model
import resource_ids as rc
import winconst as wc
from brennock_e2e import setUpModule, tearDownModule  # noqa: F401 (module fixtures)

# The dialog opens on this file ...
BEFORE_EDIT = (
    b"// Hand-kept server\r\n"
    b'seta sv_hostname "Before edit"\r\n'
    b'seta sv_maxclients "12"\r\n'
    b"set g_gametype 2\r\n"
    b'seta sv_maplist "obj/obj_team2 obj/obj_team4"\r\n'
    b'seta sv_fps "20"\r\n'
)
# ... which an editor then saves so, following a guide.
AFTER_EDIT = (
    b"// Hand-kept server\r\n"
    b'seta sv_hostname "After edit"\r\n'
    b'seta sv_maxclients "24"\r\n'
    b"set g_gametype 2\r\n"
    b'seta sv_maplist "dm/mohdm6 obj/obj_team1"\r\n'
    b'seta sv_fps "20"\r\n'
    b'seta g_allowjointime "30"\r\n'
)

# An installation's own settings, which the defaults must not replace.
THEIRS = (
    b'seta sv_hostname "Normandy 24/7"\r\n'
    b'seta rconpassword "their-secret"\r\n'
    b'seta sv_maxclients "24"\r\n'
    b"set g_gametype 3\r\n"
    b'seta sv_maplist "obj/obj_team1 obj/obj_team3"\r\n'
    b"map obj/obj_team1\r\n"
    b'seta sv_fps "20"\r\n'
)



class HandEditTest(e2e.E2ETestCase):

    def question(self, launcher, screenshot=None):
        """Presses Launch (Enter); returns the question box and its text once
        it shows, having checked it is one: the program's caption, Yes and No,
        No the default button."""
        launcher.keys("Return")
        popup = launcher.wait_popup()
        self.assertEqual(popup["window"]["caption"], e2e.MAIN_CAPTION)
        buttons = {c["text"]: c for c in popup["controls"] if c["class"] == "Button"}
        self.assertEqual(sorted(buttons), ["&No", "&Yes"])
        self.assertEqual(buttons["&No"]["style"] & wc.BS_TYPEMASK, wc.BS_DEFPUSHBUTTON)
        if screenshot:
            e2e.Window(self.session, f"#{popup['window']['hwnd']}").screenshot(screenshot)
        return popup, e2e.message_text(popup)

    def test_a_hand_edit_is_asked_about_no_shows_it_yes_launches_the_dialog(self):
        for yes in (False, True):
            with self.subTest("Yes" if yes else "No"):
                install = self.make_install(server_cfg=BEFORE_EDIT)
                launcher = self.start(install)
                self.assertEqual(launcher.text(rc.IDC_HOST_NAME), "Before edit")
                self.assertEqual(launcher.text(rc.IDC_MAX_CLIENTS), "12")
                form = config_model.Form(launcher.controls())
                install.server_cfg.write_bytes(AFTER_EDIT)
                before = install.snapshot()

                popup, text = self.question(launcher, screenshot="question-hand-edit")
                self.assertIn(install.win + "\\Main\\server.cfg", text)
                self.assertIn('"Host name", "Maximum clients allowed", "Map rotation"', text)
                launcher.answer(popup, yes)

                if not yes:
                    launcher.wait_for(lambda: launcher.text(rc.IDC_HOST_NAME) == "After edit",
                                      "the file's host name shown")
                    self.assertEqual(launcher.text(rc.IDC_MAX_CLIENTS), "24")
                    # The file's rotation replaces the dialog's.
                    self.assertEqual(launcher.control(rc.IDC_ROTATION)["tree"]["items"],
                                     ["dm/mohdm6", "obj/obj_team1"])
                    self.assertTrue(launcher.visible())
                    self.assertEqual(install.snapshot(), before)
                    self.assertEqual(install.launches(), [])
                    continue
                record = install.wait_launches(1)[0]
                self.assertEqual(record["cmdline"], config_model.command_line(form, install.win))
                written = install.server_cfg.read_bytes()
                self.assertEqual(written, config_model.server_cfg(form, AFTER_EDIT))
                self.assertIn(b'seta sv_hostname "Before edit"\r\n', written)
                self.assertIn(b'seta g_allowjointime "30"\r\n', written)
                install.finish_run(launcher)

    def test_no_change_and_an_unmanaged_change_ask_nothing(self):
        cases = [
            # name, what another program saves while the dialog is open
            ("the same bytes saved again", BEFORE_EDIT),
            ("a line Brennock does not manage", BEFORE_EDIT + b'seta g_allowjointime "30"\r\n'),
        ]
        for name, saved in cases:
            with self.subTest(name):
                install = self.make_install(server_cfg=BEFORE_EDIT)
                launcher = self.start(install)
                form = config_model.Form(launcher.controls())
                install.server_cfg.write_bytes(saved)
                launcher.keys("Return")
                # A question would hold the launch: the server starts only without one.
                record = install.wait_launches(1)[0]
                self.assertEqual(record["cmdline"], config_model.command_line(form, install.win))
                self.assertEqual(install.server_cfg.read_bytes(),
                                 config_model.server_cfg(form, saved))
                install.finish_run(launcher)

    def test_an_unregistered_installation_typed_in_is_asked_about_then_launched(self):
        install = self.make_install(server_cfg=THEIRS)
        before = install.snapshot()
        launcher = self.start(None)
        self.assertEqual(launcher.text(rc.IDC_INSTALL_DIR), "")
        self.assertEqual(launcher.text(rc.IDC_HOST_NAME), "Host Name")  # the defaults
        launcher.click_control(rc.IDC_INSTALL_DIR)
        launcher.wait_focus(rc.IDC_INSTALL_DIR)
        launcher.type(install.win)
        launcher.wait_for(lambda: launcher.text(rc.IDC_INSTALL_DIR) == install.win,
                          "directory typed")

        popup, text = self.question(launcher, screenshot="question-typed-folder")
        self.assertIn("not read from this server.cfg", text)
        self.assertIn(install.win + "\\Main\\server.cfg", text)
        launcher.answer(popup, False)
        launcher.wait_for(lambda: launcher.text(rc.IDC_HOST_NAME) == "Normandy 24/7",
                          "the folder's host name shown")
        controls = launcher.controls()
        self.assertEqual(controls[rc.IDC_RCON_PASSWORD]["text"], "their-secret")
        self.assertEqual(controls[rc.IDC_MAX_CLIENTS]["text"], "24")
        self.assertEqual(controls[rc.IDC_GAME_TYPE]["text"], "Round Based")
        self.assertEqual(controls[rc.IDC_ROTATION]["tree"]["items"],
                         ["obj/obj_team1", "obj/obj_team3"])
        self.assertEqual(controls[rc.IDC_DEFAULT_MAP]["text"], "obj/obj_team1")
        self.assertEqual(install.snapshot(), before)
        self.assertEqual(install.launches(), [])

        # The dialog now shows that file: the second launch asks nothing and starts it.
        form = config_model.Form(controls)
        launcher.keys("Return")
        record = install.wait_launches(1)[0]
        self.assertEqual(record["cmdline"], config_model.command_line(form, install.win))
        self.assertIn(b"+set sv_maxclients 24 +map obj/obj_team1", record["cmdline"])
        written = install.server_cfg.read_bytes()
        self.assertEqual(written, config_model.server_cfg(form, THEIRS))
        self.assertIn(b'seta rconpassword "their-secret"\r\n', written)
        install.finish_run(launcher)

    def test_a_folder_without_main_is_refused(self):
        install = self.make_install(main=False)
        before = install.snapshot()
        launcher = self.start(install)
        launcher.keys("Return")
        text = launcher.read_message("message-not-an-installation")
        self.assertIn(install.win, text)
        self.assertIn("not a MoH:AA installation", text)
        self.assertIn("the folder that holds the game's Main folder", text)
        self.assertTrue(launcher.visible())
        self.assertEqual(install.snapshot(), before)
        self.assertEqual(install.launches(), [])


if __name__ == "__main__":
    unittest.main()
