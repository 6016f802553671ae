#!/usr/bin/env bash
# Sets up, then builds and runs the whole test suite twice: in a normal build, and built
# with AddressSanitizer and UndefinedBehaviorSanitizer; then runs the fuzzers for a short
# while. Fails when anything fails.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
jobs=$(nproc)

tools/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
ctest --test-dir build --output-on-failure -j"$jobs"

tools/build.sh build-sanitize -DCMAKE_BUILD_TYPE=Debug -DZARPO_SANITIZE=ON
ctest --test-dir build-sanitize --output-on-failure -j"$jobs"

# The fuzzers, about 30 s each; skipped with a line of its own where clang is missing.
tools/fuzz.sh 30
