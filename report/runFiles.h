// The other files of a run that the report summarises: the records, the
// parameters, the retained genes and the notes.
#ifndef REPORT_RUN_FILES_H
#define REPORT_RUN_FILES_H

#include <string>
#include <utility>
#include <vector>

struct RecordEntry {
    std::string id;
    std::string safeId;  // the name of its folder under work/
    long length = 0;
};

// work/records.tsv: id, safe id, length a line. False with a message otherwise.
bool ReadRecordList(const std::string& path, std::vector<RecordEntry>* records, std::string* error);

// work/parameters.tsv: `name<TAB>value` a line. False when the file cannot be
// read or a line has no tab.
bool ReadParameters(const std::string& path,
                    std::vector<std::pair<std::string, std::string>>* parameters,
                    std::string* error);

// The number of `gene` features of a GFF3 file, or -1 when it cannot be read.
long CountGffGenes(const std::string& path);

// The record of that id, or null.
const RecordEntry* FindRecord(const std::vector<RecordEntry>& records, const std::string& id);

#endif
