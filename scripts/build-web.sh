#!/usr/bin/env bash
# Builds the web edition with Emscripten into build-web/ (the page's folder
# is build-web/web) and the browser tests' packages. Run by run.sh --web and
# test.sh, after setup.sh has installed what they need.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/lib.sh"
# Debian's emcc runs on Node.js and needs Debian's module folder, which a
# Node.js from elsewhere does not search.
export NODE_PATH=/usr/share/nodejs
configure_with=emcmake ladder_build build-web -DCMAKE_BUILD_TYPE=Release -DLADDER_WEB=ON
