// The three outputs of trevane_refine (see locusReport.h).
#include "locusReport.h"

#include <algorithm>
#include <cstdio>
#include <tuple>

#include "boundarySignal.h"

namespace {

// Residues per line of the FASTA protein output.
const int kFastaWidth = 60;

int sCallRank(Call call)
{
    // Sort key for SortReport: frameshift 0, uncertain 1, anything else 2.
    return call == Call::kFrameshift ? 0 : call == Call::kUncertain ? 1 : 2;
}

std::string sFormat(const char* format, double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

const char* sDirectionText(int direction)
{
    return direction > 0 ? "+1" : direction < 0 ? "-1" : "0";
}

void sAppendPart(std::string* line, const Part& part)
{
    *line += part.label + '\t' + std::to_string(part.begin) + '\t' + std::to_string(part.end) +
             '\t' + std::to_string(part.frame);
}

std::string sGeneId(const ReportRow& row, int number)
{
    // number counts frameshift rows from 1 in row order, in both FrameshiftGff3 and
    // FrameshiftProteins, so the same rows give matching IDs in the GFF3 and FASTA outputs.
    return row.locus.record + "_fs" + std::to_string(number);
}

// A CDS part of the gene between two reading positions, as a GFF3 line. The
// two parts are features of their own (IDs .cds1 and .cds2 in reading order):
// one feature over several lines would say that the reading frame goes on
// from one part to the next, which a frame change breaks.
std::string sCdsLine(const RecordStrands& strands, const ReportRow& row, const std::string& id,
                     int part, long y1, long y2, int phase)
{
    // Reading positions run backwards on the reverse strand, so the two direct ends are ordered
    // with min and max.
    const long a = DirectPosition(strands, row, y1);
    const long b = DirectPosition(strands, row, y2);
    return row.locus.record + "\ttrevane_refine\tCDS\t" + std::to_string(std::min(a, b)) + '\t' +
           std::to_string(std::max(a, b)) + "\t.\t" + row.locus.strand + '\t' +
           std::to_string(phase) + "\tID=" + id + ".cds" + std::to_string(part) + ";Parent=" + id +
           '\n';
}

// Where the site lies against the two frames and the two-gene model's start
// (reading nt): site to the up stop's first base, site to the down start
// (0 when there is none), that start's motif strength (-1 none), the
// lengths of the up part (its first codon to the site) and the down part.
std::string sLayoutColumns(const RecordStrands& strands, const ReportRow& row)
{
    // With no frame pair, this placeholder layout goes with the row's zero site.
    if (!row.hasPair) return "0\t0\t-1\t0\t0";
    const LocusVerdict& v = row.verdict;
    const FramePair& p = row.pair;
    const bool start = v.downStart > 0;
    const int motif = start ? StartMotifStrength(strands.strand[p.strand], v.downStart) : -1;
    // up.end - 2 is the first base of the up stop. Example: up 100..300, site 250 and down ending
    // at 400 give 48 to the stop and an up length of 150 (the site belongs to the down part). The
    // down length is 151, counting both ends.
    return std::to_string(p.up.end - 2 - v.site) + '\t' +
           std::to_string(start ? v.downStart - v.site : 0) + '\t' + std::to_string(motif) + '\t' +
           std::to_string(v.site - p.up.begin) + '\t' + std::to_string(p.down.end - v.site + 1);
}

}  // namespace

const char* CallName(Call call)
{
    switch (call) {
    case Call::kFrameshift: return "frameshift";
    case Call::kNeighbours: return "neighbours";
    // Any call other than the two named ones prints as uncertain.
    default: return "uncertain";
    }
}

void SortReport(std::vector<ReportRow>* rows)
{
    // stable_sort keeps the input order of rows equal in all four keys. The score is negated so
    // that higher scores come first within a call rank.
    std::stable_sort(rows->begin(), rows->end(), [](const ReportRow& a, const ReportRow& b) {
        return std::make_tuple(sCallRank(a.verdict.call), -a.verdict.score, a.locus.strand,
                               a.locus.start) < std::make_tuple(sCallRank(b.verdict.call),
                                                                -b.verdict.score, b.locus.strand,
                                                                b.locus.start);
    });
}

long DirectPosition(const RecordStrands& strands, const ReportRow& row, long y)
{
    // The reading map is its own inverse, so ReadingPosition also turns a reading position back
    // into a direct one. It uses the strand of row.pair, which is why LociTable and LocusDetails
    // check hasPair before calling it.
    return ReadingPosition(strands.strand[row.pair.strand], strands.length, y);
}

std::string LociTable(const std::vector<ReportRow>& rows, const RecordStrands& strands)
{
    std::string out;
    // Each loci-file column name is followed by a tab, so the four added names follow directly.
    for (int i = 0; i < kLocusColumnCount; ++i) out += std::string(kLocusColumns[i]) + '\t';
    out += "site\tdirection\tscore\tcall\n";
    for (const ReportRow& row : rows) {
        const TrevaneLocus& l = row.locus;
        std::string line = l.record + '\t' + l.strand + '\t' + std::to_string(l.start) + '\t' +
                           std::to_string(l.end) + '\t' + l.kind + '\t' + l.strength + '\t';
        sAppendPart(&line, l.up);
        line += '\t';
        sAppendPart(&line, l.down);
        // Rows without a pair print site 0.
        const long site = row.hasPair ? DirectPosition(strands, row, row.verdict.site) : 0;
        line += '\t' + std::to_string(site) + '\t' + sDirectionText(row.verdict.direction) + '\t' +
                sFormat("%.2f", row.verdict.score) + '\t' + CallName(row.verdict.call) + '\n';
        out += line;
    }
    return out;
}

std::string FrameshiftGff3(const std::vector<ReportRow>& rows, const RecordStrands& strands)
{
    std::string out = "##gff-version 3\n";
    int number = 0;
    for (const ReportRow& row : rows) {
        if (row.verdict.call != Call::kFrameshift) continue;
        const FrameshiftGene& g = row.gene;
        // The pre-increment makes the first gene _fs1.
        const std::string id = sGeneId(row, ++number);
        // The gene spans from the up part's first codon to the down part's end, ordered with min
        // and max for the reverse strand.
        const long a = DirectPosition(strands, row, g.upStart);
        const long b = DirectPosition(strands, row, g.downEnd);
        out += row.locus.record + "\ttrevane_refine\tgene\t" + std::to_string(std::min(a, b)) +
               '\t' + std::to_string(std::max(a, b)) + '\t' + sFormat("%.2f", row.verdict.score) +
               '\t' + row.locus.strand + "\t.\tID=" + id +
               ";frameshift_site=" + std::to_string(DirectPosition(strands, row, g.site)) +
               ";frameshift_direction=" + sDirectionText(g.direction) + '\n';
        // The up CDS ends just before the site, the first nucleotide read in the down frame, and
        // has phase 0. The down CDS starts at the site with downPhase.
        out += sCdsLine(strands, row, id, 1, g.upStart, g.site - 1, 0);
        out += sCdsLine(strands, row, id, 2, g.site, g.downEnd, g.downPhase);
    }
    return out;
}

std::string FrameshiftProteins(const std::vector<ReportRow>& rows, const RecordStrands& strands)
{
    std::string out;
    int number = 0;
    for (const ReportRow& row : rows) {
        if (row.verdict.call != Call::kFrameshift) continue;
        const FrameshiftGene& g = row.gene;
        // The protein is translated from the row's strand text. It is wrapped at kFastaWidth
        // residues, and an empty protein leaves only the header line.
        const std::string protein = RepairedProtein(strands.strand[row.pair.strand], g);
        out += '>' + sGeneId(row, ++number) +
               " site=" + std::to_string(DirectPosition(strands, row, g.site)) +
               " strand=" + row.locus.strand + " direction=" + sDirectionText(g.direction) + '\n';
        for (size_t i = 0; i < protein.size(); i += kFastaWidth)
            out += protein.substr(i, kFastaWidth) + '\n';
    }
    return out;
}

std::string LocusDetails(const std::vector<ReportRow>& rows, const RecordStrands& strands)
{
    std::string out =
        "record\tstrand\tsite\tscore\tframeshift\ttwo_genes\tone_gene\tup_odds\tdown_odds\tdown_start\tup_margin\tdown_"
        "margin\tto_up_stop\tto_down_start\tstart_motif\tup_length\tdown_length\tcodon_contrast\n";
    for (const ReportRow& row : rows) {
        const LocusVerdict& v = row.verdict;
        const long site = row.hasPair ? DirectPosition(strands, row, v.site) : 0;
        // This is 0 when the row has no pair or the two-gene model found no down start.
        const long start =
            row.hasPair && v.downStart > 0 ? DirectPosition(strands, row, v.downStart) : 0;
        out += row.locus.record + '\t' + row.locus.strand + '\t' + std::to_string(site) + '\t' +
               sFormat("%.2f", v.score) + '\t' + sFormat("%.2f", v.frameshift) + '\t' +
               sFormat("%.2f", v.twoGenes) + '\t' + sFormat("%.2f", v.oneGene) + '\t' +
               sFormat("%.2f", v.upEvidence) + '\t' + sFormat("%.2f", v.downEvidence) + '\t' +
               std::to_string(start) + '\t' + sFormat("%.2f", v.upMargin) + '\t' +
               sFormat("%.2f", v.downMargin) + '\t' + sLayoutColumns(strands, row) + '\t' +
               sFormat("%.2f", v.codonContrast) + '\n';
    }
    return out;
}
