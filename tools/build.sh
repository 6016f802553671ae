#!/usr/bin/env bash
# Configures and builds one build folder of a preset of CMakePresets.json, named as its folder:
#   tools/build.sh PRESET [-DNAME=VALUE...] [TARGET...]
# (build, build-sanitize, build-fuzz, build-release or build-run), all its targets or those
# named. A folder configured already is configured again only when -D options are given or the
# presets changed since. What CMake and the compiler say goes to FOLDER/build.log. On standard
# error a terminal sees the progress on one line, anything else a line at the start and one at
# the end; when the build fails the whole log follows, and the script fails.
set -euo pipefail
folder=$1
shift
cd "$(dirname "$0")/.."
options=()
targets=()
for a in "$@"; do
    case $a in
    -D*) options+=("$a") ;;
    *) targets+=(--target "$a") ;;
    esac
done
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

# A folder whose configuration went through to its build files, and is newer than the presets,
# needs none again: the build re-runs CMake itself where a CMakeLists.txt changed.
configure() {
    if [ ${#options[@]} -eq 0 ] && [ "$folder/CMakeCache.txt" -nt CMakePresets.json ] &&
        { [ -f "$folder/Makefile" ] || [ -f "$folder/build.ninja" ]; }; then
        return 0
    fi
    cmake --preset "$folder" "${options[@]}"
}

if { configure && cmake --build --preset "$folder" -j"$(nproc)" "${targets[@]}"; } 2>&1 |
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
