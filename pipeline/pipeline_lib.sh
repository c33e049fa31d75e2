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
receives frameshifts.tsv, frameshifts.gff3, frameshift_proteins.faa,
report.html (the loci with their curves, in any browser), genes.gff3,
genes.fna, proteins.faa, notes.txt, trevane/<record>.raw.txt and .html, and
every intermediate file under work/<record>/.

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
  --curve-spread 'N..' rows over which each frame's value reaches; up to three
                       values make as many curves for trevane (default $opt_curve_spread)
  --curve-prior N      prior of coding in percent for the curve (default $opt_curve_prior)
  --trevane-threshold X  trevane's coding threshold -t (default $opt_trevane_threshold)
  --trevane-window N   trevane's mean window -w (default $opt_trevane_window)
  --trevane-step N     trevane's walk step -s (default $opt_trevane_step)
  --restat-args 'X X X N N'  pelcor_restat's five thresholds
                       (default $opt_restat_args)
  --filter-args 'X X N N X X X X'  pelcor_filter_bis's eight thresholds
                       (default $opt_filter_args)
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
  for name in min_record orf_min curve_window curve_step curve_prior trevane_window trevane_step; do
    local v="opt_$name"
    [[ ${!v} =~ ^[0-9]+$ ]] || fail "--${name//_/-} wants a whole number, not '${!v}'"
  done
  [[ $opt_curve_spread =~ ^[0-9]+( [0-9]+){0,2}$ ]] || fail "--curve-spread wants one to three whole numbers"
  trevane_args
  [ $((${#trevane_options[@]} + 1)) -le 14 ] \
    || fail "trevane takes at most 14 arguments: use fewer curves or keep more of trevane's defaults"
  [[ $opt_trevane_threshold =~ ^[0-9]*\.?[0-9]+$ ]] || fail "--trevane-threshold wants a number"
  case "$opt_orf_mode" in open|start) ;; *) fail "--orf-mode is open or start" ;; esac
  local number='[0-9]*\.?[0-9]+'
  [[ $opt_restat_args =~ ^$number( $number){4}$ ]] || fail "--restat-args wants five numbers"
  [[ $opt_filter_args =~ ^$number( $number){7}$ ]] || fail "--filter-args wants eight numbers"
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
  write_parameters > "$outdir/work/parameters.tsv"
}

# The run's settings, `name<TAB>value` a line, for the report and for anyone
# who wants to repeat the run.
write_parameters() {
  local v
  printf 'version\t%s\ngenome\t%s\nmatrix\t%s\n' "$VERSION" "$genome" "${opt_matrix:-trained on the genome (tamsil_train -g)}"
  for v in $(compgen -v opt_); do
    case "$v" in opt_force|opt_matrix) continue ;; esac
    printf '%s\t%s\n' "${v#opt_}" "${!v}"
  done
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

obtain_matrix() { matrix_file; matrix_form; }

matrix_file() {
  local m="$outdir/work/Matrix"
  if [ -n "$opt_matrix" ]; then
    [ -f "$opt_matrix" ] && [ -r "$opt_matrix" ] || fail "cannot read the matrix $opt_matrix"
    cp "$opt_matrix" "$m"
  else
    cat "$outdir"/work/*/genome.fasta > "$outdir/work/all_records.fasta"
    step "" train "$here/tamsil_train" -g "$outdir/work/all_records.fasta" "$m"
  fi
}

matrix_form() {
  # A text matrix begins with its version word and a blank, a binary one with NUL padding.
  matrix_flags=()
  if head -c 16 "$outdir/work/Matrix" | LC_ALL=C grep -aq '^v[0-9.]* '; then matrix_flags=(-a); fi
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

# long_records <function>: runs it in the work directory of every record of
# at least --min-record nt, rec_id and rec_safe set.
long_records() {
  local id safe length
  while IFS=$'\t' read -r id safe length; do
    [ "$length" -ge "$opt_min_record" ] || continue
    rec_id=$id rec_safe=$safe
    ( cd "$outdir/work/$safe" && "$1" ) || exit 1
  done < "$outdir/work/records.tsv"
}

# The candidates and start lists of every record, beside the training.
record_candidates() { long_records candidates_and_starts; }

run_record() {
  local id=$1 rec=$2 dir="$outdir/work/$2" t0
  t0=$(now)
  ( cd "$dir" && chain_of_record "$id" "$rec" ) || exit 1
  say "[$rec] record done in $(elapsed_since "$t0") s"
}

# in_parallel <function>...: runs the functions at once (the machine's
# cores are the limit of the run's wall time); fails when one of them failed.
in_parallel() {
  local pids=() f p failed=0
  for f in "$@"; do "$f" & pids+=($!); done
  for p in "${pids[@]}"; do wait "$p" || failed=1; done
  [ "$failed" -eq 0 ] || exit 1
}

# The chain of one record, run in its work directory (its candidates and
# start lists made already, beside the training); rec_id and rec_safe name
# the record for the steps. The refinement runs beside trevane's HTML report
# and the retained genes.
chain_of_record() {
  rec_id=$1 rec_safe=$2
  coding_curve
  candidate_chain
  [ "$record_kept" -eq 1 ] || return 0
  in_parallel refined_loci trevane_html retained_genes
}
refined_loci() { trevane_loci; record_refine; }

# The chain of one record after its curves and candidates, as the workflow's
# chain stage runs it; a record left out is named in notes.txt and gets no
# loci.tsv.
record_chain() {
  candidate_chain
  [ "$record_kept" -eq 1 ] || return 0
  in_parallel trevane_loci trevane_html retained_genes
}

# The candidate filter and the start statistics; record_kept tells whether
# the record goes on (0 after a note saying why not).
candidate_chain() {
  record_kept=0
  if [ ! -s precds_frame.txt ]; then
    printf '%s\tskipped: no candidate of at least %s nt\n' "$rec_id" "$opt_orf_min" >> "$outdir/notes.txt"
    return 0
  fi
  in_parallel candidate_filter start_statistics
  if [ ! -s filtered_headers.txt ]; then
    printf '%s\tskipped: no candidate retained by the filter\n' "$rec_id" >> "$outdir/notes.txt"
    return 0
  fi
  record_kept=1
}

# trevane's raw report and the record's loci from it.
trevane_loci() {
  trevane_raw
  { printf '%s\n' "$loci_header"
    awk -v record="$rec_id" -f "$share/loci.awk" "$outdir/trevane/$rec_safe.raw.txt" | sort -t $'\t' -k3,3n -k4,4n
  } > loci.tsv
}
record_refine() { if [ -f loci.tsv ]; then refine_loci; fi; }

loci_header=$'record\tstrand\tstart\tend\tkind\tstrength\tup_label\tup_begin\tup_end\tup_frame\tdown_label\tdown_begin\tdown_end\tdown_frame'

# trevane's loci and the candidate pairs it leaves unrated, each with its
# frame-change site, direction, score and call.
refine_loci() {
  step "$rec_safe" refine "$here/trevane_refine" "${matrix_flags[@]}" -m "$outdir/work/Matrix" -g genome.fasta \
    -c precds_frame.txt -l loci.tsv --gff3 frameshifts.gff3 --proteins frameshift_proteins.faa > frameshifts.tsv
}

# One curve per value of --curve-spread (up to three: trevane reads three),
# made in one run; the first, curve.txt, is also the pelcor tools' curve.
coding_curve() {
  local spreads files=() n
  read -r -a spreads <<< "$opt_curve_spread"
  for n in $(seq 1 "${#spreads[@]}"); do files+=("$(curve_file "$n")"); done
  step "$rec_safe" curve "$here/tamsil_curve" "${matrix_flags[@]}" -m "$outdir/work/Matrix" \
    -w "$opt_curve_window" -s "$opt_curve_step" -p "$opt_curve_prior" \
    -x "$(IFS=,; echo "${spreads[*]}")" -o "$(IFS=,; echo "${files[*]}")" genome.fasta
}
curve_file() { if [ "$1" -eq 1 ]; then echo curve.txt; else echo "curve$1.txt"; fi; }

# Candidates in both layouts (the strand-letter one is what pelcor_stat
# reads), and the start lists: every ATG of the direct strand, and every CAT
# of the direct strand for the reverse strand.
candidates_and_starts() {
  step "$rec_safe" candidates "$here/tamsil_orf" -b "$opt_orf_mode" -l "$opt_orf_min" genome.fasta > precds_frame.txt
  awk '{ print ">" $1, $2, $3, ($4 > 0 ? "D" : "R") }' precds_frame.txt > precds_strand.txt
  printf 'ATG 0\n' > start_direct.pat
  printf 'CAT 0\n' > start_reverse.pat
  step "$rec_safe" starts_direct "$here/qvx" start_direct.pat genome.fasta > liste_start
  step "$rec_safe" starts_reverse "$here/qvx" start_reverse.pat genome.fasta > liste_start_
}

candidate_filter() {
  local restat filter
  read -r -a restat <<< "$opt_restat_args"
  read -r -a filter <<< "$opt_filter_args"
  step "$rec_safe" pelcor_score "$here/pelcor_score" precds_frame.txt > seq_list.txt
  step "$rec_safe" pelcor_restat "$here/pelcor_restat" curve.txt seq_list.txt genome.fasta liste_start liste_start_ \
    "${restat[@]}" > restat_list.txt
  awk 'NF { print $0, 1 }' restat_list.txt > tagged_list.txt
  step "$rec_safe" pelcor_filter_bis "$here/pelcor_filter_bis" tagged_list.txt genome.fasta "${filter[@]}" > filtered_cds.txt
  # trevane's lookups walk its filtered list in increasing begin; the filter
  # writes it by the chosen start, which a moved start puts out of that order.
  { grep '^>' filtered_cds.txt || true; } | sort -s -k2,2n > filtered_headers.txt
}

start_statistics() {
  step "$rec_safe" pelcor_stat "$here/pelcor_stat" curve.txt precds_strand.txt genome.fasta > start_stats.txt
}

# trevane's options: every curve, the two lists, and the thresholds that
# differ from trevane's own defaults (it takes at most 14 arguments).
trevane_args() {
  local spreads n
  read -r -a spreads <<< "$opt_curve_spread"
  trevane_options=()
  for n in $(seq "${#spreads[@]}" -1 1); do trevane_options+=(-c "$(curve_file "$n")"); done
  trevane_options+=(-l start_stats.txt -f filtered_headers.txt)
  [ "$opt_trevane_threshold" = 0.5 ] || trevane_options+=(-t "$opt_trevane_threshold")
  [ "$opt_trevane_window" = 30 ] || trevane_options+=(-w "$opt_trevane_window")
  [ "$opt_trevane_step" = 2 ] || trevane_options+=(-s "$opt_trevane_step")
}

# trevane reports unreadable inputs with status 0: its log tells.
trevane_report() {
  local form=$1 flag=$2 suffix=$3
  trevane_args
  step "$rec_safe" "trevane_$form" "$here/trevane" "${trevane_options[@]}" "$flag" > "$outdir/trevane/$rec_safe.$suffix"
  if grep -q "Can't open\|is empty" "trevane_$form.log"; then
    fail "[$rec_safe] trevane could not read its inputs (log: $PWD/trevane_$form.log)"
  fi
}
trevane_raw() { trevane_report raw -r raw.txt; }
trevane_html() { trevane_report html -o html; }

# The retained genes from their chosen start to their stop codon (direct:
# alternateStart..end, reverse: begin..alternateStart), trimmed to a start
# codon, translated, and scored.
retained_genes() {
  awk '{ label = substr($1, 2)
         if ($10 == "D") print label, $9, $3, $4
         else            print label, $9, $2, $3 }' filtered_headers.txt > cds_coords.txt
  step "$rec_safe" dexolin "$here/Dexolin" genome.fasta < cds_coords.txt > cds.fasta
  step "$rec_safe" genes awk -v record="$rec_id" -v prefix="$rec_safe" -v fna=genes.fna -v faa=proteins.faa \
    -v gff=genes.gff3 -f "$share/genes.awk" cds_coords.txt cds.fasta
  step "$rec_safe" scores env TAMSIL_MATDIR= "$here/tamsil_score" "${matrix_flags[@]}" -I \
    -m "$outdir/work/Matrix" genes.fna > scores.txt
}

count_loci() { awk 'NR > 1' "$outdir/frameshifts.tsv" | wc -l | tr -d ' '; }

# Merges the records' results, in the order of the genome's records.
merge_outputs() {
  local id safe length d header_done=0
  printf '##gff-version 3\n' > "$outdir/genes.gff3"
  printf '##gff-version 3\n' > "$outdir/frameshifts.gff3"
  : > "$outdir/genes.fna"; : > "$outdir/proteins.faa"; : > "$outdir/frameshift_proteins.faa"
  : > "$outdir/frameshifts.tsv"
  while IFS=$'\t' read -r id safe length; do
    printf '##sequence-region %s 1 %s\n' "$id" "$length" | tee -a "$outdir/genes.gff3" >> "$outdir/frameshifts.gff3"
    d="$outdir/work/$safe"
    [ -f "$d/frameshifts.tsv" ] || continue
    if [ "$header_done" -eq 0 ]; then head -n 1 "$d/frameshifts.tsv" > "$outdir/frameshifts.tsv"; header_done=1; fi
    tail -n +2 "$d/frameshifts.tsv" >> "$outdir/frameshifts.tsv"
    grep -v '^##gff-version' "$d/frameshifts.gff3" >> "$outdir/frameshifts.gff3" || true
    cat "$d/frameshift_proteins.faa" >> "$outdir/frameshift_proteins.faa"
    cat "$d/genes.gff3" >> "$outdir/genes.gff3"
    cat "$d/genes.fna" >> "$outdir/genes.fna"
    cat "$d/proteins.faa" >> "$outdir/proteins.faa"
  done < "$outdir/work/records.tsv"
  if [ "$header_done" -eq 0 ]; then
    printf '%s\tsite\tdirection\tscore\tcall\n' "$loci_header" > "$outdir/frameshifts.tsv"
  fi
  rank_rows "$outdir/frameshifts.tsv"
}

# The rows of all records by call (frameshift, uncertain, neighbours), then by
# score, highest first: a user reads the sure ones first.
rank_rows() {
  { head -n 1 "$1"
    tail -n +2 "$1" | awk -F '\t' -v OFS='\t' '{
        rank = ($18 == "frameshift") ? 1 : ($18 == "uncertain") ? 2 : 3
        print rank, $0 }' | sort -t $'\t' -s -k1,1n -k18,18gr | cut -f 2-
  } > "$1.sorted" && mv "$1.sorted" "$1"
}

count_calls() { awk -F '\t' 'NR > 1 && $18 == "frameshift"' "$outdir/frameshifts.tsv" | wc -l | tr -d ' '; }

# The run's HTML report, OUTDIR/report.html (trevane_report reads the merged
# outputs and work/).
write_report() { step "" report "$here/trevane_report" --version-text "trevane_suite $VERSION" "$outdir"; }
