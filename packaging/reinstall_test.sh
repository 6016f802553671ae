#!/usr/bin/env bash
# Installs the build twice into a scratch prefix whose share/ is the player's data home, as it
# is for a prefix of ~/.local, with a level changed and one saved in between: both must be as
# the player left them. A data home that makes the installed data the player's folder is
# refused by the launcher, which then starts nothing.
#
#   reinstall_test.sh BUILD SCRATCH BINDIR DATADIR SHIPPED
#
# BINDIR, DATADIR and SHIPPED (the installed levels/ and pictures/) are relative to the prefix.
set -euo pipefail

build=$1
scratch=$2
prefix=$scratch/prefix
bin=$prefix/$3
data=$prefix/$4
shipped=$prefix/$5

fail() {
    printf 'FAIL: %s\n' "$*" >&2
    exit 1
}

install() {
    cmake --install "$build" --prefix "$prefix" >"$scratch/install.out" 2>&1 ||
        fail "cmake --install into $prefix failed: $(cat "$scratch/install.out")"
}

rm -rf -- "$scratch"
mkdir -p -- "$scratch/home"
export HOME=$scratch/home
export XDG_DATA_HOME=$data
folder=$XDG_DATA_HOME/zarpo
floor=$(printf '%400s' '' | tr ' ' 0)

install
out=$("$bin/zarpo-launch" solver --max-boards 1 levels/LEVEL1.dat 2>&1) || true
[[ $out == "levels/LEVEL1.dat: "* ]] || fail "the launcher did not play level 1: $out"
[ "$(cd -- "$folder" && pwd -P)" != "$(cd -- "$shipped" && pwd -P)" ] ||
    fail "the player's folder $folder is the installed data"

# The player changes a shipped level and saves one of their own; then the game is installed
# again, as an update would.
printf '%s' "$floor" >"$folder/levels/LEVEL1.dat"
printf '%s' "$floor" >"$folder/levels/mine.dat"
install
[ "$(cat -- "$folder/levels/LEVEL1.dat")" = "$floor" ] ||
    fail "installing again replaced the player's LEVEL1.dat"
[ "$(cat -- "$folder/levels/mine.dat")" = "$floor" ] ||
    fail "installing again touched the player's mine.dat"
out=$("$bin/zarpo-launch" solver levels/LEVEL1.dat 2>&1) && fail "an empty board was won: $out"
[ "$out" = "levels/LEVEL1.dat: unsolvable" ] || fail "the launcher did not play the changed level: $out"

# A data home in which the player's folder is the installed data, by its name or through a
# link, is refused with the reason, and nothing is started.
mkdir -p -- "$scratch/links"
ln -s -- "$shipped" "$scratch/links/zarpo"
for home in "${shipped%/zarpo}" "$scratch/links"; do
    status=0
    out=$(XDG_DATA_HOME=$home "$bin/zarpo-launch" solver levels/LEVEL1.dat 2>&1) || status=$?
    [ "$status" -eq 1 ] || fail "the installed data as the player's folder gave status $status: $out"
    [[ $out == "zarpo-launch: the player's folder $home/zarpo is the folder the game's levels"* ]] ||
        fail "the launcher did not say why it refused: $out"
    [[ $out != *LEVEL1.dat:* ]] || fail "the solver was started in the installed data: $out"
done
rm -rf -- "$scratch"
echo "Installing again keeps the player's levels; the installed data is never played in"
