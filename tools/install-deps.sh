#!/usr/bin/env bash
# Installs what Zarpo needs on Debian 12, where it is missing:
#   tools/install-deps.sh        what building and playing needs (./run.sh, ./bench.sh)
#   tools/install-deps.sh test   that, and what the tests add (./test.sh)
set -euo pipefail

# Building the game, the editor and the solver.
packages=(cmake g++ make qt6-base-dev)
case ${1:-} in
"") ;;
test)
    # libgif-dev builds the picture tool, whose test checks the committed pictures;
    # desktop-file-utils, appstream and libglib2.0-bin check the installed desktop entries and
    # metadata; groff-base, the manual pages; clang-14 and libclang-rt-14-dev build the fuzzers
    # (libFuzzer), which tools/fuzz.sh skips without them.
    packages+=(libgif-dev desktop-file-utils appstream libglib2.0-bin groff-base
               clang-14 libclang-rt-14-dev)
    ;;
*)
    echo "usage: tools/install-deps.sh [test]" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
"${sudo[@]}" apt-get update -q
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
