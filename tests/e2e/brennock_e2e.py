"""Runs brennock.exe under Wine and drives it as a person and a UI-automation
client would, for the end-to-end tests and the demo.

One session per Python process: an Xvfb display when there is none, a private
32-bit Wine prefix (created once under BRENNOCK_E2E_OUT and reused) holding
Wine's own fonts from Debian's fonts-wine, one persistent wineserver, and one
uiclient.exe in "serve" mode that reads and drives windows by caption and
control id. Scratch game installations are made on demand and registered the
way the game registers itself.

Every wait is for a condition, with a time limit; nothing sleeps blindly.

Environment: BRENNOCK_WIN32_DIR (the Windows build folder: brennock.exe and
tools/*.exe) and BRENNOCK_E2E_OUT (a folder for the prefix, scratch
installations, screenshots and logs).

Demo: `python3 tests/e2e/brennock_e2e.py demo [WIN32_DIR [OUT_DIR]]` registers
a demo installation at C:\Games\MOHAA in its prefix, with stand-ins for the
game's servers and OpenMoHAA's, and runs the program; without a display it
saves a screenshot, launches the stand-in with Enter and quits.
"""

import atexit
import hashlib
import itertools
import json
import os
import re
import select
import shutil
import signal
import subprocess
import sys
import time
import unittest
from pathlib import Path

from resource_ids import IDC_EXECUTABLE, IDC_INSTALL_DIR, IDC_STATIC

# The exe's caption carries the version of CMakeLists.txt's project() line.
MAIN_CAPTION = "Brennock v" + re.search(
    r"project\(brennock VERSION ([\d.]+)",
    (Path(__file__).resolve().parents[2] / "CMakeLists.txt").read_text()).group(1)
ABOUT_CAPTION = "About"
GAME_KEY = r"Software\2015\MOHAA"
GAME_VALUE = "basepath"
X11_DRIVER_KEY = r"Software\Wine\X11 Driver"
# Debian's fonts-wine puts Wine's own fonts here, where Wine does not look for
# them; without them "MS Sans Serif" is drawn with a wider stand-in (labels are
# cut) and the caption buttons lack their Marlett glyphs.
WINE_FONTS = Path("/usr/share/wine/fonts")
DIALOG_FONTS = ("sserife.fon", "marlett.ttf")  # MS Sans Serif 8 pt, the caption buttons

PREFIX_READY_MARK = "brennock-prefix-ready"
DEFAULT_PLAYER_CFG = b'// player configuration\r\nseta name "UnnamedSoldier"\r\nbind w "+forward"\r\n'
STAND_IN_PLAYER_CFG = b'// overwritten by the stand-in server\r\nseta name "StandIn"\r\n'
SCREEN = "1280x1024x24"

# The buttons of a Yes/No message box (<winuser.h>).
IDYES = 6
IDNO = 7

POLL = 0.02          # seconds between two looks at a condition
START_LIMIT = 30.0   # a program to its visible window (the first one starts Wine's desktop too)
STEP_LIMIT = 10.0    # any other single step


class E2EError(AssertionError):
    """A step of the harness did not reach its condition."""


def wait_until(condition, limit, what):
    """Polls `condition` until it returns something true; returns that value.
    Raises E2EError naming `what` when `limit` seconds pass first."""
    deadline = time.monotonic() + limit
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() >= deadline:
            raise E2EError(f"{what}: not reached within {limit:g} s")
        time.sleep(POLL)


def message_text(popup):
    """The text of a message box, as wait_popup reports it."""
    return "\n".join(c["text"] for c in popup["controls"] if c["class"] == "Static")


def win_path(path):
    """The Windows form of a Unix path inside the prefix: Z: is the root."""
    return "Z:" + str(Path(path).resolve()).replace("/", "\\")


# ---------------------------------------------------------------- X display

class Xvfb:
    """A private X server; Xvfb picks a free display number and reports it
    through -displayfd once it accepts connections."""

    def __init__(self, log):
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", SCREEN, "-nolisten", "tcp"],
            pass_fds=[write_end], stdout=log, stderr=log)
        os.close(write_end)
        try:
            number = b""
            deadline = time.monotonic() + STEP_LIMIT
            while not number.endswith(b"\n"):
                left = deadline - time.monotonic()
                if left <= 0 or not select.select([read_end], [], [], left)[0]:
                    raise E2EError("Xvfb did not report its display in time")
                chunk = os.read(read_end, 64)
                if not chunk:
                    raise E2EError("Xvfb ended before reporting its display")
                number += chunk
        except E2EError:
            self.stop()
            raise
        finally:
            os.close(read_end)
        self.display = ":" + number.decode().strip()

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=STEP_LIMIT)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


# ---------------------------------------------------------------- uiclient

class UiError(AssertionError):
    pass


def _escape(arg):
    return (str(arg).replace("\\", "\\\\").replace("\t", "\\t")
            .replace("\n", "\\n").replace("\r", "\\r"))


class UiClient:
    """uiclient.exe in serve mode: one command a line, one JSON reply a line."""

    def __init__(self, session):
        self.session = session
        self.process = None
        self._start()

    def _start(self):
        s = self.session
        self.process = subprocess.Popen(
            ["wine", str(s.tool("uiclient")), "serve"], stdin=subprocess.PIPE,
            stdout=subprocess.PIPE, stderr=s.log, env=s.env, cwd=s.out)
        self.buffer = b""

    def call(self, *args, limit=STEP_LIMIT):
        """Runs one command; returns its result, raises UiError on an error reply."""
        if self.process.poll() is not None:
            self._start()  # the last one was ended after a step that did not answer
        line = "\t".join(_escape(a) for a in args) + "\n"
        self.process.stdin.write(line.encode("utf-8"))
        self.process.stdin.flush()
        reply = json.loads(self._read_line(limit + STEP_LIMIT, args))
        if not reply["ok"]:
            raise UiError(f"uiclient {args[0]}: {reply['error']}")
        return reply["result"]

    def _read_line(self, limit, args):
        deadline = time.monotonic() + limit
        fd = self.process.stdout.fileno()
        while b"\n" not in self.buffer:
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([fd], [], [], left)[0]:
                self.process.kill()
                self.process.wait()
                raise E2EError(f"uiclient did not answer {args!r} in time")
            chunk = os.read(fd, 65536)
            if not chunk:
                raise E2EError(f"uiclient ended while answering {args!r}")
            self.buffer += chunk
        line, self.buffer = self.buffer.split(b"\n", 1)
        return line.decode("ascii")

    def close(self):
        if self.process.poll() is None:
            self.process.stdin.close()
            try:
                self.process.wait(timeout=STEP_LIMIT)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.process.stdout.close()


# ---------------------------------------------------------------- installation

class Installation:
    """A scratch game installation: Main\\, Main\\configs\\unnamedsoldier.cfg, an
    optional server.cfg, optional add-on archives and the stand-in executables."""

    def __init__(self, session, root, server_cfg=None, player_cfg=DEFAULT_PLAYER_CFG,
                 pk3s=None, main=True, stand_ins=True):
        self.session = session
        self.path = Path(root)
        self.main = self.path / "Main"
        self.path.mkdir(parents=True)
        if main:
            (self.main / "configs").mkdir(parents=True)
            if player_cfg is not None:
                self.player_cfg.write_bytes(player_cfg)
            if server_cfg is not None:
                self.server_cfg.write_bytes(server_cfg)
            for name, content in (pk3s or {}).items():
                if content is None:
                    (self.main / name).mkdir()  # a folder that merely looks like an archive
                else:
                    (self.main / name).write_bytes(content)
        if stand_ins:
            for exe in ("MOHAA.exe", "MOHAA_server.exe"):
                shutil.copyfile(session.tool("fake_mohaa"), self.path / exe)

    @property
    def win(self):
        return self.win_name or win_path(self.path)

    # Set for an installation at a drive letter of the prefix (C:\Games\MOHAA).
    win_name = None

    def add_stand_in(self, name):
        """One more executable beside the game's, such as OpenMoHAA's server."""
        shutil.copyfile(self.session.tool("fake_mohaa"), self.path / name)

    @property
    def server_cfg(self):
        return self.main / "server.cfg"

    @property
    def temp_cfg(self):
        return self.main / "temp.cfg"

    @property
    def player_cfg(self):
        return self.main / "configs" / "unnamedsoldier.cfg"

    @property
    def player_bak(self):
        return self.main / "configs" / "unnamedsoldier.bak"

    @property
    def run_record(self):
        """Where a launch keeps the record of its run until the run is over."""
        return self.main / "brennock.run"

    def short_win(self):
        """The 8.3 form Wine gives the folder (Wine makes such names up by hashing)."""
        result = self.session.ui.call("shortpath", self.win)
        if not result["result"]:
            raise E2EError(f"no short form of {self.win}")
        return result["path"]

    def snapshot(self):
        """Every file and folder under the installation with its bytes,
        leaving out what the stand-in server writes about itself."""
        tree = {}
        for item in sorted(self.path.rglob("*")):
            relative = str(item.relative_to(self.path))
            if relative in ("launched.txt", "release"):
                continue
            if item.is_dir():
                tree[relative] = None
            elif item.suffix.lower() == ".exe":
                tree[relative] = "exe " + hashlib.sha256(item.read_bytes()).hexdigest()
            else:
                tree[relative] = item.read_bytes()
        return tree

    # The stand-in server's records: one per run.
    def launches(self):
        log = self.path / "launched.txt"
        return parse_launch_records(log.read_bytes()) if log.exists() else []

    def wait_launches(self, count, limit=START_LIMIT):
        """The records, once the stand-in server has started `count` times."""
        def started():
            records = self.launches()
            return records if len(records) >= count else None
        return wait_until(started, limit, f"stand-in server started {count} time(s)")

    def release(self, limit=STEP_LIMIT):
        """Lets a waiting stand-in server end; waits until it has seen the signal."""
        signal_file = self.path / "release"
        signal_file.write_bytes(b"")
        wait_until(lambda: not signal_file.exists(), limit, "stand-in server released")

    def finish_run(self, launcher, limit=STEP_LIMIT):
        """Lets a waiting stand-in server end and waits for the launch to finish:
        the dialog back and the run's record gone, which the launcher removes
        only after it has put the player configuration back."""
        self.release(limit)
        launcher.wait("visible")
        self.wait_run_finished(limit)

    def wait_run_finished(self, limit=STEP_LIMIT):
        """Waits until a launch has finished: its run record removed, which the
        launcher does only once it has put the player configuration back."""
        wait_until(lambda: not self.run_record.exists(), limit,
                   "the launch finished (its run record removed)")

    def server_running(self, record):
        """Whether the stand-in server of launch record `record` still runs."""
        return self.session.ui.call("running", int(record["pid"]))["running"]

    def end_server(self, record, limit=STEP_LIMIT):
        """Releases the stand-in server of `record` and waits until its process is gone."""
        self.release(limit)
        wait_until(lambda: not self.server_running(record), limit, "stand-in server ended")


def parse_launch_records(data):
    """launched.txt: per run the fields exe, cmdline, cwd and pid as
    "<name> <length>\\n<bytes>\\n", then "end\\n". Values are bytes."""
    records, record, at = [], {}, 0
    while at < len(data):
        newline = data.index(b"\n", at)
        header = data[at:newline].decode("ascii")
        at = newline + 1
        if header == "end":
            records.append(record)
            record = {}
            continue
        name, length = header.split(" ")
        record[name] = data[at:at + int(length)]
        at += int(length) + 1
    return records


# ---------------------------------------------------------------- running program

class Window:
    """A top-level window of a program under test, named by caption or "#handle"."""

    def __init__(self, session, target):
        self.session = session
        self.target = target

    def call(self, command, *args, limit=STEP_LIMIT):
        return self.session.ui.call(command, self.target, *args, limit=limit)

    def info(self):
        return self.call("info")

    def dump(self, dialog_id=None):
        return self.call("dump", *([dialog_id] if dialog_id else []))

    def controls(self, dialog_id=None):
        """Controls with an id, by id; plus "statics": labels and group boxes."""
        dump = self.dump(dialog_id)
        by_id = {c["id"]: c for c in dump["controls"] if c["id"] != IDC_STATIC}
        by_id["statics"] = [c for c in dump["controls"] if c["id"] == IDC_STATIC]
        return by_id

    def control(self, control_id, dialog_id=None):
        return self.call("get", control_id, *([dialog_id] if dialog_id else []))

    def text(self, control_id):
        return self.control(control_id)["text"]

    def set_text(self, control_id, text):
        return self.call("settext", control_id, text)

    def select(self, control_id, index):
        return self.call("select", control_id, index)

    def tree_select(self, control_id, index):
        return self.call("treeselect", control_id, index)

    def press(self, control_id):
        """BM_CLICK sent and waited for: only for buttons whose handler returns."""
        if not self.call("press", control_id)["completed"]:
            raise E2EError(f"button {control_id} did not return")

    def post_click(self, control_id):
        self.call("click", control_id)

    def send(self, message, wparam=0, lparam=0, limit=2.0):
        """Sends a message to the window itself; the reply says whether it was
        answered within `limit` seconds ("completed") and how long that took."""
        return self.call("send", message, wparam, lparam, int(limit * 1000), limit=limit)

    def post(self, message, wparam=0, lparam=0):
        self.call("post", message, wparam, lparam)

    def wait(self, state, limit=STEP_LIMIT):
        result = self.session.ui.call("wait", self.target, state, int(limit * 1000), limit=limit)
        if not result["reached"]:
            raise E2EError(f"window {self.target!r} not {state} within {limit:g} s")

    def exists(self):
        return self.session.ui.call("wait", self.target, "exists", 0)["reached"]

    def visible(self):
        return self.session.ui.call("wait", self.target, "visible", 0)["reached"]

    def wait_for(self, condition, what, limit=STEP_LIMIT):
        return wait_until(condition, limit, what)

    def wait_focus(self, control_id, limit=STEP_LIMIT):
        self.wait_for(lambda: self.info().get("focus") == control_id, f"focus on {control_id}", limit)

    # Real input through the X server.
    def focus(self):
        """Makes the window the one that gets keystrokes: Wine does not activate a
        window again after it was hidden and shown, so set it to the foreground,
        and wait until its thread has taken that in (it is active and one of its
        controls has the focus): a key that comes earlier goes nowhere."""
        self.call("foreground")

        def active():
            info = self.info()
            return info if info["active"] and info["focus"] != -1 else None
        return wait_until(active, STEP_LIMIT, f"window {self.target!r} active")["xid"]

    def keys(self, *keys):
        xid = self.focus()
        self.session.xdotool("windowfocus", str(xid), "key", "--delay", "30", *keys)

    def type(self, text):
        xid = self.focus()
        self.session.xdotool("windowfocus", str(xid), "type", "--delay", "15", text)

    def click_at(self, x, y):
        self.focus()
        self.session.xdotool("mousemove", str(x), str(y), "click", "1")

    def click_control(self, control_id):
        x, y, w, h = self.control(control_id)["screen"]
        self.click_at(x + w // 2, y + h // 2)

    def click_close_box(self):
        x, y = self.call("closebox")["point"]
        self.click_at(x, y)

    def popups(self):
        return self.call("popups")["popups"]

    def wait_popup(self, limit=STEP_LIMIT):
        """The first other visible dialog of this window's process (a message box)."""
        result = self.session.ui.call("waitpopup", self.target, int(limit * 1000), limit=limit)
        if not result["reached"]:
            raise E2EError(f"no message box from {self.target!r} within {limit:g} s")
        return result["popups"][0]

    def read_message(self, screenshot=None, limit=STEP_LIMIT):
        """The text of the message box this window's program shows next, once
        dismissed with Enter; a screenshot of the box first, when named."""
        popup = self.wait_popup(limit)
        box = Window(self.session, f"#{popup['window']['hwnd']}")
        if screenshot:
            box.screenshot(screenshot)
        box.keys("Return")
        box.wait("gone")
        return message_text(popup)

    def answer(self, popup, yes):
        """Clicks Yes or No in a question box `popup` (from wait_popup) and waits
        until the box is gone."""
        box = Window(self.session, f"#{popup['window']['hwnd']}")
        box.post_click(IDYES if yes else IDNO)
        box.wait("gone")

    def screenshot(self, name):
        return self.session.screenshot(self.info()["xid"], name)


class Launcher(Window):
    """brennock.exe started in the background; `alongside` another that still runs."""

    def __init__(self, session, alongside=False):
        super().__init__(session, MAIN_CAPTION)
        if not alongside and self.exists():
            raise E2EError("a Brennock window is still open from an earlier step")
        self.earlier = {w["hwnd"] for w in session.ui.call("windows", MAIN_CAPTION)["windows"]}
        self.process = subprocess.Popen(
            ["wine", str(session.exe)], stdout=session.log, stderr=session.log,
            env=session.env, cwd=session.out)
        session.programs.append(self)

    def wait_shown(self, limit=START_LIMIT):
        """Waits for the dialog, then names it by handle from here on: the
        program's message boxes carry the same caption."""
        self.wait("visible", limit)
        self.target = f"#{self.info()['hwnd']}"
        return self

    def wait_created(self, limit=START_LIMIT):
        """Waits for this program's main dialog to exist, shown or not (start-up
        may show a message first), and names it by handle from here on."""
        def created():
            for window in self.session.ui.call("windows", MAIN_CAPTION)["windows"]:
                hwnd = window["hwnd"]
                if hwnd not in self.earlier and self.session.ui.call(
                        "hascontrol", f"#{hwnd}", IDC_INSTALL_DIR)["exists"]:
                    return hwnd
            return None
        self.target = f"#{wait_until(created, limit, 'Brennock dialog created')}"
        return self

    def kill(self):
        """Ends the program at once, as Task Manager or a power cut would: by the
        id of the process the harness started, in which Wine runs the program."""
        self.process.kill()
        self.process.wait(timeout=STEP_LIMIT)
        self.wait("gone")

    def wait_exit(self, limit=STEP_LIMIT):
        """The exit code, once the process has ended."""
        try:
            return self.process.wait(timeout=limit)
        except subprocess.TimeoutExpired:
            raise E2EError(f"brennock.exe still running after {limit:g} s") from None

    def running(self):
        return self.process.poll() is None

    def end(self):
        """Ends the program if it still runs (a test's clean-up, not a user action)."""
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait(timeout=STEP_LIMIT)
        self.wait("gone")


# ---------------------------------------------------------------- session

class Session:
    def __init__(self, win32_dir, out_dir):
        self.win32 = Path(win32_dir).resolve()
        self.out = Path(out_dir).resolve()
        self.exe = self.win32 / "brennock.exe"
        for required in [self.exe] + [self.tool(t) for t in ("uiclient", "fake_mohaa", "hold_file")]:
            if not required.exists():
                raise E2EError(f"{required} is missing: build the win32 preset first")
        self.out.mkdir(parents=True, exist_ok=True)
        self.prefix = self.out / "prefix"
        self.screens = self.out / "screenshots"
        self.screens.mkdir(exist_ok=True)
        self.installs = self.out / "installs"
        shutil.rmtree(self.installs, ignore_errors=True)
        self.installs.mkdir()
        self.log = open(self.out / "wine.log", "ab")
        self.counter = itertools.count(1)
        self.programs = []
        self.holders = []
        self.xvfb = None
        self.ui = None
        self.env = None

    def tool(self, name):
        return self.win32 / "tools" / f"{name}.exe"

    def start(self):
        started = time.monotonic()
        display = os.environ.get("DISPLAY")
        if not display:
            self.xvfb = Xvfb(self.log)
            display = self.xvfb.display
        self.env = dict(os.environ, DISPLAY=display, WINEPREFIX=str(self.prefix), WINEARCH="win32",
                        WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=")
        fresh = not (self.prefix / PREFIX_READY_MARK).exists()
        if fresh:
            shutil.rmtree(self.prefix, ignore_errors=True)
            self.prefix.mkdir()
        # A server left by an interrupted run may still talk to a display that is gone.
        self.run(["wineserver", "-k"], check=False)
        # One server for the whole run: every later Wine process starts fast.
        self.run(["wineserver", "-p"])
        if fresh:
            self.run(["wineboot", "-i"], limit=120)
        install_wine_fonts(self.prefix)
        self.ui = UiClient(self)
        # On our own display there is no window manager: Wine draws frames and
        # captions itself, and it does not wait (2 s a window) for a window
        # manager to confirm that a window was hidden. A real desktop keeps its own.
        for value in ("Decorated", "Managed"):
            if self.xvfb:
                self.ui.call("regset", X11_DRIVER_KEY, value, "N")
            else:
                self.ui.call("regdel", X11_DRIVER_KEY, value)
        (self.prefix / PREFIX_READY_MARK).write_text("created by brennock_e2e\n")
        self.started_in = time.monotonic() - started
        return self

    def run(self, command, limit=STEP_LIMIT * 3, check=True):
        subprocess.run(command, env=self.env, stdout=self.log, stderr=self.log, check=check,
                       timeout=limit, cwd=self.out)

    def stop(self):
        """Ends everything the session started, also after a failed start."""
        try:
            for holder in self.holders:
                holder.release()
            for program in self.programs:
                if program.process.poll() is None:
                    program.process.kill()
                    program.process.wait()
            if self.ui:
                self.ui.close()
        finally:
            try:
                if self.env:
                    subprocess.run(["wineserver", "-k"], env=self.env, stdout=self.log,
                                   stderr=self.log, timeout=STEP_LIMIT)
                    subprocess.run(["wineserver", "-w"], env=self.env, stdout=self.log,
                                   stderr=self.log, timeout=STEP_LIMIT * 3)
            finally:
                if self.xvfb:
                    self.xvfb.stop()
                self.log.close()

    # Scratch installations and the registry.
    def make_install(self, label="game", folder="MOHAA Game Folder", **kwargs):
        """A fresh installation in its own folder; `folder` has a long name so its
        8.3 form differs."""
        slug = re.sub(r"[^A-Za-z0-9]+", "-", label).strip("-")[:40]
        root = self.installs / f"{next(self.counter):03d}-{slug}" / folder
        return Installation(self, root, **kwargs)

    def appdata_dir(self):
        """The prefix's application-data folder for the user Wine runs as
        (%APPDATA%, which Wine sets from the same shell folder CSIDL_APPDATA
        reports): its Windows and its Unix path."""
        if not hasattr(self, "_appdata"):
            echoed = subprocess.run(["wine", "cmd.exe", "/c", "echo", "%APPDATA%"], env=self.env,
                                    capture_output=True, check=True, timeout=STEP_LIMIT * 3)
            win = echoed.stdout.decode("ascii").strip()
            if not re.fullmatch(r"[A-Za-z]:\\.+", win):
                raise E2EError(f"no application-data folder in the prefix: {win!r}")
            unix = subprocess.run(["winepath", "-u", win], env=self.env, capture_output=True,
                                  check=True, timeout=STEP_LIMIT * 3)
            self._appdata = (win, Path(unix.stdout.decode().strip()))
        return self._appdata

    def register(self, value):
        """Sets the game's registry value (None removes the key)."""
        if value is None:
            self.ui.call("regdel", GAME_KEY)
        else:
            result = self.ui.call("regset", GAME_KEY, GAME_VALUE, value)
            if result["result"] != 0:
                raise E2EError(f"registry value not set: {result}")

    def start_launcher(self, install=None, form="long", limit=START_LIMIT, alongside=False):
        """Registers `install` (its long or "short" 8.3 form, or nothing when
        install is None) and starts brennock.exe, `alongside` one that still
        runs; returns it once its dialog shows."""
        if install is None:
            self.register(None)
        else:
            self.register(install.short_win() if form == "short" else install.win)
        return Launcher(self, alongside).wait_shown(limit)

    def hold_file(self, path, share="none"):
        holder = FileHolder(self, path, share)
        self.holders.append(holder)
        return holder

    # X tools.
    def xdotool(self, *args):
        subprocess.run(["xdotool", *args], env=self.env, check=True, timeout=STEP_LIMIT,
                       stdout=subprocess.DEVNULL, stderr=self.log)

    def screenshot(self, xid, name):
        """Saves the X window as PNG once two captures in a row agree (painting done)."""
        def capture():
            return subprocess.run(["import", "-window", str(xid), "ppm:-"], env=self.env,
                                  check=True, capture_output=True, timeout=STEP_LIMIT).stdout
        previous = [capture()]

        def settled():
            current = capture()
            same = current == previous[0]
            previous[0] = current
            return same
        wait_until(settled, STEP_LIMIT, f"window {xid:#x} painted")
        path = self.screens / f"{name}.png"
        subprocess.run(["convert", "ppm:-", f"png:{path}"], input=previous[0], check=True,
                       timeout=STEP_LIMIT)
        return path


def install_wine_fonts(prefix, source=WINE_FONTS):
    """Copies Wine's own fonts into the prefix's Fonts folder, where every Wine
    program finds them when it starts; files already there are left alone."""
    missing = [name for name in DIALOG_FONTS if not (source / name).is_file()]
    if missing:
        raise E2EError(f"Wine's fonts {', '.join(missing)} are not in {source}: "
                       "install Debian's fonts-wine (scripts/install-deps.sh)")
    fonts = prefix / "drive_c" / "windows" / "Fonts"
    fonts.mkdir(parents=True, exist_ok=True)
    for font in sorted(source.glob("*.*")):
        target = fonts / font.name
        if not target.exists() or target.stat().st_size != font.stat().st_size:
            shutil.copyfile(font, target)


class FileHolder:
    """hold_file.exe keeping a file open (sharing nothing, or reading only)."""

    def __init__(self, session, path, share):
        self.process = subprocess.Popen(
            ["wine", str(session.tool("hold_file")), win_path(path), share],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=session.log, env=session.env)
        fd = self.process.stdout.fileno()
        if not select.select([fd], [], [], STEP_LIMIT)[0]:
            self.release()
            raise E2EError(f"hold_file did not report on {path}")
        reply = json.loads(self.process.stdout.readline())
        if not reply["held"]:
            self.release()
            raise E2EError(f"hold_file could not open {path}: {reply}")

    def release(self):
        if self.process.poll() is None:
            self.process.stdin.close()
            self.process.wait(timeout=STEP_LIMIT)
        self.process.stdout.close()


_session = None


def session():
    """The process's session, started on first use and stopped at exit."""
    global _session
    if _session is None:
        win32_dir = os.environ.get("BRENNOCK_WIN32_DIR")
        out_dir = os.environ.get("BRENNOCK_E2E_OUT")
        if not win32_dir or not out_dir:
            raise unittest.SkipTest("BRENNOCK_WIN32_DIR and BRENNOCK_E2E_OUT are not set")
        _session = Session(win32_dir, out_dir)
        atexit.register(stop_session)
        _session.start()
    return _session


def stop_session():
    global _session
    if _session is not None:
        current, _session = _session, None
        current.stop()


# Test modules import these two as their module fixtures.
def setUpModule():
    session()


def tearDownModule():
    stop_session()


class E2ETestCase(unittest.TestCase):
    """Starts programs and installations for a test and ends whatever the test
    left running."""

    def setUp(self):
        self.session = session()
        self.installs = []

    def tearDown(self):
        self.end_programs()
        holders, self.session.holders = self.session.holders, []
        for holder in holders:
            holder.release()
        for install in self.installs:
            if install.path.exists():
                # A stand-in server still waiting is let go.
                (install.path / "release").write_bytes(b"")

    def make_install(self, **kwargs):
        install = self.session.make_install(label=self.id().split(".")[-1], **kwargs)
        self.installs.append(install)
        return install

    def end_programs(self):
        """Kills whatever this test started that still runs (one dialog at a time)."""
        programs, self.session.programs = self.session.programs, []
        for program in programs:
            if program.process.poll() is None:
                program.process.kill()
                program.process.wait(timeout=STEP_LIMIT)
        Window(self.session, MAIN_CAPTION).wait("gone")

    def start(self, install=None, form="long"):
        """brennock.exe with `install` registered, once its dialog shows; a
        program an earlier step left running is ended first."""
        self.end_programs()
        return self.session.start_launcher(install, form)


# ---------------------------------------------------------------- demo

DEMO_SERVER_CFG = (
    b'// Server settings for the demo installation\r\n'
    b'seta sv_hostname "Brennock demo server"\r\n'
    b'sets Admin "Demo Admin"\r\n'
    b'seta g_motd "Welcome to the demo"\r\n'
    b'sets URL "http://www.example.org/"\r\n'
    b'sets Connection "DSL"\r\n'
    b'seta rconpassword "demo"\r\n'
    b'seta sv_maxclients "16"\r\n'
    b'set g_gametype 2\r\n'
    b'seta sv_minping "0"\r\n'
    b'seta sv_maxping "400"\r\n'
    b'seta g_teamdamage "1"\r\n'
    b'seta sv_gamespy "1"\r\n'
    b'seta sv_allowDownload "1"\r\n'
    b'set g_inactiveSpectate "60"\r\n'
    b'set g_inactiveKick "300"\r\n'
    b'seta timelimit "20"\r\n'
    b'seta fraglimit "0"\r\n'
    b'seta sv_maplist "obj/obj_team1 obj/obj_team2 dm/mohdm6"\r\n'
    b'map obj/obj_team1\r\n'
    b'seta sv_fps "20"\r\n'
)


DEMO_INSTALL_DIR = r"C:\Games\MOHAA"


def run_demo(win32_dir, out_dir, launch=True):
    """Creates a demo installation, registers it in a private prefix and runs
    brennock.exe. On a real display the user drives it and this returns when the
    program ends. Without a display (Xvfb) it saves a screenshot and, with
    `launch`, presses Enter to launch the stand-in server, lets it end and quits;
    returns what happened."""
    os.environ["BRENNOCK_WIN32_DIR"] = str(win32_dir)
    os.environ["BRENNOCK_E2E_OUT"] = str(out_dir)
    s = session()
    # Where a Windows user's installation lives, with OpenMoHAA's server beside
    # the game's; made afresh at each run.
    root = s.prefix / "drive_c" / "Games" / "MOHAA"
    shutil.rmtree(root, ignore_errors=True)
    install = Installation(s, root, server_cfg=DEMO_SERVER_CFG)
    install.win_name = DEMO_INSTALL_DIR
    install.add_stand_in("omohaaded.exe")
    launcher = s.start_launcher(install)
    report = {"installation": str(install.path), "screenshot": str(launcher.screenshot("demo-dialog"))}
    report["executables"] = launcher.control(IDC_EXECUTABLE)["combo"]["items"]
    if s.xvfb is None:
        launcher.wait_exit(limit=24 * 3600)
        return report
    if launch:
        launcher.keys("Return")
        record = install.wait_launches(1)[-1]
        report["command line"] = record["cmdline"].decode("cp1252")
        install.finish_run(launcher)
        report["screenshot after the launch"] = str(launcher.screenshot("demo-after-launch"))
        report["server.cfg"] = install.server_cfg.read_bytes().decode("cp1252")
    launcher.keys("Escape")
    report["exit code"] = launcher.wait_exit()
    return report


def main(argv):
    if len(argv) < 2 or argv[1] != "demo":
        print("usage: brennock_e2e.py demo [WIN32_DIR [OUT_DIR]]", file=sys.stderr)
        return 2
    root = Path(__file__).resolve().parents[2]
    win32_dir = argv[2] if len(argv) > 2 else root / "build" / "win32"
    out_dir = argv[3] if len(argv) > 3 else root / "build" / "demo"
    report = run_demo(win32_dir, out_dir)
    for key, value in report.items():
        print(f"{key}: {value}")
    return 0


if __name__ == "__main__":
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    sys.exit(main(sys.argv))
