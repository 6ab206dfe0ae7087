#!/usr/bin/env python3
"""The program as a screen reader meets it: on a virtual X display with the
desktop's accessibility bus (AT-SPI), find the window, read a box's name and
value, press "Compute ALL Values" through its accessible action, and read the
result the way a screen reader would announce it.

Runs inside a private session bus:
    dbus-run-session -- python3 atspi_test.py PATH/TO/Ladder
"""
import os
import subprocess
import sys
import tempfile
import time

import pyatspi

CAPTION = "Ladder Circuit Computatios:"


def wait_for(what, probe, seconds=20):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            result = probe()
        except Exception:  # the bus or the program is still coming up
            result = None
        if result:
            return result
        time.sleep(0.2)
    sys.exit(f"FAIL: timed out waiting for {what}")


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
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1600x900x24",
                               "-nolisten", "tcp"], pass_fds=(write_end,),
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as ready:
        display = ":" + ready.readline().strip()
    env = {k: v for k, v in os.environ.items() if k not in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY")}
    env.update(DISPLAY=display, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    env.setdefault("XDG_RUNTIME_DIR", tempfile.mkdtemp(prefix="ladder-atspi-"))
    bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env=env,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    app = None
    try:
        time.sleep(1)
        app = subprocess.Popen([program], env=env)
        desktop = pyatspi.Registry.getDesktop(0)
        window = wait_for("the window on the accessibility bus", lambda: next(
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
        print(f"ok: '{voltage.name}, {value_of(voltage)}' read through AT-SPI")
    finally:
        if app is not None:
            app.terminate()
            app.wait(timeout=10)
        bus.terminate()
        server.terminate()
        server.wait()


if __name__ == "__main__":
    main()
