// Records of CDS sequences laid out in a text that is written out in large
// blocks.
#ifndef DEXOLIN_RAVOMEL_RECORD_WRITER_H
#define DEXOLIN_RAVOMEL_RECORD_WRITER_H

#include "RavomelRecordText.h"
#include "RavomelRecords.h"

#include <cstdio>

namespace dexolin {

class RecordWriter {
public:
    // everyRecord: write each record out as soon as it is complete (a
    // terminal shows it at once), else once the text reaches 64 KiB.
    RecordWriter(std::FILE* out, bool everyRecord);

    // Appends the record of `cds`, whose segments all lie inside the genome:
    // ">label", then its letters (direct strand, or reverse complement when
    // strand <= 0), 60 per line, then a line feed.
    void write(const GENOME& genome, const CDS& cds);
    // Appends the header line ">label" alone.
    void writeHeader(const CDS& cds);
    // Writes out the text held.
    void flush();

private:
    friend class RecordLetters;
    // Writes the text out once it reached the flush size.
    void flushIfFull();

    RecordText text_;
    RecordText letters_;  // the letters of a record, gathered before they are laid out
    std::FILE* out_;
    bool everyRecord_;
};

}  // namespace dexolin

#endif
