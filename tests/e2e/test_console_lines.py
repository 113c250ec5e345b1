"""Lines of server.cfg as the game's console runs them: commands joined by ';',
indented lines. The dialog shows what the server runs with, judged by the
independent model of the console (config_model), and a launch keeps the
file's own commands while the server takes the dialog's values."""

import re
import unittest

import brennock_e2e as e2e
import config_model
import resource_ids as rc
from brennock_e2e import setUpModule, tearDownModule  # noqa: F401 (module fixtures)

CONSOLE_LINES = (
    b"// Written by hand: commands joined by ';', indented lines\r\n"
    b'seta sv_maxclients "12"; set important_custom 99\r\n'
    b'\tseta sv_hostname "Tabbed"\r\n'
    b'  seta g_motd "Indented"\r\n'
    b'set a 1; seta rconpassword "hidden"\r\n'
    b"sets Admin Chief;\r\n"
    b'set g_gametype 3; echo "round based; for now"\r\n'
    b'seta sv_maplist "dm/mohdm1 dm/mohdm2"; map dm/mohdm2 // start here; then rotate\r\n'
    b'sets URL "http://example.org/;x"\r\n'
    b"set b 2 // seta sv_hostname \"Commented\"; set c 3\r\n"
)

# The managed settings the dialog shows in an edit, by the model's names.
TEXTS = {
    b"sv_hostname": rc.IDC_HOST_NAME, b"admin": rc.IDC_ADMIN_NAME, b"g_motd": rc.IDC_MOTD,
    b"url": rc.IDC_URL, b"connection": rc.IDC_CONNECTION, b"rconpassword": rc.IDC_RCON_PASSWORD,
    b"sv_minping": rc.IDC_MIN_PING, b"sv_maxping": rc.IDC_MAX_PING,
    b"fraglimit": rc.IDC_FRAG_LIMIT, b"timelimit": rc.IDC_TIME_LIMIT,
    b"g_inactivekick": rc.IDC_INACTIVE_KICK, b"g_inactivespectate": rc.IDC_INACTIVE_SPECTATE,
    b"map": rc.IDC_DEFAULT_MAP,
}
SWITCHES = {b"g_teamdamage": rc.IDC_TEAM_DAMAGE, b"sv_gamespy": rc.IDC_GAMESPY,
            b"sv_allowdownload": rc.IDC_ALLOW_DOWNLOAD}


def atoi(value):
    match = re.match(rb"[ \t\n\v\f\r]*([+-]?\d+)", value)
    return int(match.group(1)) if match else 0


def shown(controls, name):
    """What the dialog shows for a managed setting, as the model writes its value."""
    if name in TEXTS:
        return controls[TEXTS[name]]["text"].encode(config_model.ANSI)
    if name in SWITCHES:
        return controls[SWITCHES[name]]["check"]
    if name == b"sv_maxclients":
        return controls[rc.IDC_MAX_CLIENTS]["text"].encode()
    if name == b"g_gametype":
        return controls[rc.IDC_GAME_TYPE]["combo"]["selected"] + 1
    return b" ".join(e.encode(config_model.ANSI) for e in controls[rc.IDC_ROTATION]["tree"]["items"])


def as_shown(name, value):
    """A value the server runs with, as the dialog would show it."""
    if name in SWITCHES:
        return int(atoi(value) != 0)
    if name == b"sv_maxclients":
        return b"%d" % atoi(value)
    if name == b"g_gametype":
        return atoi(value)
    return value


class ConsoleLinesTest(e2e.E2ETestCase):

    def assert_shows_what_the_server_runs_with(self, launcher, script):
        controls = launcher.controls()
        runs_with = config_model.server_runs_with(script)
        for name, value in runs_with.items():
            with self.subTest(setting=name.decode()):
                self.assertEqual(shown(controls, name), as_shown(name, value))
        return runs_with

    def test_joined_and_indented_lines_open_as_the_server_runs_them(self):
        install = self.make_install(server_cfg=CONSOLE_LINES)
        launcher = self.start(install)
        runs_with = self.assert_shows_what_the_server_runs_with(launcher, CONSOLE_LINES)
        # The model's reading, spelled out.
        self.assertEqual(runs_with, {
            b"sv_maxclients": b"12", b"sv_hostname": b"Tabbed", b"g_motd": b"Indented",
            b"rconpassword": b"hidden", b"admin": b"Chief", b"g_gametype": b"3",
            b"sv_maplist": b"dm/mohdm1 dm/mohdm2", b"map": b"dm/mohdm2",
            b"url": b"http://example.org/;x"})

    def test_a_launch_keeps_the_files_own_commands_and_runs_with_the_dialogs_values(self):
        install = self.make_install(server_cfg=CONSOLE_LINES)
        launcher = self.start(install)
        launcher.set_text(rc.IDC_HOST_NAME, "Dialog Host")
        form = config_model.Form(launcher.controls())
        launcher.keys("Return")
        record = install.wait_launches(1)[0]
        written = install.server_cfg.read_bytes()
        self.assertEqual(written, config_model.server_cfg(form, CONSOLE_LINES))
        self.assertEqual(record["cmdline"], config_model.command_line(form, install.win))
        lines = written.split(b"\r\n")
        for own in (b" set important_custom 99", b"set a 1", b' echo "round based; for now"',
                    b'set b 2 // seta sv_hostname "Commented"; set c 3'):
            self.assertIn(own, lines)
        runs_with = config_model.server_runs_with(written)
        self.assertEqual(runs_with[b"sv_hostname"], b"Dialog Host")
        self.assertEqual(runs_with[b"rconpassword"], b"hidden")
        install.finish_run(launcher)

        # Opened again, the new file shows the same.
        launcher.end()
        launcher = self.start(install)
        self.assert_shows_what_the_server_runs_with(launcher, written)


if __name__ == "__main__":
    unittest.main()
