/*
 * Parses frameshifts.tsv into Locus values. ReadLoci checks the header against LociColumns, then
 * hands each non-blank row to ParseLocusRow. ParseLocusRow checks the column count, copies the
 * text columns, and parses and range-checks the numbers, using ParsePart for the up and down
 * parts. Reading stops at the first bad row, with a message naming the file and line.
 */
#include "lociFile.h"

#include "textFields.h"

namespace {

// Reads the four columns starting at `first`: label, begin, end, frame. Exactly NULL 0 0 0 marks
// an absent part and is accepted; NULL 5 9 2 counts as present. A present part needs a frame from
// -3 to 3 other than 0, and 1 <= begin <= end.
bool ParsePart(const std::vector<std::string>& f, size_t first, LocusPart* part)
{
    long frame = 0;
    part->label = f[first];
    if (!ParseWholeLong(f[first + 1], &part->begin) || !ParseWholeLong(f[first + 2], &part->end) ||
        !ParseWholeLong(f[first + 3], &frame))
        return false;
    part->frame = static_cast<int>(frame);
    part->present = !(part->label == "NULL" && part->begin == 0 && part->end == 0 && frame == 0);
    return !part->present || (frame != 0 && frame >= -3 && frame <= 3 && part->begin >= 1 &&
                              part->begin <= part->end);
}

}  // namespace

const std::vector<std::string>& LociColumns()
{
    // This order fixes the indices ParseLocusRow uses: up part from 6, down part from 10, site 14,
    // score 16, call 17.
    static const std::vector<std::string> columns = {
        "record",   "strand",     "start",  "end",       "kind",       "strength",
        "up_label", "up_begin",   "up_end", "up_frame",  "down_label", "down_begin",
        "down_end", "down_frame", "site",   "direction", "score",      "call"};
    return columns;
}

bool ParseLocusRow(const std::string& line, Locus* locus, std::string* error)
{
    const std::vector<std::string> f = SplitTabs(line);
    if (f.size() != LociColumns().size()) {
        *error = std::to_string(f.size()) + " columns instead of " +
                 std::to_string(LociColumns().size());
        return false;
    }
    // The raw columns are kept for the loci table before any check, so a failing row may leave
    // *locus partly filled. ReadLoci drops such a locus.
    locus->fields = f;
    locus->record = f[0];
    locus->strand = f[1];
    locus->kind = f[4];
    locus->strength = f[5];
    locus->direction = f[15];
    locus->call = f[17];
    if (locus->record.empty()) return *error = "empty record", false;
    if (locus->strand != "+" && locus->strand != "-") return *error = "strand is not + or -", false;
    // A one-base locus (start == end) passes.
    if (!ParseWholeLong(f[2], &locus->start) || !ParseWholeLong(f[3], &locus->end) ||
        locus->start < 1 || locus->start > locus->end)
        return *error = "start and end are not 1 <= start <= end", false;
    if (!ParsePart(f, 6, &locus->up)) return *error = "malformed up part", false;
    if (!ParsePart(f, 10, &locus->down)) return *error = "malformed down part", false;
    // Site 0 is allowed and means the locus holds no pair of frames.
    if (!ParseWholeLong(f[14], &locus->site) || locus->site < 0)
        return *error = "malformed site", false;
    if (!ParseWholeDouble(f[16], &locus->score)) return *error = "malformed score", false;
    return true;
}

bool ReadLoci(const std::string& path, std::vector<Locus>* loci, std::string* error)
{
    std::vector<std::string> lines;
    if (!ReadTextLines(path, &lines)) return *error = "cannot read " + path, false;
    // An empty file or a header differing in any name or in order is refused before loci is
    // cleared, so the caller's vector is left untouched.
    if (lines.empty() || SplitTabs(lines[0]) != LociColumns())
        return *error = path + ": the header is not the loci header (" + path + " line 1)", false;
    loci->clear();
    for (size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        Locus locus;
        std::string why;
        if (!ParseLocusRow(lines[i], &locus, &why))
            return *error = path + " line " + std::to_string(i + 1) + ": " + why, false;
        loci->push_back(std::move(locus));
    }
    return true;
}
