// tamsil_curve's genome reader: records read whole, in upper case, ids unique.
#include <string>
#include <vector>

#include "fuzzInput.h"
#include "genomeRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<GenomeRecord> records;
    std::string error;
    if (!LoadGenomeRecords(fuzz::inputFile(data, size).c_str(), &records, &error)) {
        fuzz::require(!error.empty(), "a failure comes with its reason");
        return 0;
    }
    for (const GenomeRecord& record : records) {
        // The addresses are compared, so an earlier record with the same id would be returned
        // instead and fail the check.
        fuzz::require(FindGenomeRecord(records, record.id) == &record, "ids are unique");
        // Any lower-case letter, digit or blank that reaches seq fails this check.
        for (char c : record.seq) fuzz::require(c >= 'A' && c <= 'Z', "upper-case letters only");
    }
    return 0;
}
