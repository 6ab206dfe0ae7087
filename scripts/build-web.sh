#!/usr/bin/env bash
# Builds the web edition with Emscripten into build-web/ (the page's folder
# is build-web/web) and the browser tests' packages. Run by run.sh --web and
# test.sh, after setup.sh has installed what they need.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# Debian's emcc runs on Node.js and needs Debian's module folder, which a
# Node.js from elsewhere does not search.
export NODE_PATH=/usr/share/nodejs
if [ ! -f "$root/build-web/build.ninja" ]; then
    emcmake cmake -S "$root" -B "$root/build-web" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DLADDER_WEB=ON -DLADDER_WERROR="${LADDER_WERROR:-OFF}" >/dev/null
fi
cmake --build "$root/build-web"
