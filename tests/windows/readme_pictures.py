#!/usr/bin/env python3
"""Makes the README's pictures of the Windows edition again: Ladder.exe under
Wine (wine_screens.py) after Compute ALL Values, Show_Power_Values and the
Thevenin chain, clicked as a student clicks them (xdotool), its client area
as the X server shows it, made small with pngquant and optipng:

    windows-wine.png       on 1600 x 900 at 100%: the design's size
    windows-1366x768.png   on 1366 x 768 at 100%: fitted to the screen
    windows-150.png        on 2560 x 1440 at 150% (144 dpi): half as large again

Run it again whenever the window's look changes (not a test: ctest does not
run it).

    readme_pictures.py PATH/TO/Ladder.exe PATH/TO/ladder_probe.exe docs/
    (WINEPREFIX set, as by scripts/test-windows.sh)
"""
import json
import os
import struct
import subprocess
import sys
import time
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
from wine_program import close, start  # noqa: E402
from wine_screens import on_screen  # noqa: E402
from xscreen import Screenshot, run  # noqa: E402

PICTURES = (("windows-wine.png", "1600x900", 96), ("windows-1366x768.png", "1366x768", 96),
            ("windows-150.png", "2560x1440", 144))
CLICKS = ("btnComputeALL", "btnShow_Power_Values", "btnCompute_EOC", "btnCompute_R_Thev",
          "btnComputeRL_Values")


def where(probe, env):
    """Where the window draws each button to click, as the test program
    (which opens as Ladder.exe does) tells it on this screen."""
    answer = subprocess.run(["wine", probe], input="state\n", env=env, capture_output=True,
                            text=True, timeout=60).stdout
    boxes = {c["name"]: c["box"] for c in json.loads(answer.splitlines()[0])["controls"]}
    return [boxes[name] for name in CLICKS]


def png(path, picture):
    rows = b"".join(b"\0" + row for row in picture.rows())

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data)))

    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" +
                  chunk(b"IHDR", struct.pack(">IIBBBBB", picture.width, picture.height, 8, 2, 0, 0, 0)) +
                  chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def main():
    program, probe, folder = sys.argv[1:4]
    for name, screen, dpi in PICTURES:
        with on_screen(screen, dpi) as env:
            boxes = where(probe, env)
            app, window = start(program, env)
            time.sleep(1)
            for left, top, width, height in boxes:
                run("xdotool", "mousemove", "--window", window, str(left + width // 2),
                    str(top + height // 2), "click", "1", env=env)
                time.sleep(0.7)
            run("xdotool", "mousemove", "0", "0", env=env)
            time.sleep(0.7)
            path = os.path.join(folder, name)
            png(path, Screenshot(window, env))
            close(app, window, env)
        # A palette of the window's few colours and their edges: a fraction of the bytes.
        subprocess.run(["pngquant", "--quality=85-98", "--speed", "1", "--force", "--output",
                        path, path], check=True)
        subprocess.run(["optipng", "-quiet", "-o2", path], check=True)
        print(f"{path}: {os.path.getsize(path)} bytes")


if __name__ == "__main__":
    main()
