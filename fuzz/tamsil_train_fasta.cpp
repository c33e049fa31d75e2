// tamsil_train's reading of training sequences: every record's coding and
// non-coding words counted into one matrix.
#include <memory>
#include <string>

#include "fastaRecords.h"
#include "fuzzInput.h"
#include "wordCounts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The record is several MB: one per process, reused.
    static const std::unique_ptr<MarkovMatrix> counts = std::make_unique<MarkovMatrix>();
    ClearMatrix(counts.get(), 5, 4);
    std::string error;
    const int status = ReadFastaRecords(
        fuzz::inputFile(data, size), false,
        [&](FastaSequence* seq) {
            const long coding = CountCodingWords(counts.get(), seq->seq, seq->length);
            const long nonCoding = CountNonCodingWords(counts.get(), seq->seq, seq->length);
            fuzz::require(coding >= 0 && coding <= seq->length && nonCoding >= 0 &&
                              nonCoding <= seq->length,
                          "at most one word per residue");
            return 0;
        },
        &error);
    fuzz::require((status == 0) == error.empty(), "a failure comes with its message");
    return 0;
}
