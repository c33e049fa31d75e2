// Dexolin's CDS line parser, line by line, then the writing of each CDS from
// a small genome. printCds ends the process on a CDS without segment (the
// program's rule), so the target writes only CDSs that have one.
#include <string>

#include "RavomelLoadData.h"
#include "RavomelLoadGenome.h"
#include "fuzzInput.h"

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    fuzz::silenceStdout();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    dexolin::GENOME genome;
    genome.sequence = "ACGTTGCAAGGCTTACGATCGATCGGCTAGCTAGGATCCATGAAATTTGGGCCCTAGTAA";
    genome.length = static_cast<int>(genome.sequence.size());
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (std::size_t from = 0; from < text.size();) {
        const std::size_t newline = text.find('\n', from);
        const std::size_t to = newline == std::string::npos ? text.size() : newline + 1;
        std::string line = text.substr(from, to - from);
        if (line.back() != '\n') line += '\n';  // as readLine gives a last line
        from = to;
        dexolin::CDS cds;
        dexolin::loadDataFromLine(line, cds);
        fuzz::require(cds.nbCds >= 0 && static_cast<std::size_t>(cds.nbCds) <= cds.pos.size(),
                      "the segment count fits the segments held");
        if (cds.nbCds > 0) dexolin::printCds(genome, cds);
    }
    return 0;
}
