# The workflow's summary across genomes: one row per genome of its records,
# the records left out (notes.txt), its genes (genes.gff3), its loci and their
# calls (frameshifts.tsv), and its frameshift calls per kind.
#   awk -v names='g1 g2' -v dirs='results/g1 results/g2' -f summary.awk
function count_lines(file, pattern,    line, n) {
  n = 0
  while ((getline line < file) > 0) if (line ~ pattern) n++
  close(file)
  return n
}
function read_calls(g, file,    line, f, header, kind) {
  header = 1
  while ((getline line < file) > 0) {
    if (header) { header = 0; continue }
    split(line, f, "\t")
    loci[g]++
    calls[g, f[18]]++
    if (f[18] != "frameshift") continue
    kind = f[5] == "" ? "unrated" : f[5]  # a candidate pair trevane did not report
    by_kind[g, kind]++
    if (!(kind in kind_seen)) { kind_seen[kind]; kinds[++nkinds] = kind }
  }
  close(file)
}
BEGIN {
  OFS = "\t"
  # trevane's kinds and the pairs it left unrated always have a column; any
  # other kind met gets one too.
  nkinds = split("OVERLAPPING COMPENSATED ONLYPCOD BADSTART unrated", kinds, " ")
  for (k = 1; k <= nkinds; k++) kind_seen[kinds[k]]
  n = split(names, name, " ")
  if (split(dirs, dir, " ") != n) { print "summary.awk: names and dirs differ in number" > "/dev/stderr"; exit 1 }
  for (i = 1; i <= n; i++) read_calls(name[i], dir[i] "/frameshifts.tsv")
  header = "genome\trecords\trecords_left_out\tgenes\tloci\tframeshift\tuncertain\tneighbours"
  for (k = 1; k <= nkinds; k++) header = header "\tframeshift_" kinds[k]
  print header
  for (i = 1; i <= n; i++) {
    g = name[i]
    row = g OFS count_lines(dir[i] "/work/records.tsv", ".") OFS count_lines(dir[i] "/notes.txt", ".") \
          OFS count_lines(dir[i] "/genes.gff3", "^[^#][^\t]*\t[^\t]*\tgene\t") OFS loci[g] + 0 \
          OFS calls[g, "frameshift"] + 0 OFS calls[g, "uncertain"] + 0 OFS calls[g, "neighbours"] + 0
    for (k = 1; k <= nkinds; k++) row = row OFS by_kind[g, kinds[k]] + 0
    print row
  }
}
