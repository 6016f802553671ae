#!/usr/bin/env bash
# Configures and builds one build folder:
#   tools/build.sh FOLDER [cmake options...]
# What CMake and the compiler say goes to FOLDER/build.log. On standard error a terminal sees
# the progress on one line, anything else a line at the start and one at the end; when the
# build fails the whole log follows, and the script fails.
set -euo pipefail
folder=$1
shift
mkdir -p "$folder"
log=$folder/build.log
start=$SECONDS

if [ -t 2 ]; then
    width=$(($(tput cols 2>/dev/null || echo 80) - 1))
    # Each line of make's progress ("[ 42%] Building CXX object ...") overwrites the last.
    progress() {
        local line
        while IFS= read -r line; do
            case $line in
            '['*'%]'*)
                line="$folder: $line"
                printf '\r\033[K%s' "${line:0:width}" >&2
                ;;
            esac
        done
        printf '\r\033[K' >&2
    }
else
    echo "$folder: building, the log is in $log" >&2
    progress() { cat >/dev/null; }
fi

if { cmake -S . -B "$folder" "$@" && cmake --build "$folder" -j"$(nproc)"; } 2>&1 |
    tee "$log" | progress; then
    echo "$folder: built in $((SECONDS - start)) s" >&2
else
    {
        echo "$folder: the build FAILED after $((SECONDS - start)) s; its log, $log:"
        cat "$log"
        echo "$folder: the build FAILED; the log above is in $log"
    } >&2
    exit 1
fi
