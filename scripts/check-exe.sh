#!/usr/bin/env bash
# Checks that the exe is a 32-bit GUI program that imports only Windows' own
# DLLs (nothing from the compiler's runtime) and asks for no execution level.
set -euo pipefail
exe=$1
dump=$(i686-w64-mingw32-objdump -p "$exe")

grep -q "^Magic.*010b" <<<"$dump" || { echo "$exe: not a 32-bit PE" >&2; exit 1; }
grep -q "^Subsystem.*00000002" <<<"$dump" || { echo "$exe: not a GUI program" >&2; exit 1; }

allowed='^(KERNEL32|USER32|GDI32|ADVAPI32|COMCTL32|msvcrt|SHELL32|ole32)\.dll$'
bad=$(grep "DLL Name:" <<<"$dump" | awk '{print $3}' | grep -viE "$allowed" || true)
if [ -n "$bad" ]; then
    echo "$exe imports DLLs that a bare Windows lacks: $bad" >&2
    exit 1
fi
if grep -qa "requestedExecutionLevel" "$exe"; then
    echo "$exe declares an execution level; the game's files would not be virtualised alike" >&2
    exit 1
fi
echo "$exe: 32-bit GUI, imports $(grep "DLL Name:" <<<"$dump" | awk '{print $3}' | tr '\n' ' ')"
