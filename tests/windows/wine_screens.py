#!/usr/bin/env python3
"""Wine on X screens of a test's choosing, at the display scale a user may
choose in Windows: a copy of the tests' prefix (made once, beside it), and on
each screen an X server and a Wine server of their own (Wine keeps the
screen's size from where its server started). The scale is the prefix's dpi,
HKCU\\Control Panel\\Desktop\\LogPixels, which Wine 8 reads for every program
it starts: 96 is 100%, 120 is 125%, 144 is 150%, 192 is 200%. Every screen
begins without a remembered zoom.

Run as a program, it runs a command on such a screen, with DISPLAY and
WINEPREFIX set for it, and exits with the command's status:

    wine_screens.py --screen 2560x1440 --dpi 144 -- node fit.js windows ladder_probe.exe
    (WINEPREFIX set to the tests' prefix, as by scripts/test-windows.sh)
"""
import contextlib
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
from xscreen import start_xvfb, stop_xvfb  # noqa: E402

SETTINGS = r"HKCU\Software\laddercircuit"
DESKTOP = r"HKCU\Control Panel\Desktop"


def screens_prefix():
    """The copy of the tests' prefix that screens of their own use."""
    shared = os.environ.get("WINEPREFIX")
    if not shared or not os.path.isdir(shared):
        sys.exit("FAIL: WINEPREFIX names no Wine prefix (scripts/test-windows.sh makes one)")
    prefix = shared.rstrip("/") + "-screens"
    if not os.path.isdir(prefix):
        shutil.copytree(shared, prefix + ".part", symlinks=True)
        os.rename(prefix + ".part", prefix)
    return prefix


def wine(env, *args):
    subprocess.run(["wine", *args], env=env, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL, check=False)


def set_dpi(env, dpi):
    """The display's scale for the programs started from now on."""
    wine(env, "reg", "add", DESKTOP, "/v", "LogPixels", "/t", "REG_DWORD", "/d", str(dpi), "/f")


@contextlib.contextmanager
def on_screen(screen, dpi=96):
    """An X screen ("1366x768") and Wine on it at the dpi; yields the
    environment for programs to run there."""
    server, env = start_xvfb(screen)
    env["WINEPREFIX"], env["WINEDEBUG"] = screens_prefix(), "-all"
    try:
        wine(env, "reg", "delete", SETTINGS, "/f")  # also starts Wine's server on this screen
        set_dpi(env, dpi)
        yield env
    finally:
        # Ends Wine on this screen, with any program a failed check left running.
        subprocess.run(["wineserver", "-k"], env=env, check=False)
        subprocess.run(["wineserver", "-w"], env=env, check=False)
        stop_xvfb(server)


def main():
    args = sys.argv[1:]
    split = args.index("--")
    options = dict(zip(args[:split:2], args[1:split:2]))
    with on_screen(options.get("--screen", "1600x900"), int(options.get("--dpi", "96"))) as env:
        status = subprocess.run(args[split + 1:], env=env, check=False).returncode
    sys.exit(status)


if __name__ == "__main__":
    main()
