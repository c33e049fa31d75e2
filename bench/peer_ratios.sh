#!/usr/bin/env bash
# The suite against peer programs on the same inputs, in one run, run by hand
# (never by the tests):
#   bench/peer_ratios.sh [bin dir] [genome FASTA, plain or .gz]
# Defaults: build/bin and ../shared/data/MG1655-K12.fasta.gz.
#
# Prepares the inputs from the genome (bench/peer_inputs.py: 5,000 CDSs as
# Dexolin lines, BED lines and samtools region lists; 10 DNA patterns of 8 bp;
# ~20,000 proteins translated from the genome's longest ORFs; 10 protein
# patterns of 6 aa), times each job with the suite and with its peers (median
# wall time and median CPU time of 5 runs; the samtools index is built
# beforehand) and prints a table job / suite / peer / ratio (peer time over
# suite time). Then runs trevane_pipeline on the genome and times pelcor_stat
# and pelcor_restat alone, with the pipeline's command lines, on the genome's
# real candidates.
#
# The peers (samtools, bedtools, EMBOSS fuzznuc and fuzzpro, seqkit) are
# Debian packages used here only, never by the suite; a missing one is
# skipped with a note.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=$(cd "${1:-$here/../build/bin}" && pwd)
source_genome=${2:-$here/../../shared/data/MG1655-K12.fasta.gz}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
runs=5
none=$work/empty  # standard input of the commands that read none
: > "$none"

# measure <input file> <output file> <command...>: "<wall> <cpu>", the median
# wall time and the median CPU time (user + system, of the command and its
# children) of $runs runs, in seconds. The CPU time tells more than the wall
# time on a machine where other work runs too.
measure() {
  local input=$1 output=$2 record=$work/times
  shift 2
  : > "$record"
  for _ in $(seq "$runs"); do
    # Each run writes a new file: emptying the last run's output (megabytes
    # in the page cache) is no part of the job.
    rm -f "$output"
    { TIMEFORMAT='%3R %3U %3S'; time "$@" < "$input" > "$output" 2> "$work/stderr"; } 2>> "$record"
  done
  local middle=$(( (runs + 1) / 2 ))
  echo "$(awk '{ print $1 }' "$record" | sort -n | sed -n "${middle}p")" \
    "$(awk '{ printf "%.3f\n", $2 + $3 }' "$record" | sort -n | sed -n "${middle}p")"
}

ratio() { awk -v peer="$1" -v suite="$2" 'BEGIN { printf "%.1fx", peer / suite }'; }
have() { command -v "$1" > /dev/null 2>&1; }

# row <job> <suite program> "<suite wall> <suite cpu>" <peer name> <peer program> <peer command...>
row() {
  local job=$1 suite=$2 suite_wall suite_cpu peer=$4 tool=$5 peer_wall peer_cpu
  read -r suite_wall suite_cpu <<< "$3"
  shift 5
  if ! have "$tool"; then
    printf '| %s | %s %s s (%s s) | %s | (not installed, skipped) |\n' "$job" "$suite" \
      "$suite_wall" "$suite_cpu" "$peer"
    return
  fi
  read -r peer_wall peer_cpu <<< "$(measure "$none" "$work/peer.out" "$@")"
  printf '| %s | %s %s s (%s s) | %s %s s (%s s) | %s (%s) |\n' "$job" "$suite" "$suite_wall" \
    "$suite_cpu" "$peer" "$peer_wall" "$peer_cpu" "$(ratio "$peer_wall" "$suite_wall")" \
    "$(ratio "$peer_cpu" "$suite_cpu")"
}

# The genome, plain.
case "$source_genome" in
  *.gz) gunzip -c "$source_genome" > "$work/source.fa" ;;
  *) cp "$source_genome" "$work/source.fa" ;;
esac
in="$work/in"
echo "inputs: $(python3 "$here/peer_inputs.py" --genome "$work/source.fa" --out "$in")"
genome="$in/genome.fa"
cds_count=$(wc -l < "$in/cds.txt")
segment_count=$(wc -l < "$in/cds.bed")
protein_count=$(grep -c '^>' "$in/proteins.fa")
: > "$in/names.pat"  # no pattern: qvx prints the name and length of every sequence

# Two samtools runs, the direct segments and the reverse-complemented ones.
samtools_segments() {
  samtools faidx "$genome" -r "$in/regions_direct.txt"
  samtools faidx -i "$genome" -r "$in/regions_reverse.txt"
}
if have samtools; then samtools faidx "$genome"; fi

echo
echo "median of $runs runs each: wall time (CPU time); ratio = peer time / suite time"
echo
echo "| job | this suite | peer | ratio |"
echo "|---|---|---|---|"
job="$cds_count CDSs ($segment_count segments, both strands)"
dexolin=$(measure "$in/cds.txt" "$work/dexolin.out" "$bin/Dexolin" "$genome")
row "$job" Dexolin "$dexolin" "samtools faidx (index built)" samtools samtools_segments
row "$job" Dexolin "$dexolin" "bedtools getfasta -s" bedtools \
  bedtools getfasta -fi "$genome" -bed "$in/cds.bed" -s
job="10 DNA patterns of 8 bp, 1 mismatch"
qvx=$(measure "$none" "$work/qvx.out" "$bin/qvx" -a dna "$in/dna.pat" "$genome")
row "$job" qvx "$qvx" "fuzznuc" fuzznuc \
  fuzznuc -sequence "$genome" -pattern "@$in/dna.emboss" -outfile "$work/fuzznuc.out" -auto
job="10 protein patterns of 6 aa, 1 mismatch, $protein_count proteins"
qvx=$(measure "$none" "$work/qvx.out" "$bin/qvx" -a prot "$in/prot.pat" "$in/proteins.fa")
row "$job" qvx "$qvx" "fuzzpro" fuzzpro \
  fuzzpro -sequence "$in/proteins.fa" -pattern "@$in/prot.emboss" -outfile "$work/fuzzpro.out" -auto
job="names and lengths of $protein_count proteins"
qvx=$(measure "$none" "$work/qvx.out" "$bin/qvx" -a prot "$in/names.pat" "$in/proteins.fa")
row "$job" "qvx (no pattern)" "$qvx" "seqkit fx2tab -n -l" seqkit \
  seqkit fx2tab -n -l "$in/proteins.fa"

# The same letters from each program (records and line feeds apart).
letters() { grep -v '^>' "$1" | tr -d '\n' | wc -c; }
echo
printf 'letters written: Dexolin %s' "$(letters "$work/dexolin.out")"
if have samtools; then printf ', samtools %s' "$(samtools_segments | letters /dev/stdin)"; fi
if have bedtools; then
  printf ', bedtools %s' "$(bedtools getfasta -fi "$genome" -bed "$in/cds.bed" -s | letters /dev/stdin)"
fi
echo

# pelcor_stat and pelcor_restat on the candidates the pipeline makes.
echo
"$bin/trevane_pipeline" "$work/source.fa" "$work/pipeline" > "$work/pipeline.out" 2> "$work/pipeline.log" ||
  { cat "$work/pipeline.log" >&2; exit 1; }
read -r -a restat_args <<< "$(sed -n 's/^restat_args=//p' "$here/../pipeline/defaults.conf")"
for record in "$work/pipeline/work"/*/; do
  cd "$record"
  read -r stat_wall stat_cpu <<< "$(measure "$none" "$work/stat.out" \
    "$bin/pelcor_stat" curve.txt precds_strand.txt genome.fasta)"
  read -r restat_wall restat_cpu <<< "$(measure "$none" "$work/restat.out" \
    "$bin/pelcor_restat" curve.txt seq_list.txt genome.fasta liste_start liste_start_ \
    "${restat_args[@]}")"
  echo "record $(basename "$record"): $(wc -l < seq_list.txt) candidates," \
    "$(( $(wc -l < liste_start) + $(wc -l < liste_start_) - 4 )) start codons," \
    "curve of $(wc -l < curve.txt) rows"
  echo "  pelcor_stat   $stat_wall s ($stat_cpu s CPU)"
  echo "  pelcor_restat $restat_wall s ($restat_cpu s CPU)"
done
