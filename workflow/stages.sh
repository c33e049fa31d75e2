#!/usr/bin/env bash
# One stage of trevane_pipeline on one genome, for the Snakemake workflow:
#   stages.sh BIN STAGE OUTDIR GENOME [name=value...]
# BIN holds the suite's programs and trevane_pipeline; its share directory
# (BIN/../share/trevane_suite) gives the pipeline's own functions and
# defaults, so a genome run stage by stage gets what trevane_pipeline gives.
# name=value replaces a default (names as in defaults.conf); matrix=FILE
# takes a matrix instead of training one. Stages, in order: records train
# curve candidates chain refine outputs.
set -euo pipefail

[ $# -ge 4 ] || { echo "usage: stages.sh BIN STAGE OUTDIR GENOME [name=value...]" >&2; exit 1; }
stage=$2 outdir=$3 genome=$4
PROGRAM="trevane workflow [$(basename "$outdir")] $stage"
here=$(cd "$1" 2>/dev/null && pwd) || { echo "$PROGRAM: no directory of programs $1" >&2; exit 2; }
shift 4
share=$(cd "$here/../share/trevane_suite" 2>/dev/null && pwd) || {
  echo "$PROGRAM: cannot find the data directory $here/../share/trevane_suite" >&2; exit 2; }
# shellcheck source=../pipeline/pipeline_lib.sh
. "$share/pipeline_lib.sh"
VERSION=$("$here/trevane_pipeline" --version) VERSION=${VERSION##* }

load_defaults "$share/defaults.conf"
opt_matrix="" opt_force=1
for setting in "$@"; do
  name=${setting%%=*}
  declare -p "opt_$name" > /dev/null 2>&1 || fail "unknown option $name"
  printf -v "opt_$name" '%s' "${setting#*=}"
done
check_numbers

# The stages after `records` run in an OUTDIR the first one laid out.
attach_outdir() {
  outdir=$(cd "$outdir" && pwd)
  genome=$(readlink -f "$genome")
}
# The matrix's form (text or binary) as the train stage found it.
read_matrix_flags() { mapfile -t matrix_flags < "$outdir/work/matrix_flags"; }

# notes.txt in the order of the records, as one run of trevane_pipeline
# writes it (the stages write a record's note when they find its reason; a
# stage run again writes it again).
order_notes() {
  awk -F '\t' -v OFS='\t' 'NR == FNR { rank[$1] = NR; next } !seen[$0]++ { print rank[$1], $0 }' \
    "$outdir/work/records.tsv" "$outdir/notes.txt" | sort -t $'\t' -s -k1,1n | cut -f 2- > "$outdir/notes.txt.sorted"
  mv "$outdir/notes.txt.sorted" "$outdir/notes.txt"
}

case "$stage" in
  records)
    prepare_outdir
    split_records
    for_each_record : ;;  # names the short records in notes.txt
  train)
    attach_outdir
    obtain_matrix
    { [ ${#matrix_flags[@]} -eq 0 ] || printf '%s\n' "${matrix_flags[@]}"; } > "$outdir/work/matrix_flags" ;;
  curve) attach_outdir; read_matrix_flags; long_records coding_curve ;;
  candidates) attach_outdir; long_records candidates_and_starts ;;
  chain) attach_outdir; read_matrix_flags; long_records record_chain ;;
  refine) attach_outdir; read_matrix_flags; long_records record_refine ;;
  outputs)
    attach_outdir
    merge_outputs
    order_notes
    say "$(count_loci) loci, $(count_calls) called frameshift, in $outdir/frameshifts.tsv" ;;
  *) fail "unknown stage $stage" ;;
esac
