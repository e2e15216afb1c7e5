#!/bin/sh
# Regenerates the golden corpus (tests/golden/): builds the compiler and its tests in
# the build folder (the first argument, default "build"), removes the kept files and
# lets every shard of the golden test write them anew. Look at `git diff --stat
# tests/golden` afterwards: each changed file is a change of the compiler's output.
set -eu
cd "$(dirname "$0")/.."
build=${1:-build}

cmake -S . -B "$build" -DKESTREL_REQUIRE_TESTS=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target kestrel kestrel_tests
rm -rf tests/golden
KESTREL_UPDATE_GOLDEN=1 "$build/tests/kestrel_tests" --gtest_filter='Golden/GoldenShard.*' --gtest_brief=1
echo "Golden files written under tests/golden/"
