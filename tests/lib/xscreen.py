"""What the tests on an X display share: a virtual display of their own
(started and ended), patient waiting, a command's output, keys pressed on a
window, where a window is and how large (from the X server), and its pixels
(from an xwd dump)."""
import os
import struct
import subprocess
import sys
import tempfile
import time


def start_xvfb(screen="1600x900"):
    """Starts Xvfb on a free display (by default wider than the window);
    returns the server and the environment for programs to run on it, with
    settings of their own (nothing remembered from the user's)."""
    read_end, write_end = os.pipe()
    # -noreset: the server must not reset when its last client ends, or a
    # program started again right after (the zoom test) finds it gone.
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-noreset", "-screen", "0",
                               f"{screen}x24",
                               "-nolisten", "tcp"], pass_fds=(write_end,),
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as ready:  # Xvfb writes its display number once it is ready
        display = ":" + ready.readline().strip()
    env = {k: v for k, v in os.environ.items() if k not in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY")}
    env["DISPLAY"] = display
    env.setdefault("XDG_RUNTIME_DIR", tempfile.mkdtemp(prefix="ladder-e2e-"))
    env["XDG_CONFIG_HOME"] = tempfile.mkdtemp(prefix="ladder-e2e-config-")
    return server, env


def stop_xvfb(server):
    """Ends the X server; one that does not end when asked is killed."""
    server.terminate()
    try:
        server.wait(timeout=10)
    except subprocess.TimeoutExpired:
        server.kill()
        server.wait()


def poll(probe, seconds=20):
    """Calls probe until it gives something, for at most `seconds`; None then."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            result = probe()
        except Exception:  # the server, bus or program is still coming up
            result = None
        if result:
            return result
        time.sleep(0.1)
    return None


def wait_for(what, probe, seconds=20):
    """Calls probe until it gives something; a failure after `seconds`."""
    result = poll(probe, seconds)
    if result:
        return result
    sys.exit(f"FAIL: timed out waiting for {what}")


def run(*args, **kwargs):
    """A command's standard output; a failed command raises."""
    return subprocess.run(args, check=True, capture_output=True, text=True, **kwargs).stdout


def keys(window, env, *pressed):
    """The keys pressed in turn, with the window focused."""
    run("xdotool", "windowfocus", "--sync", window, env=env)
    for key in pressed:
        run("xdotool", "key", "--clearmodifiers", key, env=env)


def geometry(window, env):
    """Where the X window is on the screen, and its size: (x, y, width,
    height). Without a window manager (Wine's windows), that is the client
    area alone."""
    shell = dict(line.split("=") for line in run("xdotool", "getwindowgeometry", "--shell",
                                                   window, env=env).split())
    return tuple(int(shell[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))


class Screenshot:
    """A window's pixels as the X server shows them (an xwd dump of a 32-bit
    screen)."""

    def __init__(self, window, env):
        data = subprocess.run(["xwd", "-id", window, "-silent"], env=env, check=True,
                              capture_output=True).stdout
        header = struct.unpack(">25I", data[:100])
        size, self.width, self.height, lsb_first = header[0], header[4], header[5], header[7] == 0
        bits, self.stride, masks, colours = header[11], header[12], header[14:17], header[19]
        if bits != 32:
            sys.exit(f"FAIL: unexpected xwd depth {bits}")
        self.pixels = data[size + 12 * colours:]
        # Each of red's, green's and blue's byte in a pixel's four.
        offsets = [((mask & -mask).bit_length() - 1) // 8 for mask in masks]
        self.offsets = [o if lsb_first else 3 - o for o in offsets]

    def rgb(self, x, y):
        """The colour (r, g, b) of a pixel."""
        at = y * self.stride + 4 * x
        return tuple(self.pixels[at + o] for o in self.offsets)

    def rows(self):
        """The picture as one bytes object of r, g, b a row."""
        rows = []
        for y in range(self.height):
            row = self.pixels[y * self.stride:y * self.stride + 4 * self.width]
            rgb = bytearray(3 * self.width)
            for i, offset in enumerate(self.offsets):
                rgb[i::3] = row[offset::4]
            rows.append(bytes(rgb))
        return rows
