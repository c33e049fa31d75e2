// Small readers of the tab-separated text files of a run.
#ifndef REPORT_TEXT_FIELDS_H
#define REPORT_TEXT_FIELDS_H

#include <string>
#include <vector>

// The fields of a line split at every tab (an empty line gives one empty field).
std::vector<std::string> SplitTabs(const std::string& line);

// Whole-text numbers: false unless the whole text is the number.
bool ParseWholeLong(const std::string& text, long* value);
bool ParseWholeDouble(const std::string& text, double* value);

// Every line of a text file, without line ends (a trailing "\r" removed too).
// False when the file cannot be opened or read.
bool ReadTextLines(const std::string& path, std::vector<std::string>* lines);

#endif
