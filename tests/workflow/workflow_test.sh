#!/bin/sh
# The Snakemake workflow on three small genomes (the synthetic example, a
# draft cut from it, a genome of odd records) against trevane_pipeline on
# each: same outputs. Skipped (status 77) when snakemake is not installed.
#   workflow_test.sh <bin dir> <workflow dir> <examples/data>
bin=$1 flow=$2 data=$3
command -v snakemake > /dev/null 2>&1 || { echo "snakemake not installed: skipped"; exit 77; }
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
fail=0
bad() { echo "FAIL: $*"; fail=1; }
cd "$work" || exit 1

# The draft keeps one contig below the default --min-record and one between
# it and the value the run sets (options), so the override is seen. "mixed"
# holds a long record without any candidate before a short one: their notes
# come from different stages but keep the records' order.
printf 'name\tfasta\tmatrix\nexample\t%s\t%s\ndraft\tresults/drafts/draft.fasta\t%s\nmixed\tmixed.fasta\t%s\n' \
  "$data/genome.fasta" "$data/Matrix" "$data/Matrix" "$data/Matrix" > samples.tsv
{ printf '>noorf\n'; awk 'BEGIN { for (i = 0; i < 50; i++) print "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA" }'
  printf '>short\nACGTACGTAC\n'; cat "$data/genome.fasta"; } > mixed.fasta
cat > config.yaml <<YAML
samples: samples.tsv
results: results
bin: $bin
options:
  min_record: 2500
drafts:
  draft:
    from: $data/genome.fasta
    lengths: [12000, 4000, 3000, 2000]
YAML
snakemake -s "$flow/Snakefile" --configfile config.yaml -j 2 > flow.log 2>&1 \
  || { bad "the workflow failed"; tail -n 40 flow.log; exit 1; }

for g in example draft mixed; do
  fasta=$(awk -F '\t' -v g=$g '$1 == g { print $2 }' samples.tsv)
  "$bin/trevane_pipeline" --matrix "$data/Matrix" --min-record 2500 "$fasta" "pipeline_$g" 2> "pipeline_$g.log" \
    || { bad "trevane_pipeline on $g failed"; cat "pipeline_$g.log"; continue; }
  for f in frameshifts.tsv frameshifts.gff3 genes.gff3 genes.fna proteins.faa frameshift_proteins.faa \
           notes.txt work/parameters.tsv; do
    cmp -s "pipeline_$g/$f" "results/$g/$f" || bad "$g: $f differs from trevane_pipeline's"
  done
done
[ "$(cut -f 1 results/mixed/notes.txt | tr '\n' ' ')" = "noorf short " ] || bad "notes of mixed: $(cat results/mixed/notes.txt)"
grep -q '^draft_4	skipped' results/draft/notes.txt && ! grep -q '^draft_3' results/draft/notes.txt \
  || bad "the draft's short contigs: $(cat results/draft/notes.txt)"

# Summary: one row per genome, counts as in the genome's own files.
awk -F '\t' 'NR == 1 && ($1 != "genome" || $2 != "records" || $5 != "loci" || $6 != "frameshift") { exit 1 }
             END { if (NR != 4) exit 1 }' results/summary.tsv || bad "summary layout: $(cat results/summary.tsv)"
for g in example draft; do
  loci=$(($(wc -l < "results/$g/frameshifts.tsv") - 1))
  genes=$(awk -F '\t' '$3 == "gene"' "results/$g/genes.gff3" | wc -l)
  records=$(wc -l < "pipeline_$g/work/records.tsv")
  calls=$(awk -F '\t' 'NR > 1 && $18 == "frameshift"' "results/$g/frameshifts.tsv" | wc -l)
  awk -F '\t' -v g=$g -v l=$loci -v n=$genes -v r=$records -v c=$calls \
    '$1 == g { found = 1; if ($2 != r || $4 != n || $5 != l || $6 != c) exit 1 } END { exit !found }' \
    results/summary.tsv || bad "summary row of $g: $(grep "^$g	" results/summary.tsv)"
done
[ "$(awk -F '\t' '$1 == "example" { print $5 }' results/summary.tsv)" -gt 0 ] || bad "no locus on the example"

# A second run has nothing to do; a sample sheet without its fasta column is refused.
snakemake -s "$flow/Snakefile" --configfile config.yaml -j 2 -n > rerun.log 2>&1 || bad "dry rerun failed"
grep -q "Nothing to be done" rerun.log || bad "a second run would redo work: $(cat rerun.log)"
printf 'name\nx\n' > bad.tsv
if snakemake -s "$flow/Snakefile" --configfile config.yaml --config samples=bad.tsv -j 1 -n > bad.log 2>&1 \
   || ! grep -q "needs a name and a fasta path" bad.log; then
  bad "a sample sheet without fasta: $(tail -n 5 bad.log)"
fi
exit $fail
