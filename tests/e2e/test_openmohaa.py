"""OpenMoHAA's dedicated server, end to end: a stand-in under each of its
release's names in the installation gets a third entry in the executable list
and is launched from it; a server.cfg in OpenMoHAA's home folder, which it
would run in place of the dialog's settings, refuses that launch and changes
no file; an installation without it keeps the two entries of before."""

import unittest

import brennock_e2e as e2e
import config_model
import resource_ids as rc
from brennock_e2e import setUpModule, tearDownModule  # noqa: F401 (module fixtures)

ANSI = config_model.ANSI

GAME_ENTRY = "Original MOHAA.EXE (can be used by any version of MOH)"
SERVER_ENTRY = "MOHAA_server.exe (only to be used for v1.11 or greater)"
OPENMOHAA_ENTRY = 2

HOST_CFG = (
    b"// Normandy server\r\n"
    b'seta sv_hostname "Normandy 24/7"\r\n'
    b'seta sv_maxclients "16"\r\n'
    b"set g_gametype 2\r\n"
    b'seta sv_maplist "obj/obj_team2 obj/obj_team4"\r\n'
    b'seta sv_fps "20"\r\n'
)
HOME_CFG = b'// OpenMoHAA\'s own\r\nseta sv_hostname "From the home folder"\r\n'



class OpenMohaaTest(e2e.E2ETestCase):

    def setUp(self):
        super().setUp()
        appdata_win, appdata = self.session.appdata_dir()
        self.home_cfg = appdata / "openmohaa" / "main" / "server.cfg"
        self.home_cfg_win = appdata_win + "\\openmohaa\\main\\server.cfg"
        self.remove_home_cfg()  # a run cut short may have left one
        self.addCleanup(self.remove_home_cfg)

    def remove_home_cfg(self):
        self.home_cfg.unlink(missing_ok=True)

    def executables(self, launcher):
        return launcher.control(rc.IDC_EXECUTABLE)["combo"]

    def launch_with_enter(self, launcher, install):
        launcher.keys("Return")
        return install.wait_launches(1)[0]

    def test_each_release_name_is_offered_and_launched(self):
        cases = [
            # stand-ins in the installation, the one offered
            (["omohaaded.exe"], "omohaaded.exe"),
            (["omohaaded.x86.exe"], "omohaaded.x86.exe"),
            (["omohaaded.x86_64.exe"], "omohaaded.x86_64.exe"),
            (["omohaadedx86.exe"], "omohaadedx86.exe"),
            (["omohaadedx86_64.exe"], "omohaadedx86_64.exe"),
            (["omohaadedx86_64.exe", "omohaaded.x86.exe"], "omohaaded.x86.exe"),
        ]
        for stand_ins, offered in cases:
            with self.subTest(stand_ins=stand_ins):
                install = self.make_install(server_cfg=HOST_CFG)
                for name in stand_ins:
                    install.add_stand_in(name)
                player_cfg = install.player_cfg.read_bytes()
                launcher = self.start(install)
                combo = self.executables(launcher)
                self.assertEqual(combo["items"], [GAME_ENTRY, SERVER_ENTRY,
                                                  f"OpenMoHAA dedicated server ({offered})"])
                self.assertEqual(combo["selected"], 0)

                launcher.select(rc.IDC_EXECUTABLE, OPENMOHAA_ENTRY)
                form = config_model.Form(launcher.controls())
                record = self.launch_with_enter(launcher, install)
                exe = f"{install.win}\\{offered}".encode(ANSI)
                self.assertEqual(record["exe"].lower(), exe.lower())
                self.assertEqual(record["cmdline"],
                                 b'"' + exe + b'" +set dedicated 1 +set ui_console 1 '
                                 b"+set gametype 1 +set sv_maxclients 16 +map obj/obj_team2 "
                                 b"+exec server.cfg")
                self.assertEqual(record["cwd"], install.win.encode(ANSI))
                self.assertEqual(install.server_cfg.read_bytes(),
                                 config_model.server_cfg(form, HOST_CFG))
                self.assertEqual(install.player_bak.read_bytes(), player_cfg)
                install.finish_run(launcher)
                launcher.wait_for(lambda: install.player_cfg.read_bytes() == player_cfg,
                                  "player configuration restored")

    def test_without_openmohaa_the_list_holds_the_two_entries(self):
        launcher = self.start(self.make_install(server_cfg=HOST_CFG))
        combo = self.executables(launcher)
        self.assertEqual(combo["items"], [GAME_ENTRY, SERVER_ENTRY])
        self.assertEqual(combo["selected"], 0)

    def test_a_home_server_cfg_refuses_openmohaas_launch_only(self):
        install = self.make_install(server_cfg=HOST_CFG)
        install.add_stand_in("omohaaded.exe")
        self.home_cfg.parent.mkdir(parents=True, exist_ok=True)
        self.home_cfg.write_bytes(HOME_CFG)
        before = install.snapshot()
        launcher = self.start(install)

        launcher.select(rc.IDC_EXECUTABLE, OPENMOHAA_ENTRY)
        launcher.keys("Return")
        text = launcher.read_message("message-openmohaa-home-server-cfg")
        launcher.wait("visible")
        self.assertIn(self.home_cfg_win, text.replace("\n", ""))
        self.assertIn("instead of the settings in this dialog", text)
        self.assertIn("Rename or remove that file", text)
        self.assertEqual(install.launches(), [])
        self.assertEqual(install.snapshot(), before)  # no backup, no temp.cfg, nothing written
        self.assertEqual(self.home_cfg.read_bytes(), HOME_CFG)

        # The game's own executable is launched as ever: the home folder is not its.
        launcher.select(rc.IDC_EXECUTABLE, 0)
        record = self.launch_with_enter(launcher, install)
        self.assertTrue(record["cmdline"].startswith(
            b'"' + (install.win + "\\MOHAA.exe").encode(ANSI) + b'"'))
        install.finish_run(launcher)


if __name__ == "__main__":
    unittest.main()
