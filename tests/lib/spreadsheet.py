#!/usr/bin/env python3
"""A CSV file as the spreadsheet of a region opens it: LibreOffice Calc,
without a display, reads it with that region's separator and language (","
and English under ".", ";" and German under ","), and says what each cell
became. Printed as JSON, a list a row: a number as {"number": value}, text as
a string, an empty cell as "".

    spreadsheet.py FILE.csv en|de
    from spreadsheet import read; read("results.csv", "de")
"""
import json
import os
import re
import subprocess
import sys
import tempfile
from html import unescape

# LibreOffice's CSV filter options: field separator, text delimiter ("),
# character set (76: UTF-8), first line 1, no column formats, language.
FILTERS = {"en": "CSV:44,34,76,1,,1033", "de": "CSV:59,34,76,1,,1031"}


def read(path, region):
    with tempfile.TemporaryDirectory(prefix="ladder-calc-") as folder:
        subprocess.run(["soffice", "--headless", f"-env:UserInstallation=file://{folder}/profile",
                        f"--infilter={FILTERS[region]}", "--convert-to", "fods", "--outdir", folder,
                        os.path.abspath(path)], check=True, capture_output=True, timeout=180)
        name = os.path.splitext(os.path.basename(path))[0] + ".fods"
        with open(os.path.join(folder, name), encoding="utf-8") as converted:
            document = converted.read()
    rows = []
    for row in re.findall(r"<table:table-row[^>]*>(.*?)</table:table-row>", document, re.S):
        cells = []
        for attributes, content in re.findall(
                r"<table:table-cell([^>]*?)(?:/>|>(.*?)</table:table-cell>)", row, re.S):
            repeat = re.search(r'table:number-columns-repeated="(\d+)"', attributes)
            value = re.search(r'office:value="([^"]*)"', attributes)
            text = re.search(r"<text:p>(.*?)</text:p>", content or "", re.S)
            cell = {"number": float(value.group(1))} if value else unescape(text.group(1)) if text else ""
            cells += [cell] * (int(repeat.group(1)) if repeat else 1)
        while cells and cells[-1] == "":
            cells.pop()
        if cells:
            rows.append(cells)
    return rows


if __name__ == "__main__":
    print(json.dumps(read(sys.argv[1], sys.argv[2]), ensure_ascii=False))
