// The genome overview: each record as a bar on one scale, a mark per locus
// coloured by its call and linked to its panel.
#ifndef REPORT_HTML_OVERVIEW_H
#define REPORT_HTML_OVERVIEW_H

#include <string>

#include "reportModel.h"

void AppendOverview(const RunReport& report, std::string* html);

#endif
