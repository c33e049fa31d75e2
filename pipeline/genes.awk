# Retained genes of one record: each begins at the first start codon (ATG,
# GTG or TTG) at or after its chosen start, in frame; its sequence, protein
# (translation table 11, the start read as M, the stop left out) and GFF3
# lines go to three files.
#   awk -v record=ID -v prefix=SAFE_ID -v fna=F -v faa=P -v gff=G -f genes.awk coords.txt cds.fasta
# GFF3 IDs are prefix.label, unique across the records of a genome.
# coords.txt: `label frame begin end` (what Dexolin read); cds.fasta: Dexolin's
# records of those lines, in the same order (reverse-strand genes already
# reverse-complemented).
BEGIN {
  bases = "TCAG"
  aa = "FFLLSSSSYY**CC*WLLLLPPPPHHQQRRRRIIIMTTTTNNKKSSRRVVVVAAAADDEEGGGG"
  for (i = 0; i < 64; i++)
    code[substr(bases, int(i / 16) + 1, 1) substr(bases, int(i / 4) % 4 + 1, 1) substr(bases, i % 4 + 1, 1)] = substr(aa, i + 1, 1)
}
FNR == NR { frame[$1] = $2; from[$1] = $3; to[$1] = $4; next }
/^>/ { flush(); name = substr($1, 2); seq = ""; next }
{ seq = seq $0 }
END { flush() }
function first_start(s,    i, c) {
  for (i = 1; i + 5 <= length(s); i += 3) {
    c = substr(s, i, 3)
    if (c == "ATG" || c == "GTG" || c == "TTG") return i
  }
  return 1
}
function translate(s,    i, p, c) {
  p = "M"
  for (i = 4; i + 2 <= length(s); i += 3) {
    c = substr(s, i, 3)
    p = p ((c in code) ? code[c] : "X")
  }
  sub(/\*$/, "", p)
  return p
}
function wrap(s, out,    i) {
  for (i = 1; i <= length(s); i += 60) print substr(s, i, 60) > out
}
function flush(    i, b, e, strand) {
  if (name == "") return
  i = first_start(seq)
  seq = substr(seq, i)
  b = from[name]; e = to[name]
  if (frame[name] > 0) { b += i - 1; strand = "+" } else { e -= i - 1; strand = "-" }
  printf ">%s %s:%d-%d(%s)\n", name, record, b, e, strand > fna
  wrap(seq, fna)
  printf ">%s %s:%d-%d(%s)\n", name, record, b, e, strand > faa
  wrap(translate(seq), faa)
  printf "%s\ttrevane_suite\tgene\t%d\t%d\t.\t%s\t.\tID=%s.%s;Name=%s\n", record, b, e, strand, prefix, name, name > gff
  printf "%s\ttrevane_suite\tCDS\t%d\t%d\t.\t%s\t0\tID=%s.%s.cds;Parent=%s.%s\n", record, b, e, strand, prefix, name, prefix, name > gff
  name = ""
}
