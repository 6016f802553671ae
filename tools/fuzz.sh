#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang, under AddressSanitizer and
# UndefinedBehaviorSanitizer, in build-fuzz, and runs each for SECONDS (30 unless given):
#   tools/fuzz.sh [SECONDS]
# The seed corpus is made from levels/*.dat on every run; what the fuzzers find to keep goes
# to build-fuzz/corpus/ and grows from run to run. An input that fails a target is kept in
# build-fuzz/crashes/, its path is printed, and the run fails. Rerun one input with
#   build-fuzz/tests/fuzz/TARGET FILE
# Without clang and its libFuzzer the run is skipped, and says so.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
folder=build-fuzz
targets=(fuzz_levelfile fuzz_levellist fuzz_leveltext fuzz_rules)

probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
echo 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }' \
    >"$probe/probe.cpp"
compiler=$(command -v clang++ || command -v clang++-14 || true)
if [ -z "$compiler" ] ||
    ! "$compiler" -fsanitize=fuzzer,address,undefined "$probe/probe.cpp" -o "$probe/probe" \
        >/dev/null 2>&1; then
    echo "fuzzing skipped: clang++ with libFuzzer is missing (Debian: clang-14 libclang-rt-14-dev)"
    exit 0
fi

# The preset build-fuzz, with the clang found here.
tools/build.sh "$folder" -DCMAKE_CXX_COMPILER="$compiler"

rm -rf "$folder/seeds"
"$folder/tests/fuzz/fuzz_seeds" levels "$folder/seeds"
mkdir -p "$folder/crashes"

status=0
for target in "${targets[@]}"; do
    corpus=$folder/corpus/$target
    log=$folder/$target.log
    mkdir -p "$corpus"
    words=()
    [ -f "tests/fuzz/$target.dict" ] && words=(-dict="tests/fuzz/$target.dict")
    if "$folder/tests/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$folder/crashes/$target-" "${words[@]}" \
        "$corpus" "$folder/seeds/$target" >"$log" 2>&1; then
        # The last status line holds the coverage, the features and the corpus.
        done=$(grep -E '^#[0-9]+' "$log" | tail -n 1 || true)
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
        speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
        echo "fuzz $target: passed, $runs runs, $speed per second in ${seconds} s; $done"
    else
        status=1
        tail -n 30 "$log"
        reproducer=$(sed -n 's/.*Test unit written to \(.*\)$/\1/p' "$log" | tail -n 1)
        echo "fuzz $target: FAILED; reproducer: ${reproducer:-none written, see $log}"
        [ -n "$reproducer" ] && echo "  rerun it with: $folder/tests/fuzz/$target $reproducer"
    fi
done
exit "$status"
