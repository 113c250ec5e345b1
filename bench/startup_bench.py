#!/usr/bin/env python3
"""Start-up under Wine: the real exe's time to a visible dialog with the add-on
archives of ARCHIVE_FOLDER as its Main folder, against an empty Main folder.

    startup_bench.py WIN32_DIR OUT_DIR ARCHIVE_FOLDER [RUNS]

Runs in the end-to-end tests' session (tests/e2e/brennock_e2e.py): their Wine
prefix under OUT_DIR and, with no display, their Xvfb. Both installations are
registered in turn and tools/startup_timer.exe times RUNS starts of each (after
one start that warms the cache); prints each run, the two medians and their
ratio. Goal: a ratio of at most 1.5. bench/run_startup_bench.sh builds what it
needs and calls this.
"""

import re
import signal
import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "tests" / "e2e"))
import brennock_e2e as e2e  # noqa: E402 (found through the path above)

GOAL = 1.5
RUN_LIMIT = 2 * 120  # seconds: startup_timer gives a start and a quit 120 s each


def timer(session, runs):
    """startup_timer.exe's output over `runs` starts of brennock.exe."""
    result = subprocess.run(
        ["wine", str(session.tool("startup_timer")), e2e.win_path(session.exe), str(runs)],
        env=session.env, cwd=session.out, capture_output=True, timeout=RUN_LIMIT * (runs + 1))
    output = result.stdout.decode("ascii", "replace").replace("\r", "")
    if result.returncode != 0:
        raise e2e.E2EError(f"startup_timer failed ({result.returncode}):\n{output}")
    return output


def median_ms(session, install, runs):
    """The median start-up in ms with `install` registered; each run goes to stderr."""
    session.register(install.win)
    timer(session, 1)  # warms the cache
    output = timer(session, runs)
    sys.stderr.write(output)
    return float(re.search(r"^median: ([0-9.]+) ms$", output, re.MULTILINE).group(1))


def main(argv):
    if len(argv) not in (4, 5):
        print("usage: startup_bench.py WIN32_DIR OUT_DIR ARCHIVE_FOLDER [RUNS]", file=sys.stderr)
        return 2
    win32_dir, out_dir, folder = argv[1:4]
    runs = int(argv[4]) if len(argv) > 4 else 7
    archives = len(list(Path(folder).glob("*.pk3")))
    session = e2e.Session(win32_dir, out_dir)
    try:
        session.start()
        empty = session.make_install("empty Main", main=False, stand_ins=False)
        empty.main.mkdir()
        full = session.make_install("archives", main=False, stand_ins=False)
        full.main.symlink_to(Path(folder).resolve(), target_is_directory=True)
        empty_ms = median_ms(session, empty, runs)
        full_ms = median_ms(session, full, runs)
    finally:
        session.stop()
    print(f"start-up to a visible dialog under Wine: empty Main {empty_ms:.1f} ms, "
          f"{archives:,} archives {full_ms:.1f} ms")
    print(f"ratio full / empty: {full_ms / empty_ms:.2f} (goal <= {GOAL})")
    return 0


if __name__ == "__main__":
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    sys.exit(main(sys.argv))
