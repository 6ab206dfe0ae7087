#!/usr/bin/env python3
"""The real program on a real X display: start it under Xvfb, find its window
by its caption, check the client size, click "Compute ALL Values" and then
"Show_Power_Values" with real pointer events, check the screen shows the boxes
of the analysis where the window puts them, and close it with Alt+F4.

    xvfb_window_test.py PATH/TO/Ladder
"""
import os
import struct
import subprocess
import sys
import time

from xserver import start_xvfb, wait_for

CAPTION = "Ladder Circuit Computatios:"

# Places in the window (left, top, width, height) and the colour the student
# must see filling them: the total resistance (lime), the powers (fuchsia) and
# a voltage box (money green).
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


def share_of(pixel, box, colour):
    left, top, width, height = box
    points = [(x, y) for x in range(left, left + width) for y in range(top, top + height)]
    return sum(1 for x, y in points if pixel(x, y) == colour) / len(points)


def main():
    program = os.path.abspath(sys.argv[1])
    server, env = start_xvfb()
    app = None
    try:
        app = subprocess.Popen([program], env=env)
        window = wait_for("the window", lambda: subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--name", f"^{CAPTION}$"], env=env,
            capture_output=True, text=True).stdout.split())[0]

        geometry = dict(line.split("=") for line in run("xdotool", "getwindowgeometry", "--shell",
                                                          window, env=env).split())
        if (geometry["WIDTH"], geometry["HEIGHT"]) != ("1400", "800"):
            sys.exit(f"FAIL: client size {geometry['WIDTH']}x{geometry['HEIGHT']}, expected 1400x800")

        time.sleep(0.5)
        _, _, before = screenshot(window, env)
        for name, (box, colour) in BOXES.items():
            if share_of(before, box, colour) > 0.05:
                sys.exit(f"FAIL: {name} shows before any computation")

        for x, y in (COMPUTE_ALL, SHOW_POWER):
            run("xdotool", "mousemove", "--window", window, str(x), str(y), "click", "1", env=env)
            time.sleep(0.4)

        width, height, after = screenshot(window, env)
        for name, (box, colour) in BOXES.items():
            share = share_of(after, box, colour)
            if share < 0.15:
                sys.exit(f"FAIL: {name} is {share:.0%} {colour} after the clicks, expected its box there")

        run("xdotool", "windowfocus", "--sync", window, env=env)
        run("xdotool", "key", "--clearmodifiers", "alt+F4", env=env)
        try:
            code = app.wait(timeout=10)
        except subprocess.TimeoutExpired:
            sys.exit("FAIL: Alt+F4 did not end the program")
        if code != 0:
            sys.exit(f"FAIL: the program ended with exit code {code}")
        app = None
        print(f"ok: window {width}x{height}, analysis boxes in place, closed cleanly")
    finally:
        if app is not None:
            app.kill()
        server.terminate()
        server.wait()


if __name__ == "__main__":
    main()
