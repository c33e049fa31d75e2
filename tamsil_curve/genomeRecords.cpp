// Whole genome records through the shared FASTA record reader (see
// genomeRecords.h).
#include "genomeRecords.h"

#include <cctype>

#include "fastaRecords.h"

namespace {

// Upper-cases the residues and reads U as T, so "acgu" becomes "ACGT".
std::string sNormalised(const char* residues, int length)
{
    std::string seq(residues, static_cast<size_t>(length));
    for (char& c : seq) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (c == 'U') c = 'T';
    }
    return seq;
}

}  // namespace

bool LoadGenomeRecords(const char* path, std::vector<GenomeRecord>* records, std::string* error)
{
    const int status = ReadFastaRecords(
        path, true,
        [records](FastaSequence* seq) {
            // Returning 0 lets the reader go on to the next record; the load succeeds only when
            // the reader returns status 0.
            records->push_back({seq->name, sNormalised(seq->seq, seq->length)});
            return 0;
        },
        error);
    return status == 0;
}

// A linear scan that returns the first record whose id matches.
const GenomeRecord* FindGenomeRecord(const std::vector<GenomeRecord>& records,
                                     const std::string& id)
{
    for (const GenomeRecord& r : records)
        if (r.id == id) return &r;
    return nullptr;
}
