#include "curveReader.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "hugePages.h"
#include "inputFile.h"
#include "pelcorScan.h"

namespace {

constexpr std::size_t kReadBlock = 1 << 18;
constexpr long kRowCharacters = 40;  // about, to reserve room for the rows

void sStoreRow(CurveByFrame& curve, long position, const CurveByFrame::Values& values)
{
    long low = std::max(position - (CURVE_BLOCK - 1), 0L);
    long high = std::min(position, curve.genomeSize);
    if (position == CURVE_FIRST_ROW) low = 0;
    if (low > high) return;
    const auto row = static_cast<std::uint32_t>(curve.rows.size());
    curve.rows.push_back(values);
    std::fill(curve.rowAt.begin() + low, curve.rowAt.begin() + high + 1, row);
}

enum RowStep {
    ROW_STORED,
    ROW_END,  // no field at all: the loading is over
    ROW_BAD,
    ROW_CUT,  // the text ends inside the row, more may follow
};

// Reads one row at the scanner's place. A field that is not there because
// the text ends, before the last block, cuts the row.
RowStep sReadRow(TextScanner& sc, bool last, CurveByFrame& curve)
{
    const auto cut = [&] {
        skip_space(sc);
        return !last && scan_at_end(sc);
    };
    long position = 0;
    const ScanNumber read = scan_long(sc, position);
    if (read == SCAN_NONE) return cut() ? ROW_CUT : ROW_END;
    if (read == SCAN_OUT_OF_RANGE) return ROW_BAD;
    CurveByFrame::Values values;
    for (float& value : values) {
        if (!scan_float(sc, value)) return cut() ? ROW_CUT : ROW_BAD;
    }
    float ignored = 0.0f;
    if (scan_float(sc, ignored))
        skip_space(sc);
    else if (cut())
        return ROW_CUT;
    sStoreRow(curve, position, values);
    return ROW_STORED;
}

}  // namespace

CurveReader::CurveReader(long genomeSize, CurveByFrame& curve, long textSize) : curve_(curve)
{
    curve_.genomeSize = genomeSize;
    curve_.rows.assign(1, CurveByFrame::Values{});
    curve_.rows.reserve(static_cast<std::size_t>(std::max(textSize, 0L) / kRowCharacters + 1));
    common::adviseHugePages(curve_.rows.data(), curve_.rows.capacity() * sizeof(curve_.rows[0]));
    const auto positions = static_cast<std::size_t>(genomeSize + 1);
    curve_.rowAt.clear();
    curve_.rowAt.reserve(positions);
    common::adviseHugePages(curve_.rowAt.data(), positions * sizeof(curve_.rowAt[0]));
    curve_.rowAt.assign(positions, 0);
}

bool CurveReader::feed(const char* text, std::size_t size, bool last)
{
    pending_.append(text, size);
    if (last) return readRows(pending_.size(), true);
    if (pending_.size() < waitFor_) return true;
    // Only the text up to its last white space is whole: a number at the
    // very end may go on in the next block.
    std::size_t complete = pending_.size();
    while (complete > 0 && !is_scan_space(pending_[complete - 1])) --complete;
    if (complete == 0) {
        waitFor_ = 2 * pending_.size();  // a long token: look again when it has doubled
        return true;
    }
    return readRows(complete, false);
}

bool CurveReader::readRows(std::size_t complete, bool last)
{
    complete_.assign(pending_, 0, complete);
    TextScanner sc = make_scanner(complete_);
    for (;;) {
        const std::size_t rowStart = sc.pos;
        const RowStep step = sReadRow(sc, last, curve_);
        if (step == ROW_END) return false;
        if (step == ROW_BAD) {
            badRow_ = row_;
            return false;
        }
        if (step == ROW_CUT) {
            // The cut row is read again once at least as much text follows.
            pending_.erase(0, rowStart);
            waitFor_ = pending_.size() + (complete - rowStart);
            return true;
        }
        ++row_;
    }
}

long load_curve(const std::string& text, long genomeSize, CurveByFrame& curveByFrame)
{
    CurveReader reader(genomeSize, curveByFrame, static_cast<long>(text.size()));
    reader.feed(text.data(), text.size(), true);
    return reader.result();
}

long load_curve_file(std::FILE* file, long genomeSize, CurveByFrame& curveByFrame)
{
    CurveReader reader(genomeSize, curveByFrame, common::regularFileSize(file));
    std::vector<char> block(kReadBlock);
    bool going = true;
    std::size_t got;
    while ((got = std::fread(block.data(), 1, block.size(), file)) > 0) {
        if (going) going = reader.feed(block.data(), got, false);
    }
    if (going) reader.feed("", 0, true);
    return reader.result();
}
