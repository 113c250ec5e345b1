"""The dialog opens showing the settings of the installation's server.cfg, or
the defaults when there is none."""

import unittest

import re

import brennock_e2e as e2e
import resource_ids as rc
from brennock_e2e import setUpModule, tearDownModule  # noqa: F401 (module fixtures)

TEXT_FIELDS = {
    rc.IDC_HOST_NAME: "host name", rc.IDC_ADMIN_NAME: "admin name", rc.IDC_MOTD: "MOTD",
    rc.IDC_URL: "URL", rc.IDC_CONNECTION: "connection", rc.IDC_RCON_PASSWORD: "RCON password",
    rc.IDC_FRAG_LIMIT: "frag limit", rc.IDC_TIME_LIMIT: "time limit",
    rc.IDC_INACTIVE_SPECTATE: "inactive spectate", rc.IDC_INACTIVE_KICK: "inactive kick",
    rc.IDC_MIN_PING: "min ping", rc.IDC_MAX_PING: "max ping", rc.IDC_DEFAULT_MAP: "default map",
}
CHECK_BOXES = {rc.IDC_TEAM_DAMAGE: "team damage", rc.IDC_ALLOW_DOWNLOAD: "allow download",
               rc.IDC_GAMESPY: "GameSpy"}
LISTS = {rc.IDC_MAX_CLIENTS: "max clients", rc.IDC_GAME_TYPE: "game type"}


def form_state(launcher):
    """The managed settings as the dialog shows them, by name."""
    controls = launcher.controls()
    state = {name: controls[i]["text"] for i, name in TEXT_FIELDS.items()}
    state.update({name: controls[i]["check"] for i, name in CHECK_BOXES.items()})
    state.update({name: controls[i]["combo"]["selected"] for i, name in LISTS.items()})
    state["rotation"] = controls[rc.IDC_ROTATION]["tree"]["items"]
    return state


def opened_file(**changes):
    """What a server.cfg holding only the given keys shows: start-up's state
    (empty texts, cleared boxes, first list entries) with those changes."""
    state = {name: "" for name in TEXT_FIELDS.values()}
    state.update({name: 0 for name in CHECK_BOXES.values()})
    state.update({"max clients": 0, "game type": 0, "rotation": []})
    state.update({k.replace("_", " "): v for k, v in changes.items()})
    return state


EVERY_KEY = (
    b'// A server with every setting the launcher manages\r\n'
    b'seta sv_hostname "Caf\xe9 Normandie 24/7"\r\n'
    b'sets Admin "Sgt. Baker"\r\n'
    b'seta g_motd "Welcome! No spawn killing."\r\n'
    b'sets URL "http://clan.example.org/"\r\n'
    b'sets Connection "Fibre 100/20"\r\n'
    b'seta rconpassword "s3cr3t!"\r\n'
    b'seta sv_maxclients "24"\r\n'
    b'set g_gametype 3\r\n'
    b'seta sv_minping "0"\r\n'
    b'seta sv_maxping "350"\r\n'
    b'seta g_teamdamage "1"\r\n'
    b'seta sv_gamespy "0"\r\n'
    b'seta sv_allowDownload "1"\r\n'
    b'set g_inactiveSpectate "120"\r\n'
    b'set g_inactiveKick "600"\r\n'
    b'seta timelimit "25"\r\n'
    b'seta fraglimit "50"\r\n'
    b'seta sv_maplist "obj/obj_team2 obj/obj_team4 dm/mohdm6 obj/obj_team1"\r\n'
    b'map obj/obj_team4\r\n'
    b'seta sv_fps "20"\r\n'
)

# Line-format quirks, with LF line ends, indented lines, a lone CR and a Ctrl-Z
# end of file.
QUIRKS = (
    b'SETA SV_HOSTNAME "Upper Case Key"\n'
    b'sets Admin Chief\n'
    b'seta sv_maxclients "100"\n'
    b'set g_gametype 4\n'
    b'seta g_motd "a "b""\n'
    b'seta rconpassword secret\n'
    b'seta g_teamdamage "2"\n'
    b'seta sv_gamespy 0\n'
    b'seta sv_allowDownload "1"\n'
    b'sets Connection "Cable\rDSL"\n'
    b'map dm/mohdm3\n'
    b'mapname foo\n'
    b'seta sv_maplist "dm/mohdm1  dm/mohdm2 "\n'
    b'seta sv_maplist "obj/obj_team4"\n'
    b'  seta sv_minping "99"\n'
    b'\tseta sv_maxping "98"\n'
    b'set g_inactiveKick 300\n'
    b'sets URL\n'
    b'seta fraglimit "15\n'
    b'\x1aseta timelimit "99"\n'
)

# The ways the game's console sets a variable, besides the launcher's own:
# set/seta/sets, the bare name, tabs, comments after unquoted values; and lines
# that only look like settings (longer names, a bare name without a value).
OTHER_SPELLINGS = (
    b'set sv_maxclients 4\t\t//max players\r\n'
    b'seta g_gametype "4"\r\n'
    b'sv_hostname "Bare Name"\r\n'
    b'rconpassword secret // remote console\r\n'
    b'sets Admin   Chief  \r\n'
    b'set sv_maplist "dm/mohdm1"\r\n'
    b'SV_MAPLIST "obj/obj_team1 obj/obj_team2"\r\n'
    b'seta sv_maplist2 "dm/mohdm7"\r\n'
    b'maprotationtime 0\r\n'
    b'map obj/obj_team2   //= stalingrad\r\n'
    b'sets URL http://example.com/\r\n'
    b'set\tg_inactiveKick 0\t\t//kick after x sec\r\n'
    b'sv_maxclients\r\n'
    b'g_teamdamage 99999999999\r\n'
    b'set sv_gamespy 1\r\n'
    b'set g_gametype 3\r\n'
    b'timelimit 25\r\n'
    b'sv_maxclients 3 // the later line wins\r\n'
)

# Lines and values are read whole: a key that stands at character 255 of a long
# line is not a line of its own, a long value fills its field whole (a launch
# refuses what the game could not take), a long map list gives every entry.
LONG_MAP_LIST = " ".join(f"dm/custom_map_{n:02d}" for n in range(30))
LONG_LINES = (
    b'// ' + b'x' * 251 + b'seta g_motd "tail of a long line"\r\n'
    b'seta sv_hostname "' + b'H' * 300 + b'"\r\n'
    b'seta sv_maplist "' + LONG_MAP_LIST.encode() + b'"\r\n'
)


def split_map_list(value):
    """The reader's split: a space ends an entry, the next character starts the
    next one whatever it is, and the last entry is added even when empty."""
    entries, current, i = [], "", 0
    while i < len(value):
        if value[i] == " ":
            entries.append(current)
            current = value[i + 1] if i + 1 < len(value) else ""
            i += 2
        else:
            current += value[i]
            i += 1
    entries.append(current)
    return entries


CASES = [
    # name, server.cfg (None: no file), what the dialog shows
    ("no server.cfg: defaults", None, None),
    ("file without any managed key", b'// just a comment\r\nseta sv_fps "20"\r\n', opened_file()),
    ("every key", EVERY_KEY, opened_file(
        host_name="Caf\u00e9 Normandie 24/7", admin_name="Sgt. Baker",
        MOTD="Welcome! No spawn killing.", URL="http://clan.example.org/",
        connection="Fibre 100/20", RCON_password="s3cr3t!", max_clients=23, game_type=2,
        min_ping="0", max_ping="350", team_damage=1, GameSpy=0, allow_download=1,
        inactive_spectate="120", inactive_kick="600", time_limit="25", frag_limit="50",
        rotation=["obj/obj_team2", "obj/obj_team4", "dm/mohdm6", "obj/obj_team1"],
        default_map="obj/obj_team4")),
    ("format quirks", QUIRKS, opened_file(
        host_name="Upper Case Key", admin_name="Chief", max_clients=-1, game_type=3,
        MOTD="a ", RCON_password="secret", team_damage=1, GameSpy=0, allow_download=1,
        connection="Cable", default_map="dm/mohdm3", rotation=["obj/obj_team4"],
        min_ping="99", max_ping="98", inactive_kick="300", URL="", frag_limit="15")),
    ("other spellings", OTHER_SPELLINGS, opened_file(
        max_clients=2, game_type=2, host_name="Bare Name", RCON_password="secret",
        admin_name="Chief", URL="http://example.com/", inactive_kick="0", team_damage=1,
        GameSpy=1, time_limit="25", default_map="obj/obj_team2",
        rotation=["obj/obj_team1", "obj/obj_team2"])),
    ("long lines", LONG_LINES, opened_file(
        host_name="H" * 300, rotation=split_map_list(LONG_MAP_LIST))),
]

RANDOM_PASSWORD = re.compile(r"^[A-Za-z]{12}$")

DEFAULTS = opened_file(
    max_clients=31, game_type=0, admin_name="Admin Name",
    host_name="Host Name", MOTD="LETSGETREADYTORUMBLE!", connection="None", allow_download=1,
    GameSpy=1, team_damage=0, min_ping="0", max_ping="0", frag_limit="0", time_limit="0",
    inactive_kick="300", inactive_spectate="60")


class ServerConfigShownTest(e2e.E2ETestCase):

    def test_dialog_shows_the_file(self):
        for name, server_cfg, expected in CASES:
            with self.subTest(name):
                install = self.make_install(server_cfg=server_cfg)
                launcher = self.start(install)
                state = form_state(launcher)
                if expected is None:
                    # The default web address is a placeholder of our own choosing,
                    # the password new at each start (see below).
                    self.assertTrue(state["URL"], "a default web address")
                    self.assertRegex(state["RCON password"], RANDOM_PASSWORD)
                    expected = dict(DEFAULTS, URL=state["URL"])
                    expected["RCON password"] = state["RCON password"]
                self.assertEqual(state, expected)
                if name == "every key":
                    launcher.screenshot("main-dialog-every-key")
                launcher.end()
                # Reading changed nothing on disk.
                if server_cfg is not None:
                    self.assertEqual(install.server_cfg.read_bytes(), server_cfg)
                self.assertFalse(install.temp_cfg.exists())

    def test_lists_show_the_selected_entries(self):
        install = self.make_install(server_cfg=EVERY_KEY)
        launcher = self.start(install)
        self.assertEqual(launcher.text(rc.IDC_MAX_CLIENTS), "24")
        self.assertEqual(launcher.text(rc.IDC_GAME_TYPE), "Round Based")

    def test_each_start_without_server_cfg_makes_a_new_rcon_password(self):
        passwords = []
        for _ in range(2):
            launcher = self.start(self.make_install(server_cfg=None))
            passwords.append(launcher.text(rc.IDC_RCON_PASSWORD))
            launcher.end()
        for password in passwords:
            self.assertRegex(password, RANDOM_PASSWORD)
        self.assertNotEqual(passwords[0], passwords[1])

    def test_out_of_range_numbers_clear_the_selection(self):
        cases = [
            # name, server.cfg
            ("past the last entry", b'seta sv_maxclients 40\r\nset g_gametype 7\r\n'),
            ("zero and no digits", b'seta sv_maxclients "0"\r\nset g_gametype x\r\n'),
            ("numbers read whole, in other spellings",
             b'seta sv_maxclients "100"\r\ng_gametype 99999999999999999999\r\n'),
        ]
        for name, server_cfg in cases:
            with self.subTest(name):
                launcher = self.start(self.make_install(server_cfg=server_cfg))
                state = form_state(launcher)
                self.assertEqual((state["max clients"], state["game type"]), (-1, -1))
                self.assertEqual((launcher.text(rc.IDC_MAX_CLIENTS), launcher.text(rc.IDC_GAME_TYPE)),
                                 ("", ""))
                launcher.end()


if __name__ == "__main__":
    unittest.main()
