#!/usr/bin/env bash
# Sets up, builds and runs every test (window tests offscreen).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
# The web edition, and the browser tests' packages as the lock file pins them.
"$root/scripts/build-web.sh"
(cd "$root/tests/web" && npm ci --no-audit --no-fund --loglevel=error)
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$root/build" --output-on-failure -j "$(nproc)"

# The circuit model in WebAssembly, under Node.js.
NODE_PATH=/usr/share/nodejs ctest --test-dir "$root/build-web" --output-on-failure -j "$(nproc)"

# The Windows edition under Wine.
"$root/scripts/test-windows.sh"

# The circuit model built for 64-bit ARM and run under qemu-user: the same
# bits as on this machine.
if [ ! -f "$root/build-arm64/build.ninja" ]; then
    cmake -S "$root" -B "$root/build-arm64" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_TOOLCHAIN_FILE="$root/cmake/aarch64-linux-gnu.cmake" -DLADDER_MODEL_ONLY=ON \
        -DLADDER_WERROR="${LADDER_WERROR:-OFF}"
fi
cmake --build "$root/build-arm64"
ctest --test-dir "$root/build-arm64" --output-on-failure -j "$(nproc)"
