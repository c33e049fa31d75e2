#!/usr/bin/env bash
# trevane_pipeline: from a genome FASTA file to a frameshift report in one
# command. Trains a Markov matrix on the genome (or takes one), then for each
# record makes the coding curves, the candidates and the start lists, runs the
# pelcor chain and trevane, refines trevane's loci and the candidate pairs it
# leaves unrated into frameshift calls, extracts and scores the retained genes,
# and merges the records' results in OUTDIR. It runs the suite's programs that stand
# beside it.
set -euo pipefail

PROGRAM=trevane_pipeline
VERSION=@SUITE_VERSION@
here=$(cd "$(dirname "$(readlink -f "$0")")" && pwd)
share=$(cd "$here/../share/trevane_suite" 2>/dev/null && pwd) || {
  echo "$PROGRAM: cannot find its data directory $here/../share/trevane_suite" >&2; exit 2; }
# shellcheck source=pipeline_lib.sh
. "$share/pipeline_lib.sh"

load_defaults "$share/defaults.conf"
parse_arguments "$@"
prepare_outdir
split_records
in_parallel matrix_file record_candidates
matrix_form
for_each_record run_record
merge_outputs
write_report
say "done in $(elapsed_since "$run_start") s: $(count_loci) loci, $(count_calls) called frameshift, in $outdir/frameshifts.tsv; report: $outdir/report.html"
