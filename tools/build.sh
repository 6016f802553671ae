#!/usr/bin/env bash
# Configures and builds one build folder: tools/build.sh FOLDER [cmake options...]
set -euo pipefail
folder=$1
shift
cmake -S . -B "$folder" "$@"
cmake --build "$folder" -j"$(nproc)"
