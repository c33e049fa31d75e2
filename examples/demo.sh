#!/usr/bin/env bash
# The main job on a real genome: trevane_pipeline on the E. coli K-12 MG1655
# chromosome carrying 200 planted frameshifts (examples/real/), the loci it
# finds scored against the planted truth; the unmutated chromosome is run too,
# so that loci found on both count as background. Then the walkthrough of the
# chain on the small synthetic example (examples/chain_demo.sh).
#   examples/demo.sh <bin dir>          (make demo: examples/demo.sh build/bin)
# The files are written in $DEMO_OUT, or in a new temporary directory.
set -euo pipefail

if [ $# -ne 1 ]; then
  echo "usage: $0 <bin dir>" >&2
  exit 2
fi
bin=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
out=${DEMO_OUT:-$(mktemp -d "${TMPDIR:-/tmp}/trevane-demo.XXXXXX")}
mkdir -p "$out"
real="$here/real"
score="$here/../bench/score_frameshifts.py"

echo "1. trevane_pipeline on E. coli K-12 MG1655 with 200 planted frameshifts"
"$bin/trevane_pipeline" --force "$real/MG1655-K12.planted.fasta.gz" "$out/planted"
echo
echo "2. the same on the unmutated chromosome (loci found there too are background)"
"$bin/trevane_pipeline" --force "$real/MG1655-K12.fasta.gz" "$out/original" 2> "$out/original.log" \
  || { cat "$out/original.log" >&2; exit 1; }
echo
tsv="$out/planted/frameshifts.tsv"
echo "Loci found: $tsv ($(($(wc -l < "$tsv") - 1)) rows, sure calls first); the first ten:"
head -n 11 "$tsv" | awk -F '\t' '{ printf "  %-12s %-6s %-8s %-8s %-12s %-7s %-6s %-10s %-9s %-6s %s\n",
  $1, $2, $3, $4, $5, $6, $10, $14, $15, $16, $17 " " $18 }'
echo
echo "trevane's loci against the planted truth (examples/real/planted_truth.tsv):"
python3 "$score" loci "$tsv" "$real/planted_truth.tsv" --background "$out/original/frameshifts.tsv" | sed 's/^/  /'
if head -n 1 "$tsv" | grep -q 'call'; then
  echo
  echo "Refined calls (call = frameshift) against the planted truth:"
  python3 "$score" calls "$tsv" "$real/planted_truth.tsv" | sed 's/^/  /'
fi
echo
echo "All outputs: $out/planted (frameshifts.tsv, frameshifts.gff3, frameshift_proteins.faa, genes.gff3, genes.fna, proteins.faa, trevane/)"
echo "Report: $out/planted/report.html (open it in a browser)"
echo
echo "3. the chain step by step on the synthetic example"
DEMO_OUT="$out/chain" "$here/chain_demo.sh" "$bin"
