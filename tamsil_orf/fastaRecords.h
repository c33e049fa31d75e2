// Reading every record of a FASTA file with the checks the genome readers of
// tamsil_orf and tamsil_train share: the file opens and is not a directory,
// it holds at least one record and starts with a header line, each record
// fits in memory and holds letters only, and (when asked) every record has an
// id of its own.
#ifndef TAMSIL_ORF_FASTARECORDS_H
#define TAMSIL_ORF_FASTARECORDS_H

#include <functional>
#include <string>

#include "fasta.h"

// Status returned for a problem of the file itself.
const int kFastaInputFailure = 2;

// Calls visit(record) for each record in file order. A visit returning
// non-zero stops the reading and its value is returned. Returns 0 when every
// record was read and visited, kFastaInputFailure after setting `error` to a
// message naming the file or record.
int ReadFastaRecords(const std::string& path, bool uniqueIds,
                     const std::function<int(FastaSequence*)>& visit, std::string* error);

#endif
