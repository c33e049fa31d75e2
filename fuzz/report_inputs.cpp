// trevane_report's readers of a run's files: the loci table, the record
// list, the parameters, a record's curve and the genes' GFF3, each given the
// same bytes.
#include <string>
#include <utility>
#include <vector>

#include "curveFile.h"
#include "fuzzInput.h"
#include "lociFile.h"
#include "runFiles.h"

namespace {

void checkLoci(const std::string& path)
{
    std::vector<Locus> loci;
    std::string error;
    // A refused file only needs a reason. An accepted one must give each row exactly as many
    // fields as LociColumns names.
    if (!ReadLoci(path, &loci, &error))
        return fuzz::require(!error.empty(), "a failure has a reason");
    for (const Locus& locus : loci)
        fuzz::require(locus.fields.size() == LociColumns().size(), "a row has every column");
}

void checkCurve(const std::string& path)
{
    std::vector<CurvePoint> curve;
    std::string error;
    if (!ReadCurve(path, &curve, &error))
        return fuzz::require(!error.empty(), "a failure has a reason");
    // The check is strict, so two points at the same position also fail.
    for (size_t i = 1; i < curve.size(); ++i)
        fuzz::require(curve[i - 1].position < curve[i].position, "positions increase");
    for (const CurvePoint& point : curve)
        for (float value : point.frame) fuzz::require(value >= 0 && value <= 1, "values in 0..1");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string& path = fuzz::inputFile(data, size);
    checkLoci(path);
    checkCurve(path);
    std::vector<RecordEntry> records;
    std::vector<std::pair<std::string, std::string>> parameters;
    std::string error;
    // Records are checked only when the list is read. FindRecord only has to find some record by
    // each id, so duplicate ids still pass.
    if (ReadRecordList(path, &records, &error))
        for (const RecordEntry& record : records)
            fuzz::require(record.length >= 0 && FindRecord(records, record.id) != nullptr,
                          "every record is found by its id");
    // Neither the result nor the parameters are checked; the call runs for its behaviour alone.
    // error may still hold text from ReadRecordList.
    ReadParameters(path, &parameters, &error);
    // CountGffGenes must return a nonnegative count for any bytes.
    fuzz::require(CountGffGenes(path) >= 0, "a readable file has a gene count");
    return 0;
}
