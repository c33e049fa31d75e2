// FASTA records read through one block buffer of 256 KiB: the records, names,
// comments and residues that ReadFastaSequence (fasta.h) gives, without a
// library call per character. Lines end at a line feed (a carriage return
// just before it is dropped, and so is any NUL byte); empty lines are
// skipped; a line beginning with '>' starts a record; residue lines are
// concatenated as read.
#ifndef QVX_RECORD_READER_H
#define QVX_RECORD_READER_H

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "fasta.h"

struct RecordReader {
    std::FILE* stream;
    std::vector<char> block;  // bytes read from the stream
    std::size_t begin;        // first unread byte of block
    std::size_t end;          // end of the bytes read into block
    bool nulRead;             // a NUL byte was read: lines must be checked for one
    std::string joined;       // a line that spans two blocks
    std::string cleaned;      // a line without its NUL bytes
    std::string header;       // the header line that ended the previous record
    bool headerPending;       // header holds the next record's header line
};

constexpr std::size_t kRecordBlockBytes = std::size_t{256} << 10;

// Reader of the stream, which it reads `blockBytes` (at least 1) at a time.
RecordReader NewRecordReader(std::FILE* stream, std::size_t blockBytes = kRecordBlockBytes);

// Reads the next record into `record` (its buffer grows as ReadFastaSequence
// grows it). Returns 0 when there is no further record (end of input, or the
// next line is not a header); 1 when a record was read, record->ok telling
// whether it is complete (0 when its buffer could not grow).
int ReadRecord(RecordReader& reader, FastaSequence* record);

#endif
