#!/usr/bin/env bash
# Builds the Windows edition with MinGW-w64 into build-windows/ (build.sh
# windows) and runs its tests under Wine on a virtual X display (they compare
# with the desktop edition, which must be built: build.sh desktop). With
# --build-only it only builds. The Wine prefix is made
# once (build-windows/wineprefix), with "Times New Roman" drawn by Liberation
# Serif as on the desktop; the Wine server and its services start before the
# tests, so no test leaves them holding ctest's output open.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/lib.sh"
ladder_build windows
if [ "${1:-}" = "--build-only" ]; then exit 0; fi

ladder_wine_prefix
xvfb-run -a -s "-noreset -screen 0 1600x900x24" bash -c '
    wineserver -p
    wine wineboot >/dev/null 2>&1
    status=0
    ctest --test-dir "$0/build-windows" --output-on-failure || status=$?
    wineserver -k || true
    exit $status' "$root"
