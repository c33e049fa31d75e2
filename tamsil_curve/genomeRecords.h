// Genome records read whole from a FASTA file, for the programs that work on
// a genome record by record.
#ifndef TAMSIL_GENOME_RECORDS_H
#define TAMSIL_GENOME_RECORDS_H

#include <string>
#include <vector>

struct GenomeRecord {
    std::string id;   // first word of the header line, without '>'
    std::string seq;  // residues in upper case (U read as T)
};

// Reads every record of the file. On failure returns false with a message in
// *error (unreadable file or directory, no record, text before the first
// header, a record that cannot be held, a non-letter residue, a repeated id).
bool LoadGenomeRecords(const char* path, std::vector<GenomeRecord>* records, std::string* error);

// The record of that id, or null.
const GenomeRecord* FindGenomeRecord(const std::vector<GenomeRecord>& records,
                                     const std::string& id);

#endif
