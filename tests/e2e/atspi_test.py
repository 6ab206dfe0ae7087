#!/usr/bin/env python3
"""The program as a screen reader meets it: on a virtual X display with the
desktop's accessibility bus (AT-SPI), find the window, read a box's name and
value, press "Compute ALL Values" through its accessible action, and read the
result the way a screen reader would announce it, at the place on the screen
where the window draws it (also when the window is scaled to fit a small
screen: --screen 1366x768).

Starts itself again inside a private session bus, with a runtime folder of
its own:
    python3 atspi_test.py PATH/TO/Ladder [--screen WxH]
"""
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
from ladder_window import CAPTION  # noqa: E402
from xscreen import start_xvfb, stop_xvfb, wait_for  # noqa: E402


def in_private_session():
    """Runs this script again inside a session bus of its own. The bus starts
    the accessibility bus, which puts its socket in the runtime folder
    (without one, in a fixed place in the home folder): two of these tests at
    once would share, and one's ending would take it away from the other, so
    each session gets a runtime folder of its own."""
    runtime = tempfile.mkdtemp(prefix="ladder-atspi-")
    try:
        env = dict(os.environ, XDG_RUNTIME_DIR=runtime, LADDER_ATSPI_SESSION="1")
        return subprocess.run(["dbus-run-session", "--", sys.executable, *sys.argv],
                              env=env).returncode
    finally:
        shutil.rmtree(runtime, ignore_errors=True)


if os.environ.get("LADDER_ATSPI_SESSION") != "1":
    sys.exit(in_private_session())

import pyatspi  # noqa: E402


def descendants(node):
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def find(root, name, role=None):
    for node in descendants(root):
        if node.name == name and (role is None or node.getRole() == role):
            return node
    return None


def value_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def main():
    program = os.path.abspath(sys.argv[1])
    screen = sys.argv[sys.argv.index("--screen") + 1] if "--screen" in sys.argv else "1600x900"
    server, env = start_xvfb(screen)
    env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    app = None
    try:
        # The program looks for the accessibility bus once, as it starts: have
        # the session bus start it (and its registry) first.
        wait_for("the accessibility bus", lambda: subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.a11y.Bus.GetAddress"], env=env, capture_output=True).returncode == 0)
        desktop = pyatspi.Registry.getDesktop(0)
        wait_for("the accessibility registry", lambda: desktop.childCount >= 0)
        app = subprocess.Popen([program], env=env)
        window = wait_for("the window on the accessibility bus", seconds=40, probe=lambda: next(
            (node for application in descendants(desktop) if application.name == "Ladder"
             for node in [find(application, CAPTION, pyatspi.ROLE_FRAME)] if node), None))

        source = find(window, "Source voltage input")
        if source is None or value_of(source) != "18.0":
            sys.exit("FAIL: 'Source voltage input' does not read 18.0")
        if "volts" not in source.description.lower():
            sys.exit(f"FAIL: its description says {source.description!r}")

        button = find(window, "Compute ALL Values", pyatspi.ROLE_RADIO_BUTTON)
        if button is None:
            sys.exit("FAIL: no radio button 'Compute ALL Values'")
        action = button.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        action.doAction(names.index("Press"))

        voltage = wait_for("R1 voltage to show", lambda: (
            lambda node: node if node is not None and value_of(node) == "5.273 V" else None)(
                find(window, "R1 voltage")))
        # Where the screen reader says the box is: its design place (238, 60,
        # 65 x 23) at the window's zoom, relative to the window.
        frame = window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        box = voltage.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        zoom = frame.width / 1400
        expected = [round(v * zoom) for v in (238, 60, 65, 23)]
        seen = [box.x - frame.x, box.y - frame.y, box.width, box.height]
        if any(abs(a - b) > 1 for a, b in zip(seen, expected)):
            sys.exit(f"FAIL: R1 voltage is told at {seen}, drawn at {expected} (zoom {zoom:.3f})")
        print(f"ok: '{voltage.name}, {value_of(voltage)}' read through AT-SPI at {seen}, "
              f"window {frame.width}x{frame.height}")
    finally:
        if app is not None:
            app.terminate()
            app.wait(timeout=10)
        stop_xvfb(server)


if __name__ == "__main__":
    main()
