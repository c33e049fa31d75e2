// A small pipeline run directory written for the report's tests: one record
// of a chosen sequence, its curve (a row every 12 nt), records.tsv,
// parameters.tsv, genes.gff3 and frameshifts.tsv with the given rows.
#ifndef TESTS_REPORT_RUN_FIXTURE_H
#define TESTS_REPORT_RUN_FIXTURE_H

#include <string>
#include <vector>

// A new empty directory under the system's temporary directory, removed
// with its contents at the end of the scope.
class ScratchDirectory {
public:
    ScratchDirectory();
    ~ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Writes `text` to `path` (the directory must exist).
void WriteFile(const std::string& path, const std::string& text);

// The loci header line followed by the rows, each ending with a line feed.
std::string LociText(const std::vector<std::string>& rows);

// Writes in `dir` a run of one record "chr" of `seq`.
void MakeRun(const std::string& dir, const std::string& seq,
             const std::vector<std::string>& lociRows);

#endif
