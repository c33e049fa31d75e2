// A record's coding curve as the pipeline writes it (work/<record>/curve.txt):
// tab-separated rows of a position, the six frame values (+1 +2 +3 -1 -2 -3)
// and the non-coding value, in increasing position.
#ifndef REPORT_CURVE_FILE_H
#define REPORT_CURVE_FILE_H

#include <string>
#include <utility>
#include <vector>

struct CurvePoint {
    long position = 0;
    float frame[6] = {0, 0, 0, 0, 0, 0};
};

// Reads the whole curve. False with a message when the file cannot be read,
// a row is malformed or a value lies outside 0..1, or positions do not increase.
bool ReadCurve(const std::string& path, std::vector<CurvePoint>* curve, std::string* error);

// The index range [first, last) of the points whose position lies in
// [from, to] (binary search).
std::pair<size_t, size_t> PointsWithin(const std::vector<CurvePoint>& curve, long from, long to);

#endif
