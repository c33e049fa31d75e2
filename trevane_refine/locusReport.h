// trevane_refine's outputs: the loci table with site, direction, score and
// call; the frameshifted genes as GFF3; their repaired proteins as FASTA.
#ifndef TREVANE_REFINE_LOCUS_REPORT_H
#define TREVANE_REFINE_LOCUS_REPORT_H

#include <string>
#include <vector>

#include "frameshiftGene.h"
#include "locusFiles.h"
#include "locusModel.h"
#include "readingFrames.h"

struct ReportRow {
    TrevaneLocus
        locus;  // the loci file's columns; kind and strength empty for loci trevane did not report
    bool hasPair = false;  // false: no frame pair could be formed (site, direction and score 0)
    FramePair pair;
    LocusVerdict verdict;
    FrameshiftGene gene;  // filled for frameshift calls
};

const char* CallName(Call call);

// Frameshift calls first, then uncertain, then neighbours; higher scores
// first within a call; then by strand and start.
void SortReport(std::vector<ReportRow>* rows);

// Direct coordinate of a reading position of the row's strand.
long DirectPosition(const RecordStrands& strands, const ReportRow& row, long y);

// The table: a header line, then one row per locus.
std::string LociTable(const std::vector<ReportRow>& rows, const RecordStrands& strands);

std::string FrameshiftGff3(const std::vector<ReportRow>& rows, const RecordStrands& strands);

std::string FrameshiftProteins(const std::vector<ReportRow>& rows, const RecordStrands& strands);

// The model scores behind each row, in the rows' order: record, strand,
// site, score, the frameshift, two-gene and one-gene models' odds, the two
// parts' coding odds, the two-gene model's down start (direct coordinate,
// 0 for none), the two frame margins, then the layout in nt along the
// strand: site to the up stop, site to the down start, that start's motif
// strength (-1 none), the up part's and the down part's lengths.
std::string LocusDetails(const std::vector<ReportRow>& rows, const RecordStrands& strands);

#endif
