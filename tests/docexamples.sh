#!/usr/bin/env bash
# Runs every command line that the README and the manual pages show, as written, and checks
# that it prints what the text says under it; names each line that no longer does.
#
#   docexamples.sh SOURCE BUILD PREFIX BINDIR
#
# SOURCE holds README.md and packaging/ with the manual pages (*.1 to *.8, also as *.in),
# BUILD the built programs, PREFIX/BINDIR the installed ones.
#
# An example is a line beginning with "$ " in a code block: in the README between ``` fences,
# in a manual page between .nf and .fi (or .EX and .EE), where \-, \(dq, \(aq and \& are read as
# groff shows them. The lines under it, up to the next example or the end of the block, are
# what it prints on stdout and stderr together; a line "..." stands for any lines, none
# included, and a line ending in " ..." for any line that begins with what comes before.
# A line of a code block that names zarposolve or zarpo-launch but is no example fails the
# test: nothing would check it.
#
# The commands run in a scratch copy of the repository root, where levels/ and pictures/ are:
# ./run.sh there runs the built programs without building; zarposolve and zarpo-launch are the
# installed ones, on the PATH; the home, and so the player's folder, is a scratch one.
set -euo pipefail

source=$1
build=$2
bin=$3/$4

work=$(mktemp -d)
trap 'rm -rf -- "$work"' EXIT
root=$work/clone
mkdir -p -- "$root" "$work/home" "$work/examples"
cp -R -- "$source/levels" "$source/pictures" "$root/"
cat >"$root/run.sh" <<EOF
#!/usr/bin/env bash
# Stands for the repository's run.sh: the same programs, already built.
case \${1:-zarpo} in
zarposolve)
    shift
    exec $(printf '%q' "$build/zarposolve/zarposolve") "\$@"
    ;;
*)
    echo "run.sh \$1: only the solver runs in this test" >&2
    exit 2
    ;;
esac
EOF
chmod +x "$root/run.sh"

# Each example as NUMBER.where, NUMBER.command and NUMBER.expected; unrun lines to unrun.
pages=()
for page in "$source"/packaging/*.[1-8] "$source"/packaging/*.[1-8].in; do
    [ -f "$page" ] && pages+=("${page#"$source"/}")
done
(cd "$source" && awk -v dir="$work/examples" '
    function finish() {
        if (example) {
            close(dir "/" n ".where")
            close(dir "/" n ".command")
            close(dir "/" n ".expected")
        }
        example = 0
    }
    FNR == 1 { finish(); inblock = 0; roff = FILENAME !~ /\.md$/ }
    {
        line = $0
        if (!roff) {
            if (line ~ /^```/) { finish(); inblock = !inblock; next }
        } else {
            if (line ~ /^\.(nf|EX)([ \t]|$)/) { finish(); inblock = 1; next }
            if (line ~ /^\.(fi|EE)([ \t]|$)/) { finish(); inblock = 0; next }
            if (!inblock || line ~ /^[.'\'']/) next
            gsub(/\\-/, "-", line)
            gsub(/\\\(dq/, "\"", line)
            gsub(/\\\(aq/, "'\''", line)
            gsub(/\\&/, "", line)
        }
        if (!inblock) next
        if (line ~ /^\$ /) {
            finish()
            example = 1
            ++n
            print FILENAME ":" FNR > (dir "/" n ".where")
            print substr(line, 3) > (dir "/" n ".command")
            printf "" > (dir "/" n ".expected")
        } else if (example) {
            print line > (dir "/" n ".expected")
        } else if (line ~ /zarposolve|zarpo-launch/) {
            print FILENAME ":" FNR ": " line > (dir "/unrun")
        }
    }
    END { finish() }
' README.md "${pages[@]}")

# Whether the lines printed, from the J-th on, are what the text says from its I-th line on.
matches() {
    local i=$1 j=$2 k want
    while ((i < ${#expected[@]})); do
        want=${expected[i]}
        if [ "$want" = "..." ]; then
            for ((k = j; k <= ${#printed[@]}; ++k)); do
                matches $((i + 1)) "$k" && return 0
            done
            return 1
        fi
        ((j < ${#printed[@]})) || return 1
        if [[ $want == *" ..." ]]; then
            [[ ${printed[j]} == "${want%...}"* ]] || return 1
        else
            [ "${printed[j]}" = "$want" ] || return 1
        fi
        ((++i, ++j))
    done
    ((j == ${#printed[@]}))
}

indented() { sed 's/^/    /' -- "$@"; }

failures=0
count=0
if [ -s "$work/examples/unrun" ]; then
    echo "FAIL: command lines in code blocks that are no example (begin them with \"\$ \"):"
    indented "$work/examples/unrun"
    failures=$((failures + 1))
fi
for where in "$work"/examples/*.where; do
    [ -f "$where" ] || continue
    n=${where%.where}
    command=$(cat -- "$n.command")
    (cd "$root" && HOME=$work/home PATH=$bin:$PATH LC_ALL=C QT_QPA_PLATFORM=offscreen \
        env -u XDG_DATA_HOME bash -c "$command") >"$n.printed" 2>&1 </dev/null || true
    mapfile -t expected <"$n.expected"
    mapfile -t printed <"$n.printed"
    count=$((count + 1))
    if ! matches 0 0; then
        failures=$((failures + 1))
        echo "FAIL: $(cat -- "$where"): the command line"
        echo "    $command"
        echo "  printed"
        indented "$n.printed"
        echo "  where the text says"
        indented "$n.expected"
    fi
done

if [ "$count" -eq 0 ]; then
    echo "FAIL: no example was found in the README or the manual pages"
    exit 1
fi
if [ "$failures" -gt 0 ]; then
    exit 1
fi
echo "The $count command lines of the README and the manual pages print what the text says"
