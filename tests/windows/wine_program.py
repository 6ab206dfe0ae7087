"""What the tests that drive Ladder.exe under Wine share: running a program
to its end, starting one with its window, and ending it with Alt+F4. Every
program started is ended by end_all(), where a check fails half-way."""
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
from xscreen import geometry, keys, wait_for  # noqa: E402

started = []


def wine(program, env, *arguments):
    """The exit status, standard output and error of a run to its end. Files,
    not pipes: the Wine desktop process a run may start holds on to pipes for
    a second or more after the program has ended."""
    with tempfile.TemporaryFile("w+") as out, tempfile.TemporaryFile("w+") as err:
        status = subprocess.run(["wine", program, *arguments], env=env, stdout=out, stderr=err,
                                timeout=60).returncode
        out.seek(0)
        err.seek(0)
        return status, out.read(), err.read()


def visible(env, *search):
    """The visible X windows xdotool's search finds."""
    return subprocess.run(["xdotool", "search", "--onlyvisible", *search], env=env,
                          capture_output=True, text=True).stdout.split()


def start(program, env, *args):
    """The program started with the arguments, and its window once shown."""
    app = subprocess.Popen(["wine", program, *args], env=env, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL)
    started.append(app)

    def window():
        if app.poll() is not None:
            sys.exit(f"FAIL: {' '.join(args)}: the program ended, exit code {app.returncode}")
        return visible(env, "--class", "^ladder.exe$")

    return app, wait_for("the window", window, seconds=60)[0]


def expect_size(window, env, size, after):
    """Waits for the window's client area to reach the size; its geometry
    then, or a failure after a while."""
    end = time.monotonic() + 15
    while True:
        now = geometry(window, env)
        if now[2:] == tuple(size):
            return now
        if time.monotonic() > end:
            sys.exit(f"FAIL: after {after} the window is {now[2]}x{now[3]}, "
                     f"expected {size[0]}x{size[1]}")
        time.sleep(0.1)


def close(app, window, env):
    """Alt+F4 ends the program (after printing, Wine takes a few seconds)."""
    keys(window, env, "alt+F4")
    wait_for("the program to end after Alt+F4", lambda: app.poll() is not None, seconds=30)
    if app.returncode != 0:
        sys.exit(f"FAIL: the program ended with exit code {app.returncode}")


def end_all():
    for app in started:
        if app.poll() is None:
            app.kill()
