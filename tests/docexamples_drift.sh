#!/usr/bin/env bash
# docexamples.sh on a README and a manual page of its own: the lines that still print what
# their text says pass, and each one that does not, or that nothing runs, is named by its file
# and line.
#
#   docexamples_drift.sh SCRIPT BUILD PREFIX BINDIR
set -euo pipefail

script=$1
shift
work=$(mktemp -d)
trap 'rm -rf -- "$work"' EXIT

fail() {
    printf 'FAIL: %s\n' "$*" >&2
    printf '%s\n' "$out" >&2
    exit 1
}

# One cannon firing right into an open exit: one click, on cell 40.
mkdir -p "$work/levels" "$work/pictures" "$work/packaging"
printf '%40s3000007%353s' '' '' | tr ' ' 0 >"$work/levels/one.dat"
cat >"$work/README.md" <<'EOF'
```
$ ./run.sh zarposolve levels/one.dat
levels/one.dat: solvable in 1 ...
$ ./run.sh zarposolve levels/one.dat
levels/one.dat: solvable in 2 clicks: 40 40
$ ./run.sh zarposolve levels/one.dat levels/one.dat
levels/one.dat: solvable in 1 click: 40
...
$ ./run.sh zarposolve levels/one.dat
...
levels/one.dat: solvable in 1 click: 40
...
levels/one.dat: solvable in 1 click: 40
```

```
./run.sh zarposolve levels/one.dat
```
EOF
cat >"$work/packaging/one.1" <<'EOF'
.TH ONE 1
.SH EXAMPLES
.nf
$ zarposolve \-\-max\-boards 5 levels/one.dat
.\" a comment inside the block is no line of the example
levels/one.dat: solvable in 1 click: 40
$ zarposolve \-\-play \(dq40\(dq levels/one.dat | tail \-n 1
won
.fi
EOF

status=0
out=$("$script" "$work" "$@" 2>&1) || status=$?
[ "$status" -eq 1 ] || fail "docexamples.sh ended with $status, not 1"
[[ $out == *"FAIL: README.md:4: the command line"*"solvable in 2 clicks: 40 40"* ]] ||
    fail "the example whose text no longer matches is not named"
[[ $out == *"FAIL: README.md:9: the command line"* ]] ||
    fail "an example that prints less than its text is not named"
[[ $out == *"README.md:17: ./run.sh zarposolve levels/one.dat"* ]] ||
    fail "a command line that nothing runs is not named"
if [[ $out == *README.md:2:* || $out == *README.md:6:* || $out == *one.1* ]]; then
    fail "an example that prints what its text says was named"
fi
echo "docexamples.sh names each documented line that no longer prints what its text says"
