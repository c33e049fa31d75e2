// The whole report page: one self-contained HTML file (inline CSS, SVG,
// data and script; nothing fetched).
#ifndef REPORT_HTML_PAGE_H
#define REPORT_HTML_PAGE_H

#include <string>

#include "reportModel.h"

std::string ReportPage(const RunReport& report);

#endif
