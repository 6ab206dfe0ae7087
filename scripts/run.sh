#!/usr/bin/env bash
# Installs what is missing, builds the edition asked for (only that one) and
# starts it:
#   run.sh                      the desktop edition
#   run.sh --web [--port N]     the web edition, served on 127.0.0.1 (port 8000)
#   run.sh --windows            the Windows edition, under Wine
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/lib.sh"
"$root/scripts/setup.sh" >&2
if [ "${1:-}" = "--web" ]; then
    port=8000
    if [ "${2:-}" = "--port" ]; then port="${3:?--port needs a number}"; fi
    "$root/scripts/build-web.sh" >&2
    exec python3 "$root/scripts/serve_web.py" "$root/build-web/web" "$port"
fi
if [ "${1:-}" = "--windows" ]; then
    ladder_build windows >&2
    ladder_wine_prefix
    exec wine "$root/build-windows/Ladder.exe"
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "No display to open the window on; on a machine without one, run: xvfb-run -a -s \"-screen 0 1600x900x24\" $0" >&2
    exit 1
fi
ladder_build desktop >&2
exec "$root/build/Ladder"
