# Functions of trevane_pipeline (sourced; see trevane_pipeline.sh).

say() { echo "$PROGRAM: $*" >&2; }
fail() { echo "$PROGRAM: $*" >&2; exit 1; }
now() { date +%s.%N; }
elapsed_since() { awk -v a="$1" -v b="$(now)" 'BEGIN { printf "%.2f", b - a }'; }

usage() {
  cat <<TXT
usage: $PROGRAM [options] GENOME.fasta OUTDIR
       $PROGRAM --help | --version
TXT
}

help_text() {
  usage
  cat <<TXT

Finds frameshifted genes in a bacterial genome from its FASTA file alone
(plain or gzip-compressed, one or several records).
OUTDIR (created; refused when it exists and is not empty, unless --force)
receives frameshifts.tsv, frameshifts.gff3, genes.gff3, genes.fna,
proteins.faa, notes.txt, trevane/<record>.raw.txt and .html, and every
intermediate file under work/<record>/.

options:
  --matrix FILE        use this tamsil_score matrix (text or binary) instead
                       of training one on the genome
  --force              write into an existing non-empty OUTDIR (its files
                       are replaced)
  --min-record N       records shorter than N nt are skipped (default $opt_min_record)
  --orf-mode M         candidates begin at the previous in-frame stop (open)
                       or at the most upstream start codon (start) (default $opt_orf_mode)
  --orf-min N          minimum candidate length in nt (default $opt_orf_min)
  --curve-window N     curve window in nt (default $opt_curve_window)
  --curve-step N       nt between curve rows (default $opt_curve_step)
  --curve-spread N     rows over which each frame's value reaches (default $opt_curve_spread)
  --curve-prior N      prior of coding in percent for the curve (default $opt_curve_prior)
  --trevane-threshold X  trevane's coding threshold -t (default $opt_trevane_threshold)
  --trevane-window N   trevane's mean window -w (default $opt_trevane_window)
  --trevane-step N     trevane's walk step -s (default $opt_trevane_step)
  --help, --version

Progress and the time of each step go to standard error. Exit status: 0 done,
1 a step failed or the command line is wrong, 2 installation incomplete.
TXT
}

# Every key of the defaults file becomes a variable opt_<key>.
load_defaults() {
  local key value
  while IFS='=' read -r key value; do
    case "$key" in ''|\#*) continue ;; esac
    printf -v "opt_$key" '%s' "$value"
  done < "$1"
}

parse_arguments() {
  opt_matrix="" opt_force=0
  local positional=() name
  while [ $# -gt 0 ]; do
    case "$1" in
      --help|-h) help_text; exit 0 ;;
      --version) echo "$PROGRAM $VERSION"; exit 0 ;;
      --force) opt_force=1 ;;
      --matrix) [ $# -ge 2 ] || { usage >&2; fail "--matrix needs a file"; }; opt_matrix=$2; shift ;;
      --*)
        name=${1#--}; name=${name//-/_}
        declare -p "opt_$name" >/dev/null 2>&1 && [ "$name" != force ] && [ "$name" != matrix ] \
          || { usage >&2; fail "unknown option $1"; }
        [ $# -ge 2 ] || { usage >&2; fail "$1 needs a value"; }
        printf -v "opt_$name" '%s' "$2"; shift ;;
      -*) usage >&2; fail "unknown option $1" ;;
      *) positional+=("$1") ;;
    esac
    shift
  done
  [ ${#positional[@]} -eq 2 ] || { usage >&2; fail "a genome FASTA file and an output directory are needed"; }
  genome=${positional[0]} outdir=${positional[1]}
  [ -f "$genome" ] && [ -r "$genome" ] || fail "cannot read the genome $genome"
  [ -s "$genome" ] || fail "the genome $genome is empty"
  check_numbers
}

check_numbers() {
  local name
  for name in min_record orf_min curve_window curve_step curve_spread curve_prior trevane_window trevane_step; do
    local v="opt_$name"
    [[ ${!v} =~ ^[0-9]+$ ]] || fail "--${name//_/-} wants a whole number, not '${!v}'"
  done
  [[ $opt_trevane_threshold =~ ^[0-9]*\.?[0-9]+$ ]] || fail "--trevane-threshold wants a number"
  case "$opt_orf_mode" in open|start) ;; *) fail "--orf-mode is open or start" ;; esac
}

prepare_outdir() {
  run_start=$(now)
  if [ -e "$outdir" ] && [ ! -d "$outdir" ]; then fail "$outdir exists and is not a directory"; fi
  if [ -d "$outdir" ] && [ -n "$(ls -A "$outdir")" ] && [ "$opt_force" -eq 0 ]; then
    fail "$outdir is not empty (use --force to write into it)"
  fi
  mkdir -p "$outdir" || fail "cannot create $outdir"
  outdir=$(cd "$outdir" && pwd)
  genome=$(readlink -f "$genome")
  rm -rf "$outdir/work" "$outdir/trevane"
  mkdir -p "$outdir/work" "$outdir/trevane"
  : > "$outdir/notes.txt"
}

# step <record> <name> <command...>: runs one step, its standard error kept in
# work/<record>/<name>.log (or work/<name>.log), its time reported.
step() {
  local rec=$1 name=$2; shift 2
  local dir="$outdir/work${rec:+/$rec}" t0
  t0=$(now)
  if ! "$@" 2> "$dir/$name.log"; then
    sed 's/^/  /' "$dir/$name.log" >&2
    fail "${rec:+[$rec] }$name failed (log: $dir/$name.log)"
  fi
  say "${rec:+[$rec] }$name $(elapsed_since "$t0") s"
}

# Splits the genome into one upper-case FASTA file per record under
# work/<safe id>/genome.fasta and lists them in work/records.tsv
# (id, safe id, length).
split_records() {
  local t0; t0=$(now)
  local reader=(cat)
  case "$genome" in *.gz) reader=(gzip -dc) ;; esac
  "${reader[@]}" "$genome" | awk -v work="$outdir/work" -f "$share/split_records.awk" > "$outdir/work/records.tsv" \
    && [ "${PIPESTATUS[0]}" -eq 0 ] || fail "cannot read the records of $genome"
  [ -s "$outdir/work/records.tsv" ] || fail "no FASTA record in $genome"
  say "$(wc -l < "$outdir/work/records.tsv") record(s) in $genome ($(elapsed_since "$t0") s)"
}

obtain_matrix() {
  local m="$outdir/work/Matrix"
  if [ -n "$opt_matrix" ]; then
    [ -f "$opt_matrix" ] && [ -r "$opt_matrix" ] || fail "cannot read the matrix $opt_matrix"
    cp "$opt_matrix" "$m"
  else
    cat "$outdir"/work/*/genome.fasta > "$outdir/work/all_records.fasta"
    step "" train "$here/tamsil_train" -g "$outdir/work/all_records.fasta" "$m"
  fi
  # A text matrix begins with its version word and a blank, a binary one with NUL padding.
  matrix_flags=()
  if head -c 16 "$m" | LC_ALL=C grep -aq '^v[0-9.]* '; then matrix_flags=(-a); fi
}

for_each_record() {
  local id safe length
  while IFS=$'\t' read -r id safe length; do
    if [ "$length" -lt "$opt_min_record" ]; then
      printf '%s\tskipped: %s nt, shorter than --min-record %s\n' "$id" "$length" "$opt_min_record" >> "$outdir/notes.txt"
      continue
    fi
    "$1" "$id" "$safe"
  done < "$outdir/work/records.tsv"
}

run_record() {
  local id=$1 rec=$2 dir="$outdir/work/$2" t0
  t0=$(now)
  ( cd "$dir" && chain_of_record "$id" "$rec" ) || exit 1
  say "[$rec] record done in $(elapsed_since "$t0") s"
}

# The chain of one record, run in its work directory.
chain_of_record() {
  local id=$1 rec=$2
  step "$rec" curve "$here/tamsil_curve" "${matrix_flags[@]}" -m "$outdir/work/Matrix" \
    -w "$opt_curve_window" -s "$opt_curve_step" -x "$opt_curve_spread" -p "$opt_curve_prior" genome.fasta > curve.txt
  step "$rec" candidates "$here/tamsil_orf" -b "$opt_orf_mode" -l "$opt_orf_min" genome.fasta > precds_frame.txt
  # The same candidates in the strand-letter layout that pelcor_stat reads.
  awk '{ print ">" $1, $2, $3, ($4 > 0 ? "D" : "R") }' precds_frame.txt > precds_strand.txt
  if [ ! -s precds_frame.txt ]; then
    printf '%s\tskipped: no candidate of at least %s nt\n' "$id" "$opt_orf_min" >> "$outdir/notes.txt"
    return 0
  fi
  start_lists "$rec"
  candidate_chain "$rec"
  if [ ! -s filtered_headers.txt ]; then
    printf '%s\tskipped: no candidate retained by the filter\n' "$id" >> "$outdir/notes.txt"
    return 0
  fi
  frameshifts "$id" "$rec"
  retained_genes "$id" "$rec"
}

start_lists() {
  printf 'ATG 0\n' > start_direct.pat
  printf 'CAT 0\n' > start_reverse.pat
  step "$1" starts_direct "$here/qvx" start_direct.pat genome.fasta > liste_start
  step "$1" starts_reverse "$here/qvx" start_reverse.pat genome.fasta > liste_start_
}

candidate_chain() {
  local rec=$1
  read -r -a restat <<< "$opt_restat_args"
  read -r -a filter <<< "$opt_filter_args"
  step "$rec" pelcor_score "$here/pelcor_score" precds_frame.txt > seq_list.txt
  step "$rec" pelcor_restat "$here/pelcor_restat" curve.txt seq_list.txt genome.fasta liste_start liste_start_ \
    "${restat[@]}" > restat_list.txt
  awk 'NF { print $0, 1 }' restat_list.txt > tagged_list.txt
  step "$rec" pelcor_filter_bis "$here/pelcor_filter_bis" tagged_list.txt genome.fasta "${filter[@]}" > filtered_cds.txt
  step "$rec" pelcor_stat "$here/pelcor_stat" curve.txt precds_strand.txt genome.fasta > start_stats.txt
  # trevane's lookups walk its filtered list in increasing begin; the filter
  # writes it by the chosen start, which a moved start puts out of that order.
  { grep '^>' filtered_cds.txt || true; } | sort -s -k2,2n > filtered_headers.txt
}

frameshifts() {
  local id=$1 rec=$2
  local args=(-c curve.txt -l start_stats.txt -f filtered_headers.txt
              -t "$opt_trevane_threshold" -w "$opt_trevane_window" -s "$opt_trevane_step")
  step "$rec" trevane_raw "$here/trevane" "${args[@]}" -r > "$outdir/trevane/$rec.raw.txt"
  step "$rec" trevane_html "$here/trevane" "${args[@]}" -o > "$outdir/trevane/$rec.html"
  if grep -q "Can't open\|is empty" trevane_raw.log; then fail "[$rec] trevane could not read its inputs (log: $PWD/trevane_raw.log)"; fi
  awk -v record="$id" -f "$share/loci.awk" "$outdir/trevane/$rec.raw.txt" | sort -t $'\t' -k3,3n -k4,4n > loci.tsv
}

retained_genes() {
  local id=$1 rec=$2
  awk '{ label = substr($1, 2)
         if ($10 == "D") print label, $9, $3, $4
         else            print label, $9, $2, $3 }' filtered_headers.txt > cds_coords.txt
  step "$rec" dexolin "$here/Dexolin" genome.fasta < cds_coords.txt > cds.fasta
  step "$rec" genes awk -v record="$id" -v prefix="$rec" -v fna=genes.fna -v faa=proteins.faa -v gff=genes.gff3 \
    -f "$share/genes.awk" cds_coords.txt cds.fasta
  step "$rec" scores env TAMSIL_MATDIR= "$here/tamsil_score" "${matrix_flags[@]}" -I -m "$outdir/work/Matrix" genes.fna > scores.txt
}

count_loci() { awk 'NR > 1' "$outdir/frameshifts.tsv" | wc -l | tr -d ' '; }

# Merges the records' results, in the order of the genome's records.
merge_outputs() {
  local header=$'record\tstrand\tstart\tend\tkind\tstrength\tup_label\tup_begin\tup_end\tup_frame\tdown_label\tdown_begin\tdown_end\tdown_frame'
  local id safe length
  printf '%s\n' "$header" > "$outdir/frameshifts.tsv"
  printf '##gff-version 3\n' > "$outdir/genes.gff3"
  printf '##gff-version 3\n' > "$outdir/frameshifts.gff3"
  : > "$outdir/genes.fna"; : > "$outdir/proteins.faa"
  while IFS=$'\t' read -r id safe length; do
    printf '##sequence-region %s 1 %s\n' "$id" "$length" | tee -a "$outdir/genes.gff3" >> "$outdir/frameshifts.gff3"
    local d="$outdir/work/$safe"
    [ -f "$d/loci.tsv" ] || continue
    cat "$d/loci.tsv" >> "$outdir/frameshifts.tsv"
    awk -F '\t' -v prefix="$safe" -f "$share/loci_gff.awk" "$d/loci.tsv" >> "$outdir/frameshifts.gff3"
    [ -f "$d/genes.gff3" ] || continue
    cat "$d/genes.gff3" >> "$outdir/genes.gff3"
    cat "$d/genes.fna" >> "$outdir/genes.fna"
    cat "$d/proteins.faa" >> "$outdir/proteins.faa"
  done < "$outdir/work/records.tsv"
}
