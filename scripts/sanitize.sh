#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan/ and runs the whole test suite there (all but the valgrind run,
# which needs an uninstrumented build, and the soak, whose memory figure the
# sanitizers' own bookkeeping would swamp).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/lib.sh"
"$root/scripts/setup.sh" >/dev/null
ladder_build asan
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS="suppressions=$root/tests/sanitizers/lsan.supp"
export LADDER_WALK_STEPS=3000
ctest --test-dir "$root/build-asan" --output-on-failure -j "$(nproc)" -LE "valgrind|soak|web"
