#!/bin/sh
# tamsil_curve's failures: message on standard error and the documented status.
#   errors.sh <tamsil_curve> <examples/data>
prog=$1 data=$2
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
fail=0
# expect <status> <text in stderr> <args...>
expect() {
  want=$1 text=$2; shift 2
  "$prog" "$@" > "$work/out" 2> "$work/err"; got=$?
  if [ "$got" != "$want" ] || ! grep -q -- "$text" "$work/err"; then
    echo "FAIL: tamsil_curve $* -> status $got (want $want), stderr:"; cat "$work/err"; fail=1
  fi
}
printf '>a\nACGTACGTAC\n>b\nACGT\n' > "$work/two.fa"
printf 'not fasta\n' > "$work/bad.fa"
expect 1 usage
expect 1 "invalid value of -w" -w 0 "$data/genome.fasta"
expect 3 "cannot open the matrix" -m "$work/none" "$data/genome.fasta"
expect 2 "cannot read" -a -m "$data/Matrix" "$work/missing.fa"
expect 2 "directory" -a -m "$data/Matrix" "$work"
expect 2 "no FASTA record\|not a FASTA header" -a -m "$data/Matrix" "$work/bad.fa"
expect 1 "several records" -a -m "$data/Matrix" "$work/two.fa"
expect 2 "no record c" -a -m "$data/Matrix" -r c "$work/two.fa"
expect 2 "shorter than the window" -a -m "$data/Matrix" -r a "$work/two.fa"
"$prog" -a -m "$data/Matrix" "$data/genome.fasta" > /dev/full 2> "$work/err"
[ $? = 2 ] && grep -q "cannot write" "$work/err" || { echo "FAIL: write error not reported"; fail=1; }
expect 1 "one output file" -a -m "$data/Matrix" -x 2,4 "$data/genome.fasta"
expect 1 "one output file" -a -m "$data/Matrix" -x 2 -o "$work/a,$work/b" "$data/genome.fasta"
expect 2 "cannot write" -a -m "$data/Matrix" -x 2,4 -o "$work/c2,$work/nodir/c4" "$data/genome.fasta"
[ -f "$work/nodir/c4.part" ] && { echo "FAIL: a half curve is left behind"; fail=1; }
# Several spreads in one run give the curves of one run per spread.
"$prog" -a -m "$data/Matrix" -x 0,5 -o "$work/c0,$work/c5" "$data/genome.fasta" 2> "$work/err" || { echo "FAIL: two curves"; fail=1; }
for x in 0 5; do
  "$prog" -a -m "$data/Matrix" -x $x "$data/genome.fasta" 2> "$work/err" | cmp -s - "$work/c$x" || { echo "FAIL: curve -x $x differs"; fail=1; }
done
# A whole run: rows every 12 nt from 49, eight columns.
"$prog" -a -m "$data/Matrix" "$data/genome.fasta" > "$work/curve" 2> "$work/err" || { echo "FAIL: run"; fail=1; }
awk -F '\t' 'NF != 8 || $1 != 49 + 12 * (NR - 1) { bad = 1 } END { exit bad }' "$work/curve" \
  || { echo "FAIL: row layout"; fail=1; }
exit $fail
