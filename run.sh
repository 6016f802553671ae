#!/usr/bin/env bash
# Sets up, builds and starts the game (./run.sh), the editor (./run.sh zarpoedit), the
# solver (./run.sh zarposolve ARGS...) or the generator (./run.sh zarpogen ARGS...) from the
# repository root, where levels/ and pictures/ are. Installs only what playing needs;
# ./test.sh adds what the tests need.
set -euo pipefail
cd "$(dirname "$0")"
case "${1:-zarpo}" in
zarpo | zarpoedit | zarposolve | zarpogen) ;;
*)
    echo "usage: ./run.sh [zarpo|zarpoedit|zarposolve ARGS...|zarpogen ARGS...]" >&2
    exit 2
    ;;
esac
tools/install-deps.sh
tools/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
case "${1:-zarpo}" in
zarpo) exec build/game/zarpo ;;
zarpoedit) exec build/editor/zarpoedit ;;
zarposolve)
    shift
    exec build/zarposolve/zarposolve "$@"
    ;;
zarpogen)
    shift
    exec build/generator/zarpogen "$@"
    ;;
esac
