/*
 * Thin wrappers over the common number parsers and line reader, for the report's tab-separated
 * files. Numbers must fill their whole text.
 */
#include "textFields.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <climits>
#include <cstdlib>

#include "inputFile.h"
#include "integerText.h"
#include "lineReader.h"

std::vector<std::string> SplitTabs(const std::string& line)
{
    std::vector<std::string> fields;
    size_t from = 0;
    for (;;) {
        const size_t tab = line.find('\t', from);
        fields.push_back(
            line.substr(from, tab == std::string::npos ? std::string::npos : tab - from));
        if (tab == std::string::npos) return fields;
        from = tab + 1;
    }
}

bool ParseWholeLong(const std::string& text, long* value)
{
    return common::readWholeLong(text.c_str(), LONG_MIN, LONG_MAX, *value);
}

bool ParseWholeDouble(const std::string& text, double* value)
{
    return common::readWholeDouble(text.c_str(), *value);
}

bool ReadTextLines(const std::string& path, std::vector<std::string>* lines)
{
    std::FILE* file = common::openInputFile(path.c_str());
    if (file == nullptr) return false;
    lines->clear();
    std::string line;
    while (common::readLine(file, line)) {
        // Strips the carriage return that CRLF line ends leave.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines->push_back(line);
    }
    // Checked after the loop, so a read error is told apart from a normal end of file.
    const bool readWell = !std::ferror(file);
    std::fclose(file);
    return readWell;
}
