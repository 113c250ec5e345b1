#!/usr/bin/env bash
# Runs Brennock under Wine on a demo installation: a game folder at
# C:\Games\MOHAA in a private Wine prefix under build/demo, with a server.cfg,
# a player configuration and stand-ins for the game's servers and OpenMoHAA's.
# On a desktop the dialog is yours to use (Launch starts the stand-in; press a
# key in its console to end it). With no display it runs under Xvfb, saves a
# screenshot, launches the stand-in with Enter and prints the command line and
# the new server.cfg.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset win32 >/dev/null
cmake --build --preset win32 -j"$(nproc)" >/dev/null
exec python3 tests/e2e/brennock_e2e.py demo build/win32 build/demo
