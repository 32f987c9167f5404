#!/usr/bin/env bash
# Runs the benchmarks standalone, from a clean checkout: installs what is
# missing, builds, starts the private PostgreSQL, makes the template database
# the benchmarks copy, and runs every benchmark (or the one named), each
# printing its figures and its ratio lines against a baseline measured in the
# same run. Benchmarks never fail on a time.
#
#   scripts/bench.sh [NAME] [ARGS...]     e.g. scripts/bench.sh bench_query_fetch 20000
#   scripts/bench.sh list
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${KAVRA_BUILD_DIR:-$repo/build}
which=${1:-all}
[ $# -gt 0 ] && shift

names() { sed -n 's/^add_executable(\(bench_[A-Za-z0-9_]*\).*/\1/p' "$repo"/bench/*/CMakeLists.txt | sort; }
if [ "$which" = list ]; then names; exit 0; fi
if [ "$which" = all ]; then
  benchmarks=$(names)
else
  names | grep -qx "$which" || { echo "bench: no benchmark $which (scripts/bench.sh list)" >&2; exit 2; }
  benchmarks=$which
fi

bash "$repo/scripts/setup.sh"
bash "$repo/scripts/build.sh"
bash "$repo/scripts/pg.sh" start
eval "$(bash "$repo/scripts/pg.sh" env | sed 's/^/export /')"
# Named after the build folder, so that two checkouts can run benchmarks at once.
export KAVRA_TEST_TEMPLATE=kavra_bench_$(printf '%s' "$build" | md5sum | cut -c1-8)
bash "$repo/scripts/pg.sh" load "$KAVRA_TEST_TEMPLATE"
export QT_QPA_PLATFORM=offscreen
for b in $benchmarks; do
  echo "== $b"
  "$build/bin/$b" "$@"
done
