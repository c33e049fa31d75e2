// Gathers a run's report from its directory: the loci, the records, the
// parameters, the genes and notes, and the geometry of every locus panel
// (computed record by record from the record's curve and sequence).
#ifndef REPORT_REPORT_BUILDER_H
#define REPORT_REPORT_BUILDER_H

#include <functional>
#include <string>

#include "reportModel.h"

// Called once per record that has loci, before its panels are computed.
using RecordProgress = std::function<void(const RecordEntry& record, long loci)>;

// False with a message in *error when a file the report needs is missing or
// malformed (frameshifts.tsv, work/records.tsv, and the curve and sequence
// of each record with loci); parameters.tsv, genes.gff3 and notes.txt are
// optional.
bool GatherReport(const std::string& outdir, const std::string& version,
                  const RecordProgress& progress, RunReport* report, std::string* error);

#endif
