"""What a launch must write and run, worked out independently of the program
from the form's contents: the new server.cfg (the fixed block, then the old
file's unmanaged lines) and the server's command line. Bytes throughout; texts
from the dialog are encoded with the prefix's ANSI code page."""

import re

import resource_ids as rc

ANSI = "cp1252"

# The settings the launcher manages: 18 variables and the map command.
VARIABLES = [
    b"sv_maxclients", b"g_gametype", b"rconpassword", b"admin", b"sv_hostname", b"g_motd",
    b"url", b"connection", b"sv_allowdownload", b"sv_gamespy", b"g_teamdamage", b"sv_minping",
    b"sv_maxping", b"fraglimit", b"timelimit", b"g_inactivekick", b"g_inactivespectate",
    b"sv_maplist",
]
SET_COMMAND = re.compile(rb"set[as]?[ \t]+", re.IGNORECASE)

TEXT_CAPACITY = 255      # texts read out of the form: at most 254 characters
ROTATION_CAPACITY = 80   # rotation entries and the command line's map: at most 79
CTRL_Z = b"\x1a"
CRLF = b"\r\n"
BYTE_ORDER_MARK = b"\xef\xbb\xbf"  # an editor's UTF-8 mark: the console skips it as blanks


def _line_ends(line, at):
    return at >= len(line) or line[at:at + 1] in (b"\0", b"\r", b"\n")


def _name_at(line, at, name):
    """`name` stands whole at `at`: a blank, a quote or the line's end follows."""
    end = at + len(name)
    return (line[at:end].lower() == name
            and (_line_ends(line, end) or line[end:end + 1] in (b" ", b"\t", b'"')))


def commands_of(line):
    """A line's commands as the game's console splits them: at each ';' that
    stands outside double quotes (counted from the line's start, so an open
    quote runs to the end), until a "//" outside quotes, after which nothing
    splits. A CR or NUL ends the line for the game: what follows it stays with
    the last command. Joined by ';' the commands are the line again."""
    commands, current = [], b""
    quoted = comment = ended = False
    for at in range(len(line)):
        byte = line[at:at + 1]
        ended = ended or byte in (b"\r", b"\0")
        if not (ended or comment):
            if byte == b'"':
                quoted = not quoted
            elif not quoted and line[at:at + 2] == b"//":
                comment = True
            elif not quoted and byte == b";":
                commands.append(current)
                current = b""
                continue
        current += byte
    return commands + [current]


def _managed_name(command):
    """The managed setting a command sets (its lower-case name, b"map" for the
    map command) and where its value begins; (None, 0) when it sets none.
    Blanks before the command are skipped; "set", "seta" or "sets", blanks and a
    variable's whole name; a variable's bare name followed by a value (not only
    a comment); or the map command. ASCII letters folded."""
    start = len(command) - len(command.lstrip(b" \t"))
    set_command = SET_COMMAND.match(command, start)
    if set_command:
        for name in VARIABLES:
            if _name_at(command, set_command.end(), name):
                return name, set_command.end() + len(name)
        return None, 0
    for name in VARIABLES:
        if _name_at(command, start, name):
            at = start + len(name)
            while command[at:at + 1] in (b" ", b"\t"):
                at += 1
            if _line_ends(command, at) or command[at:at + 2] == b"//":
                return None, 0
            return name, start + len(name)
    if _name_at(command, start, b"map"):
        return b"map", start + 3
    return None, 0


def is_managed(command):
    return _managed_name(command)[0] is not None


def _value(command, at):
    """The value from column `at`: after a double quote up to the next one (or
    the end); else the rest without its blanks, cut before a "//" that begins a
    word. A CR or NUL ends the command."""
    for end in (b"\r", b"\0"):
        command = command.split(end, 1)[0]
    rest = command[at:]
    if b'"' in rest:
        return rest.split(b'"', 2)[1]
    rest = rest.strip(b" \t")
    comment = re.search(rb"(^|[ \t])//", rest)
    return rest[:comment.start()].rstrip(b" \t") if comment else rest


def server_runs_with(data):
    """Every managed setting's value after the server ran the script: the last
    command that sets it wins. Keys as in VARIABLES, and b"map"."""
    values = {}
    for content, _ in lines_of(data):
        for command in commands_of(content):
            name, at = _managed_name(command)
            if name is not None:
                values[name] = _value(command, at)
    return values


def kept_part(line):
    """What the writer keeps of an old line: the line itself when none of its
    commands is managed; else its other commands joined by ';' again, or
    nothing (None) when those hold only blanks."""
    commands = commands_of(line)
    own = [c for c in commands if not is_managed(c)]
    if len(own) == len(commands):
        return line
    return b";".join(own) if any(c.strip(b" \t") for c in own) else None


def lines_of(data):
    """(content, ended) per line: a CR LF pair or a lone LF ends a line, a lone
    CR is an ordinary character, Ctrl-Z ends the file; a byte-order mark at the
    start belongs to no line."""
    data = data.split(CTRL_Z, 1)[0]
    if data.startswith(BYTE_ORDER_MARK):
        data = data[len(BYTE_ORDER_MARK):]
    lines, at = [], 0
    while at < len(data):
        newline = data.find(b"\n", at)
        if newline == -1:
            lines.append((data[at:], False))
            break
        content = data[at:newline]
        if content.endswith(b"\r"):
            content = content[:-1]
        lines.append((content, True))
        at = newline + 1
    return lines


def kept_lines(old):
    """What the writer keeps of the old file's lines (kept_part), each with a
    CR LF if it had a line end; empty lines before the first kept text are left
    out and every run of empty lines among the kept ones becomes one."""
    out, seen_text, blank_pending = [], False, False
    for content, ended in lines_of(old):
        if not content:
            blank_pending = seen_text
            continue
        content = kept_part(content)
        if content is None:
            continue
        if blank_pending:
            out.append(CRLF)
        blank_pending = False
        seen_text = True
        out.append(content + (CRLF if ended else b""))
    if blank_pending:
        out.append(CRLF)
    return b"".join(out)


class Form:
    """The form's settings as a launch reads them, taken from a dialog dump."""

    def __init__(self, controls):
        def text(i):
            return controls[i]["text"].encode(ANSI)[:TEXT_CAPACITY - 1]
        self.text = text
        self.selected = {i: controls[i]["combo"]["selected"] for i in (rc.IDC_MAX_CLIENTS, rc.IDC_GAME_TYPE, rc.IDC_EXECUTABLE)}
        self.checks = {i: controls[i]["check"] for i in (rc.IDC_ALLOW_DOWNLOAD, rc.IDC_TEAM_DAMAGE, rc.IDC_GAMESPY)}
        self.rotation = [e.encode(ANSI)[:ROTATION_CAPACITY - 1]
                         for e in controls[rc.IDC_ROTATION]["tree"]["items"]]
        self.default_map = text(rc.IDC_DEFAULT_MAP)
        if not self.default_map and self.rotation:
            self.default_map = self.rotation[0]  # the writer fills it from the first entry


def block(form):
    t = form.text
    q = b'"'
    lines = [
        b'seta sv_hostname "' + t(rc.IDC_HOST_NAME) + q + CRLF,
        b'sets Admin "' + t(rc.IDC_ADMIN_NAME) + q + CRLF,
        b'seta g_motd "' + t(rc.IDC_MOTD) + q + CRLF,
        b'sets URL "' + t(rc.IDC_URL) + q + CRLF,
        b'sets Connection "' + t(rc.IDC_CONNECTION) + q + CRLF + CRLF,
        b'seta rconpassword "' + t(rc.IDC_RCON_PASSWORD) + q + CRLF + CRLF,
        b'seta sv_maxclients "' + t(rc.IDC_MAX_CLIENTS) + q + CRLF,
        b"set g_gametype %d" % (form.selected[rc.IDC_GAME_TYPE] + 1) + CRLF,
        b'seta sv_minping "' + t(rc.IDC_MIN_PING) + q + CRLF,
        b'seta sv_maxping "' + t(rc.IDC_MAX_PING) + q + CRLF,
        b'seta g_teamdamage "%d"' % form.checks[rc.IDC_TEAM_DAMAGE] + CRLF,
        b'seta sv_gamespy "%d"' % form.checks[rc.IDC_GAMESPY] + CRLF,
        b'seta sv_allowDownload "%d"' % form.checks[rc.IDC_ALLOW_DOWNLOAD] + CRLF + CRLF,
        b'set g_inactiveSpectate "' + t(rc.IDC_INACTIVE_SPECTATE) + q + CRLF,
        b'set g_inactiveKick "' + t(rc.IDC_INACTIVE_KICK) + q + CRLF,
        b'seta timelimit "' + t(rc.IDC_TIME_LIMIT) + q + CRLF,
        b'seta fraglimit "' + t(rc.IDC_FRAG_LIMIT) + q + CRLF + CRLF,
        b'seta sv_maplist "' + b" ".join(form.rotation) + q + CRLF,
        b"map " + form.default_map + CRLF + CRLF,
    ]
    return b"".join(lines)


def server_cfg(form, old):
    """The new server.cfg: the block, then what is kept of `old` (None: no file)."""
    return block(form) + (kept_lines(old) if old is not None else b"")


def command_line(form, install_dir):
    exe = b"MOHAA.exe" if form.selected[rc.IDC_EXECUTABLE] == 0 else b"MOHAA_server.exe"
    clients = form.selected[rc.IDC_MAX_CLIENTS] + 1 if form.selected[rc.IDC_MAX_CLIENTS] >= 0 else 0
    return (b'"' + install_dir.encode(ANSI) + b"\\" + exe + b'" +set dedicated 1 +set ui_console 1'
            b" +set gametype %d +set sv_maxclients %d +map " % (form.selected[rc.IDC_GAME_TYPE], clients)
            + form.default_map[:ROTATION_CAPACITY - 1] + b" +exec server.cfg")
