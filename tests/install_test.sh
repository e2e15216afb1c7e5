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
test -f "$prefix/share/doc/kestrel/guide.md"

# The installed CMake function finds the installed kestrel without PATH, and its one
# build step leaves the .hex file; an error names the BASIC line.
mkdir "$work/fw"
cp "$prefix/share/kestrel/examples/blink.bas" "$work/fw/blink.bas"
cat > "$work/fw/CMakeLists.txt" <<END
cmake_minimum_required(VERSION 3.20)
project(fw NONE)
include("$prefix/share/kestrel/cmake/Kestrel.cmake")
kestrel_add_program(blink SOURCE blink.bas)
END
cmake -S "$work/fw" -B "$work/fw/build" >/dev/null
grep -qx "KESTREL:FILEPATH=$prefix/bin/kestrel" "$work/fw/build/CMakeCache.txt"
cmake --build "$work/fw/build" >/dev/null
test -f "$work/fw/build/blink.hex"
printf '#chip 16F84, 4\nWAIT 5\n' > "$work/fw/blink.bas"
if cmake --build "$work/fw/build" >"$work/fw/log" 2>&1; then echo "a faulty program was built"; exit 1; fi
grep -q "blink.bas:2: error: Delay units not defined" "$work/fw/log"
echo "installed kestrel compiled and assembled an example"
