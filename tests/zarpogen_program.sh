#!/usr/bin/env bash
# Runs the zarpogen program itself, as a shell runs it: its exit statuses, the usage, the same
# output on one thread and on several, no file replaced, long limits, Ctrl+C, SIGHUP and
# SIGTERM, and level files that cannot be written.
#
#   zarpogen_program.sh ZARPOGEN WORK
set -euo pipefail

gen=$1
work=$2
rm -rf -- "$work"
mkdir -p -- "$work"
cd -- "$work"

fail() {
    printf 'FAIL: %s\n' "$*" >&2
    exit 1
}

# Runs zarpogen ARGS with stdout and stderr in out and err; the exit status in status.
run() {
    status=0
    "$gen" "$@" >out 2>err || status=$?
}

run --help
[ "$status" -eq 0 ] && grep -q '^usage: zarpogen ' out || fail "--help: $status $(cat err)"
run --par 7-3
[ "$status" -eq 2 ] && [ ! -s out ] && grep -q '^usage: zarpogen ' err ||
    fail "a wrong --par: $status $(cat out err)"

# The same seed and count: the same lines and the same files on one thread and on five, with
# no time limit, so that a slow build under load judges every candidate on one thread too.
mkdir one five
run --theme s --candidates 384 --seed 5 --threads 1 --seconds inf --out one
[ "$status" -eq 0 ] || fail "a run on one thread: $status $(cat err)"
mv out one.out
run --theme s --candidates 384 --seed 5 --threads 5 --seconds inf --out five
[ "$status" -eq 0 ] || fail "a run on five threads: $status $(cat err)"
cmp -s one.out out || fail "five threads printed other lines than one: $(diff one.out out)"
diff -r one five >/dev/null || fail "five threads wrote other files than one"
[ "$(ls one | wc -l)" -eq "$(wc -l <one.out)" ] || fail "not a line for each file"
[ "$(ls one | wc -l)" -gt 0 ] || fail "no level was found"
for f in one/*; do
    [ "$(wc -c <"$f")" -eq 400 ] || fail "$f is not 400 bytes"
done

# A second run of the same seed into the same folder replaces nothing: each level goes under
# the next free name, and its line says so.
cp -R one before
run --theme s --candidates 384 --seed 5 --threads 3 --seconds inf --out one
[ "$status" -eq 0 ] || fail "a second run into the same folder: $status $(cat err)"
for f in before/*; do
    name=${f#before/}
    cmp -s "$f" "one/$name" || fail "the second run replaced $name"
    again=${name%.dat}-2.dat
    cmp -s "$f" "one/$again" || fail "the second run did not write $again"
    grep -q "^$again: par .*; $name was there already and is kept\$" out ||
        fail "no line says $again is written beside $name: $(cat out)"
done
[ "$(ls one | wc -l)" -eq $((2 * $(ls before | wc -l))) ] || fail "the second run wrote $(ls one)"

# Seconds beyond what a clock counts are no limit, not a limit that has passed already.
mkdir long
for seconds in 1e10 1e300 inf; do
    run --candidates 40 --seconds "$seconds" --out long
    [ "$status" -le 1 ] && grep -q '^zarpogen: 40 candidates in ' err && ! grep -q 'ran out' err ||
        fail "--seconds $seconds: $status $(cat err)"
done

# Ctrl+C, a closed terminal and kill: the run stops and writes what it found.
for signal in INT HUP TERM; do
    rm -rf cut
    mkdir cut
    "$gen" --candidates 100000000 --seconds 600 --threads 2 --out cut >out 2>err &
    pid=$!
    sleep 2
    kill -"$signal" "$pid"
    status=0
    wait "$pid" || status=$?
    [ "$status" -le 1 ] || fail "SIG$signal ended the run with $status: $(cat err)"
    grep -q 'interrupted after [0-9]* of 100000000 candidates' err || fail "SIG$signal: $(cat err)"
    [ "$(ls cut | wc -l)" -eq "$(wc -l <out)" ] || fail "after SIG$signal, not a line for each file"
done

# A folder that takes no files, and writes the system cuts short: said, and nothing is left.
printf x >plain
run --candidates 40 --out plain
[ "$status" -eq 2 ] && grep -q 'cannot write level files into plain: Not a directory' err ||
    fail "a folder that is a file: $status $(cat err)"
# The limit holds only the program's files: what it prints goes through pipes.
mkdir full
status=0
said=$({ (ulimit -f 0 && exec "$gen" --theme s --candidates 384 --seed 5 --out full) | wc -c >printed; } 2>&1) ||
    status=$?
[ "$status" -eq 2 ] && [[ $said == *"cannot be written: File too large"* ]] ||
    fail "writes cut short: $status $said"
[ -z "$(ls -A full)" ] || fail "a cut write left $(ls -A full)"
[ "$(cat printed)" -eq 0 ] || fail "lines were printed for files not written"
# Results that cannot be written: the usage or the lines of figures to a full device or to
# no standard output at all. Each is said, and the run fails.
status=0
"$gen" --help >/dev/full 2>err || status=$?
[ "$status" -eq 2 ] && grep -q 'the results cannot be written: No space left on device' err ||
    fail "--help to /dev/full: $status $(cat err)"
mkdir devfull
status=0
"$gen" --theme s --candidates 384 --seed 5 --out devfull >/dev/full 2>err || status=$?
[ "$status" -eq 2 ] && grep -q 'the results cannot be written: No space left on device' err ||
    fail "figures to /dev/full: $status $(cat err)"
mkdir closed
status=0
"$gen" --theme s --candidates 384 --seed 5 --out closed >&- 2>err || status=$?
[ "$status" -eq 2 ] && grep -q 'the results cannot be written: Bad file descriptor' err ||
    fail "no standard output: $status $(cat err)"
[ -z "$(ls -A closed)" ] || fail "with no standard output, a run still wrote $(ls -A closed)"
echo "zarpogen's statuses, threads, Ctrl+C, failed writes and lost output are as they should be"
