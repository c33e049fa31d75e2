// Everything the report page shows, gathered from a run's directory.
#ifndef REPORT_REPORT_MODEL_H
#define REPORT_REPORT_MODEL_H

#include <string>
#include <utility>
#include <vector>

#include "lociFile.h"
#include "runFiles.h"

struct RunReport {
    std::string outdir;
    std::string genome;   // as the parameters name it, or the run's directory
    std::string version;  // the suite's version text
    std::vector<RecordEntry> records;
    std::vector<std::pair<std::string, std::string>> parameters;  // empty when not recorded
    long genes = -1;                                              // -1: genes.gff3 unreadable
    std::vector<std::string> notes;                               // notes.txt lines
    std::vector<Locus> loci;                                      // in the order of frameshifts.tsv
    std::vector<std::string> panels;                              // PanelJson of each locus
};

#endif
