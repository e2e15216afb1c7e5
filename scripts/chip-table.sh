#!/bin/sh
# Regenerates the table of supported chips in docs/guide.md: builds the compiler and its
# tests in the build folder (the first argument, default "build"), runs the chip sweep
# (tests/chip_sweep_test.cpp), which compiles, assembles and, where gpsim has the chip,
# runs a small program on every classic 14-bit chip of gputils and writes the table, and
# puts the table between the "chip table" markers of the guide. Look at
# `git diff docs/guide.md` afterwards.
set -eu
cd "$(dirname "$0")/.."
build=${1:-build}
guide=docs/guide.md
table=$(mktemp)
trap 'rm -f "$table" "$table.guide"' EXIT

cmake -S . -B "$build" -DKESTREL_REQUIRE_TESTS=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target kestrel kestrel_tests
KESTREL_CHIP_TABLE="$table" "$build/tests/kestrel_tests" \
  --gtest_filter='ChipSweep.TheSmallProgramBuildsOnEveryClassicChipAndRunsWhereGpsimCan' --gtest_brief=1
grep -q '^| Chip |' "$table" || { echo "chip-table.sh: the sweep wrote no table" >&2; exit 1; }
grep -q '<!-- chip table begin -->' "$guide" && grep -q '<!-- chip table end -->' "$guide" ||
  { echo "chip-table.sh: $guide has no chip table markers" >&2; exit 1; }
awk -v table="$table" '
  /<!-- chip table begin -->/ { print; while ((getline line < table) > 0) print line; skipping = 1; next }
  /<!-- chip table end -->/ { skipping = 0 }
  !skipping { print }
' "$guide" > "$table.guide"
mv "$table.guide" "$guide"
echo "Chip table written into $guide"
