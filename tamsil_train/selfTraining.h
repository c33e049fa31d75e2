// Self-training of a Markov matrix from a genome alone.
//
// Candidates are the open reading frames of every record (both strands, from
// the most upstream ATG, GTG or TTG, at least candidateLength long). Round 1
// trains on seed genes: candidates of at least seedLength, taken longest
// first, each kept when it overlaps no gene kept before on either strand.
// Each round trains the coding tables on its genes (stop codons left out) and
// the non-coding table on both strands of every stretch that no gene covers,
// then scores every candidate as tamsil_score does; the candidates it calls
// coding (P[frame1] >= 0.5) are the next round's genes. Training stops when a
// round calls exactly its own genes, or after maxRounds rounds.
// The non-coding set was chosen by measurement on two genomes against the
// whole genome (both strands): whole genes separate from other ORFs about as
// well, and 96-nt windows in genes and between them are called right more often.
#ifndef TAMSIL_TRAIN_SELFTRAINING_H
#define TAMSIL_TRAIN_SELFTRAINING_H

#include <functional>
#include <string>
#include <vector>

#include "matrix.h"

// One genome record, upper case, and its reverse complement.
struct GenomeRecord {
    std::string name;
    std::string direct;
    std::string reverse;
};

GenomeRecord MakeGenomeRecord(const std::string& name, const char* seq, long length);

struct SelfTrainingSettings {
    int codingLen = 6;
    int nonCodingLen = 5;
    long candidateLength = 300;  // nt, stop codon included
    long seedLength = 900;       // nt, stop codon included
    int maxRounds = 10;
    double prior = 0.8;  // tamsil_score's default -p 80
};

struct RoundReport {
    int round;
    long genes;         // genes the round trained on
    long codingNt;      // their nucleotides, stop codons left out
    long nonCodingNt;   // nucleotides of the non-coding stretches (one strand)
    long calledCoding;  // candidates the round's matrix calls coding
    long candidates;
};

// Trains `counts` (word counts ready for WriteMatrix). Calls `progress` after
// each round; `stable` tells whether the last round called its own genes.
// False after setting `error` (no seed gene, or the model could not be loaded).
bool SelfTrain(const std::vector<GenomeRecord>& records, const SelfTrainingSettings& settings,
               const std::function<void(const RoundReport&)>& progress, MarkovMatrix* counts,
               bool* stable, std::string* error);

#endif
