#!/usr/bin/env bash
# Builds the web edition into build-web/ (the page's folder is build-web/web),
# after scripts/setup.sh has installed what it needs. The same as
# `build.sh web`; run by run.sh --web and prepare-web-tests.sh.
set -euo pipefail
exec "$(dirname "${BASH_SOURCE[0]}")/build.sh" web
