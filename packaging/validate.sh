#!/usr/bin/env bash
# Runs a validator over installed files. Exits 77, which CTest counts as skipped, with a line
# saying so when the validator is not on this machine (tools/install-deps.sh installs them).
#
#   validate.sh desktop|appstream|manual PREFIX DATADIR MANDIR
set -euo pipefail

what=$1
data=$2/$3
man=$2/$4

skip() {
    printf 'SKIPPED: %s is not installed (Debian package %s)\n' "$1" "$2"
    exit 77
}

fail() {
    printf 'FAIL: %s\n' "$*" >&2
    exit 1
}

entries=("$data"/applications/io.github.zarpo.*.desktop)

# GLib reads the Exec line back as menus do: a copy of the entry that asks the launcher for its
# usage instead of starting a window must start the installed launcher, however odd the
# prefix's name. The home is a scratch one all the same.
launchedbyglib() {
    local entry=$1 work copy tries
    work=$(mktemp -d)
    trap 'rm -rf -- "$work"' RETURN
    copy="$work/${entry##*/}"
    sed -E 's/^(Exec=.*) (game|editor)$/\1 --help/' "$entry" >"$copy"
    grep -q '^Exec=.* --help$' "$copy" || fail "$entry has no Exec line to read back"
    HOME="$work" XDG_DATA_HOME="$work" gio launch "$copy" >"$work/out" 2>&1 ||
        fail "gio cannot launch $entry: $(cat "$work/out")"
    # The launched program outlives gio; wait a while for what it prints.
    for ((tries = 0; tries < 100; ++tries)); do
        grep -q '^usage: zarpo-launch' "$work/out" && return 0
        sleep 0.05
    done
    fail "the Exec line of $entry did not start the launcher: $(cat "$work/out")"
}

case $what in
desktop)
    command -v desktop-file-validate >/dev/null || skip desktop-file-validate desktop-file-utils
    [ -f "${entries[0]}" ] || fail "no desktop entries in $data/applications"
    desktop-file-validate "${entries[@]}"
    if command -v gio >/dev/null; then
        for entry in "${entries[@]}"; do
            launchedbyglib "$entry"
        done
        echo "desktop-file-validate passes, and GLib starts the launcher from each entry"
    else
        echo "desktop-file-validate passes (gio, of libglib2.0-bin, is not installed:" \
            "the Exec lines were not launched)"
    fi
    ;;
appstream)
    command -v appstreamcli >/dev/null || skip appstreamcli appstream
    # No network: the check needs none, and would fail without one.
    appstreamcli validate --no-net "$data"/metainfo/io.github.zarpo.*.metainfo.xml
    ;;
manual)
    command -v groff >/dev/null || skip groff groff-base
    for page in man1/zarposolve.1 man1/zarpogen.1 man1/zarpo-launch.1 man6/zarpo.6 man6/zarpoedit.6; do
        [ -f "$man/$page" ] || fail "$page is not installed"
        warnings=$(groff -man -Tutf8 -ww -z "$man/$page" 2>&1)
        [ -z "$warnings" ] || fail "groff warns about $page: $warnings"
    done
    echo "groff reads the manual pages without a warning"
    ;;
*) fail "no such check: $what" ;;
esac
