#!/usr/bin/env python3
"""The real program on a real X display: start it under Xvfb, find its window
by its caption, check its size, click "Compute ALL Values" and then
"Show_Power_Values" with real pointer events, check the screen shows the boxes
of the analysis where the window puts them, and close it with Alt+F4.

On a screen that holds the window (the default, 1600 x 900) it opens at the
design's size, and the zoom keys change its size and are remembered for the
next start. On a smaller one (--screen 1366x768, a common laptop) it opens
scaled down to fit, and the clicks and boxes are where the scaled window
draws them.

The Windows edition (--windows, Ladder.exe under Wine) is checked the same
way at the design's size.

    xvfb_window_test.py PATH/TO/Ladder [--screen WxH] [--windows]
"""
import os
import struct
import subprocess
import sys
import tempfile
import time

from xserver import start_xvfb, wait_for

CAPTION = "Ladder Circuit Computatios:"

# Places in the window's design (left, top, width, height) and the colour
# the student must see filling them: the total resistance (lime), the powers
# (fuchsia) and a voltage box (money green).
LIME, FUCHSIA, MONEY_GREEN = (0, 255, 0), (255, 0, 255), (192, 220, 192)
BOXES = {
    "nmeRT": ((208, 220, 71, 30), LIME),
    "nmePRT": ((285, 220, 65, 23), FUCHSIA),
    "nmePR1": ((284, 89, 65, 23), FUCHSIA),
    "nmePRL": ((1285, 216, 65, 23), FUCHSIA),
    "nmeER1": ((238, 60, 65, 23), MONEY_GREEN),
    "nmeIRL": ((1242, 252, 65, 23), MONEY_GREEN),
}
COMPUTE_ALL = (475 + 40, 457 + 8)       # "Compute ALL Values", on its caption
SHOW_POWER = (715 + 120, 583 + 8)       # "Show_Power_Values", right of its caption


def run(*args, **kwargs):
    return subprocess.run(args, check=True, capture_output=True, text=True, **kwargs).stdout


def screenshot(window, env):
    """The window's pixels as rows of (r, g, b), read from an xwd dump."""
    data = subprocess.run(["xwd", "-id", window, "-silent"], env=env, check=True,
                          capture_output=True).stdout
    header = struct.unpack(">25I", data[:100])
    header_size, width, height = header[0], header[4], header[5]
    byte_order, bits_per_pixel, bytes_per_line = header[7], header[11], header[12]
    red_mask, green_mask, blue_mask, colours = header[14], header[15], header[16], header[19]
    if bits_per_pixel != 32:
        sys.exit(f"FAIL: unexpected xwd depth {bits_per_pixel}")
    pixels = data[header_size + 12 * colours:]
    unpack = "<I" if byte_order == 0 else ">I"

    def channel(value, mask):
        shift = (mask & -mask).bit_length() - 1
        return (value & mask) >> shift

    def pixel(x, y):
        value = struct.unpack_from(unpack, pixels, y * bytes_per_line + 4 * x)[0]
        return (channel(value, red_mask), channel(value, green_mask), channel(value, blue_mask))

    return width, height, pixel


def share_of(pixel, box, colour, zoom):
    """How much of a design box, as drawn at the zoom, has the colour (a
    pixel's margin left out, where rounding may put the neighbour's edge)."""
    left, top, width, height = (round(v * zoom) for v in box)
    points = [(x, y) for x in range(left + 1, left + width - 1)
              for y in range(top + 1, top + height - 1)]
    return sum(1 for x, y in points if pixel(x, y) == colour) / len(points)


def start(program, env):
    command = ["wine", program] if program.endswith(".exe") else [program]
    errors = tempfile.TemporaryFile(mode="w+")
    app = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=errors)

    def window_or_end():
        if app.poll() is not None:
            errors.seek(0)
            sys.exit(f"FAIL: the program ended before its window showed, exit code "
                     f"{app.returncode}: {errors.read()[-2000:]}")
        return subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{CAPTION}$"],
                              env=env, capture_output=True, text=True).stdout.split()

    # Patient: on a loaded machine a start can take many seconds.
    window = wait_for("the window", window_or_end, seconds=60)[0]
    return app, window


def size_of(window, env):
    geometry = dict(line.split("=") for line in run("xdotool", "getwindowgeometry", "--shell",
                                                      window, env=env).split())
    return int(geometry["WIDTH"]), int(geometry["HEIGHT"])


def settled_size(window, env):
    """The window's size once it stops changing (it may fit itself to the
    screen right after it appears)."""
    last = None
    for _ in range(30):
        time.sleep(0.2)
        size = size_of(window, env)
        if size == last:
            return size
        last = size
    return last


def close(app, window, env):
    run("xdotool", "windowfocus", "--sync", window, env=env)
    run("xdotool", "key", "--clearmodifiers", "alt+F4", env=env)
    try:
        code = app.wait(timeout=10)
    except subprocess.TimeoutExpired:
        sys.exit("FAIL: Alt+F4 did not end the program")
    if code != 0:
        sys.exit(f"FAIL: the program ended with exit code {code}")


def check_zoom_keys(program, app, window, env):
    """Ctrl+Minus, Ctrl+Plus and Ctrl+0 resize the window by steps, and the
    choice is there again at the next start."""
    run("xdotool", "windowfocus", "--sync", window, env=env)
    for keys, expected in (("ctrl+minus", (1260, 720)), ("ctrl+plus", (1400, 800)),
                           ("ctrl+plus", (1540, 880)), ("ctrl+minus", (1400, 800)),
                           ("ctrl+minus", (1260, 720))):
        run("xdotool", "key", "--clearmodifiers", keys, env=env)
        size = settled_size(window, env)
        if size != expected:
            sys.exit(f"FAIL: after {keys} the window is {size}, expected {expected}")
    close(app, window, env)
    app, window = start(program, env)
    if settled_size(window, env) != (1260, 720):
        sys.exit(f"FAIL: the zoom was not remembered: {size_of(window, env)}")
    run("xdotool", "windowfocus", "--sync", window, env=env)
    run("xdotool", "key", "--clearmodifiers", "ctrl+0", env=env)
    if settled_size(window, env) != (1400, 800):
        sys.exit("FAIL: Ctrl+0 did not bring the design's size back")
    return app, window


def main():
    program = os.path.abspath(sys.argv[1])
    screen = sys.argv[sys.argv.index("--screen") + 1] if "--screen" in sys.argv else "1600x900"
    screen_width, screen_height = (int(v) for v in screen.split("x"))
    server, env = start_xvfb(screen)
    app = None
    try:
        app, window = start(program, env)
        width, height = settled_size(window, env)
        zoom = width / 1400
        if width > screen_width or height > screen_height:
            sys.exit(f"FAIL: the window is {width}x{height} on a {screen} screen")
        if abs(height / 800 - zoom) > 0.005:
            sys.exit(f"FAIL: {width}x{height} is not the design's proportion")
        fits = screen_width >= 1400 and screen_height >= 800
        if fits and (width, height) != (1400, 800):
            sys.exit(f"FAIL: client size {width}x{height}, expected 1400x800")
        if not fits and zoom < 0.9:
            sys.exit(f"FAIL: scaled to {zoom:.2f}, smaller than the screen needs")

        _, _, before = screenshot(window, env)
        for name, (box, colour) in BOXES.items():
            if share_of(before, box, colour, zoom) > 0.05:
                sys.exit(f"FAIL: {name} shows before any computation")

        for x, y in (COMPUTE_ALL, SHOW_POWER):
            run("xdotool", "mousemove", "--window", window, str(round(x * zoom)),
                str(round(y * zoom)), "click", "1", env=env)
            time.sleep(0.4)

        _, _, after = screenshot(window, env)
        for name, (box, colour) in BOXES.items():
            share = share_of(after, box, colour, zoom)
            if share < 0.15:
                sys.exit(f"FAIL: {name} is {share:.0%} {colour} after the clicks, expected its box there")

        if fits and "--windows" not in sys.argv:
            app, window = check_zoom_keys(program, app, window, env)
        close(app, window, env)
        app = None
        print(f"ok: window {width}x{height} on {screen}, analysis boxes in place, closed cleanly")
    finally:
        if app is not None:
            app.kill()
        server.terminate()
        server.wait()


if __name__ == "__main__":
    main()
