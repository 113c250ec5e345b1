"""A server run whose end the launcher did not see, end to end: the launcher
killed while the stand-in server runs, a second launcher during a run, a
normal run that leaves nothing behind, and the hidden dialog answering (but
not obeying) what other programs send it while the server runs."""

import unittest

import brennock_e2e as e2e
import resource_ids as rc
from brennock_e2e import setUpModule, tearDownModule  # noqa: F401 (module fixtures)

WM_NULL = 0x0000
WM_COMMAND = 0x0111
WM_SYSCOMMAND = 0x0112
SC_CLOSE = 0xF060

SERVER_CFG = b'seta sv_hostname "Cut Off"\r\nseta sv_maxclients "8"\r\nset g_gametype 1\r\n'

# Files of a scratch installation, as its snapshot names them.
RECORD = "Main/brennock.run"
SERVER = "Main/server.cfg"
BAK = "Main/configs/unnamedsoldier.bak"



class CutOffRunTest(e2e.E2ETestCase):

    def launch(self, launcher, install, count=1):
        """Presses Enter and waits for the stand-in server's record number `count`."""
        launcher.keys("Return")
        return install.wait_launches(count)[count - 1]

    def start_with_message(self, install):
        """Starts the launcher on `install`; returns it with the message its
        start-up shows before the dialog, once the dialog shows."""
        self.end_programs()
        self.session.register(install.win)
        launcher = e2e.Launcher(self.session).wait_created()
        text = launcher.read_message()
        launcher.wait("visible")
        return launcher, text

    def assert_said_nothing(self, launcher):
        self.assertTrue(launcher.visible())
        self.assertEqual(launcher.popups(), [])

    def assert_put_back(self, text, install):
        self.assertIn("not seen to end", text)
        self.assertIn("unnamedsoldier.cfg", text)
        self.assertIn("unnamedsoldier.bak", text)
        self.assertIn(e2e.win_path(install.player_cfg), text)

    def assert_still_running(self, text, install):
        self.assertIn("a server started from this installation is still running", text)
        self.assertIn(install.win, text)

    def test_killed_launcher_then_server_ended_is_finished_at_the_next_start(self):
        install = self.make_install(server_cfg=SERVER_CFG)
        original = install.player_cfg.read_bytes()
        launcher = self.start(install)
        record = self.launch(launcher, install)
        self.assertTrue(install.run_record.exists(), "the run is on record")
        launcher.kill()
        install.end_server(record)
        self.assertEqual(install.player_cfg.read_bytes(), e2e.STAND_IN_PLAYER_CFG)

        launcher, text = self.start_with_message(install)
        self.assert_put_back(text, install)
        self.assertEqual(install.player_cfg.read_bytes(), original)
        self.assertFalse(install.run_record.exists())

        # A further whole launch backs up and restores the player's own configuration.
        record = self.launch(launcher, install, count=2)
        self.assertEqual(install.player_bak.read_bytes(), original)
        install.end_server(record)
        launcher.wait("visible")
        install.wait_run_finished()
        self.assertEqual(install.player_cfg.read_bytes(), original)
        self.assert_said_nothing(launcher)

    def test_killed_launcher_restarted_while_the_server_runs_waits_for_it(self):
        install = self.make_install(server_cfg=SERVER_CFG)
        original = install.player_cfg.read_bytes()
        launcher = self.start(install)
        record = self.launch(launcher, install)
        launcher.kill()

        # Start-up leaves the running server's files alone and says nothing.
        launcher = self.start(install)
        self.assert_said_nothing(launcher)
        before = install.snapshot()
        self.assertIn(RECORD, before)
        self.assertEqual(install.player_cfg.read_bytes(), e2e.STAND_IN_PLAYER_CFG)
        launcher.keys("Return")
        self.assert_still_running(launcher.read_message(), install)
        self.assertEqual(install.snapshot(), before)
        self.assertEqual(len(install.launches()), 1)

        # Once it has ended, a launch first puts the player configuration back.
        install.end_server(record)
        launcher.wait("visible")
        launcher.keys("Return")
        self.assert_put_back(launcher.read_message(), install)
        record = install.wait_launches(2)[1]
        self.assertEqual(install.player_bak.read_bytes(), original)
        install.end_server(record)
        launcher.wait("visible")
        install.wait_run_finished()
        self.assertEqual(install.player_cfg.read_bytes(), original)

    def test_second_launcher_during_a_run_is_refused(self):
        install = self.make_install(server_cfg=SERVER_CFG)
        original = install.player_cfg.read_bytes()
        first = self.start(install)
        record = self.launch(first, install)
        before = install.snapshot()

        second = self.session.start_launcher(install, alongside=True)
        self.assert_said_nothing(second)
        second.keys("Return")
        self.assert_still_running(second.read_message(), install)
        self.assertEqual(install.snapshot(), before)
        self.assertEqual(len(install.launches()), 1)
        second.keys("Escape")
        second.wait_exit()

        install.end_server(record)
        first.wait("visible")
        install.wait_run_finished()
        self.assertEqual(install.player_cfg.read_bytes(), original)
        self.assertEqual(install.player_bak.read_bytes(), original)

    def test_normal_run_leaves_nothing_new_and_the_next_start_says_nothing(self):
        def no_configs_folder(install):
            e2e.shutil.rmtree(install.main / "configs")

        cases = [
            # name, how the installation is prepared, files a launch adds
            ("with a player configuration", None, {BAK}),
            ("a game never run: no configs folder", no_configs_folder, set()),
        ]
        for name, prepare, added in cases:
            with self.subTest(name):
                install = self.make_install(server_cfg=SERVER_CFG)
                if prepare:
                    prepare(install)
                before = install.snapshot()
                launcher = self.start(install)
                record = self.launch(launcher, install)
                install.end_server(record)
                launcher.wait("visible")
                launcher.keys("Escape")
                launcher.wait_exit()
                after = install.snapshot()
                self.assertEqual(set(after) - set(before), added)
                self.assertNotEqual(after[SERVER], before[SERVER])  # the launch did happen
                for unchanged in set(before) - {SERVER}:
                    self.assertEqual(after[unchanged], before[unchanged], unchanged)

                self.assert_said_nothing(self.start(install))
                self.assertEqual(install.snapshot(), after)

    def test_a_run_that_cannot_be_put_on_record_is_not_launched(self):
        install = self.make_install(server_cfg=SERVER_CFG)
        install.run_record.mkdir()  # a folder where the record should be
        before = install.snapshot()
        launcher = self.start(install)
        launcher.keys("Return")
        text = launcher.read_message()
        self.assertIn("record of the run could not be written", text)
        self.assertIn(e2e.win_path(install.run_record), text)
        self.assertIn(self.session.ui.call("errortext", 5)["text"].strip(), text)  # access denied
        launcher.wait("visible")
        self.assertEqual(install.snapshot(), before)
        self.assertEqual(install.launches(), [])

    def test_hidden_dialog_answers_but_obeys_no_command_while_the_server_runs(self):
        install = self.make_install(server_cfg=SERVER_CFG)
        original = install.player_cfg.read_bytes()
        launcher = self.start(install)
        self.launch(launcher, install)
        self.assertFalse(launcher.visible())

        reply = launcher.send(WM_NULL, limit=2.0)
        self.assertTrue(reply["completed"], f"WM_NULL not answered within 2 s: {reply}")
        # A Launch command sent to the dialog is answered at once: no second
        # launch waits inside it.
        self.assertTrue(launcher.send(WM_COMMAND, rc.IDOK, limit=2.0)["completed"])
        self.assertTrue(launcher.call("press", rc.IDOK, 2000)["completed"])
        # Posted ones, and the close box, are taken and ignored as well.
        launcher.post(WM_COMMAND, rc.IDOK)
        launcher.post_click(rc.IDOK)
        launcher.post(WM_SYSCOMMAND, SC_CLOSE)
        self.answers_twice(launcher)
        self.assertEqual(len(install.launches()), 1)
        self.assertFalse(launcher.visible())
        self.assertTrue(launcher.running())

        install.finish_run(launcher)
        self.assertEqual(install.player_cfg.read_bytes(), original)
        # Nothing posted during the run is left to launch again now.
        self.answers_twice(launcher)
        self.assertTrue(launcher.visible())
        self.assertTrue(launcher.running())
        self.assertEqual(len(install.launches()), 1)
        self.assertFalse(install.run_record.exists())

    def answers_twice(self, launcher):
        """Two round trips to the dialog's thread: messages posted before them
        have been handed on by the second."""
        for _ in range(2):
            self.assertTrue(launcher.send(WM_NULL, limit=2.0)["completed"])


if __name__ == "__main__":
    unittest.main()
