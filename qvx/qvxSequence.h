// The one sequence holder of a search run: the reader of the data file, the
// current FASTA record and its occurrences.
#ifndef QVX_SEQUENCE_H
#define QVX_SEQUENCE_H

#include <cstdio>

#include "fasta.h"
#include "qvxBitMatcher.h"
#include "qvxRecordReader.h"

struct SequenceHolder {
    RecordReader reader;
    FastaSequence* record;
    HitList hits;  // occurrences in the current record, by start then pattern
};

// New holder reading the stream, or null when an allocation fails.
SequenceHolder* NewSequenceHolder(std::FILE* stream);

// Reads the next record into the holder. Returns 0 when the holder is null,
// at the end of the records, or when a record could not be read completely;
// otherwise 1.
int NextSequence(SequenceHolder* holder);

// Writes the current record in FASTA form, 50 residues per line. Returns 0
// without a record.
int WriteSequence(std::FILE* stream, const SequenceHolder* holder);

// Frees the record and the holder (null accepted).
void FreeSequenceHolder(SequenceHolder* holder);

#endif
