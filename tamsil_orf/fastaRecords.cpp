// Reading every record of a FASTA file with shared checks (see fastaRecords.h).
#include "fastaRecords.h"

#include <sys/stat.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <set>

namespace {

// Stores the message and returns kFastaInputFailure, so a caller can report and fail in one return
// statement.
int sFail(std::string* error, const std::string& message)
{
    *error = message;
    return kFastaInputFailure;
}

// -1 when the residues are letters only, otherwise the index of the first other byte.
long sFirstNonLetter(const FastaSequence* seq)
{
    // Each byte is cast to unsigned char before isalpha, since a negative char value is not a
    // valid argument. For example, "ACGN" gives -1 because N is a letter, while "AC-G" gives 2.
    for (long i = 0; i < seq->length; ++i)
        if (!std::isalpha(static_cast<unsigned char>(seq->seq[i]))) return i;
    return -1;
}

// An empty string when the record can be used, otherwise why not.
std::string sRecordProblem(const FastaSequence* seq, bool uniqueIds, std::set<std::string>* seen)
{
    const std::string name = seq->name;
    // A record that did not fit in memory is reported before any id check or letter check looks at
    // its contents.
    if (!seq->ok) return "record " + name + " is too long to be held in memory";
    if (uniqueIds && name.find(' ') != std::string::npos)
        return "a record has no id (nothing after '>' on its header line)";
    // set::insert reports false for a name already present, so the first record with an id passes
    // and its second occurrence fails.
    if (uniqueIds && !seen->insert(name).second) return "record id " + name + " occurs twice";
    const long bad = sFirstNonLetter(seq);
    // The index is shown 1-based: a bad byte at index 2 is reported as position 3.
    if (bad >= 0)
        return "record " + name + ": character at position " + std::to_string(bad + 1) +
               " is not a nucleotide letter";
    return "";
}

FILE* sOpen(const std::string& path, std::string* error)
{
    struct stat info;
    // stat is tried first because a directory can open for reading. When stat itself fails, fopen
    // runs anyway, and its errno text becomes the message.
    if (stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
        *error = "cannot read " + path + ": it is a directory";
        return nullptr;
    }
    FILE* stream = std::fopen(path.c_str(), "r");
    if (!stream) *error = "cannot read " + path + ": " + std::strerror(errno);
    return stream;
}

int sReadAll(FILE* stream, const std::string& path, bool uniqueIds,
             const std::function<int(FastaSequence*)>& visit, std::string* error)
{
    // One FastaSequence is refilled by every read, so visit sees a different record in the same
    // object each time.
    FastaSequence* seq = NewFastaSequence();
    if (!seq) return sFail(error, "not enough memory");
    std::set<std::string> seen;
    long records = 0;
    int status = 0;
    // The loop stops at the first non-zero status. That status is either the one visit returned or
    // kFastaInputFailure for a record problem.
    while (status == 0 && ReadFastaSequence(stream, seq)) {
        ++records;
        const std::string problem = sRecordProblem(seq, uniqueIds, &seen);
        status = problem.empty() ? visit(seq) : sFail(error, path + ": " + problem);
    }
    FreeFastaSequence(seq);
    if (status != 0) return status;
    // Once the loop ends with status 0, ferror separates a read error from a normal end. A reader
    // that stopped before end of file is taken as meeting a line that is not a header.
    if (std::ferror(stream)) return sFail(error, "read error on " + path);
    if (!std::feof(stream))
        return sFail(error, path + ": a line before the first record is not a FASTA header");
    // An empty file reaches end of file cleanly, so the record count is what rejects it.
    if (records == 0) return sFail(error, path + " holds no FASTA record");
    return 0;
}

}  // namespace

int ReadFastaRecords(const std::string& path, bool uniqueIds,
                     const std::function<int(FastaSequence*)>& visit, std::string* error)
{
    FILE* stream = sOpen(path, error);
    if (!stream) return kFastaInputFailure;
    // The reader keeps one pushed-back line across calls: start clean.
    RewindFastaDB(nullptr);
    const int status = sReadAll(stream, path, uniqueIds, visit, error);
    std::fclose(stream);
    return status;
}
