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
import time

from xserver import start_xvfb, wait_for

import pyatspi

CAPTION = "Ladder Circuit Computatios:"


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
    server, env = start_xvfb()
    env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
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
