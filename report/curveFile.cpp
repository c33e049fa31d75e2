#include "curveFile.h"

#include <algorithm>
#include <cstdio>

#include "inputFile.h"
#include "lineReader.h"
#include "textFields.h"

namespace {

bool ParseCurveRow(const std::string& line, CurvePoint* point)
{
    const std::vector<std::string> f = SplitTabs(line);
    if (f.size() < 7 || !ParseWholeLong(f[0], &point->position)) return false;
    for (int i = 0; i < 6; ++i) {
        double value = 0;
        if (!ParseWholeDouble(f[i + 1], &value) || value < 0 || value > 1) return false;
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
    const auto after = std::lower_bound(first, curve.end(), to + 1, before);
    return {static_cast<size_t>(first - curve.begin()), static_cast<size_t>(after - curve.begin())};
}
