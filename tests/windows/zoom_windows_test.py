#!/usr/bin/env python3
"""Ladder.exe under Wine on two real X screens, driven with real key presses
and mouse-wheel clicks (xdotool), its size read from the X server.

On 1600 x 900 it opens at the design's own 1400 x 800; Ctrl+Plus stops at
what the screen can show with the window's frame, Ctrl+Minus, Ctrl+=,
the keypad's plus and minus and Ctrl with the wheel go a step at a time and
stop at 50%, the wheel alone zooms nothing, Ctrl+0 brings 100% back, and a
new start opens at the zoom chosen last. On 1366 x 768 it opens scaled down
to fit, the window and its frame inside the screen; Ctrl+Plus stops there,
a new start opens at the zoom chosen last, Ctrl+0 goes back to the fitting
size, and EXIT, in the lower right corner, ends the program where it is
drawn.

Each screen gets a Wine server of its own at 100% (wine_screens.py); every
start begins without a remembered zoom.

    zoom_windows_test.py PATH/TO/Ladder.exe      (WINEPREFIX set, as by scripts/test-windows.sh)
"""
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
from ladder_window import DESIGN, EXIT, at  # noqa: E402
from wine_program import close, expect_size as expect, start  # noqa: E402
from wine_screens import on_screen  # noqa: E402
from xscreen import geometry, keys, run, wait_for  # noqa: E402


def wheel(window, env, button, ctrl=True):
    """One click of the wheel over the window (4: away from the user)."""
    run("xdotool", "mousemove", "--window", window, "400", "300", env=env)
    held = [["keydown", "ctrl"], ["keyup", "ctrl"]] if ctrl else [[], []]
    run("xdotool", *held[0], "click", str(button), *held[1], env=env)


def restart(program, app, window, env, size):
    """Closes the program and starts it again: it opens at the size the
    zoom chosen last gives."""
    close(app, window, env)
    app, window = start(program, env)
    expect(window, env, size, "a new start")
    return app, window


def large_screen(program, env):
    app, window = start(program, env)
    expect(window, env, DESIGN, "the start on 1600x900")
    # 110% would need 880 pixels and a title bar: Ctrl+Plus does nothing,
    # so the Ctrl+Minus after it lands on 90%.
    keys(window, env, "ctrl+plus", "ctrl+minus")
    expect(window, env, at(0.9), "Ctrl+Plus at the screen's limit, then Ctrl+Minus")
    for zoom, key in ((0.8, "ctrl+minus"), (0.75, "ctrl+KP_Subtract"), (0.67, "ctrl+minus"),
                      (0.5, "ctrl+minus")):
        keys(window, env, key)
        expect(window, env, at(zoom), key)
    keys(window, env, "ctrl+minus", "ctrl+plus")
    expect(window, env, at(0.67), "Ctrl+Minus at 50%, then Ctrl+Plus")
    for zoom, key in ((0.75, "ctrl+equal"), (0.8, "ctrl+KP_Add")):
        keys(window, env, key)
        expect(window, env, at(zoom), key)
    wheel(window, env, 4)
    expect(window, env, at(0.9), "Ctrl and the wheel away")
    wheel(window, env, 5)
    expect(window, env, at(0.8), "Ctrl and the wheel back")
    wheel(window, env, 4, ctrl=False)
    keys(window, env, "ctrl+minus")
    expect(window, env, at(0.75), "the wheel without Ctrl, then Ctrl+Minus")
    keys(window, env, "ctrl+0")
    expect(window, env, DESIGN, "Ctrl+0")
    keys(window, env, "ctrl+minus")
    expect(window, env, at(0.9), "Ctrl+Minus")
    app, window = restart(program, app, window, env, at(0.9))
    keys(window, env, "ctrl+0")
    expect(window, env, DESIGN, "Ctrl+0")


def small_screen(program, env):
    app, window = start(program, env)
    x, y, width, height = fitted = geometry(window, env)  # fitted before it showed
    if not (0 < x and x + width < 1366 and 0 < y and y + height < 768):
        sys.exit(f"FAIL: the window's client area {width}x{height}+{x}+{y} leaves no room for "
                 "its frame on the 1366x768 screen")
    if y < 18:
        sys.exit(f"FAIL: {y} pixels above the client area leave no room for a title bar")
    if height < 768 - 40 or abs(width - round(height * 1400 / 800)) > 1:
        sys.exit(f"FAIL: {width}x{height} is not the design scaled to fill the screen's height")
    keys(window, env, "ctrl+plus", "ctrl+minus")
    expect(window, env, at(0.9), "Ctrl+Plus beyond the screen, then Ctrl+Minus")
    keys(window, env, "ctrl+minus")
    expect(window, env, at(0.8), "Ctrl+Minus")
    app, window = restart(program, app, window, env, at(0.8))
    keys(window, env, "ctrl+0")
    if (now := expect(window, env, fitted[2:], "Ctrl+0")) != fitted:
        sys.exit(f"FAIL: after Ctrl+0 the window is at {now}, not where it first opened, {fitted}")
    # EXIT, at the lower right, is where the fitted window draws it.
    zoom = width / DESIGN[0]
    run("xdotool", "mousemove", "--window", window, str(round(EXIT[0] * zoom)),
        str(round(EXIT[1] * zoom)), "click", "1", env=env)
    wait_for("the program to end after a click on EXIT", lambda: app.poll() is not None)
    if app.returncode != 0:
        sys.exit(f"FAIL: EXIT ended the program with exit code {app.returncode}")


def main():
    program = os.path.abspath(sys.argv[1])
    started = time.monotonic()
    for screen, cases in (("1600x900", large_screen), ("1366x768", small_screen)):
        with on_screen(screen) as env:
            cases(program, env)
    print(f"ok: 1400x800 on 1600x900, fitted on 1366x768, zoom steps, limits and the "
          f"remembered zoom, in {time.monotonic() - started:.0f} s")


if __name__ == "__main__":
    main()
