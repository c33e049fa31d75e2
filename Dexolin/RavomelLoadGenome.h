// Genome loading and writing of CDS sequences.
#ifndef DEXOLIN_RAVOMEL_LOAD_GENOME_H
#define DEXOLIN_RAVOMEL_LOAD_GENOME_H

#include "RavomelRecordWriter.h"
#include "RavomelRecords.h"

#include <cstdio>

namespace dexolin {

// Reads the FASTA stream `file` by the all-records rule
// (common::readAllRecordsWithoutHeadersOrBlanks): every record into one
// sequence, header lines, blanks, tabs and line ends dropped. A regular file
// of one record in lines of equal width (equalLinesOf) is checked whole and
// kept in place, mapped, instead of copied; then the stream is not read.
GENOME& loadGenomeSequenceFromFile(std::FILE* file, GENOME& genome);

// A genome kept in place stays mapped while the records are written: a file
// shortened meanwhile by another program loses pages, and reading one
// raises SIGBUS. After this call that ends the process with status 1 and
// the message "Error while reading the genome file: it was shortened
// during the run" instead of a crash. Nothing is done for a genome copied
// into memory.
void endCleanlyOnLostGenomePages(const GENOME& genome);

// True when every segment of `cds` (begin <= end) lies within 1..length; a
// segment with begin > end covers no position.
bool insideGenome(const GENOME& genome, const CDS& cds);

// Writes the record of `cds` on standard output: ">label", then its letters
// (direct strand, or reverse complement when strand <= 0), 60 per line, then
// a newline, and returns 1. A CDS with a segment outside the genome is not
// written at all (returns 0): its letters do not exist, and padding them
// would make the output as large as the coordinate. A CDS without segment
// ends the process after its header line.
int printCds(const GENOME& genome, const CDS& cds);
// The same through `writer`, which holds the records for large writes (the
// header line of a CDS without segment is written out before the end).
int printCds(const GENOME& genome, const CDS& cds, RecordWriter& writer);

}  // namespace dexolin

#endif
