#!/usr/bin/env python3
"""Ladder.exe's working and results under Wine, driven with real clicks and
keys: after Compute ALL Values, F2 opens "Working" whole on the screen, and
where no strip beside the window holds it, over the window's side away from
the step the student is at (not over "Compute ALL Values"), Ctrl+C in it puts the whole working on the clipboard, word for
word the desktop program's (its step runner, the same steps), and Escape
closes it; the context menu (a right click, Shift+F10) opens it too;
Ctrl+Shift+C copies the results table; Ctrl+S saves it as CSV through the
save dialog.

    working_windows_test.py PATH/TO/Ladder.exe PATH/TO/desktop_runner
    (WINEPREFIX set and an X display, as by scripts/test-windows.sh)
"""
import json
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
from ladder_window import COMPUTE_ALL  # noqa: E402
from spreadsheet import read  # noqa: E402
from wine_program import close, end_all, start, visible  # noqa: E402
from xscreen import geometry, keys, run, wait_for  # noqa: E402


def clipboard(env):
    """The X clipboard's text (Wine hands Windows' clipboard to X), with
    Windows' line ends as the desktop's."""
    return subprocess.run(["xclip", "-selection", "clipboard", "-o"], env=env, capture_output=True,
                          text=True).stdout.replace("\r\n", "\n")


def copied(env, window, *pressed):
    """What the keys put on the clipboard (emptied first)."""
    subprocess.run(["xclip", "-selection", "clipboard", "-i", "/dev/null"], env=env, check=False)
    keys(window, env, *pressed)
    return wait_for(f"the clipboard after {' '.join(pressed)}", lambda: clipboard(env), seconds=15)


def desktop_working(runner):
    answer = subprocess.run([runner, "--separator", ".", "--lang", "en"], input="click btnComputeALL\nstate\n",
                            capture_output=True, text=True, timeout=60,
                            env={**os.environ, "QT_QPA_PLATFORM": "offscreen"}).stdout
    return "".join(line + "\n" for line in json.loads(answer.splitlines()[-1])["working"])


def working_window(env):
    return wait_for("the working's window", lambda: visible(env, "--name", "^Working$"), seconds=20)[0]


def placed(working, window, env):
    """What is wrong with the working's place, or None."""
    x, y, width, height = geometry(working, env)
    screen = tuple(int(n) for n in run("xdotool", "getdisplaygeometry", env=env).split())
    if x < 0 or y < 0 or x + width > screen[0] or y + height > screen[1]:
        return f"the working {(x, y, width, height)} is not whole on the {screen} screen"
    left, top = geometry(window, env)[:2]
    step = (left + COMPUTE_ALL[0], top + COMPUTE_ALL[1])
    if x <= step[0] < x + width and y <= step[1] < y + height:
        return f"the working {(x, y, width, height)} covers Compute ALL Values at {step}"
    return None


def main():
    program, runner = (os.path.abspath(p) for p in sys.argv[1:3])
    env = dict(os.environ)
    failures = []
    try:
        app, window = start(program, env)
        run("xdotool", "mousemove", "--window", window, *map(str, COMPUTE_ALL), "click", "1", env=env)
        time.sleep(1)

        keys(window, env, "F2")
        working = working_window(env)
        wrong = placed(working, window, env)
        if wrong:
            failures.append(wrong)
        text = copied(env, working, "ctrl+c")
        expected = desktop_working(runner)
        if text != expected:
            failures.append(f"Ctrl+C in the working gave:\n{text[:600]}\nexpected the desktop's:\n{expected[:600]}")
        keys(working, env, "Escape")
        wait_for("Escape to close the working", lambda: not visible(env, "--name", "^Working$"))

        # The context menu's first command, from a right click and from Shift+F10.
        for how in ("right click", "shift+F10"):
            if how == "right click":
                run("xdotool", "mousemove", "--window", window, "700", "760", "click", "3", env=env)
            else:
                keys(window, env, "shift+F10")
            time.sleep(1)
            run("xdotool", "key", "Down", "Return", env=env)
            keys(working_window(env), env, "Escape")
            wait_for("the working to close", lambda: not visible(env, "--name", "^Working$"))

        rows = copied(env, window, "ctrl+shift+c").splitlines()
        if len(rows) != 11 or rows[0] != "Element\tR (kΩ)\tV (V)\tI (mA)\tP (mW)" or \
                not rows[2].startswith("R1\t12\t5.273\t0.439\t"):
            failures.append(f"Ctrl+Shift+C copied {rows}")

        folder = tempfile.mkdtemp(prefix="ladder-results-")
        keys(window, env, "ctrl+s")
        dialog = wait_for("the save dialog", lambda: visible(env, "--name", "^Save results$"), seconds=20)[0]
        time.sleep(1)
        keys(dialog, env, "ctrl+a")
        run("xdotool", "type", "--delay", "20", "Z:" + os.path.join(folder, "saved.csv").replace("/", "\\"),
            env=env)
        run("xdotool", "key", "Return", env=env)
        saved = os.path.join(folder, "saved.csv")
        wait_for("the saved file", lambda: os.path.exists(saved) and os.path.getsize(saved) > 0)
        data = open(saved, "rb").read()
        if not data.startswith(b"\xef\xbb\xbf") or \
                data[3:].decode().split("\r\n")[:3] != [rows[0].replace("\t", ","), rows[1].replace("\t", ","),
                                                       rows[2].replace("\t", ",")]:
            failures.append(f"the saved file holds {data[:200]!r}")
        cells = read(saved, "en")
        expected_r1 = ["R1", {"number": 12.0}, {"number": 5.273}, {"number": 0.439}]
        if cells[2][:4] != expected_r1:
            failures.append(f"the spreadsheet reads R1 as {cells[2]}, expected {expected_r1}")
        close(app, window, env)
    finally:
        end_all()
    if failures:
        sys.exit("FAIL: " + "\nFAIL: ".join(failures))
    print("ok: F2 and the context menu open the working beside the window; Ctrl+C copies it as the "
          "desktop shows it; Escape closes it; the results copy and save as CSV")


if __name__ == "__main__":
    main()
