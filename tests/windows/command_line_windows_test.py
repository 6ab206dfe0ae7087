#!/usr/bin/env python3
"""Ladder.exe's command line under Wine, started from a shell, whose output
and error are the program's standard handles.

--version and --help (in English, and in German with --lang de) answer on
standard output with exit status 0; a start value that is no number, and an
unknown option, are one line on standard error with exit status 2, and the
program ends without a window. Good start values open the window with them
in the input boxes, in the user's decimal separator (",", from LC_ALL under
Wine) whether they were written with "." or ","; the others keep their
factory values. A real click on "Transfer Source Values" carries them into
the drawing. The boxes are read as a screen reader reads them, from a
second process (msaa_client.exe). With --exercise 7 the window's title
names the exercise.

--help says word for word what the desktop program's --help says, in
English and in German.

    command_line_windows_test.py PATH/TO/Ladder.exe PATH/TO/msaa_client.exe VERSION
                                 PATH/TO/desktop/Ladder
    (WINEPREFIX and DISPLAY set, as by scripts/test-windows.sh)
"""
import json
import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
from wine_program import close, end_all, start, wine  # noqa: E402
from xscreen import run, wait_for  # noqa: E402

PO = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "po")
TRANSFER = (274 + 60, 457 + 8)  # "Transfer Source Values", on its caption


def german(english):
    """The German translation of an English text, from po/de.po."""
    with open(os.path.join(PO, "de.po"), encoding="utf-8") as po:
        quoted = json.dumps(english)
        return json.loads(re.search(r"\nmsgid " + re.escape(quoted) + r"\nmsgstr (\".*\")\n",
                                    po.read()).group(1))


def answers(version):
    """(arguments, exit status, what standard output holds, standard error)."""
    usage = "Usage: Ladder [--help] [--version] [--lang CODE] [--exercise N] [--practice] " \
            "[--source V] [--r1 R] ... [--r8 R] [--rl R]\n"
    return [
        (["--version"], 0, f"Ladder {version}\n", ""),
        (["--help"], 0, usage, ""),
        (["--lang", "de", "--help"], 0, "  -h, --help     " + german("Show this help and exit."),
         ""),
        (["--r1", "abc"], 2, "", "Ladder: --r1: 'abc' is not a number\n"),
        (["--lang", "de", "--rl", "2,2x"], 2, "",
         "Ladder: " + german("%1: '%2' is not a number").replace("%1", "--rl")
         .replace("%2", "2,2x") + "\n"),
        (["--foo", "1"], 2, "", "Ladder: Unknown option 'foo'.\nTry 'Ladder --help'.\n"),
    ]


def check_answers(program, env, version):
    for arguments, status, out, err in answers(version):
        done = wine(program, env, *arguments)
        what = "Ladder.exe " + " ".join(arguments)
        if done[0] != status:
            sys.exit(f"FAIL: {what} ended with {done[0]}, expected {status}: {done[2]}")
        if out not in done[1] or (not out and done[1]):
            sys.exit(f"FAIL: {what} wrote {done[1]!r}, expected {out!r} in it")
        if done[2] != err:
            sys.exit(f"FAIL: {what} told {done[2]!r}, expected {err!r}")


def check_same_help(program, desktop, env):
    """Both programs read one table of options: the same --help, word for word."""
    for arguments in (["--help"], ["--lang", "de", "--help"]):
        windows = wine(program, env, *arguments)[1]
        linux = subprocess.run([desktop, *arguments], env=env, capture_output=True, text=True,
                               timeout=20).stdout
        if windows != linux:
            sys.exit(f"FAIL: Ladder.exe {' '.join(arguments)} says {windows!r}, the desktop "
                     f"program {linux!r}")


def heard(client, env):
    """Each box's value by its accessible name, as a screen reader reads it."""
    lines = wine(client, env)[1].splitlines()
    controls = [json.loads(line) for line in lines if line.startswith("{")]
    return {c["name"]: c["value"] for c in controls if c.get("role") == 42}


def check_start_values(program, client, env):
    env = dict(env, LC_ALL="de_DE.UTF-8")
    app, window = start(program, env, "--lang", "en", "--source", "12", "--r1", "4.7",
                        "--rl", "2,2")
    run("xdotool", "mousemove", "--window", window, *map(str, TRANSFER), "click", "1", env=env)
    # The input boxes, and R1 in the drawing once the transfer has shown it.
    expected = {"Source voltage input": "12", "R1 input": "4,7", "R2 input": "9,1",
                "RL input": "2,2", "R1": "4,7 K"}
    def transferred():
        boxes = heard(client, env)
        return boxes if boxes.get("R1") else None

    boxes = wait_for("the transfer", transferred)
    shown = {name: boxes.get(name) for name in expected}
    if shown != expected:
        sys.exit(f"FAIL: after the start and Transfer Source Values the boxes show {shown}, "
                 f"expected {expected}")
    close(app, window, env)


def check_exercise_title(program, env):
    """An exercise's window names it in its title."""
    app, window = start(program, env, "--exercise", "7")
    title = run("xdotool", "getwindowname", window, env=env).strip()
    if title != "Ladder Circuit Computatios: Exercise 7":
        sys.exit(f"FAIL: with --exercise 7 the window's title is {title!r}")
    close(app, window, env)


def main():
    program, client = (os.path.abspath(p) for p in sys.argv[1:3])
    begun = time.monotonic()
    env = dict(os.environ, LC_ALL="C.UTF-8")
    check_answers(program, env, sys.argv[3])
    check_same_help(program, sys.argv[4], env)
    try:
        check_start_values(program, client, env)
        check_exercise_title(program, env)
    finally:
        end_all()
    print(f"ok: --version, --help (the desktop's, word for word), bad values and options on "
          f"the standard handles, start "
          f"values in the window, an exercise named in the title; in {time.monotonic() - begun:.0f} s")


if __name__ == "__main__":
    main()
