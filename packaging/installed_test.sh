#!/usr/bin/env bash
# Checks an installed tree: the files are in place, and the launcher makes the player's folder,
# keeps the player's levels, refreshes the shipped data and starts each program there. Runs with a home of its own.
#
#   installed_test.sh files|launcher PREFIX BINDIR DATADIR MANDIR SOURCE SHIPPED LIST
#
# BINDIR, DATADIR and MANDIR are the install folders relative to PREFIX, SHIPPED the folder of
# the installed levels/ and pictures/; SOURCE is the repository, whose pictures/ and whose
# levels named in the file LIST, one a line, were installed.
set -euo pipefail

what=$1
prefix=$2
bin=$prefix/$3
data=$prefix/$4
man=$prefix/$5
source=$6
shipped=$prefix/$7
list=$8

fail() {
    printf 'FAIL: %s\n' "$*" >&2
    exit 1
}

# The same files, byte for byte, in two folders: every file of the first, none more in the second.
samefiles() {
    local from=$1 to=$2 f name
    for f in "$from"/*; do
        name=${f##*/}
        cmp -s -- "$f" "$to/$name" || fail "$to/$name is not the file $f"
    done
    for f in "$to"/*; do
        name=${f##*/}
        [ -e "$from/$name" ] || fail "$to/$name is no file of $from"
    done
}

# The width of a PNG file, from its header; nothing when it is no PNG.
pngwidth() {
    local signature
    signature=$(od -An -tx1 -N8 -- "$1" | tr -d ' \n')
    [ "$signature" = 89504e470d0a1a0a ] || return 0
    od -An -tu1 -j16 -N4 -- "$1" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 }'
}

files() {
    local program entry icon id size png width
    for program in zarpo zarpoedit zarposolve zarpogen zarpo-launch; do
        if [ ! -f "$bin/$program" ] || [ ! -x "$bin/$program" ]; then
            fail "$bin/$program is not installed"
        fi
    done
    # The levels of the list and no others: a player's own level in levels/ stays at home.
    local name count=0
    while IFS= read -r name; do
        cmp -s -- "$source/levels/$name" "$shipped/levels/$name" ||
            fail "$shipped/levels/$name is not the file $source/levels/$name"
        count=$((count + 1))
    done <"$list"
    [ "$count" -gt 0 ] || fail "$list names no level"
    [ "$(find "$shipped/levels" -mindepth 1 | wc -l)" -eq "$count" ] ||
        fail "$shipped/levels holds files that are not in $list: $(ls -A -- "$shipped/levels")"
    samefiles "$source/pictures" "$shipped/pictures"
    cmp -s -- "$source/levelset.tsv" "$shipped/levelset.tsv" || fail "levelset.tsv is not installed"
    for page in man1/zarposolve.1 man1/zarpogen.1 man1/zarpo-launch.1 man6/zarpo.6 man6/zarpoedit.6; do
        [ -s "$man/$page" ] || fail "the manual page $page is not installed"
    done
    cmp -s -- "$source/LICENSE" "$data/doc/zarpo/LICENSE" || fail "the licence is not installed"

    # Each icon file is a PNG as wide as the size it is filed under.
    for png in "$data"/icons/hicolor/*/apps/*.png; do
        [ -f "$png" ] || fail "no icons are installed"
        size=${png%/apps/*}
        size=${size##*/}
        width=$(pngwidth "$png")
        [ "${width}x${width}" = "$size" ] || fail "$png is ${width:-no PNG} wide, filed under $size"
    done

    # Each application: its metadata, the desktop entry it names, and that entry's icon in the
    # sizes menus and software centres ask for.
    for id in io.github.zarpo.Zarpo io.github.zarpo.ZarpoEdit; do
        grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
            "$data/metainfo/$id.metainfo.xml" || fail "no metadata launches $id.desktop"
        entry=$data/applications/$id.desktop
        [ -f "$entry" ] || fail "$entry is not installed"
        icon=$(sed -n 's/^Icon=//p' "$entry")
        for size in 48x48 64x64 128x128 256x256; do
            [ -f "$data/icons/hicolor/$size/apps/$icon.png" ] ||
                fail "the icon $icon of $entry is not installed in $size"
        done
    done
    cmp -s "$data/icons/hicolor/256x256/apps/io.github.zarpo.Zarpo.png" \
        "$data/icons/hicolor/256x256/apps/io.github.zarpo.ZarpoEdit.png" &&
        fail "the game and the editor have the same icon"
    echo "The installed tree holds the programs, the data, the entries, the icons and the manual"
}

# Starts a program through the launcher, waits until it runs and checks it runs the installed
# program in the player's folder, then ends it.
startsin() {
    local mode=$1 program=$2 folder=$3 pid exe cwd tries
    "$bin/zarpo-launch" "$mode" >"$work/$mode.out" 2>&1 &
    pid=$!
    for ((tries = 0; tries < 200; ++tries)); do
        exe=$(readlink -- "/proc/$pid/exe" || true)
        [ "$exe" = "$(readlink -f -- "$bin/$program")" ] && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.05
    done
    cwd=$(readlink -- "/proc/$pid/cwd" || true)
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    [ "$exe" = "$(readlink -f -- "$bin/$program")" ] ||
        fail "zarpo-launch $mode did not start $program: $(cat "$work/$mode.out")"
    [ "$cwd" = "$(readlink -f -- "$folder")" ] || fail "$program ran in $cwd, not in $folder"
}

launcher() {
    work=$(mktemp -d)
    trap 'rm -rf -- "$work"' EXIT
    export QT_QPA_PLATFORM=offscreen
    export HOME="$work/home of ü 'x'"
    mkdir -p -- "$HOME"
    unset XDG_DATA_HOME
    local folder=$HOME/.local/share/zarpo out status first name

    # A wrong mode is refused before any folder is made.
    for mode in "" play --folder; do
        status=0
        "$bin/zarpo-launch" ${mode:+"$mode"} >/dev/null 2>&1 || status=$?
        [ "$status" -eq 2 ] || fail "zarpo-launch '$mode' ended with $status, not 2"
    done
    [ ! -e "$HOME/.local" ] || fail "a wrong command line made a folder"

    # The first start makes the folder with the shipped levels and pictures, and the solver
    # started there finds the levels by their relative names.
    first=$(cd "$shipped/levels" && find . -maxdepth 1 -type f -name '*.dat' | sort | head -n 1)
    first=${first#./}
    [ -n "$first" ] || fail "no level is installed"
    # Any of its answers shows it read the level; the limit keeps a hard level quick.
    status=0
    out=$("$bin/zarpo-launch" solver --max-boards 100000 "levels/$first" 2>&1) || status=$?
    if [ "$status" -gt 1 ] || [[ $out != "levels/$first: "* ]]; then
        fail "the solver did not read the shipped $first: $out"
    fi
    samefiles "$shipped/levels" "$folder/levels"
    samefiles "$shipped/pictures" "$folder/pictures"
    cmp -s -- "$shipped/levelset.tsv" "$folder/levelset.tsv" ||
        fail "the first start did not copy levelset.tsv"
    out=$(cd -- "$folder" && sha256sum -c shipped-levels.sha256 2>&1) ||
        fail "the record of the levels copied does not match them: $out"

    # The game and the editor start in that folder, where they find the pictures and levels.
    startsin game zarpo "$folder"
    startsin editor zarpoedit "$folder"

    # A later start keeps a level the player changed and a level of the player's own, brings
    # back a picture that was lost or spoiled, and runs on the player's copy of the level.
    printf '%400s' '' | tr ' ' 0 >"$folder/levels/$first"
    printf 'own level\n' >"$folder/levels/my level é.dat"
    rm -- "$folder/pictures/shot.gif"
    printf 'spoiled' >"$folder/pictures/wall.gif"
    printf 'spoiled' >"$folder/levelset.tsv"
    out=$("$bin/zarpo-launch" solver "levels/$first") && fail "an empty board was won: $out"
    [ "$out" = "levels/$first: unsolvable" ] || fail "the solver did not read the changed level: $out"
    [ "$(cat "$folder/levels/$first")" = "$(printf '%400s' '' | tr ' ' 0)" ] ||
        fail "a second start replaced the changed $first"
    [ "$(cat "$folder/levels/my level é.dat")" = "own level" ] ||
        fail "a second start touched the player's own level"
    samefiles "$shipped/pictures" "$folder/pictures"
    cmp -s -- "$shipped/levelset.tsv" "$folder/levelset.tsv" ||
        fail "a second start did not refresh levelset.tsv"

    # A shipped level the player removed comes back; nothing is left staged beside it.
    rm -- "$folder/levels/$first"
    "$bin/zarpo-launch" solver "levels/$first" >/dev/null
    cmp -s -- "$shipped/levels/$first" "$folder/levels/$first" ||
        fail "a removed $first did not come back"
    for name in "$folder"/.* "$folder"/levels/.* "$folder"/pictures/.*; do
        [ -e "$name" ] || continue
        case ${name##*/} in . | ..) ;; *) fail "$name was left behind" ;; esac
    done

    # An absolute XDG_DATA_HOME holds the folder; a relative one is ignored. A link to the
    # launcher still finds the programs and the data.
    export XDG_DATA_HOME="$work/data home"
    mkdir -p -- "$work/links"
    ln -s -- "$bin/zarpo-launch" "$work/links/zl"
    "$work/links/zl" solver "levels/$first" >/dev/null
    samefiles "$shipped/levels" "$XDG_DATA_HOME/zarpo/levels"
    (cd "$work" && XDG_DATA_HOME=relative "$bin/zarpo-launch" solver "levels/$first" >/dev/null)
    [ ! -e "$work/relative" ] || fail "a relative XDG_DATA_HOME was used"

    # A folder that cannot be made is said so, and nothing is started.
    printf 'a file' >"$work/blocked"
    status=0
    out=$(XDG_DATA_HOME="$work/blocked" "$bin/zarpo-launch" solver "levels/$first" 2>&1) ||
        status=$?
    if [ "$status" -eq 0 ] || [[ $out != *"cannot make the folder"* ]]; then
        fail "a folder that cannot be made gave status $status: $out"
    fi
    echo "The launcher makes and keeps the player's folder and starts each program in it"
}

case $what in
files) files ;;
launcher) launcher ;;
*) fail "no such check: $what" ;;
esac
