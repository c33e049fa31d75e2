# Timing helpers of the bench scripts, sourced by them:
#   . "$(dirname "$0")/lib.sh"

# best_ns <input file> <output file> <command...>: the best wall time of three
# runs of the command, standard input read from <input file> and standard
# output written to <output file> on each run, in nanoseconds.
best_ns() {
  local input=$1 output=$2 best=0 start elapsed
  shift 2
  for _ in 1 2 3; do
    start=$(date +%s%N)
    "$@" < "$input" > "$output"
    elapsed=$(( $(date +%s%N) - start ))
    if [ "$best" = 0 ] || [ "$elapsed" -lt "$best" ]; then best=$elapsed; fi
  done
  echo "$best"
}

# seconds <nanoseconds>: the time as seconds with three decimals.
seconds() { printf '%d.%03d' $(( $1 / 1000000000 )) $(( $1 / 1000000 % 1000 )); }

# best_time <input file> <output file> <command...>: best_ns in seconds.
best_time() { seconds "$(best_ns "$@")"; }
