// Open reading frames of one nucleotide sequence on both strands, genetic
// code 11 (stops TAA, TAG, TGA). Letters may be upper or lower case; a codon
// holding any letter other than A, C, G, T is neither a start nor a stop.
#ifndef TAMSIL_ORF_ORFSCAN_H
#define TAMSIL_ORF_ORFSCAN_H

#include <string>
#include <vector>

enum class Strand { kDirect, kReverse };

// One open reading frame in record coordinates: 1-based, begin <= end on both
// strands, the stop codon included (at end..end-2 on the direct strand, at
// begin..begin+2 on the reverse strand).
struct Orf {
    Strand strand;
    long begin;
    long end;
    int frame;  // +1, +2, +3 direct; -1, -2, -3 reverse (DirectFrame, ReverseFrame)
};

// Where an ORF begins: at the first codon after the previous in-frame stop
// (at the record's edge when there is none), or at the most upstream start
// codon after that stop.
enum class BeginRule { kOpenFrame, kStartCodon };

struct OrfRules {
    long minLength = 300;  // nucleotides, stop codon included
    BeginRule begin = BeginRule::kStartCodon;
    std::vector<std::string> startCodons = {"ATG", "GTG", "TTG"};  // upper case
};

// Frame of a direct-strand ORF whose first codon starts at `begin`: 1, 2, 3.
int DirectFrame(long begin);
// Frame of a reverse-strand ORF whose first base in reading direction is
// `end`, in a record of `length` bases: -1, -2, -3.
int ReverseFrame(long end, long length);

// Reads a comma-separated codon list ("ATG,GTG"), any case, into upper-case
// codons. False when an item is not three letters of ACGT or is a stop codon.
bool ParseStartCodons(const std::string& text, std::vector<std::string>* codons);

// Every ORF of seq[0 .. length - 1] on both strands that holds at least one
// codon before its stop and is at least rules.minLength long; ORFs that reach
// the record's end without a stop are left out. Sorted by begin, then end,
// then strand (direct first).
std::vector<Orf> ScanOrfs(const char* seq, long length, const OrfRules& rules);

#endif
