#!/usr/bin/env bash
# The levels and lines zarpogen writes for fixed seeds and numbers of candidates, byte for byte
# as the fixture holds them, with what it says of the candidates it judged: a change to the
# rules, the analysis or the generator that changes what a run makes shows here.
#
#   zarpogen_levels.sh ZARPOGEN FIXTURE WORK          compares a run with the fixture
#   zarpogen_levels.sh ZARPOGEN FIXTURE WORK write    writes the fixture afresh
set -euo pipefail

gen=$1
fixture=$2
work=$3
rm -rf -- "$work"
mkdir -p -- "$work"

# One run any theme may draw for, one of a theme that starts the exit open.
runs=("--seed 2 --candidates 3000" "--seed 5 --theme 7o8 --candidates 3000")

# What each run wrote: its command, exit status, lines of figures and summary (the time and
# the threads left out), then each level file by name, its 400 codes on a line.
written() {
    local n=0 args status
    for args in "${runs[@]}"; do
        n=$((n + 1))
        mkdir -- "$work/$n"
        status=0
        # shellcheck disable=SC2086 # the words of args are the options
        "$gen" $args --threads 4 --seconds 600 --out "$work/$n" >"$work/$n.out" 2>"$work/$n.err" ||
            status=$?
        printf 'run %s: status %d\n' "$args" "$status"
        cat -- "$work/$n.out"
        sed 's/ in [0-9.]* s on [0-9]* threads*:/:/' -- "$work/$n.err"
        for file in "$work/$n"/*; do
            [ -e "$file" ] || continue
            printf 'file %s\n%s\n' "${file##*/}" "$(cat -- "$file")"
        done
    done
}

if [ "${4:-}" = write ]; then
    written >"$fixture"
    exit 0
fi
written >"$work/written"
if ! cmp -s -- "$fixture" "$work/written"; then
    echo "FAIL: zarpogen wrote other levels or lines than the fixture holds:" >&2
    diff -- "$fixture" "$work/written" >&2 || true
    exit 1
fi
