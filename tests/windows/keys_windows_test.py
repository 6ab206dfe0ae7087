#!/usr/bin/env python3
"""Ladder.exe's keys for printing and for the guide, pressed for real
(xdotool) under Wine on the tests' X display.

Ctrl+P opens Windows' print dialog over the window; Escape closes it, nothing
is printed, and the window goes on answering its keys (Ctrl+Minus zooms it,
Ctrl+0 back). Ctrl+P and Enter print on the default printer, a test printer
whose PostScript goes to a file: one page, landscape, holding the window's
client area pixel for pixel as the screen showed it when the keys were
pressed, fitted to the page in its own proportions and centred.

F1 opens the guide in the window's language with the program Wine opens web
pages with, which hands it to `xdg-open`: a stand-in for that, first in PATH,
writes down what it was given. English, German (--lang de), and, where no
guide lies beside the program, an error box instead.

    keys_windows_test.py PATH/TO/Ladder.exe PATH/TO/test_printer.exe
    (WINEPREFIX and DISPLAY set, as by scripts/test-windows.sh)
"""
import base64
import os
import re
import shutil
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
from ladder_window import DESIGN  # noqa: E402
from wine_program import close, end_all, expect_size, start, visible, wine  # noqa: E402
from xscreen import Screenshot, keys as press, run, wait_for  # noqa: E402

PRINTER = "Ladder test printer"
PPD = os.path.join(os.path.dirname(os.path.abspath(__file__)), "test_printer.ppd")


def dialog(env, title, what):
    return wait_for(what, lambda: visible(env, "--name", f"^{title}$"))[0]


def gone(env, title, what):
    wait_for(what, lambda: not visible(env, "--name", f"^{title}$"))


def rgb_rows(window, env):
    """The window as the screen shows it once it has finished painting (two
    looks alike): one bytes object of r, g, b a row."""
    last = None
    for _ in range(10):
        now = Screenshot(window, env).rows()
        if now == last:
            return now
        last = now
        time.sleep(0.2)
    sys.exit("FAIL: the window did not stop changing")


def printed_image(postscript):
    """The one page's picture: its size, its place and scale on the page, and
    its samples decoded (ASCII85, then run-length) into rows of r, g, b."""
    pages = re.findall(r"^%%Page: ", postscript, re.M)
    if len(pages) != 1 or "%%Pages: 1" not in postscript:
        sys.exit(f"FAIL: the print has {len(pages)} pages, expected one")
    if "%%Orientation: Landscape" not in postscript:
        sys.exit("FAIL: the page is not landscape")
    match = re.search(r"(\d+) (\d+) translate\n(\d+) (\d+) scale\n<<\n /ImageType 1\n"
                      r" /Width (\d+)\n /Height (\d+)\n.*?\nimage\n(.*?)~>", postscript, re.S)
    if not match:
        sys.exit("FAIL: the page holds no picture")
    left, bottom, shown_width, shown_height, width, height = map(int, match.groups()[:6])
    encoded = base64.a85decode(match.group(7), adobe=False, ignorechars=b" \t\n\r")
    samples = bytearray()
    i = 0
    while i < len(encoded) and encoded[i] != 128:
        run_length = encoded[i]
        if run_length < 128:
            samples += encoded[i + 1:i + 2 + run_length]
            i += 2 + run_length
        else:
            samples += encoded[i + 1:i + 2] * (257 - run_length)
            i += 2
    rows = [bytes(samples[3 * width * y:3 * width * (y + 1)]) for y in range(height)]
    return (width, height), (left, bottom, shown_width, shown_height), rows


def check_page(postscript, seen):
    (width, height), (left, bottom, shown_width, shown_height), rows = printed_image(postscript)
    if (width, height) != DESIGN:
        sys.exit(f"FAIL: the printed picture is {width}x{height}, not the window's client area")
    # The A4 test printer's printable area, landscape, in its dots (300 an inch).
    page = (round((824 - 18) / 72 * 300), round((577 - 18) / 72 * 300))
    if abs(shown_width * height - shown_height * width) > width or \
            max(shown_width / page[0], shown_height / page[1]) < 0.995:
        sys.exit(f"FAIL: printed at {shown_width}x{shown_height} dots on a {page[0]}x{page[1]} "
                 "page: not as large as the page allows in the window's proportions")
    if abs(2 * left + shown_width - page[0]) > 2 or abs(2 * bottom + shown_height - page[1]) > 2:
        sys.exit(f"FAIL: the picture at ({left}, {bottom}) is not centred on the page")
    different = sum(1 for a, b in zip(rows, seen) if a != b)
    if len(rows) != len(seen) or different:
        sys.exit(f"FAIL: {different} of the printed picture's {height} rows differ from the "
                 "window on the screen")


def printing(program, env, output):
    app, window = start(program, env)
    expect_size(window, env, DESIGN, "the start")
    press(window, env, "ctrl+p")
    press(dialog(env, "Print", "the print dialog after Ctrl+P"), env, "Escape")
    gone(env, "Print", "the print dialog to close after Escape")
    press(window, env, "ctrl+minus")
    expect_size(window, env, (1260, 720), "Escape in the print dialog, then Ctrl+Minus")
    press(window, env, "ctrl+0")
    expect_size(window, env, DESIGN, "Ctrl+0")
    if os.path.exists(output):
        sys.exit("FAIL: the cancelled print dialog printed")

    seen = rgb_rows(window, env)
    press(window, env, "ctrl+p")
    press(dialog(env, "Print", "the print dialog"), env, "Return")
    gone(env, "Print", "the print dialog to close after Enter")
    wait_for("the printed page", lambda: os.path.exists(output) and
             open(output, "rb").read().rstrip().endswith(b"%%EOF"))
    with open(output, encoding="latin-1") as printed:
        check_page(printed.read(), seen)

    # With the working's window open (F2), the working follows on its own page.
    os.remove(output)
    press(window, env, "F2")
    wait_for("the working's window", lambda: visible(env, "--name", "^Working$"))
    # Back to the window as a student goes back, by a click on an empty part
    # of it (Wine, with no window manager, keeps the keys in the working
    # otherwise).
    run("xdotool", "mousemove", "--window", window, "700", "100", "click", "1", env=env)
    press(window, env, "ctrl+p")
    press(dialog(env, "Print", "the print dialog with the working open"), env, "Return")
    wait_for("the printed pages", lambda: os.path.exists(output) and
             open(output, "rb").read().rstrip().endswith(b"%%EOF"))
    with open(output, encoding="latin-1") as printed:
        pages = len(re.findall(r"^%%Page: ", printed.read(), re.M))
    if pages != 2:
        sys.exit(f"FAIL: with the working open, {pages} pages printed, expected 2")

    # Ctrl+Shift+P: a worksheet for the window's values, its page and its key.
    os.remove(output)
    press(window, env, "ctrl+shift+p")
    press(dialog(env, "Print", "the print dialog for the worksheet"), env, "Return")
    wait_for("the worksheet's pages", lambda: os.path.exists(output) and
             open(output, "rb").read().rstrip().endswith(b"%%EOF"))
    with open(output, encoding="latin-1") as printed:
        sheet = printed.read()
    pages = len(re.findall(r"^%%Page: ", sheet, re.M))
    if pages < 3 or not re.search(r"^%%Title: Worksheet", sheet, re.M):
        sys.exit(f"FAIL: the worksheet printed {pages} pages (expected the sheet and its key's, 3 or more), "
                 f"titled {re.findall(r'^%%Title: .*', sheet, re.M)}")
    close(app, window, env)


def guide(program, env, opened, expected, *args):
    """F1 hands the guide page `expected` (a path, or None for the error box)
    to the web browser; the program is ended then (its Alt+F4 is the print
    case's)."""
    open(opened, "w").close()
    app, window = start(program, env, *args)
    press(window, env, "F1")
    if expected is None:
        box = dialog(env, "Ladder", "the error box after F1 without a guide")
        press(box, env, "Return")
        gone(env, "Ladder", "the error box to close")
        time.sleep(1)  # whatever F1 might also have started
        if open(opened).read():
            sys.exit("FAIL: F1 without a guide opened something")
    else:
        given = wait_for(f"the web browser to open {expected}",
                         lambda: open(opened).read().split())
        if len(given) != 1 or not given[0].startswith("file://") or \
                not os.path.samefile(given[0][len("file://"):], expected):
            sys.exit(f"FAIL: F1 {' '.join(args)} opened {given}, expected {expected}")
    end_all()


def main():
    program, printer_tool = (os.path.abspath(p) for p in sys.argv[1:3])
    begun = time.monotonic()
    work = tempfile.mkdtemp(prefix="ladder-keys-")
    env = dict(os.environ, LC_ALL="C.UTF-8")
    opened = os.path.join(work, "opened.txt")
    os.mkdir(os.path.join(work, "bin"))
    with open(os.path.join(work, "bin", "xdg-open"), "w") as stand_in:
        stand_in.write(f'#!/bin/sh\nprintf "%s\\n" "$@" >> "{opened}"\n')
    os.chmod(os.path.join(work, "bin", "xdg-open"), 0o755)
    env["PATH"] = os.path.join(work, "bin") + os.pathsep + env["PATH"]
    output = os.path.join(work, "printed.ps")
    added = wine(printer_tool, env, "add", PRINTER, "Z:" + PPD.replace("/", "\\"), output)
    if added[0] != 0:
        sys.exit(f"FAIL: the test printer could not be added: {added[2]}")
    try:
        printing(program, env, output)
        guides = os.path.join(os.path.dirname(program), "guide")
        guide(program, env, opened, os.path.join(guides, "en.html"))
        guide(program, env, opened, os.path.join(guides, "de.html"), "--lang", "de")
        alone = os.path.join(work, "alone", "Ladder.exe")
        os.mkdir(os.path.dirname(alone))
        shutil.copy(program, alone)
        guide(alone, env, opened, None)
    finally:
        end_all()
        wine(printer_tool, env, "remove", PRINTER)
        wine("reg", env, "delete", r"HKCU\Software\laddercircuit", "/f")  # the zoom chosen
        shutil.rmtree(work, ignore_errors=True)
    print(f"ok: Ctrl+P prints one landscape page of the window, Escape cancels; Ctrl+Shift+P "
          f"prints a worksheet with its key; F1 opens the "
          f"guide in English and German, an error box without it; in "
          f"{time.monotonic() - begun:.0f} s")


if __name__ == "__main__":
    main()
