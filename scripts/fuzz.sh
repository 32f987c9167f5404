#!/usr/bin/env bash
# Timed fuzzing: builds the fuzz targets with clang, libFuzzer and the address
# and undefined-behaviour sanitizers (in build-fuzz/, or KAVRA_FUZZ_BUILD_DIR)
# and runs each for a bounded time over a copy of its corpus. Run it before a
# stop that touched a parser. The default test run only replays the corpora.
#
#   scripts/fuzz.sh [TARGET|all] [SECONDS]     default: all, 60 seconds each
#   scripts/fuzz.sh list
#
# A crash, leak or undefined behaviour fails the run; the input that found it
# is left in the build folder (crash-*, leak-*) for the corpus.
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${KAVRA_FUZZ_BUILD_DIR:-$repo/build-fuzz}
which=${1:-all}
seconds=${2:-60}

targets=$(sed -n 's/^kavra_add_fuzzer(\([A-Za-z0-9_]*\).*/\1/p' "$repo"/fuzz/*.cmake | sort)
if [ "$which" = list ]; then echo "$targets"; exit 0; fi
if [ "$which" != all ]; then
  echo "$targets" | grep -qx "$which" || { echo "fuzz: no target $which (scripts/fuzz.sh list)" >&2; exit 2; }
  targets=$which
fi

bash "$repo/scripts/setup.sh"
# Two runs must not build the same folder at once.
mkdir -p "$build"
exec 9>"$build/.lock"
flock 9
# Configured every time (it is quick), so that new targets are found.
CC=clang CXX=clang++ cmake -S "$repo/fuzz" -B "$build" -DCMAKE_BUILD_TYPE=Debug >/dev/null
failed=0
for target in $targets; do
  cmake --build "$build" --target "$target" -j"$(nproc)" -- --no-print-directory >/dev/null
  corpus=$(mktemp -d)
  [ -d "$repo/fuzz/corpus/$target" ] && cp -r "$repo/fuzz/corpus/$target/." "$corpus/"
  echo "== $target: $seconds s"
  status=0
  (cd "$build" && "./$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
     -print_final_stats=1 "$corpus" >"$target.log" 2>&1) || status=$?
  # The end of the run: its figures, or what it found and where the input is.
  grep -v '# Uses:' "$build/$target.log" | tail -n 40
  if [ $status -ne 0 ]; then
    echo "== $target FAILED (log: $build/$target.log)" >&2
    failed=1
  fi
  rm -rf "$corpus"
done
exit $failed
