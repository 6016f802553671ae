#!/usr/bin/env bash
# Sets up, builds and starts the game (./run.sh) or the editor (./run.sh zarpoedit) from the
# repository root, where levels/ and pictures/ are.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
tools/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
case "${1:-zarpo}" in
zarpo) exec build/game/zarpo ;;
zarpoedit) exec build/editor/zarpoedit ;;
*)
    echo "usage: ./run.sh [zarpo|zarpoedit]" >&2
    exit 2
    ;;
esac
