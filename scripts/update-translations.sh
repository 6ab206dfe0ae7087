#!/usr/bin/env bash
# Remakes the translators' template po/ladder.pot from the program's own texts
# (those marked N_() in the code, the desktop entry's Name, GenericName and
# Comment, the AppStream summary) and merges it into every po/LANG.po, where
# new texts then wait, untranslated, for their translators.
#   update-translations.sh --check   only says whether the template is current
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
version="$(sed -n 's/^project(LadderCircuit VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
pot=po/ladder.pot
if [ "${1:-}" = "--check" ]; then
    pot="$(mktemp --suffix=.pot)"
    trap 'rm -f "$pot"' EXIT
fi
xgettext --from-code=UTF-8 --language=C++ --keyword= --keyword=N_ --no-wrap --sort-by-file \
    --add-comments=TRANSLATORS: --package-name="Ladder Circuit" --package-version="$version" \
    --msgid-bugs-address="https://laddercircuit.net/" --output="$pot" \
    app/*.cpp app/*/*.cpp actions/*.cpp
xgettext --join-existing --language=Desktop --keyword= --keyword=Name --keyword=GenericName \
    --keyword=Comment --no-wrap --package-name="Ladder Circuit" --package-version="$version" \
    --msgid-bugs-address="https://laddercircuit.net/" --output="$pot" \
    packaging/linux/net.laddercircuit.Ladder.desktop
sed -i -e '1,4c\# The texts of Ladder Circuit, for its translators.\n# This file is distributed under the same licence as the program (MIT).' "$pot"
python3 po/metainfo.py template packaging/linux/net.laddercircuit.Ladder.metainfo.xml.in >>"$pot"
if [ "${1:-}" = "--check" ]; then
    texts() { msgcat --no-location --no-wrap --sort-output "$1" | sed '/^"POT-Creation-Date:/d'; }
    if ! diff <(texts po/ladder.pot) <(texts "$pot"); then
        echo "po/ladder.pot is not the program's texts: run scripts/update-translations.sh" >&2
        exit 1
    fi
    echo "po/ladder.pot holds the program's texts"
    exit 0
fi
# The template's date changes at every run; keep the file as it was when only that did.
if git diff --quiet -I '^"POT-Creation-Date:' -- "$pot" 2>/dev/null; then
    git checkout -- "$pot" 2>/dev/null || true
fi
for po in po/*.po; do
    [ -e "$po" ] || continue
    msgmerge --quiet --update --backup=none --no-wrap --no-fuzzy-matching "$po" "$pot"
done
