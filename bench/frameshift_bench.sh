#!/usr/bin/env bash
# Planted-frameshift benchmark, run by hand (never by the tests).
#   bench/frameshift_bench.sh BIN_DIR [WORK_DIR]      WORK_DIR default: bench/data/frameshift
# For each genome and seed: plant frameshifts into prodigal's genes of the
# genome, run BIN_DIR/trevane_pipeline on the unmutated genome (once) and on
# the mutated one, prodigal on the mutated one, and score trevane's loci, the
# refined calls and the prodigal-pair heuristic against the truth table; then
# print the spread (min..max) of every figure over the seeds.
# Environment: PIPELINE_OPTS (extra options for trevane_pipeline), GENOMES
# (files in DATA_DIR, default both genomes), SEEDS (default "1 2 3"), PLANTED
# (default 200), DATA_DIR (default ../shared/data beside the repository).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
prog=frameshift_bench

usage="usage: $prog BIN_DIR [WORK_DIR]   (see the comment at the top of bench/frameshift_bench.sh)"
if [ "${1:-}" = "-h" ]; then
  echo "$usage"
  exit 0
fi
if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  echo "$usage" >&2
  exit 1
fi
pipeline="$1/trevane_pipeline"
work=${2:-$here/data/frameshift}
data=${DATA_DIR:-$here/../../shared/data}
genomes=${GENOMES:-MG1655-K12.fasta.gz SS_SC84.dna.gz}
seeds=${SEEDS:-1 2 3}
planted=${PLANTED:-200}
read -r -a pipeline_opts <<< "${PIPELINE_OPTS:-}"

die() { echo "$prog: $*" >&2; exit 1; }
[ -x "$pipeline" ] || die "no executable trevane_pipeline in $1"
command -v prodigal > /dev/null || die "prodigal is not installed (apt-get install prodigal)"
mkdir -p "$work"
results="$work/results.tsv"
: > "$results"

# step LABEL COMMAND...: runs one step, its output in the log, and says how long it took.
step() {
  local label=$1 t0=$SECONDS
  shift
  "$@" >> "$work/log.txt" 2>&1 || die "$label failed (see $work/log.txt)"
  echo "$prog: $label ($((SECONDS - t0)) s)" >&2
}

run_pipeline() {  # run_pipeline GENOME OUTDIR
  "$pipeline" --force "${pipeline_opts[@]}" "$1" "$2"
}

has_call_column() {
  head -n 1 "$1" | tr '\t' '\n' | grep -qx call
}

# record NAME SEED METHOD SCORER-ARGS...: appends one summary line to the
# results and keeps the full table (per kind and strength) in the seed's folder.
record() {
  local name=$1 seed=$2 method=$3
  shift 3
  python3 "$here/score_frameshifts.py" "$@" > "$work/$name/seed$seed/$method.txt"
  printf '%s\t%s\t%s\t%s\n' "$name" "$seed" "$method" \
    "$(python3 "$here/score_frameshifts.py" "$@" --summary)" >> "$results"
}

bench_seed() {  # bench_seed NAME GENOME_DIR SEED
  local name=$1 dir=$2 seed=$3
  local run="$dir/seed$seed"
  mkdir -p "$run"
  step "$name seed $seed: plant $planted" python3 "$here/plant_frameshifts.py" "$dir/genome.fa" \
    --genes "$dir/genes.gff" --n "$planted" --seed "$seed" \
    --out-genome "$run/mutated.fa" --out-truth "$run/truth.tsv"
  step "$name seed $seed: trevane_pipeline" run_pipeline "$run/mutated.fa" "$run/pipeline"
  step "$name seed $seed: prodigal" prodigal -q -i "$run/mutated.fa" -f gff -o "$run/prodigal.gff"
  step "$name seed $seed: prodigal pairs" python3 "$here/prodigal_pairs.py" "$run/prodigal.gff" \
    -o "$run/prodigal_pairs.tsv"
  local found="$run/pipeline/frameshifts.tsv"
  record "$name" "$seed" trevane-loci loci "$found" "$run/truth.tsv" \
    --background "$dir/unmutated/frameshifts.tsv"
  if has_call_column "$found"; then
    record "$name" "$seed" refined-calls calls "$found" "$run/truth.tsv"
  fi
  record "$name" "$seed" prodigal-pairs calls "$run/prodigal_pairs.tsv" "$run/truth.tsv"
}

bench_genome() {  # bench_genome FILE
  local file=$1 name=${1%%.*}
  local dir="$work/$name"
  [ -r "$data/$file" ] || die "cannot read $data/$file"
  mkdir -p "$dir"
  gzip -dc -f "$data/$file" > "$dir/genome.fa"
  step "$name: prodigal (genes to plant into)" prodigal -q -i "$dir/genome.fa" -f gff -o "$dir/genes.gff"
  step "$name: trevane_pipeline on the unmutated genome" run_pipeline "$dir/genome.fa" "$dir/unmutated"
  for seed in $seeds; do
    bench_seed "$name" "$dir" "$seed"
  done
}

: > "$work/log.txt"
for file in $genomes; do
  bench_genome "$file"
done

# Per-seed table, then min..max over the seeds of each genome and method.
awk -F'\t' -v cols="count recall precision precision_bg within10 median p90 direction" '
  BEGIN { n = split(cols, col, " ") }
  {
    key = $1 "\t" $3
    if (!(key in seen)) { seen[key] = 1; order[++groups] = key }
    for (i = 4; i <= NF; i++) { split($i, kv, "="); v[NR, kv[1]] = kv[2] }
    line = sprintf("%-12s %-4s %-15s", $1, $2, $3)
    for (c = 1; c <= n; c++) {
      x = ((NR, col[c]) in v) ? v[NR, col[c]] : "-"
      line = line sprintf(" %14s", x)
      num = x; sub(/%$/, "", num)
      if (x == "-") continue
      if (!((key, c) in lo) || num + 0 < lo[key, c] + 0) lo[key, c] = num
      if (!((key, c) in hi) || num + 0 > hi[key, c] + 0) hi[key, c] = num
      unit[key, c] = (x ~ /%$/) ? "%" : ""
    }
    rows[NR] = line
  }
  END {
    head = sprintf("%-12s %-4s %-15s", "genome", "seed", "method")
    for (c = 1; c <= n; c++) head = head sprintf(" %14s", col[c])
    print head
    for (r = 1; r <= NR; r++) print rows[r]
    print ""
    print "spread over the seeds (min..max)"
    print head
    for (g = 1; g <= groups; g++) {
      split(order[g], part, "\t")
      line = sprintf("%-12s %-4s %-15s", part[1], "all", part[2])
      for (c = 1; c <= n; c++) {
        k = order[g]
        s = ((k, c) in lo) ? lo[k, c] unit[k, c] ".." hi[k, c] unit[k, c] : "-"
        line = line sprintf(" %14s", s)
      }
      print line
    }
  }' "$results"
echo "count: loci (trevane-loci) or frameshift calls; precision_bg: precision without background loci;" \
     "median/p90: nt from the reported to the planted site; full tables in $work/<genome>/seed<n>/<method>.txt" >&2
