#!/usr/bin/env bash
# Installs what is missing, builds every edition and runs every test (window
# tests offscreen).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/lib.sh"
"$root/scripts/setup.sh"
ladder_build desktop
# The web edition, and the browser tests' packages as the lock file pins them.
"$root/scripts/prepare-web-tests.sh"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$root/build" --output-on-failure -j "$(nproc)"

# The circuit model in WebAssembly, under Node.js.
NODE_PATH=/usr/share/nodejs ctest --test-dir "$root/build-web" --output-on-failure -j "$(nproc)"

# The Windows edition under Wine.
"$root/scripts/test-windows.sh"

# The circuit model built for 64-bit ARM and run under qemu-user: the same
# bits as on this machine.
ladder_build arm64
ctest --test-dir "$root/build-arm64" --output-on-failure -j "$(nproc)"
