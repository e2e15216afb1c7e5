#!/usr/bin/env bash
# Fuzzes the kestrel and tuneconv targets in parallel for a given time.
#
#   fuzz/run.sh [seconds] [target ...]
#
# seconds defaults to 1800; the targets default to all four (compiler, constant,
# chipheader, tuneconv). Builds build-fuzz/ with clang++ first. Each target starts from
# its seed corpus (fuzz/corpus/<target>, the examples, the regression cases and, for the
# chip header reader, the installed gputils headers) and keeps what it learns in
# build-fuzz/corpus/<target>. Logs go to build-fuzz/logs/<target>.log, inputs that crash,
# hang (30 s per input) or run out of memory to build-fuzz/artifacts/<target>/.
# FUZZ_FORK=n runs the compiler target, by far the slowest, as n parallel processes
# (libFuzzer's -fork mode, which also carries on after a finding).
# The exit status is 0 only when no target found anything.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-1800}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(compiler constant chipheader tuneconv)

build=build-fuzz
cmake -S . -B "$build" -DKESTREL_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)" --target $(printf 'fuzz_%s ' "${targets[@]}") >/dev/null

seed() {
  local target=$1 corpus=$build/corpus/$1
  mkdir -p "$corpus"
  cp -n fuzz/corpus/"$target"/* "$corpus"/ 2>/dev/null || true
  cp -n fuzz/regressions/"$target"-* "$corpus"/ 2>/dev/null || true
  case $target in
    compiler) cp -n examples/*.bas "$corpus"/ ;;
    chipheader)
      for chip in 16f84 16f628a 16f877a 12f675; do
        header=/usr/share/gputils/header/p$chip.inc
        [ -f "$header" ] || continue
        { cat "$header"; printf '%%%%LKR\n'; cat /usr/share/gputils/lkr/${chip}_g.lkr 2>/dev/null || true; } \
          >"$corpus/gputils-$chip"
      done ;;
  esac
}

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "$build/logs"
pids=()
for target in "${targets[@]}"; do
  seed "$target"
  mkdir -p "$build/artifacts/$target"
  parallel=()
  if [ "$target" = compiler ] && [ "${FUZZ_FORK:-1}" -gt 1 ]; then parallel=(-fork="$FUZZ_FORK" -ignore_crashes=1); fi
  "$build/fuzz/fuzz_$target" "$build/corpus/$target" -max_total_time="$seconds" -timeout=30 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$build/artifacts/$target/" "${parallel[@]}" \
    >"$build/logs/$target.log" 2>&1 &
  pids+=($!)
done

status=0
for i in "${!targets[@]}"; do
  wait "${pids[$i]}" || status=1
  log=$build/logs/${targets[$i]}.log
  # The last progress line: "#runs ... cov: n ft: n" (one process) or "#runs: cov: n ft: n" (fork).
  last=$(grep -E '^#[0-9]+:?[[:space:]]' "$log" | tail -1 || true)
  runs=$(echo "$last" | grep -Eo '^#[0-9]+' | tr -d '#' || true)
  cov=$(echo "$last" | grep -Eo 'cov: [0-9]+ ft: [0-9]+' || true)
  found=$(ls "$build/artifacts/${targets[$i]}" | wc -l)
  [ "$found" = 0 ] || status=1
  echo "${targets[$i]}: ${runs:-?} executions, ${cov:-?}, corpus $(ls "$build/corpus/${targets[$i]}" | wc -l) inputs," \
    "$found findings"
done
exit $status
