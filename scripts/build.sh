#!/usr/bin/env bash
# Builds editions, each into its own folder from its CMake preset
# (CMakePresets.json), after scripts/setup.sh has installed what they need:
#   build.sh desktop   build/          the program, its tests, tools and benchmarks
#   build.sh web       build-web/      the page (build-web/web) and the model's tests in WebAssembly
#   build.sh windows   build-windows/  Ladder.exe, its zip and the test programs
#   build.sh arm64     build-arm64/    the model and its tests for 64-bit ARM
#   build.sh asan      build-asan/     the desktop with the address and behaviour sanitizers
# A second run only rebuilds what changed.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/lib.sh"
(($#)) || { echo "usage: build.sh EDITION... (desktop, web, windows, arm64, asan)" >&2; exit 2; }
for edition in "$@"; do
    ladder_build "$edition"
done
