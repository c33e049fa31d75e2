#!/bin/sh
# trevane_pipeline on the synthetic example genome.
#   pipeline_test.sh <bin dir> <examples/data>
bin=$1 data=$2
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
fail=0
bad() { echo "FAIL: $*"; fail=1; }
pipeline="$bin/trevane_pipeline"

# expect <status> <text in stderr> <args...>
expect() {
  want=$1 text=$2; shift 2
  "$pipeline" "$@" > "$work/out" 2> "$work/err"; got=$?
  if [ "$got" != "$want" ] || ! grep -q -- "$text" "$work/err" "$work/out"; then
    bad "trevane_pipeline $* -> status $got (want $want), output:"; cat "$work/err" "$work/out"
  fi
}
mkdir "$work/full"; : > "$work/full/file"
printf 'ACGT\n' > "$work/headless.fa"
expect 1 usage
expect 0 "OUTDIR" --help
expect 0 "trevane_pipeline [0-9]" --version
expect 1 "unknown option --nope" --nope 1 "$data/genome.fasta" "$work/o"
expect 1 "whole number" --orf-min x "$data/genome.fasta" "$work/o"
expect 1 "eight numbers" --filter-args "0.4 0.7" "$data/genome.fasta" "$work/o"
expect 1 "cannot read the genome" "$work/missing.fa" "$work/o"
expect 1 "not empty" "$data/genome.fasta" "$work/full"
expect 1 "cannot read the records" "$work/headless.fa" "$work/o2"

# Three records: the example genome, a short one, and one whose id holds
# characters that file names avoid.
{ cat "$data/genome.fasta"; printf '>short\nACGTACGTAC\n'; sed 's/^>.*/>gi|42|ref|NC_0001.1|/' "$data/genome.fasta"; } > "$work/three.fa"
out="$work/run"
"$pipeline" --matrix "$data/Matrix" "$work/three.fa" "$out" 2> "$work/log" || { bad "run failed"; cat "$work/log"; }
for f in frameshifts.tsv frameshifts.gff3 genes.gff3 genes.fna proteins.faa notes.txt \
         trevane/genome.raw.txt trevane/genome.html "trevane/gi_42_ref_NC_0001.1_.raw.txt" \
         work/genome/curve.txt "work/gi_42_ref_NC_0001.1_/filtered_headers.txt"; do
  [ -f "$out/$f" ] || bad "missing $f"
done
head -n 1 "$out/frameshifts.tsv" | grep -q "^record	strand	start	end	kind	strength	up_label	up_begin	up_end	up_frame	down_label	down_begin	down_end	down_frame" \
  || bad "frameshifts.tsv header"
grep -q "^short	skipped" "$out/notes.txt" || bad "the short record is not named in notes.txt"
# Both long records give the same loci, each under its own id.
a=$(awk -F '\t' '$1 == "genome"' "$out/frameshifts.tsv" | cut -f 2- | md5sum)
b=$(awk -F '\t' '$1 == "gi|42|ref|NC_0001.1|"' "$out/frameshifts.tsv" | cut -f 2- | md5sum)
[ "$a" = "$b" ] || bad "the two copies of the genome gave different loci"
[ "$(awk -F '\t' 'NR > 1' "$out/frameshifts.tsv" | wc -l)" -gt 0 ] || bad "no locus on the example"
# Loci: strand matches the frames, up comes first in reading direction.
awk -F '\t' 'NR > 1 && $11 != "NULL" {
  if (($2 == "+") != ($10 > 0)) bad = 1
  if ($2 == "+" && $8 > $12) bad = 1
  if ($2 == "-" && $9 < $13) bad = 1 } END { exit bad }' "$out/frameshifts.tsv" || bad "locus orientation"
# GFF3: nine columns, unique IDs; proteins start with M.
awk -F '\t' '!/^#/ && NF != 9 { exit 1 }' "$out/genes.gff3" "$out/frameshifts.gff3" || bad "GFF3 columns"
# Gene IDs are unique; the two CDS lines of a frameshifted gene share theirs.
[ -z "$(awk -F '\t' '$3 == "gene"' "$out/genes.gff3" "$out/frameshifts.gff3" | grep -o 'ID=[^;]*' | sort | uniq -d)" ] \
  || bad "repeated GFF3 gene IDs"
awk '/^>/ { getline s; if (s !~ /^M/) exit 1 }' "$out/proteins.faa" || bad "a protein does not begin with M"
# Self-trained, gzip-compressed input.
gzip -c "$data/genome.fasta" > "$work/genome.fa.gz"
"$pipeline" "$work/genome.fa.gz" "$work/gz" 2> "$work/log2" || { bad "self-trained gz run failed"; cat "$work/log2"; }
grep -q "train" "$work/log2" || bad "no training step reported"
exit $fail
