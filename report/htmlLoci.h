// The table of all loci (sortable by the page's script) and one panel per
// locus, in the order of frameshifts.tsv; each row links to its panel and
// back. Each panel holds its figure's geometry as JSON, drawn by the page's
// script when the panel comes into view (parsing a thousand panels' data at
// load would hold the page up for seconds).
#ifndef REPORT_HTML_LOCI_H
#define REPORT_HTML_LOCI_H

#include <string>

#include "reportModel.h"

void AppendLociTable(const RunReport& report, std::string* html);
void AppendPanels(const RunReport& report, std::string* html);

#endif
