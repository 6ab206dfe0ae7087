"""What the tests that drive Ladder.exe under Wine share: running a program
to its end, starting one with its window, pressing keys on a window, and
ending the program with Alt+F4. Every program started is ended by
end_all(), where a check fails half-way."""
import subprocess
import sys
import tempfile

from xserver import wait_for
from xvfb_window_test import run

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


def press(window, env, key):
    run("xdotool", "windowfocus", "--sync", window, env=env)
    run("xdotool", "key", "--clearmodifiers", key, env=env)


def close(app, window, env):
    """Alt+F4 ends the program (after printing, Wine takes a few seconds)."""
    press(window, env, "alt+F4")
    wait_for("the program to end after Alt+F4", lambda: app.poll() is not None, seconds=30)
    if app.returncode != 0:
        sys.exit(f"FAIL: the program ended with exit code {app.returncode}")


def end_all():
    for app in started:
        if app.poll() is None:
            app.kill()
