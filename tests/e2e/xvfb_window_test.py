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
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
from ladder_window import BOXES, CAPTION, COMPUTE_ALL, SHOW_POWER, share_of  # noqa: E402
from xscreen import Screenshot, geometry, keys, run, start_xvfb, stop_xvfb, wait_for  # noqa: E402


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
    return geometry(window, env)[2:]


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
    keys(window, env, "alt+F4")
    try:
        code = app.wait(timeout=10)
    except subprocess.TimeoutExpired:
        sys.exit("FAIL: Alt+F4 did not end the program")
    if code != 0:
        sys.exit(f"FAIL: the program ended with exit code {code}")


def check_zoom_keys(program, app, window, env):
    """Ctrl+Minus, Ctrl+Plus and Ctrl+0 resize the window by steps, and the
    choice is there again at the next start."""
    for key, expected in (("ctrl+minus", (1260, 720)), ("ctrl+plus", (1400, 800)),
                          ("ctrl+plus", (1540, 880)), ("ctrl+minus", (1400, 800)),
                          ("ctrl+minus", (1260, 720))):
        keys(window, env, key)
        size = settled_size(window, env)
        if size != expected:
            sys.exit(f"FAIL: after {key} the window is {size}, expected {expected}")
    close(app, window, env)
    app, window = start(program, env)
    if settled_size(window, env) != (1260, 720):
        sys.exit(f"FAIL: the zoom was not remembered: {size_of(window, env)}")
    keys(window, env, "ctrl+0")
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

        before = Screenshot(window, env)
        for name, (box, colour) in BOXES.items():
            if share_of(before, box, colour, zoom) > 0.05:
                sys.exit(f"FAIL: {name} shows before any computation")

        for x, y in (COMPUTE_ALL, SHOW_POWER):
            run("xdotool", "mousemove", "--window", window, str(round(x * zoom)),
                str(round(y * zoom)), "click", "1", env=env)
            time.sleep(0.4)

        after = Screenshot(window, env)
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
        stop_xvfb(server)


if __name__ == "__main__":
    main()
