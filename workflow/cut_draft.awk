# A draft assembly cut from a genome: the sequence of the input's records,
# joined, cut into contigs of the given lengths in turn (the list repeats; the
# last contig holds what is left), named <name>_<n>, 60 letters a line.
# It streams: memory does not grow with the genome.
#   awk -v name=draft -v lengths=40000,9000,3000 -f cut_draft.awk genome.fasta
BEGIN {
  n = split(lengths, len, ",")
  for (i = 1; i <= n; i++) if (len[i] !~ /^[0-9]+$/ || len[i] == 0) bad = 1
  if (n == 0 || bad || name == "") {
    print "cut_draft.awk: name=... and lengths=N[,N...] (whole numbers above 0) are needed" > "/dev/stderr"
    exit 1
  }
  contigs = 0; left = 0; line = ""
}
# Ends the line being written, and the contig when it is full.
function flush_line() { if (line != "") print line; line = "" }
function add(s,    take) {
  while (s != "") {
    if (left == 0) { flush_line(); print ">" name "_" (++contigs); left = len[(contigs - 1) % n + 1] + 0 }
    take = left; if (take > 60 - length(line)) take = 60 - length(line); if (take > length(s)) take = length(s)
    line = line substr(s, 1, take); s = substr(s, take + 1); left -= take
    if (length(line) == 60) flush_line()
  }
}
/^>/ { next }
{ gsub(/[ \t\r]/, ""); add($0) }
END {
  if (bad) exit 1
  flush_line()
  if (contigs == 0) { print "cut_draft.awk: no sequence in the input" > "/dev/stderr"; exit 1 }
}
