/*
 * Loads a coding-curve file row by row into CurvePoints and finds the points in a coordinate
 * window by binary search. Rows are split in place and parsed, and they are accepted only while
 * positions rise strictly, so PointsWithin can rely on sorted positions.
 */
#include "curveFile.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "inputFile.h"
#include "integerText.h"
#include "lineReader.h"

namespace {

// Cuts the first seven tab-separated fields of `line` in place (each ends
// in a NUL): the curve has hundreds of thousands of rows, so no field is
// copied. False when the line has fewer than seven fields.
bool CutFields(std::string& line, const char* fields[7])
{
    size_t from = 0;
    for (int i = 0; i < 7; ++i) {
        // After a last field without a tab, from is one past the end, so any further field counts
        // as missing. Example: "5\t0.1" fails at the third field.
        if (from > line.size()) return false;
        const size_t tab = line.find('\t', from);
        // The pointers into line stay valid because only characters are overwritten, never the
        // length. Columns after the seventh are ignored.
        fields[i] = line.c_str() + from;
        if (tab == std::string::npos) {
            from = line.size() + 1;
        } else {
            line[tab] = '\0';
            from = tab + 1;
        }
    }
    return true;
}

bool ParseCurveRow(std::string& line, CurvePoint* point)
{
    const char* f[7];
    if (!CutFields(line, f) || !common::readWholeLong(f[0], LONG_MIN, LONG_MAX, point->position))
        return false;
    for (int i = 0; i < 6; ++i) {
        double value = 0;
        if (!common::readWholeDouble(f[i + 1], value) || value < 0 || value > 1) return false;
        point->frame[i] = static_cast<float>(value);
    }
    return true;
}

}  // namespace

bool ReadCurve(const std::string& path, std::vector<CurvePoint>* curve, std::string* error)
{
    std::FILE* file = common::openInputFile(path.c_str());
    if (file == nullptr) return *error = "cannot read " + path, false;
    curve->clear();
    std::string line;
    long lineNumber = 0;
    bool good = true;
    while (good && common::readLine(file, line)) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        CurvePoint point;
        good = ParseCurveRow(line, &point) &&
               (curve->empty() || point.position > curve->back().position);
        if (good) curve->push_back(point);
    }
    // ferror is read before fclose, while the stream is still open.
    const bool readError = std::ferror(file) != 0;
    std::fclose(file);
    if (readError) return *error = "cannot read " + path, false;
    if (!good)
        return *error = path + " line " + std::to_string(lineNumber) +
                        ": not a position and six frame values in 0..1 after the previous position",
               false;
    return true;
}

std::pair<size_t, size_t> PointsWithin(const std::vector<CurvePoint>& curve, long from, long to)
{
    const auto before = [](const CurvePoint& p, long position) { return p.position < position; };
    const auto first = std::lower_bound(curve.begin(), curve.end(), from, before);
    // Example: positions 10, 20, 30 with from 15 and to 30 give [1, 3).
    const auto after = std::lower_bound(first, curve.end(), to + 1, before);
    return {static_cast<size_t>(first - curve.begin()), static_cast<size_t>(after - curve.begin())};
}
