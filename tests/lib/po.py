"""The translators' files as the tests read them: a one-line text's
translation in po/LANGUAGE.po, the English itself for "en".

    translation("de", "Show this help and exit.")  ->  "Diese Hilfe anzeigen und beenden."
"""
import json
import os
import re

PO = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "po")


def translation(language, english):
    if language == "en":
        return english
    with open(os.path.join(PO, language + ".po"), encoding="utf-8") as po:
        quoted = json.dumps(english, ensure_ascii=False)
        found = re.search(r"\nmsgid " + re.escape(quoted) + r"\nmsgstr (\".*\")\n", po.read())
    if not found:
        raise LookupError(f"po/{language}.po has no one-line translation of {quoted}")
    return json.loads(found.group(1))
