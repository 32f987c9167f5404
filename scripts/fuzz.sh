#!/usr/bin/env bash
# Builds the fuzz targets with clang and the sanitizers (in build-fuzz/, or
# KAVRA_FUZZ_BUILD_DIR) and runs one of them for a bounded time.
#   scripts/fuzz.sh TARGET [SECONDS]
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${KAVRA_FUZZ_BUILD_DIR:-$repo/build-fuzz}
target=${1:?usage: fuzz.sh TARGET [SECONDS]}
seconds=${2:-20}
# Two runs must not build the same folder at once.
mkdir -p "$build"
exec 9>"$build/.lock"
flock 9
# Configured every time (it is quick), so that new targets are found.
CC=clang CXX=clang++ cmake -S "$repo/fuzz" -B "$build" -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$build" --target "$target" -j"$(nproc)" -- --no-print-directory >/dev/null
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
[ -d "$repo/fuzz/corpus/$target" ] && cp -r "$repo/fuzz/corpus/$target/." "$corpus/"
"$build/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 "$corpus" 2>&1 | tail -n 15
