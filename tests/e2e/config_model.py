"""What a launch must write and run, worked out independently of the program
from the form's contents: the new server.cfg (the fixed block, then the old
file's unmanaged lines) and the server's command line. Bytes throughout; texts
from the dialog are encoded with the prefix's ANSI code page."""

ANSI = "cp1252"

# The 19 line keys the launcher manages; a line is recognised by a key when it
# begins with it, ASCII letters compared without regard to case.
MANAGED_KEYS = [
    b"seta sv_maxclients", b"set g_gametype", b"seta rconpassword", b"sets Admin",
    b"seta sv_hostname", b"seta g_motd", b"sets URL", b"sets Connection",
    b"seta sv_allowDownload", b"seta sv_gamespy", b"seta g_teamdamage", b"seta sv_minping",
    b"seta sv_maxping", b"seta fraglimit", b"seta timelimit", b"set g_inactiveKick",
    b"set g_inactiveSpectate", b"map", b"seta sv_maplist",
]

TEXT_CAPACITY = 255      # texts read out of the form: at most 254 characters
ROTATION_CAPACITY = 80   # rotation entries and the command line's map: at most 79
CTRL_Z = b"\x1a"
CRLF = b"\r\n"


def is_managed(line):
    return any(line[:len(key)].lower() == key.lower() for key in MANAGED_KEYS)


def lines_of(data):
    """(content, ended) per line: a CR LF pair or a lone LF ends a line, a lone
    CR is an ordinary character, Ctrl-Z ends the file."""
    data = data.split(CTRL_Z, 1)[0]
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
    """The old file's unmanaged lines, each with a CR LF if it had a line end;
    empty lines before the first kept text are left out and every run of empty
    lines among the kept ones becomes one."""
    out, seen_text, blank_pending = [], False, False
    for content, ended in lines_of(old):
        if is_managed(content):
            continue
        if not content:
            blank_pending = seen_text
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
        self.selected = {i: controls[i]["combo"]["selected"] for i in (1000, 1001, 1036)}
        self.checks = {i: controls[i]["check"] for i in (1017, 1018, 1020)}
        self.rotation = [e.encode(ANSI)[:ROTATION_CAPACITY - 1]
                         for e in controls[1026]["tree"]["items"]]
        self.default_map = text(1027)
        if not self.default_map and self.rotation:
            self.default_map = self.rotation[0]  # the writer fills it from the first entry


def block(form):
    t = form.text
    q = b'"'
    lines = [
        b'seta sv_hostname "' + t(1013) + q + CRLF,
        b'sets Admin "' + t(1014) + q + CRLF,
        b'seta g_motd "' + t(1015) + q + CRLF,
        b'sets URL "' + t(1016) + q + CRLF,
        b'sets Connection "' + t(1019) + q + CRLF + CRLF,
        b'seta rconpassword "' + t(1012) + q + CRLF + CRLF,
        b'seta sv_maxclients "' + t(1000) + q + CRLF,
        b"set g_gametype %d" % (form.selected[1001] + 1) + CRLF,
        b'seta sv_minping "' + t(1022) + q + CRLF,
        b'seta sv_maxping "' + t(1023) + q + CRLF,
        b'seta g_teamdamage "%d"' % form.checks[1018] + CRLF,
        b'seta sv_gamespy "%d"' % form.checks[1020] + CRLF,
        b'seta sv_allowDownload "%d"' % form.checks[1017] + CRLF + CRLF,
        b'set g_inactiveSpectate "' + t(1030) + q + CRLF,
        b'set g_inactiveKick "' + t(1031) + q + CRLF,
        b'seta timelimit "' + t(1029) + q + CRLF,
        b'seta fraglimit "' + t(1028) + q + CRLF + CRLF,
        b'seta sv_maplist "' + b" ".join(form.rotation) + q + CRLF,
        b"map " + form.default_map + CRLF + CRLF,
    ]
    return b"".join(lines)


def server_cfg(form, old):
    """The new server.cfg: the block, then what is kept of `old` (None: no file)."""
    return block(form) + (kept_lines(old) if old is not None else b"")


def command_line(form, install_dir):
    exe = b"MOHAA.exe" if form.selected[1036] == 0 else b"MOHAA_server.exe"
    clients = form.selected[1000] + 1 if form.selected[1000] >= 0 else 0
    return (b'"' + install_dir.encode(ANSI) + b"\\" + exe + b'" +set dedicated 1 +set ui_console 1'
            b" +set gametype %d +set sv_maxclients %d +map " % (form.selected[1001], clients)
            + form.default_map[:ROTATION_CAPACITY - 1] + b" +exec server.cfg")
