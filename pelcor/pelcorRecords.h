// The record loop of the tools that turn a list into rows: records read one
// after the other, rows written as they grow, a bad record reported by its
// number.
#ifndef PELCOR_RECORDS_H
#define PELCOR_RECORDS_H

#include <functional>
#include <string>

#include "pelcorScan.h"

enum RecordStep {
    RECORD_END,   // no record left
    RECORD_READ,  // a record read (and its row, if any, appended)
    RECORD_BAD,   // a field of the record is missing, not numeric or out of range
};

// Reads the next record of `sc` and appends its row to `out`.
using RecordReader = std::function<RecordStep(TextScanner& sc, std::string& out)>;

// Runs `readRecord` over `text` (the file `path`) and writes the rows on
// standard output. A bad record ends the run after the rows before it, with
// report_bad_record's message. Returns the exit status: 0, or 1 after a bad
// record or a failed write.
int write_records(const std::string& path, const std::string& text, const RecordReader& readRecord);

#endif
