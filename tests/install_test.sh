#!/bin/sh
# Installs kestrel into a temporary prefix and compiles and assembles an example from
# an unrelated directory, with nothing but the installed files.
set -eu
build=$1
prefix=$(mktemp -d)
work=$(mktemp -d)
trap 'rm -rf "$prefix" "$work"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
test -x "$prefix/bin/kestrel"
test -x "$prefix/bin/tuneconv"
test -f "$prefix/share/kestrel/include/lowlevel.dat"
# Only the shipped examples are installed, never a build's leftovers beside them.
leftover="$(cd "$(dirname "$0")/../examples" && pwd)/leftover.asm"
touch "$leftover"
trap 'rm -rf "$prefix" "$work" "$leftover"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
test ! -e "$prefix/share/kestrel/examples/leftover.asm"
test -f "$prefix/share/kestrel/examples/blink.bas"

cp "$prefix/share/kestrel/examples/blink.bas" "$work/Blink.bas"
cd "$work"
PATH="$prefix/bin:$PATH" kestrel /NC Blink.bas
test -f Blink.asm
gpasm -q Blink.asm
test -f Blink.hex
# The error log goes to the current directory, never into the installed data folder.
test ! -e "$prefix/share/kestrel/ERRORS.TXT"
echo "installed kestrel compiled and assembled an example"
