#!/usr/bin/env bash
# Prepares the browser tests: builds the web edition (build-web/web) and
# installs the tests' npm packages as the lock file pins them.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/build-web.sh"
(cd "$root/tests/web" && npm ci --no-audit --no-fund --loglevel=error)
