#!/usr/bin/env bash
# Installs what building and testing every edition needs, with apt-get
# (through sudo when not root); quiet and quick when everything is there.
# It builds nothing: scripts/build.sh does.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

packages=(g++ cmake ninja-build pkg-config dpkg-dev qt6-base-dev qt6-qpa-plugins libgl-dev
          qt6-translations-l10n optipng pngquant
          libgtest-dev libgmock-dev libbenchmark-dev
          fonts-liberation fonts-dejavu-core fonts-wine
          xvfb xauth xdotool x11-apps python3 appstream desktop-file-utils valgrind gettext
          dbus at-spi2-core python3-pyatspi
          g++-aarch64-linux-gnu qemu-user
          emscripten chromium firefox-esr
          g++-mingw-w64-x86-64-posix wine wine64 lintian poppler-utils
          libreoffice-calc-nogui xclip locales node-terser)
missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
        missing+=("$package")
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    sudo=""
    if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
    $sudo apt-get update -q
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The regional settings the tests claim, generated as on the users' own
# machines (a fresh Debian has only C and C.UTF-8): there printf and strtod
# follow the region once the toolkit calls setlocale.
locales=(de_DE fr_FR pt_BR pt_PT it_IT es_ES en_US en_GB)
missing=()
for name in "${locales[@]}"; do
    locale -a 2>/dev/null | grep -qx "$name.utf8" || missing+=("$name")
done
if ((${#missing[@]})); then
    echo "Generating locales: ${missing[*]}"
    sudo=""
    if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
    for name in "${missing[@]}"; do
        $sudo localedef -i "$name" -c -f UTF-8 -A /usr/share/locale/locale.alias "$name.UTF-8"
    done
fi

# The web edition's tests run on the machine's Node.js and npm (which Debian's
# own nodejs and npm packages would conflict with where they are not Debian's).
for tool in node npm; do
    command -v "$tool" >/dev/null || { echo "The web edition's tests need $tool (Node.js 20)." >&2; exit 1; }
done
