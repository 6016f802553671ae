#!/usr/bin/env bash
# Installs what building and testing Zarpo needs on Debian 12, where it is missing.
set -euo pipefail

# desktop-file-utils, appstream and libglib2.0-bin check the installed desktop entries and
# metadata; groff-base, the manual page; clang-14 and libclang-rt-14-dev build the fuzzers
# (libFuzzer), which tools/fuzz.sh skips without them.
packages=(cmake g++ make qt6-base-dev libgif-dev desktop-file-utils appstream libglib2.0-bin groff-base
          clang-14 libclang-rt-14-dev)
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
