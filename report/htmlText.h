// Text put into HTML.
#ifndef REPORT_HTML_TEXT_H
#define REPORT_HTML_TEXT_H

#include <string>

// `text` with & < > " ' written as character references.
std::string HtmlEscape(const std::string& text);

// A whole number with a comma between groups of three digits ("4,641,652").
std::string GroupedNumber(long value);

#endif
