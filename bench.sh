#!/usr/bin/env bash
# Builds the optimised programs and prints the benchmarks' figures on stdout, each with its
# goal; a figure that misses its goal begins with "MISSED". The build's progress goes to
# stderr, its log to build/build.log.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
tools/build.sh build
# The benchmarks' windows want a runtime folder, and Qt complains on every start without one.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR
    trap 'rm -rf -- "$XDG_RUNTIME_DIR"' EXIT
fi
for b in bench_rules bench_restart bench_flight bench_undo bench_bigfile bench_hint bench_progress bench_chooser bench_editor bench_search bench_analysis bench_generator; do
    build/bench/$b
done
