#!/usr/bin/env bash
# Dexolin on the genome-scale scenario: the genome loaded alone (empty
# standard input), then the sequences of every CDS of cds_coords.txt.
#   bench/bench_dexolin.sh <bin dir> <data dir>
# Prints the best wall time of three runs of each.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
bin=$1
data=$2
genome="$data/genome.fasta"
coords="$data/cds_coords.txt"


size=$(wc -c < "$genome")
count=$(wc -l < "$coords")
letters=$("$bin/Dexolin" "$genome" < "$coords" | grep -v '^>' | tr -d '\n' | wc -c)
echo "Dexolin, genome of $size bytes loaded alone:        $(best_time /dev/null /dev/null "$bin/Dexolin" "$genome") s"
echo "Dexolin, $count CDS lines ($letters letters written): $(best_time "$coords" /dev/null "$bin/Dexolin" "$genome") s"
