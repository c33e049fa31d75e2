/*
 * Reads start-codon lists into frame and start entries, and builds for each frame a sparse table
 * over the entries' list places so that find_start answers a range query with two binary searches
 * and one comparison. load_start_table joins the two steps: it reads and parses the file, then
 * builds the index, with the last list entry winning for a direct list and the first for a reverse
 * list. The index must be rebuilt whenever the entries change, because it stores places in
 * `entries`.
 */
#include "pelcorStarts.h"

#include <algorithm>

#include "pelcorFiles.h"
#include "pelcorScan.h"

// For begin >= 1 the result is 1, 2 or 3; begin 7 gives (6 % 3) + 1 = 1.
int direct_frame(long begin) { return static_cast<int>((begin - 1) % 3) + 1; }

int reverse_frame(long end, long genomeSize)
{
    // With genomeSize 100: end 100 gives -1, end 99 gives -2, end 98 gives -3.
    return -static_cast<int>((genomeSize - end) % 3) - 1;
}

long load_start_list(const std::string& text, bool reverse, long genomeSize,
                     std::vector<StartEntry>& entries)
{
    entries.clear();
    TextScanner sc = make_scanner(text);
    // The two header lines are skipped without being looked at.
    skip_line(sc);
    skip_line(sc);
    for (long record = 1;; ++record) {
        int number = 0;
        long position = 0;
        // The literal is matched without skipping white space, so the skip_space at the end of the
        // previous record is what brings the scanner onto the next '['.
        if (!scan_literal(sc, "[")) return 0;
        ScanNumber read = scan_int(sc, number);
        // A '[' without a number after it ends the list normally; entries read so far stay.
        if (read == SCAN_NONE) return 0;
        // A number too large for its field, a missing ']' or a missing position all return the
        // 1-based record number, with the earlier entries kept.
        if (read == SCAN_OUT_OF_RANGE || !scan_literal(sc, "]")) return record;
        if (scan_long(sc, position) != SCAN_READ) return record;
        if (reverse) {
            // Position 50 in a 100-base genome gives start 52 and frame -((100 - 52) % 3) - 1 =
            // -1.
            entries.push_back(StartEntry{reverse_frame(position + 2, genomeSize), position + 2});
        } else {
            entries.push_back(StartEntry{direct_frame(position), position});
        }
        // The other fields are not used; a missing one ends the record where
        // it stops, as the formatted read does.
        long second = 0;
        int third = 0;
        std::string token;
        if (scan_long(sc, second) == SCAN_READ && scan_int(sc, third) == SCAN_READ &&
            scan_token(sc, token)) {
            skip_space(sc);
        }
    }
}

namespace {

// Places are indices into the entry list, so max picks the later entry in list order and min the
// earlier one.
int sBetter(bool lastWins, int a, int b) { return lastWins ? std::max(a, b) : std::min(a, b); }

}  // namespace

StartIndex build_start_index(const std::vector<StartEntry>& entries, bool lastWins)
{
    StartIndex index;
    index.lastWins = lastWins;
    std::vector<int> byFrame[7];
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Entries are bucketed by frame + 3, so frames -3..3 map to buckets 0..6.
        byFrame[entries[i].frame + 3].push_back(static_cast<int>(i));
    }
    for (int f = 0; f < 7; ++f) {
        std::vector<int>& places = byFrame[f];
        // Sorting by start lets find_start locate the range with lower_bound and upper_bound on
        // `starts`.
        std::stable_sort(places.begin(), places.end(),
                         [&](int a, int b) { return entries[a].start < entries[b].start; });
        StartFrameIndex& frame = index.frames[f];
        for (int place : places) frame.starts.push_back(entries[place].start);
        // An empty frame gets no levels; find_start never reaches them because its range is then
        // empty.
        if (places.empty()) continue;
        frame.levels.push_back(places);
        // Level k holds the best place over each window of width 2^k, combined from two halves of
        // the previous level. With 5 places the levels have 5, 4 and 2 entries, and width 8 stops
        // the loop.
        for (std::size_t width = 2; width <= places.size(); width *= 2) {
            const std::vector<int>& previous = frame.levels.back();
            std::vector<int> level(places.size() - width + 1);
            for (std::size_t i = 0; i < level.size(); ++i) {
                level[i] = sBetter(lastWins, previous[i], previous[i + width / 2]);
            }
            frame.levels.push_back(std::move(level));
        }
    }
    return index;
}

long find_start(const StartIndex& index, int frame, long low, long high)
{
    // Frames outside -3..3 and inverted ranges find nothing.
    if (frame < -3 || frame > 3 || low > high) return -1;
    const StartFrameIndex& f = index.frames[frame + 3];
    std::size_t from = static_cast<std::size_t>(
        std::lower_bound(f.starts.begin(), f.starts.end(), low) - f.starts.begin());
    // The entries with low <= start <= high are those in [from, to).
    std::size_t to = static_cast<std::size_t>(
        std::upper_bound(f.starts.begin(), f.starts.end(), high) - f.starts.begin());
    if (from >= to) return -1;
    std::size_t level = 0;
    while ((std::size_t{2} << level) <= to - from) ++level;
    const std::vector<int>& best = f.levels[level];
    // The returned value is a place in `entries`, not a start position.
    return sBetter(index.lastWins, best[from], best[to - (std::size_t{1} << level)]);
}

long load_start_table(const std::string& path, bool reverse, long genomeSize, StartTable& table)
{
    std::string text;
    long bad = 0;
    table.entries.clear();
    // An empty path leaves the table empty and returns 0.
    if (!path.empty()) {
        if (read_file(path, text))
            bad = load_start_list(text, reverse, genomeSize, table.entries);
        else if (!is_missing_file(path))
            bad = kUnreadableStartList;
    }
    // The index is built even after a bad record, from the entries loaded before it.
    table.index = build_start_index(table.entries, !reverse);
    return bad;
}
