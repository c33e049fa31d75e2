// Reading candidate lists and loci files (see locusFiles.h).
#include "locusFiles.h"

#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "integerText.h"

// sHeaderLine compares a header against these names in this order.
const char* const kLocusColumns[] = {
    "record",   "strand", "start",    "end",        "kind",       "strength", "up_label",
    "up_begin", "up_end", "up_frame", "down_label", "down_begin", "down_end", "down_frame"};
// Must equal the number of names above; both readers index by it.
const int kLocusColumnCount = 14;

namespace {

bool sLong(const std::string& text, long lo, long hi, long* value)
{
    return common::readWholeLong(text.c_str(), lo, hi, *value);
}

bool sOpen(const std::string& path, std::ifstream* in, std::string* error)
{
    struct stat info;
    // A directory is refused by stat with its own message; if stat fails, open reports the path.
    if (stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
        *error = "cannot read " + path + ": it is a directory";
        return false;
    }
    in->open(path);
    if (!*in) *error = "cannot open " + path;
    return static_cast<bool>(*in);
}

std::vector<std::string> sSplit(const std::string& line, char sep)
{
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, sep)) fields.push_back(field);
    // getline drops a trailing empty field, so "a\tb\t" is given its third, empty field; an empty
    // line gives no fields.
    if (!line.empty() && line.back() == sep) fields.emplace_back();
    return fields;
}

// A part from its four fields; a present part needs 1 <= begin <= end and a frame of +-1..3.
bool sPart(const std::string* f, Part* part)
{
    // Frame 0 marks a missing part.
    long frame = 0;
    part->label = f[0];
    if (!sLong(f[1], 0, LONG_MAX, &part->begin) || !sLong(f[2], 0, LONG_MAX, &part->end) ||
        !sLong(f[3], -3, 3, &frame))
        return false;
    part->frame = static_cast<int>(frame);
    // A missing part must read begin 0 and end 0; its label is not checked.
    if (part->missing()) return part->begin == 0 && part->end == 0;
    // Begin and end were read from 0 upward, so a present part's begin >= 1 is checked here.
    return part->begin >= 1 && part->begin <= part->end;
}

std::string sWhere(const std::string& path, long line)
{
    return path + ":" + std::to_string(line) + ": ";
}

bool sLocus(const std::vector<std::string>& f, TrevaneLocus* locus)
{
    locus->record = f[0];
    // The strand field must be exactly "+" or "-".
    if (f[1] != "+" && f[1] != "-") return false;
    locus->strand = f[1][0];
    // The end is read with the start as its lower bound, so end >= start.
    if (!sLong(f[2], 1, LONG_MAX, &locus->start) ||
        !sLong(f[3], locus->start, LONG_MAX, &locus->end))
        return false;
    locus->kind = f[4];
    locus->strength = f[5];
    // Fields 6..9 are the up part and 10..13 the down part.
    return sPart(&f[6], &locus->up) && sPart(&f[10], &locus->down);
}

// A first line that names the record column is the header: it must name
// every column. False for a header that does not.
bool sHeaderLine(const std::string& line, bool* isHeader)
{
    const std::vector<std::string> header = sSplit(line, '\t');
    *isHeader = !header.empty() && header[0] == kLocusColumns[0];
    if (!*isHeader) return true;
    // At least 14 fields, each equal to its column name; extra fields are allowed.
    bool ok = static_cast<int>(header.size()) >= kLocusColumnCount;
    for (int i = 0; ok && i < kLocusColumnCount; ++i)
        ok = header[static_cast<size_t>(i)] == kLocusColumns[i];
    return ok;
}

}  // namespace

bool ReadCandidates(const std::string& path, std::vector<Part>* candidates, std::string* error)
{
    std::ifstream in;
    if (!sOpen(path, &in, error)) return false;
    std::string line;
    for (long number = 1; std::getline(in, line); ++number) {
        std::istringstream words(line);
        std::string f[4], extra;
        // A blank or whitespace-only line is skipped.
        if (!(words >> f[0])) continue;  // blank line
        Part part;
        // Exactly four fields are needed; a fifth word, a bad field or a missing part (frame 0)
        // stops the read.
        if (!(words >> f[1] >> f[2] >> f[3]) || (words >> extra) || !sPart(f, &part) ||
            part.missing()) {
            *error = sWhere(path, number) +
                     "expected \"label begin end frame\" (1 <= begin <= end, frame +-1..3)";
            return false;
        }
        candidates->push_back(part);
    }
    // Only a stream failure counts as an error; reaching end of file ends the loop normally.
    if (in.bad()) *error = "read error on " + path;
    return !in.bad();
}

bool ReadTrevaneLoci(const std::string& path, std::vector<TrevaneLocus>* loci, std::string* error)
{
    std::ifstream in;
    if (!sOpen(path, &in, error)) return false;
    std::string line;
    for (long number = 1; std::getline(in, line); ++number) {
        bool isHeader = false;
        if (number == 1 && !sHeaderLine(line, &isHeader)) {
            *error =
                path +
                ":1: the header line must begin with the columns record strand start end ... down_frame";
            return false;
        }
        // Empty lines are skipped anywhere in the file.
        if (line.empty() || isHeader) continue;
        TrevaneLocus locus;
        const std::vector<std::string> f = sSplit(line, '\t');
        // The first bad line stops reading; loci pushed before it remain in *loci.
        if (static_cast<int>(f.size()) < kLocusColumnCount || !sLocus(f, &locus)) {
            *error = sWhere(path, number) + "malformed locus line";
            return false;
        }
        loci->push_back(locus);
    }
    if (in.bad()) *error = "read error on " + path;
    return !in.bad();
}
