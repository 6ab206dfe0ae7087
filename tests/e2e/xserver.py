"""What the end-to-end tests share: a virtual X display and patient waiting."""
import os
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


def wait_for(what, probe, seconds=20):
    """Calls probe until it gives something; a failure after `seconds`."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            result = probe()
        except Exception:  # the server, bus or program is still coming up
            result = None
        if result:
            return result
        time.sleep(0.1)
    sys.exit(f"FAIL: timed out waiting for {what}")
