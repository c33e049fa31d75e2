// tamsil_orf's genome reader (every record, ids unique), then the open
// reading frames of each record, which must lie within it.
#include <string>

#include "fastaRecords.h"
#include "fuzzInput.h"
#include "orfScan.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    OrfRules rules;
    rules.minLength = 6;
    std::string error;
    const int status = ReadFastaRecords(
        fuzz::inputFile(data, size), true,
        [&](FastaSequence* seq) {
            for (const Orf& orf : ScanOrfs(seq->seq, seq->length, rules)) {
                fuzz::require(orf.begin >= 1 && orf.begin <= orf.end && orf.end <= seq->length,
                              "an open reading frame lies within its record");
            }
            return 0;
        },
        &error);
    fuzz::require((status == 0) == error.empty(), "a failure comes with its message");
    return 0;
}
