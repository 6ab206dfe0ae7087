#!/usr/bin/env python3
"""Writes a Windows icon file holding the given PNG images (Windows Vista and
later read PNG entries directly).   make_ico.py OUT.ico 16.png 32.png 48.png"""
import struct
import sys


def size_of(png):
    width, height = struct.unpack(">II", png[16:24])
    return width, height


def main():
    out, images = sys.argv[1], [open(p, "rb").read() for p in sys.argv[2:]]
    header = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    entries, data = b"", b""
    for png in images:
        width, height = size_of(png)
        entries += struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, 1, 32, len(png),
                               offset + len(data))
        data += png
    with open(out, "wb") as f:
        f.write(header + entries + data)


if __name__ == "__main__":
    main()
