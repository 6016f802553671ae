#!/usr/bin/env bash
# --help and --version of every program, as a shell runs them: the usage or the version on
# stdout, nothing on stderr, exit 0, and no window: the window programs are run with no
# display at all, where making a window would end them with an error.
#
#   programoptions.sh VERSION ZARPO ZARPOEDIT ZARPOGEN ZARPOSOLVE
set -uo pipefail

version=$1
shift
failures=0
out=$(mktemp)
err=$(mktemp)
trap 'rm -f -- "$out" "$err"' EXIT

# program, arguments, what the first line of stdout is
check() {
    local program=$1 args=$2 first=$3 status=0
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program" $args >"$out" 2>"$err" </dev/null ||
        status=$?
    if [ "$status" -ne 0 ] || [ -s "$err" ] || [ "$(head -n 1 "$out")" != "$first" ]; then
        echo "FAIL: ${program##*/} $args: status $status, stdout $(head -n 1 "$out"), stderr $(cat "$err")"
        failures=$((failures + 1))
    fi
}

for program in "$@"; do
    name=${program##*/}
    usage="usage: $name "
    check "$program" --version "$name $version"
    usageline=$("$program" --help 2>/dev/null | head -n 1)
    [[ $usageline == "$usage"* ]] || { echo "FAIL: $name --help: $usageline"; failures=$((failures + 1)); }
    check "$program" --help "$usageline"
    check "$program" -h "$usageline"
done
# The window programs ignore every other argument, as without --help: the first one asked wins.
check "$1" "--unknown --help" "$("$1" --help | head -n 1)"
check "$2" "-platform --version" "${2##*/} $version"

[ "$failures" -eq 0 ] || exit 1
echo "--help and --version print the usage and the version, and exit 0, with no window"
