# trevane's raw report of one record -> its distinct loci, one tab-separated
# line each (no header):
#   record strand start end kind strength up_label up_begin up_end up_frame
#   down_label down_begin down_end down_frame
# A raw line gives startFS, strength, kind, length, then the right and the left
# CDS (label begin end frame). A pair reported from both of its frames (or by
# several curves) is one locus: its region is the union of the lines' regions
# and its kind and strength are those of its strongest line. Lines whose two
# CDSs are both empty say nothing about a gene and are dropped.
#   awk -v record=ID -f loci.awk raw.txt
function rank(strength) { return strength == "STRONG" ? 3 : strength == "MEDIUM" ? 2 : 1 }
function part(label, b, e, f) { sub(/^>/, "", label); return label "\t" b "\t" e "\t" f }
NF >= 12 {
  start = $1; stop = $1 + $4 - 1
  rl = $5; rb = $6; re = $7; rf = $8
  ll = $9; lb = $10; le = $11; lf = $12
  if (rl == "NULL" && ll == "NULL") next
  frame = (rl != "NULL") ? rf : lf
  strand = (frame > 0) ? "+" : "-"
  if (rl == ll) { ll = "NULL"; lb = 0; le = 0; lf = 0 }  # one CDS on both sides
  # up: first in reading direction; an empty part always comes last
  if (ll == "NULL") swap = 0
  else if (rl == "NULL") swap = 1
  else if (strand == "+") swap = (lb < rb)
  else swap = (le > re)
  if (swap) { up = part(ll, lb, le, lf); down = part(rl, rb, re, rf) }
  else      { up = part(rl, rb, re, rf); down = part(ll, lb, le, lf) }
  key = strand SUBSEP up SUBSEP down
  if (!(key in first)) {
    first[key] = start; last[key] = stop; kind[key] = $3; strength[key] = $2
    order[++n] = key; ups[key] = up; downs[key] = down; strands[key] = strand
    next
  }
  if (start < first[key]) first[key] = start
  if (stop > last[key]) last[key] = stop
  if (rank($2) > rank(strength[key])) { kind[key] = $3; strength[key] = $2 }
}
END {
  for (i = 1; i <= n; i++) {
    k = order[i]
    printf "%s\t%s\t%d\t%d\t%s\t%s\t%s\t%s\n", record, strands[k], first[k], last[k], kind[k], strength[k], ups[k], downs[k]
  }
}
