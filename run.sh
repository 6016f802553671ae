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
program=${1:-zarpo}
[ $# -eq 0 ] || shift
tools/install-deps.sh
# Only the program asked for, in a folder of its own without the tests (the preset build-run):
# ./test.sh keeps its full builds in build/ and build-sanitize/.
tools/build.sh build-run "$program"
case $program in
zarpo) exec build-run/game/zarpo "$@" ;;
zarpoedit) exec build-run/editor/zarpoedit "$@" ;;
zarposolve) exec build-run/zarposolve/zarposolve "$@" ;;
zarpogen) exec build-run/generator/zarpogen "$@" ;;
esac
