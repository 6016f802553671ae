#!/usr/bin/env bash
# Builds the optimised programs and prints the benchmarks' figures.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
tools/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
for b in bench_rules bench_restart bench_flight bench_undo bench_bigfile bench_hint bench_editor bench_search bench_analysis bench_generator; do
    build/bench/$b
done
