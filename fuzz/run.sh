#!/usr/bin/env bash
# Runs every fuzz target of a libFuzzer build for a number of seconds each.
#   fuzz/run.sh <build dir> <seconds> [target...]
# The corpus of each target grows in <build dir>/fuzz-corpus/<name>/ (its
# seeds copied in first); a crash, timeout, leak or sanitizer report leaves
# the input in <build dir>/fuzz-artifacts/<name>/ and makes the run fail.
# Each target's log is <build dir>/fuzz-logs/<name>.log.
set -uo pipefail
build=${1:?usage: fuzz/run.sh <build dir> <seconds> [target...]}
seconds=${2:?usage: fuzz/run.sh <build dir> <seconds> [target...]}
shift 2
targets=("$@")
[ ${#targets[@]} -gt 0 ] || mapfile -t targets < "$build/fuzz/targets.txt"

# The targets write each input to a file: in memory when the machine allows.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then
  export TMPDIR=/dev/shm
fi
# Leaks are looked for in every target: each parser frees what it builds.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

failed=()
for name in "${targets[@]}"; do
  [ -n "$name" ] || continue
  corpus="$build/fuzz-corpus/$name"
  artifacts="$build/fuzz-artifacts/$name"
  log="$build/fuzz-logs/$name.log"
  mkdir -p "$corpus" "$artifacts" "$(dirname "$log")"
  while IFS= read -r seed; do
    [ -n "$seed" ] && cp "$seed" "$corpus/seed-$(printf '%s' "$seed" | cksum | cut -d' ' -f1)"
  done < "$build/fuzz/$name.seeds"
  options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=16384
           -print_final_stats=1 -artifact_prefix="$artifacts/")
  dict=$(cat "$build/fuzz/$name.dict_path")
  [ -n "$dict" ] && options+=(-dict="$dict")
  if "$build/bin/fuzz_$name" "${options[@]}" "$corpus" > "$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "fuzz: $name: ${runs:-?} runs in ${seconds} s, no finding"
  else
    echo "fuzz: $name: FAILED (see $log and $artifacts/)"
    grep -m 3 -E '^==[0-9]+==ERROR|runtime error|fuzz: property|libFuzzer: ' "$log" | sed 's/^/  /'
    failed+=("$name")
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: ${#failed[@]} target(s) failed: ${failed[*]}"
  exit 1
fi
