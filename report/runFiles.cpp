/*
 * Parses the run's tab-separated side files from lines that ReadTextLines returns. A parse stops
 * at the first bad line with a message naming the file and its 1-based line number. Blank lines
 * are skipped everywhere. The gene count reports an unreadable file as -1 and never fails.
 */
#include "runFiles.h"

#include "textFields.h"

bool ReadRecordList(const std::string& path, std::vector<RecordEntry>* records, std::string* error)
{
    std::vector<std::string> lines;
    // The comma expression stores the message and returns false.
    if (!ReadTextLines(path, &lines)) return *error = "cannot read " + path, false;
    records->clear();
    for (size_t i = 0; i < lines.size(); ++i) {
        // Skipped lines still count toward i, so the line numbers in messages match the file.
        if (lines[i].empty()) continue;
        const std::vector<std::string> f = SplitTabs(lines[i]);
        RecordEntry entry;
        // Requires exactly three fields and a whole, non-negative length, so "chr1\tchr1\t-5" and
        // "chr1\tchr1\t12x" are both rejected.
        if (f.size() != 3 || f[0].empty() || f[1].empty() || !ParseWholeLong(f[2], &entry.length) ||
            entry.length < 0)
            return *error = path + " line " + std::to_string(i + 1) +
                            ": not `id<TAB>safe id<TAB>length`",
                   false;
        entry.id = f[0];
        entry.safeId = f[1];
        records->push_back(entry);
    }
    return true;
}

bool ReadParameters(const std::string& path,
                    std::vector<std::pair<std::string, std::string>>* parameters,
                    std::string* error)
{
    std::vector<std::string> lines;
    if (!ReadTextLines(path, &lines)) return *error = "cannot read " + path, false;
    parameters->clear();
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        // Only the first tab splits the line, so "a\tb\tc" gives the name "a" and the value
        // "b\tc". A line ending in a tab gives an empty value.
        const size_t tab = lines[i].find('\t');
        if (tab == std::string::npos || tab == 0)
            return *error = path + " line " + std::to_string(i + 1) + ": not `name<TAB>value`",
                   false;
        parameters->emplace_back(lines[i].substr(0, tab), lines[i].substr(tab + 1));
    }
    return true;
}

long CountGffGenes(const std::string& path)
{
    std::vector<std::string> lines;
    // The -1 result keeps an unreadable file apart from a readable one with no genes, which gives
    // 0.
    if (!ReadTextLines(path, &lines)) return -1;
    long genes = 0;
    for (const std::string& line : lines) {
        if (line.empty() || line[0] == '#') continue;
        const std::vector<std::string> f = SplitTabs(line);
        // Only lines whose third column is exactly "gene" are counted; lines with fewer columns
        // are ignored.
        if (f.size() >= 3 && f[2] == "gene") ++genes;
    }
    return genes;
}

const RecordEntry* FindRecord(const std::vector<RecordEntry>& records, const std::string& id)
{
    for (const RecordEntry& record : records)
        if (record.id == id) return &record;
    return nullptr;
}
