#!/usr/bin/env python3
"""Makes the program's catalogues from the translators' files: one C++ source
holding, for each po/LANG.po, its translated texts one after the other and
their entries sorted by their English words' key (app/translations.h: the
32-bit FNV-1a hash of the UTF-8 bytes; two English texts with one key stop
the build). Untranslated and fuzzy entries are left out, so the English text
shows there.

    make_catalogues.py OUT.cpp po/de.po po/fr.po ...
    make_catalogues.py --apart OUT.cpp OUT.json po/de.po ...

--apart (the page): the program lists the languages without their texts,
and the texts the page's program uses go to OUT.json ({"de": [[key, translated], ...], ...},
sorted by their English words' key),
from which each language's start-state script carries its own.
"""
import json
import ast
import os
import sys


# Where texts are used that the page never shows: the programs' command line,
# their own windows and menus, and the desktop's files.
NOT_ON_THE_PAGE = ("app/command_line.cpp", "app/desktop/", "app/windows/", "packaging/")


def entries(path, page=False):
    """(msgid, msgstr) of every translated, non-fuzzy entry of a PO file (its
    entries are separated by blank lines, as every PO tool writes them); for
    the page, only those used somewhere the page's program is made from."""
    result = []
    for block in open(path, encoding="utf-8").read().split("\n\n"):
        fields, flags, key, used = {}, set(), None, []
        for line in block.splitlines():
            line = line.strip()
            if line.startswith("#,"):
                flags |= {f.strip() for f in line[2:].split(",")}
            elif line.startswith("#:"):
                used += [where.rsplit(":", 1)[0] for where in line[2:].split()]
            elif line.startswith("#") or not line:
                continue
            elif line.startswith('"'):
                fields[key] += ast.literal_eval(line)
            else:
                key, _, value = line.partition(" ")
                fields[key] = ast.literal_eval(value)
        if page and used and all(where.startswith(NOT_ON_THE_PAGE) for where in used):
            continue
        if fields.get("msgid") and fields.get("msgstr") and "fuzzy" not in flags:
            result.append((fields["msgid"], fields["msgstr"]))
    return sorted(result, key=lambda e: e[0].encode("utf-8"))


def key(english):
    value = 2166136261
    for byte in english.encode("utf-8"):
        value = ((value ^ byte) * 16777619) & 0xFFFFFFFF
    return value


def literal(text):
    out = '"'
    for byte in text.encode("utf-8"):
        c = chr(byte)
        if c in '"\\':
            out += "\\" + c
        elif 32 <= byte < 127 and c != "?":
            out += c
        else:
            out += '\\%03o' % byte
    return out + '"'


def main():
    apart = sys.argv[1] == "--apart"
    arguments = sys.argv[2:] if apart else sys.argv[1:]
    out, files = arguments[0], sorted(arguments[2 if apart else 1:])
    lines = ['// Made by po/make_catalogues.py from ' + ", ".join(os.path.basename(f) for f in files) +
             '; do not edit.', '#include "app/translations.h"', "", "#include <array>", "", "namespace i18n {", "",
             "namespace {", ""]
    codes, texts = [], {}
    for path in files:
        code = os.path.splitext(os.path.basename(path))[0]
        codes.append(code)
        rows = entries(path)
        if apart:
            texts[code] = sorted([key(english), translated] for english, translated in entries(path, page=True))
            rows = []
        keys = {}
        for english, _ in rows:
            if keys.setdefault(key(english), english) != english:
                sys.exit(f"{path}: {english!r} and {keys[key(english)]!r} have one key")
        texts_at, at = [], 0
        for english, translated in rows:
            texts_at.append((key(english), at))
            at += len(translated.encode("utf-8")) + 1
        lines.append(f"const char k_{code}_texts[] = " +
                     ("\n    ".join(literal(t + "\0") for _, t in rows) or '""') + ";")
        lines.append(f"const std::array<Entry, {len(rows)}> k_{code} = {{{{")
        for k, at in sorted(texts_at):
            lines.append(f"    {{0x{k:08X}U, {at}}},")
        lines += ["}};", ""]
    lines += ["const Catalogue kCatalogues[] = {"]
    lines += [f'    {{"{code}", k_{code}.data(), k_{code}.size(), k_{code}_texts}},' for code in codes]
    lines += ["};", "", "} // namespace", "",
              "std::span<const Catalogue> catalogues() {", "    return kCatalogues;", "}", "",
              "} // namespace i18n", ""]
    write(out, "\n".join(lines))
    if apart:
        write(arguments[1], json.dumps(texts, ensure_ascii=False))


def write(path, text):
    if not os.path.exists(path) or open(path, encoding="utf-8").read() != text:
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)


if __name__ == "__main__":
    main()
