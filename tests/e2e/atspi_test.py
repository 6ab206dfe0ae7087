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
        print(f"ok: '{voltage.name}, {value_of(voltage)}' read through AT-SPI")
    finally:
        if app is not None:
            app.terminate()
            app.wait(timeout=10)
        server.terminate()
        server.wait()


if __name__ == "__main__":
    main()
