/*
 * Builds the on-disk fixture that the report tests read. ScratchDirectory creates a unique
 * temporary directory and removes it again when it goes out of scope. MakeRun fills that directory
 * with a one-record run through WriteFile. Its frameshifts.tsv is laid out by LociText under the
 * column header that LociColumns supplies.
 */
#include "runFixture.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "lociFile.h"

ScratchDirectory::ScratchDirectory()
{
    const char* base = getenv("TMPDIR");
    // TMPDIR is used only when it is set and non-empty. mkdtemp replaces the six X's in place, so
    // path_ must remain a writable buffer that ends in them.
    path_ = std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/report_test.XXXXXX";
    if (mkdtemp(&path_[0]) == nullptr) throw std::runtime_error("mkdtemp failed");
}

ScratchDirectory::~ScratchDirectory()
{
    std::error_code ignored;
    // Errors are ignored because a destructor must not throw; a failed removal simply leaves the
    // directory behind.
    std::filesystem::remove_all(path_, ignored);
}

void WriteFile(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + path);
}

std::string LociText(const std::vector<std::string>& rows)
{
    std::string text;
    for (const std::string& name : LociColumns()) text += (text.empty() ? "" : "\t") + name;
    text += '\n';
    for (const std::string& row : rows) text += row + '\n';
    return text;
}

void MakeRun(const std::string& dir, const std::string& seq,
             const std::vector<std::string>& lociRows)
{
    // The mkdir results are not checked; a missing directory surfaces when the next WriteFile
    // throws.
    mkdir((dir + "/work").c_str(), 0755);
    mkdir((dir + "/work/chr").c_str(), 0755);
    // The record line carries the sequence length, for example 600 for a 600-letter sequence.
    WriteFile(dir + "/work/records.tsv", "chr\tchr\t" + std::to_string(seq.size()) + "\n");
    WriteFile(dir + "/work/parameters.tsv",
              "version\t9.9.9\ngenome\t/data/test.fasta\norf_min\t150\n");
    WriteFile(dir + "/work/chr/genome.fasta", ">chr\n" + seq + "\n");
    std::string curve;
    // One row every 12 nt starting at position 6: for 600 letters that gives 6, 18, ..., 594,
    // which is 50 rows.
    for (size_t p = 6; p <= seq.size(); p += 12)
        curve += std::to_string(p) + "\t0.9\t0.1\t0\t0\t0.5\t1\t0.05\n";
    WriteFile(dir + "/work/chr/curve.txt", curve);
    WriteFile(
        dir + "/genes.gff3",
        "##gff-version 3\nchr\tt\tgene\t1\t90\t.\t+\t.\tID=a\nchr\tt\tCDS\t1\t90\t.\t+\t0\tParent=a\n"
        "chr\tt\tgene\t100\t190\t.\t-\t.\tID=b\n");
    WriteFile(dir + "/notes.txt", "");
    WriteFile(dir + "/frameshifts.tsv", LociText(lociRows));
}
