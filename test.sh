#!/usr/bin/env bash
# Sets up, then builds and runs the whole test suite twice: in a normal build, and built
# with AddressSanitizer and UndefinedBehaviorSanitizer (the presets build and build-sanitize
# of CMakePresets.json); then runs the fuzzers for a short while. The builds' chatter goes
# to build*/build.log, printed when a build fails; CTest's lines are shown. Ends with the
# time of each phase and, last, the line
#   tests: N passed, N failed
# counting the tests of both builds and each fuzzer. Fails when anything fails.
set -uo pipefail
cd "$(dirname "$0")" || exit 1
jobs=$(nproc)

phases=()
passed=0
failed=0
skipped=0
status=0

now() { echo "${EPOCHREALTIME/[.,]/}"; } # microseconds

# Runs a phase, noting its name, its time and whether it failed.
phase() {
    local name=$1 start rc=0 us
    shift
    echo "== $name"
    start=$(now)
    "$@" || rc=$?
    us=$(($(now) - start))
    phases+=("$(printf '  %-24s %6d.%d s%s' "$name" $((us / 1000000)) $((us / 100000 % 10)) \
        "$([ "$rc" -eq 0 ] || echo '  FAILED')")")
    [ "$rc" -eq 0 ] || status=1
    return "$rc"
}

finish() {
    echo
    echo "phases:"
    printf '%s\n' "${phases[@]}"
    [ "$skipped" -eq 0 ] || echo "skipped: $skipped (their tools are missing)"
    echo "tests: $passed passed, $failed failed"
    exit "$status"
}

# CTest in one build folder, counted from its JUnit report: a test that ran and passed, one
# that skipped itself (its tool is missing), and every other one, which failed, a test that
# could not be started or whose fixture failed included.
tests() {
    local folder=$1 report=$PWD/$1/ctest.xml rc=0 total ran skips fails
    rm -f "$report"
    ctest --test-dir "$folder" --output-on-failure -j"$jobs" --output-junit "$report" || rc=$?
    if [ ! -f "$report" ]; then
        echo "ctest wrote no report in $report"
        failed=$((failed + 1))
        return 1
    fi
    total=$(grep -o 'tests="[0-9]*"' "$report" | head -n 1 | tr -dc 0-9)
    ran=$(grep -c '<testcase .* status="run"' "$report")
    skips=$(grep -cE '<skipped message="(SKIP_|Disabled)' "$report")
    fails=$((${total:-0} - ran - skips))
    # A failed run is never counted as no failure.
    [ "$rc" -eq 0 ] || [ "$fails" -gt 0 ] || fails=1
    passed=$((passed + ran))
    failed=$((failed + fails))
    skipped=$((skipped + skips))
    return "$rc"
}

# The fuzzers, about 30 s each, each counted as a test; skipped with a line of its own where
# clang is missing.
fuzzers() {
    local out rc=0
    out=$(mktemp)
    tools/fuzz.sh 30 2>&1 | tee "$out" || rc=$?
    local fails
    fails=$(grep -c '^fuzz [^ ]*: FAILED' "$out")
    # A fuzz build or seed check that failed names no fuzzer, and still counts as a failure.
    [ "$rc" -eq 0 ] || [ "$fails" -gt 0 ] || fails=1
    passed=$((passed + $(grep -c '^fuzz [^ ]*: passed' "$out")))
    failed=$((failed + fails))
    rm -f "$out"
    return "$rc"
}

# A set-up or a build that failed leaves the tests after it unrun: one failure, and the end.
cannotgoon() {
    failed=$((failed + 1))
    finish
}

phase "set-up" tools/install-deps.sh test || cannotgoon
phase "build" tools/build.sh build || cannotgoon
phase "tests in build" tests build
phase "build-sanitize" tools/build.sh build-sanitize || cannotgoon
phase "tests in build-sanitize" tests build-sanitize
phase "fuzzers" fuzzers
finish
