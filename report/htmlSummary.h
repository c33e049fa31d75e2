// The page's summary: genome, records, genes, calls by kind, parameters,
// version.
#ifndef REPORT_HTML_SUMMARY_H
#define REPORT_HTML_SUMMARY_H

#include <string>

#include "reportModel.h"

// The CSS class of a call: call-frameshift, call-uncertain, call-neighbours,
// or call-other for any other word.
std::string CallClass(const std::string& call);

void AppendSummary(const RunReport& report, std::string* html);

#endif
