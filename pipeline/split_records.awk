# Splits a FASTA file into one upper-case file per record,
# <work>/<safe id>/genome.fasta, and prints `id <tab> safe id <tab> length`
# per record. The id is the header's first word; in the safe id every
# character other than a letter, digit, '.', '_' or '-' becomes '_'.
# Duplicate ids (or safe ids) and text before the first header are errors.
#   awk -v work=DIR -f split_records.awk genome.fasta
function finish() {
  if (id == "") return
  close(out)
  printf "%s\t%s\t%d\n", id, safe, length_
}
/^>/ {
  finish()
  id = substr($1, 2)
  if (id == "") { print "a header line without an id at line " NR > "/dev/stderr"; exit 1 }
  safe = id; gsub(/[^A-Za-z0-9._-]/, "_", safe)
  if (safe == "." || safe == "..") safe = "_" safe
  if (safe in seen) { print "two records named " id " (or the same once made safe for file names)" > "/dev/stderr"; exit 1 }
  seen[safe] = 1
  system("mkdir -p '" work "/" safe "'")
  out = work "/" safe "/genome.fasta"
  print ">" id > out
  length_ = 0
  next
}
{
  sub(/\r$/, "")
  gsub(/[ \t]/, "")
  if ($0 == "") next
  if (id == "") { print "the file does not begin with a FASTA header line" > "/dev/stderr"; exit 1 }
  $0 = toupper($0)
  print > out
  length_ += length($0)
}
END { finish() }
