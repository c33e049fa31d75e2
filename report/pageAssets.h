// The page's style sheet and script (report/assets/, built in).
#ifndef REPORT_PAGE_ASSETS_H
#define REPORT_PAGE_ASSETS_H

extern const char kReportCss[];
extern const char kReportScript[];

#endif
