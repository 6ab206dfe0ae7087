#!/usr/bin/env python3
"""Ladder.exe under Wine on displays scaled as Windows scales them (the
prefix's dpi: 120, 144 and 192 for 125%, 150% and 200%), driven with real
clicks and key presses (xdotool), its size and its pixels read from the X
server.

On a 3840 x 2160 screen it opens at the design's size times the scale; the
zoom keys go on top of the scale (at 150%, Ctrl+Minus gives 90% of it, Ctrl+0
the scale again). After Compute ALL Values and Show_Power_Values, its picture
brought back to the design's size matches the window at 96 dpi: the mean
colours of the design's 8 x 8 squares are more than a quarter of the colour
range apart in at most MOST_APART of them (glyphs drawn at another size never
match pixel for pixel; a control out of its place or proportion makes many
squares differ), and every option mark is as wide, in design pixels, as at
96 dpi. On a 1366 x 768 screen at 150% it opens fitted to the screen, in
proportion, and matches the same way; Ctrl+Minus goes to half the scale,
Ctrl+0 back to the fitted size.

Windows tells a window that its monitor's scale changed with WM_DPICHANGED;
Wine never does, so the test program sends it as Windows would (its "dpi"
request): from 96 to 144 dpi everything in the window is where the design
puts it at 150%, and all it showed (texts, colours, marks, what is shown and
greyed out) is still there; back at 96 dpi the window is as it was.

    scale_windows_test.py PATH/TO/Ladder.exe PATH/TO/ladder_probe.exe
    (WINEPREFIX set, as by scripts/test-windows.sh)
"""
import itertools
import json
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
from ladder_window import BOXES, COMPUTE_ALL, DESIGN, SHOW_POWER, at, share_of  # noqa: E402
from wine_program import close, expect_size as expect, start  # noqa: E402
from wine_screens import on_screen, set_dpi  # noqa: E402
from xscreen import Screenshot, geometry, keys, run  # noqa: E402

SCALES = {96: 1.0, 120: 1.25, 144: 1.5, 192: 2.0}
# Compute ALL Values and Show_Power_Values; each shows a box (BOXES).
CLICKS = (COMPUTE_ALL, SHOW_POWER)
CELL = 8           # design pixels a side of the squares compared
APART = 64         # of 255: how far a square's mean colour may be from the other's
MOST_APART = 0.01  # the share of squares that may be that far apart
MARK_ROOM = 15     # design pixels from a marked button's left edge that hold its mark alone
MARK_SLACK = 1.5   # design pixels a mark's width may differ from its width at 96 dpi


class Picture(Screenshot):
    """The window's pixels, drawn at a scale of the design."""

    def __init__(self, window, env, scale):
        super().__init__(window, env)
        self.scale = scale

    def cells(self):
        """The mean colour (r, g, b) of each CELL x CELL square of the design."""
        columns, rows = DESIGN[0] // CELL, DESIGN[1] // CELL
        edges = [min(self.width, round(c * CELL * self.scale)) for c in range(columns + 1)]
        means = []
        for row in range(rows):
            top = round(row * CELL * self.scale)
            bottom = min(self.height, round((row + 1) * CELL * self.scale))
            sums = [[0] * columns for _ in self.offsets]
            for y in range(top, bottom):
                line = self.pixels[y * self.stride:y * self.stride + 4 * self.width]
                for sum_, offset in zip(sums, self.offsets):
                    running = [0, *itertools.accumulate(line[offset::4])]
                    for c in range(columns):
                        sum_[c] += running[edges[c + 1]] - running[edges[c]]
            means.append([tuple(s[c] / ((bottom - top) * (edges[c + 1] - edges[c])) for s in sums)
                          for c in range(columns)])
        return means

    def mark_width(self, box):
        """How wide, in design pixels, the mark of the option button or check
        box at the design's box is drawn: the columns before its caption with
        the mark's white, grey or black (the window and the buttons' own
        colours are none of those)."""
        left, top, _, height = (round(v * self.scale) for v in box)
        marked = [x for x in range(left, left + round(MARK_ROOM * self.scale))
                  if any(max(p) - min(p) <= 16
                         for p in (self.rgb(x, y) for y in range(top, top + height)))]
        return (marked[-1] - marked[0] + 1) / self.scale if marked else 0


def apart(one, other):
    """The share of squares whose colours are APART or more from each other."""
    far = sum(1 for a, b in zip(itertools.chain(*one), itertools.chain(*other))
              if max(abs(x - y) for x, y in zip(a, b)) > APART)
    return far / (len(one) * len(one[0]))


def shows(window, env, scale, box, colour):
    """Whether the window shows the design's box in the colour within a second."""
    end = time.monotonic() + 1
    while time.monotonic() < end:
        if share_of(Picture(window, env, scale), box, colour, scale) > 0.15:
            return True
        time.sleep(0.1)
    return False


def analysed(program, env, size, what):
    """The window's picture after Compute ALL Values and Show_Power_Values,
    clicked where the window of that size draws them, the pointer then moved
    off the window."""
    app, window = start(program, env)
    expect(window, env, size, what)
    scale = size[0] / DESIGN[0]
    for (x, y), (box, colour) in zip(CLICKS, (BOXES["nmeER1"], BOXES["nmePR1"])):
        # Clicked again while the box it shows is not there: a window just
        # shown may not take the first click yet (a second click changes
        # nothing).
        for _ in range(10):
            run("xdotool", "mousemove", "--window", window, str(round(x * scale)),
                str(round(y * scale)), "click", "1", env=env)
            if shows(window, env, scale, box, colour):
                break
        else:
            sys.exit(f"FAIL: the click at {x},{y} of the design shows nothing ({what})")
    run("xdotool", "mousemove", "0", "0", env=env)
    time.sleep(0.5)
    return app, window, Picture(window, env, scale)


def large_screen(program, env):
    pictures = {}
    for dpi, scale in SCALES.items():
        set_dpi(env, dpi)
        app, window, pictures[dpi] = analysed(program, env, at(scale), f"the start at {dpi} dpi")
        if dpi == 144:
            for key, zoom in (("ctrl+minus", 0.9), ("ctrl+plus", 1.0), ("ctrl+plus", 1.1),
                              ("ctrl+0", 1.0)):
                keys(window, env, key)
                expect(window, env, at(scale * zoom), f"{key} at {dpi} dpi")
        close(app, window, env)
    set_dpi(env, 96)
    return pictures


def small_screen(program, env):
    app, window = start(program, env)
    x, y, width, height = fitted = geometry(window, env)
    if not (0 < x and x + width < 1366 and 18 <= y and y + height < 768):
        sys.exit(f"FAIL: the window's client area {width}x{height}+{x}+{y} at 150% leaves no "
                 "room for its frame on the 1366x768 screen")
    scale = width / DESIGN[0]
    if height < 768 - 60 or abs(height - round(scale * DESIGN[1])) > 1:
        sys.exit(f"FAIL: {width}x{height} at 150% is not the design fitted to the screen's height")
    close(app, window, env)
    app, window, picture = analysed(program, env, fitted[2:], "a new start at 150% on 1366x768")
    keys(window, env, "ctrl+minus")
    expect(window, env, at(0.5 * 1.5), "Ctrl+Minus at 150% on 1366x768")
    keys(window, env, "ctrl+0")
    expect(window, env, fitted[2:], "Ctrl+0 at 150% on 1366x768")
    close(app, window, env)
    return picture


class Probe:
    """The test program, answering one request a line."""

    def __init__(self, program, env):
        self.process = subprocess.Popen(["wine", program], env=env, stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                        text=True)

    def ask(self, request):
        self.process.stdin.write(request + "\n")
        self.process.stdin.flush()
        answer = self.process.stdout.readline().strip()
        if not answer:
            sys.exit(f"FAIL: the test program ended at \"{request}\"")
        return answer

    def do(self, request):
        if (answer := self.ask(request)) != "ok":
            sys.exit(f"FAIL: \"{request}\" answered \"{answer}\"")

    def state(self):
        return json.loads(self.ask("state"))

    def close(self):
        self.process.stdin.close()
        self.process.wait(timeout=30)


def shown(control):
    """What the student sees of a control, wherever it is."""
    return {k: v for k, v in control.items() if k not in ("box", "need", "room", "handle")}


def dpi_changes(probe_program, env):
    """The test program told of a change from 96 to 144 dpi and back, after
    the clicks; returns where the window at 96 dpi draws the option buttons
    and the check box shown then."""
    probe = Probe(probe_program, env)
    try:
        probe.do("click btnComputeALL")
        probe.do("click btnShow_Power_Values")
        before = probe.state()
        probe.do("dpi 144")
        after = probe.state()
        probe.do("dpi 96")
        back = probe.state()
    finally:
        probe.close()
    if after["zoom"] != 1.5:
        sys.exit(f"FAIL: at 144 dpi the window's zoom is {after['zoom']}, not 1.5")
    for old, new in zip(before["controls"], after["controls"]):
        if shown(old) != shown(new):
            sys.exit(f"FAIL: at 144 dpi {old['name']} shows {shown(new)}, before {shown(old)}")
        # Where each control starts, and the size of every box and of the
        # status bar (a caption's control is as wide as its caption).
        fixed = "fill" in old or old["name"] == "StatusBar1"
        expected = [round(v * 1.5) for v in (old["box"] if fixed else old["box"][:2])]
        if any(abs(e - v) > 1 for e, v in zip(expected, new["box"])):
            sys.exit(f"FAIL: at 144 dpi {old['name']} is at {new['box']}, expected "
                     f"{expected} (at 96 dpi {old['box']})")
    if back != before:
        changed = [b["name"] for a, b in zip(before["controls"], back["controls"]) if a != b]
        sys.exit(f"FAIL: back at 96 dpi these differ from before: {changed}")
    return {c["name"]: c["box"] for c in before["controls"] if "checked" in c and c["shown"]}


def compared(name, picture, design, marks):
    """Fails where the picture is far from the design's: too many squares
    apart, or a mark of another width."""
    share = apart(design.cells(), picture.cells())
    widths = {mark: (picture.mark_width(box), design.mark_width(box))
              for mark, box in marks.items()}
    worst = max(widths, key=lambda mark: abs(widths[mark][0] - widths[mark][1]))
    drawn, designed = (sorted(w[i] for w in widths.values()) for i in (0, 1))
    print(f"{name}: {share:.2%} of the squares apart; the marks {drawn[0]:.1f} to "
          f"{drawn[-1]:.1f} design pixels wide ({designed[0]:.0f} to {designed[-1]:.0f} at 96 dpi)")
    if share > MOST_APART:
        sys.exit(f"FAIL: {name}: {share:.2%} of the picture's squares are far from the window "
                 f"at 96 dpi (at most {MOST_APART:.0%})")
    if abs(widths[worst][0] - widths[worst][1]) > MARK_SLACK:
        sys.exit(f"FAIL: {name}: the mark of {worst} is {widths[worst][0]:.1f} design pixels "
                 f"wide, at 96 dpi {widths[worst][1]:.0f}")


def main():
    program, probe_program = (os.path.abspath(p) for p in sys.argv[1:3])
    started = time.monotonic()
    with on_screen("3840x2160") as env:
        marks = dpi_changes(probe_program, env)
        pictures = large_screen(program, env)
    with on_screen("1366x768", dpi=144) as env:
        fitted = small_screen(program, env)
    design = pictures.pop(96)
    for dpi, picture in pictures.items():
        compared(f"{dpi} dpi", picture, design, marks)
    compared(f"144 dpi on 1366x768 ({fitted.scale:.3f})", fitted, design, marks)
    print(f"ok: 125%, 150%, 200% and 150% fitted to 1366x768 in proportion, the zoom keys on "
          f"top, WM_DPICHANGED 96 -> 144 -> 96, in {time.monotonic() - started:.0f} s")


if __name__ == "__main__":
    main()
