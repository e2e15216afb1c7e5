#!/bin/sh
# Installs what is missing (cmake, a C++ compiler, gputils), builds the compiler and
# compiles and assembles the blink example. Everything it writes goes under the build
# folder (the first argument, default "build"); the example's output is in
# <build>/examples.
set -eu
cd "$(dirname "$0")/.."
build=${1:-build}

sh scripts/prerequisites.sh build
cmake -S . -B "$build" >/dev/null
cmake --build "$build" -j"$(nproc)"

build=$(cd "$build" && pwd)
out="$build/examples"
mkdir -p "$out"
cp examples/blink.bas "$out/"
cd "$out"
"$build/kestrel" /NC blink.bas
gpasm blink.asm
echo "Assembled $out/blink.hex"
