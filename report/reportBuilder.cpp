/*
 * Gathers what the report page needs from a run's output directory into a RunReport. ReadRunFiles
 * reads the loci and the record list, which must succeed, and the parameters, gene count and
 * notes, which may be missing. GatherReport then fills in the genome and version with fallbacks
 * and groups loci by record. It lays out each record's panels from the curve and sequence under
 * work/<safeId>, calling progress before each record that has loci.
 */
#include "reportBuilder.h"

#include <map>

#include "curveFile.h"
#include "genomeRecords.h"
#include "panelData.h"
#include "panelGeometry.h"
#include "textFields.h"

namespace {

// Returns the first value under `name`, or an empty string when there is none. Callers treat empty
// as not recorded.
std::string ParameterValue(const RunReport& report, const std::string& name)
{
    for (const auto& p : report.parameters)
        if (p.first == name) return p.second;
    return "";
}

bool ReadRecordSequence(const std::string& path, const RecordEntry& record, std::string* seq,
                        std::string* error)
{
    std::vector<GenomeRecord> records;
    if (!LoadGenomeRecords(path.c_str(), &records, error)) return false;
    // The FASTA must hold exactly one record whose length equals the record list's, so the loci's
    // bounds, checked against record.length, also hold for seq.
    if (records.size() != 1 || static_cast<long>(records[0].seq.size()) != record.length)
        return *error = path + ": not the one record of " + std::to_string(record.length) +
                        " nt of " + record.id,
               false;
    *seq = std::move(records[0].seq);
    return true;
}

bool LayOutRecord(const std::string& outdir, const RecordEntry& record,
                  const std::vector<size_t>& loci, RunReport* report, std::string* error)
{
    // The per-record files sit under work/ in a directory named by safeId, not id.
    const std::string dir = outdir + "/work/" + record.safeId;
    std::vector<CurvePoint> curve;
    std::string seq;
    if (!ReadCurve(dir + "/curve.txt", &curve, error) ||
        !ReadRecordSequence(dir + "/genome.fasta", record, &seq, error))
        return false;
    for (size_t i : loci) {
        const Locus& locus = report->loci[i];
        // Refuses a locus or site past the record's end, e.g. end 5,001 in a 5,000 nt record. The
        // locus number is 1-based in file order.
        if (locus.end > record.length || locus.site > record.length)
            return *error =
                       "locus #" + std::to_string(i + 1) + " lies past the end of " + record.id,
                   false;
        // Panels are stored at the locus's own index, so report->panels stays parallel to
        // report->loci.
        report->panels[i] = PanelJson(LayOutPanel(locus, curve, seq));
    }
    return true;
}

bool ReadRunFiles(const std::string& outdir, RunReport* report, std::string* error)
{
    if (!ReadLoci(outdir + "/frameshifts.tsv", &report->loci, error) ||
        !ReadRecordList(outdir + "/work/records.tsv", &report->records, error))
        return false;
    // Parameters are optional: a read failure leaves an empty list and its message is dropped.
    std::string ignored;
    if (!ReadParameters(outdir + "/work/parameters.tsv", &report->parameters, &ignored))
        report->parameters.clear();
    report->genes = CountGffGenes(outdir + "/genes.gff3");
    // Notes are optional too; an unreadable notes.txt gives no notes.
    if (!ReadTextLines(outdir + "/notes.txt", &report->notes)) report->notes.clear();
    return true;
}

}  // namespace

bool GatherReport(const std::string& outdir, const std::string& version,
                  const RecordProgress& progress, RunReport* report, std::string* error)
{
    report->outdir = outdir;
    if (!ReadRunFiles(outdir, report, error)) return false;
    report->genome = ParameterValue(*report, "genome");
    if (report->genome.empty()) report->genome = outdir;
    // A non-empty version argument takes precedence over the recorded one. With neither, the page
    // shows version not recorded.
    report->version = !version.empty() ? version : ParameterValue(*report, "version");
    if (report->version.empty()) report->version = "version not recorded";
    std::map<std::string, std::vector<size_t>> lociOf;
    // Every locus must name a record in work/records.tsv, and the first that does not fails the
    // whole report.
    for (size_t i = 0; i < report->loci.size(); ++i) {
        if (FindRecord(report->records, report->loci[i].record) == nullptr)
            return *error = "locus #" + std::to_string(i + 1) + ": record " +
                            report->loci[i].record + " is not in work/records.tsv",
                   false;
        lociOf[report->loci[i].record].push_back(i);
    }
    // One empty slot per locus, filled by LayOutRecord, so panel order follows locus order rather
    // than record order.
    report->panels.assign(report->loci.size(), std::string());
    // Goes through records in records.tsv order, so progress calls and file reads follow that
    // order. Records without loci are skipped without reading their files.
    for (const RecordEntry& record : report->records) {
        const auto found = lociOf.find(record.id);
        if (found == lociOf.end()) continue;
        progress(record, static_cast<long>(found->second.size()));
        if (!LayOutRecord(outdir, record, found->second, report, error)) return false;
    }
    return true;
}
