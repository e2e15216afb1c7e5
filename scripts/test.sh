#!/bin/sh
# Installs what is missing (cmake, a C++ compiler, gputils, gpsim, GoogleTest), builds
# the compiler and its tests in the build folder (the first argument, default "build")
# and runs the whole test suite.
set -eu
cd "$(dirname "$0")/.."
build=${1:-build}

sh scripts/prerequisites.sh test
cmake -S . -B "$build" -DKESTREL_REQUIRE_TESTS=ON
cmake --build "$build" -j"$(nproc)"
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
