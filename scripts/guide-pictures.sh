#!/usr/bin/env bash
# Makes the guide's pictures of the window again, for every language the guide
# has a page in, with the program itself (build/tests/snapshot): the window at
# the start, and after Compute ALL Values, Show_Power_Values and the Thevenin
# chain. Each shows the window in its language and with that country's number
# format, at the window's own size (the pages show it at half that):
#   packaging/guide/window-start.LANG.png, packaging/guide/window-analysis.LANG.png
# Run it again whenever the window's look or texts change.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
guide="$root/packaging/guide"

source "$root/scripts/lib.sh"
[ -f "$root/build/build.ninja" ] || (cd "$root" && cmake --preset desktop >/dev/null)
cmake --build "$root/build" --target snapshot >&2
for tool in pngquant optipng; do
    command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/setup.sh" >&2; exit 1; }
done

# A zoom the user chose in the program must not reach the pictures.
settings="$(mktemp -d)"
trap 'rm -rf "$settings"' EXIT

# The regional format of the language's own country.
locale_of() {
    case "$1" in
        en) echo en_US.UTF-8 ;;
        pt_BR) echo pt_BR.UTF-8 ;;
        *) echo "${1}_${1^^}.UTF-8" ;;
    esac
}

snapshot() { # LANG FILE [BUTTON...]
    local language="$1" file="$2"
    shift 2
    env -u LANGUAGE -u LC_MESSAGES -u LC_NUMERIC -u LANG LC_ALL="$(locale_of "$language")" \
        XDG_CONFIG_HOME="$settings" QT_QPA_PLATFORM=offscreen \
        "$root/build/tests/snapshot" "$file" "$@"
    # A palette of the window's few colours and their edges: under half the bytes.
    pngquant --quality=85-98 --speed 1 --force --output "$file" "$file"
    optipng -quiet -o2 "$file"
    echo "$file"
}

for page in "$guide"/*.html; do
    language="$(basename "$page" .html)"
    snapshot "$language" "$guide/window-start.$language.png"
    snapshot "$language" "$guide/window-analysis.$language.png" btnComputeALL \
        btnShow_Power_Values btnCompute_EOC btnCompute_R_Thev btnComputeRL_Values
done
