# Loci of frameshifts.tsv (no header) -> GFF3: one gene per locus whose two
# parts are its CDSs, each in its own frame.
#   awk -F '\t' -v prefix=SAFE_ID -f loci_gff.awk loci.tsv
# IDs are prefix.fsN, unique across the records of a genome.
function cds(b, e, label, n) {
  if (label == "NULL") return
  printf "%s\ttrevane_suite\tCDS\t%d\t%d\t.\t%s\t0\tID=%s.fs%d.%s;Parent=%s.fs%d;Name=%s\n", $1, b, e, $2, prefix, n, label, prefix, n, label
}
{
  n++
  lo = $3; hi = $4
  if ($7 != "NULL") { if ($8 < lo) lo = $8; if ($9 > hi) hi = $9 }
  if ($11 != "NULL") { if ($12 < lo) lo = $12; if ($13 > hi) hi = $13 }
  printf "%s\ttrevane_suite\tgene\t%d\t%d\t.\t%s\t.\tID=%s.fs%d;Name=frameshift_%d;region=%d-%d;kind=%s;strength=%s\n", $1, lo, hi, $2, prefix, n, n, $3, $4, $5, $6
  cds($8, $9, $7, n)
  cds($12, $13, $11, n)
}
