/*
 * Runs a caller's RecordReader over the text, numbering records from 1 and writing rows in batches
 * of 64 KiB; a bad record first writes the rows before it, then its message.
 */
#include "pelcorRecords.h"

#include "pelcorFiles.h"

int write_records(const std::string& path, const std::string& text, const RecordReader& readRecord)
{
    TextScanner sc = make_scanner(text);
    std::string out;
    for (long record = 1;; ++record) {
        const RecordStep step = readRecord(sc, out);
        if (step == RECORD_END) break;
        if (step == RECORD_BAD) {
            flush_output(out);
            report_bad_record(path, record);
            return 1;
        }
        if (out.size() >= 65536) flush_output(out);
    }
    flush_output(out);
    return finish_output() ? 0 : 1;
}
