#!/usr/bin/env python3
"""Makes the program's catalogues from the translators' files: one C++ source
holding, for each po/LANG.po, its translated texts sorted by their English
words (byte order, as the program searches them). Untranslated and fuzzy
entries are left out, so the English text shows there.

    make_catalogues.py OUT.cpp po/de.po po/fr.po ...
    make_catalogues.py --apart OUT.cpp OUT.json po/de.po ...

--apart (the page): the program lists the languages without their texts,
and the texts go to OUT.json ({"de": [[english, translated], ...], ...}),
from which each language's start-state script carries its own.
"""
import json
import ast
import os
import sys


def entries(path):
    """(msgid, msgstr) of every translated, non-fuzzy entry of a PO file (its
    entries are separated by blank lines, as every PO tool writes them)."""
    result = []
    for block in open(path, encoding="utf-8").read().split("\n\n"):
        fields, flags, key = {}, set(), None
        for line in block.splitlines():
            line = line.strip()
            if line.startswith("#,"):
                flags |= {f.strip() for f in line[2:].split(",")}
            elif line.startswith("#") or not line:
                continue
            elif line.startswith('"'):
                fields[key] += ast.literal_eval(line)
            else:
                key, _, value = line.partition(" ")
                fields[key] = ast.literal_eval(value)
        if fields.get("msgid") and fields.get("msgstr") and "fuzzy" not in flags:
            result.append((fields["msgid"], fields["msgstr"]))
    return sorted(result, key=lambda e: e[0].encode("utf-8"))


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
            texts[code] = rows
            rows = []
        lines.append(f"const std::array<Entry, {len(rows)}> k_{code} = {{{{")
        for english, translated in rows:
            lines.append(f"    {{{literal(english)}, {literal(translated)}}},")
        lines += ["}};", ""]
    lines += ["const Catalogue kCatalogues[] = {"]
    lines += [f'    {{"{code}", k_{code}.data(), k_{code}.size()}},' for code in codes]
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
