#!/usr/bin/env python3
"""The AppStream summary for the translators and back into the metadata.

    metainfo.py template METAINFO.xml.in          the summary as a PO entry
    metainfo.py translate IN OUT po/de.po ...     IN with <summary xml:lang="de">
                                                  lines after its summary
"""
import html
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_catalogues import entries  # noqa: E402

SUMMARY = re.compile(r"^(\s*)<summary>(.*)</summary>\s*$", re.M)


def main():
    mode, source = sys.argv[1], sys.argv[2]
    text = open(source, encoding="utf-8").read()
    match = SUMMARY.search(text)
    english = html.unescape(match.group(2))
    if mode == "template":
        print(f'\n#: {os.path.relpath(source)}\nmsgid "{english}"\nmsgstr ""')
        return
    out, files = sys.argv[3], sorted(sys.argv[4:])
    lines = []
    for path in files:
        code = os.path.splitext(os.path.basename(path))[0]
        translated = dict(entries(path)).get(english)
        if translated:
            lines.append(f'{match.group(1)}<summary xml:lang="{code.replace("_", "-")}">'
                         f"{html.escape(translated, quote=False)}</summary>")
    text = text[:match.end()] + "".join("\n" + line for line in lines) + text[match.end():]
    with open(out, "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main()
