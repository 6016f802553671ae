#!/usr/bin/env bash
# Installs the build twice into a scratch prefix whose share/ is the player's data home, as it
# is for a prefix of ~/.local, with a level changed and one saved in between: both must be as
# the player left them, while a shipped level the player never changed follows each version. A data home that makes the installed data the player's folder is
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

# A new version mends LEVEL2.dat, which the player never changed, and LEVEL1.dat, which they
# did (here written into the installed tree, as that install would): the next start brings in
# the mended LEVEL2.dat and keeps the player's LEVEL1.dat and mine.dat.
cp -- "$shipped/levels/LEVEL2.dat" "$scratch/LEVEL2.dat"
cp -- "$shipped/levels/LEVEL3.dat" "$shipped/levels/LEVEL2.dat"
cp -- "$shipped/levels/LEVEL3.dat" "$shipped/levels/LEVEL1.dat"
"$bin/zarpo-launch" solver --max-boards 1 levels/LEVEL2.dat >/dev/null 2>&1 || true
cmp -s -- "$shipped/levels/LEVEL2.dat" "$folder/levels/LEVEL2.dat" ||
    fail "a start after a new LEVEL2.dat kept the old one the player never changed"
[ "$(cat -- "$folder/levels/LEVEL1.dat")" = "$floor" ] ||
    fail "a start after a new LEVEL1.dat replaced the player's LEVEL1.dat"
[ "$(cat -- "$folder/levels/mine.dat")" = "$floor" ] ||
    fail "a start after a new version touched the player's mine.dat"

# Installing the build again changes LEVEL2.dat back, and the next start follows it again;
# the record then names the player's LEVEL1.dat alone as changed since it was copied.
install
"$bin/zarpo-launch" solver --max-boards 1 levels/LEVEL2.dat >/dev/null 2>&1 || true
cmp -s -- "$scratch/LEVEL2.dat" "$folder/levels/LEVEL2.dat" ||
    fail "a start after the second install did not bring back its LEVEL2.dat"
[ "$(cat -- "$folder/levels/LEVEL1.dat")" = "$floor" ] ||
    fail "a start after the second install replaced the player's LEVEL1.dat"
out=$(cd -- "$folder" && sha256sum -c --quiet shipped-levels.sha256 2>/dev/null) || true
[ "$out" = "levels/LEVEL1.dat: FAILED" ] ||
    fail "the record does not name the player's LEVEL1.dat alone as changed: $out"

# A folder from before the record: a level the player may have changed, its bytes unknown,
# stays, while one that is the new shipped level byte for byte is recorded.
rm -- "$folder/shipped-levels.sha256"
cp -- "$shipped/levels/LEVEL4.dat" "$shipped/levels/LEVEL3.dat"
"$bin/zarpo-launch" solver --max-boards 1 levels/LEVEL3.dat >/dev/null 2>&1 || true
cmp -s -- "$shipped/levels/LEVEL3.dat" "$folder/levels/LEVEL3.dat" &&
    fail "a level from before the record was replaced"
grep -q ' levels/LEVEL3.dat$' "$folder/shipped-levels.sha256" &&
    fail "the record holds a level from before the record whose bytes are not the shipped ones"
grep -q ' levels/LEVEL4.dat$' "$folder/shipped-levels.sha256" ||
    fail "the record misses a level from before the record that is the shipped one"
install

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
echo "Installing again keeps the player's levels and mends the shipped ones; the installed data is never played in"
