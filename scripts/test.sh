#!/usr/bin/env bash
# Runs the whole test suite: installs what is missing, builds, starts the
# private PostgreSQL and runs every test program with CTest.
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${KAVRA_BUILD_DIR:-$repo/build}

bash "$repo/scripts/setup.sh"
bash "$repo/scripts/build.sh"
bash "$repo/scripts/pg.sh" start
eval "$(bash "$repo/scripts/pg.sh" env | sed 's/^/export /')"
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
cd "$build"
ctest --output-on-failure -j"$(nproc)" "$@"
