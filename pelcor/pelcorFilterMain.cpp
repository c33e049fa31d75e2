// pelcor_filter_bis: sorts tagged candidates into sure and probable ones,
// removes the short, nested, overlapping and crowded ones, and writes the
// retained genes (header line and sequence) with statistics on standard error.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "filterSteps.h"
#include "pelcorFiles.h"
#include "pelcorFormats.h"
#include "pelcorScan.h"

namespace {

// Counts the lines of `text` up to `position`, carrying on from the last
// call so that the whole list is counted once.
class LineCounter {
public:
    explicit LineCounter(const std::string& text) : text_(text) {}
    long lineAt(std::size_t position)
    {
        line_ += std::count(text_.begin() + static_cast<long>(counted_),
                            text_.begin() + static_cast<long>(position), '\n');
        counted_ = position;
        return line_;
    }

private:
    const std::string& text_;
    std::size_t counted_ = 0;
    long line_ = 1;
};

// Reads the records ">seq %ld %ld %ld %f %f %d %c\n" until one does not
// begin with ">seq"; returns 0 or the number of a record whose fields are
// missing or unreadable.
long sLoadCandidates(const std::string& text, const FilterParams& params,
                     std::vector<CandidateRecord>& sure, std::vector<CandidateRecord>& probable,
                     FilterCounts& counts)
{
    TextScanner sc = make_scanner(text);
    LineCounter lines(text);
    // Records must follow one another from the start of the text: scan_literal skips no space, so
    // the skip_space closing each record brings the scanner to the next '>'. The end of the text,
    // or any other word, ends the list with 0.
    for (long record = 1; scan_literal(sc, ">seq"); ++record) {
        // Taken just after ">seq", so every newline before this record has already been counted
        // and the line is the record's own.
        const long listLine = lines.lineAt(sc.pos);
        long begin = 0;
        long alternateStart = 0;
        long end = 0;
        float firstMean = 0.0f;
        float secondMean = 0.0f;
        int frame = 0;
        char tag = 0;
        // A number out of the range of long or int, or a record cut short before its tag, makes
        // the whole list rejected with this record's number, before anything is written.
        if (scan_long(sc, begin) != SCAN_READ || scan_long(sc, alternateStart) != SCAN_READ ||
            scan_long(sc, end) != SCAN_READ || !scan_float(sc, firstMean) ||
            !scan_float(sc, secondMean) || scan_int(sc, frame) != SCAN_READ ||
            !scan_char_after_space(sc, tag)) {
            return record;
        }
        skip_space(sc);
        CandidateRecord candidate =
            make_candidate(begin, alternateStart, end, firstMean, secondMean, frame, tag);
        candidate.listLine = listLine;
        classify_candidate(candidate, params, sure, probable, counts);
    }
    return 0;
}

void sAppendGene(std::string& out, const std::string& prefix, long number, const CandidateRecord& r,
                 const std::string& genome)
{
    FilteredHeader header{};
    const bool direct = r.frame > 0;
    // A direct gene runs from orfStart to right + 3, its end taking in the three letters after
    // right: orfStart 100 and right 297 give end 300 and a first length of 297 - 100 + 4 = 201. A
    // reverse gene runs from left - 3 to orfStart, with the two lengths and the two probabilities
    // in the other order.
    if (direct) {
        header = FilteredHeader{r.orfStart,   r.left,     r.right + 3, r.right - r.orfStart + 4,
                                r.length + 3, r.orfProba, r.score,     r.frame,
                                'D',          r.tag};
    } else {
        header = FilteredHeader{
            r.left - 3, r.right,    r.orfStart, r.length + 3, r.orfStart - r.left + 4,
            r.score,    r.orfProba, r.frame,    'R',          r.tag};
    }
    append_filtered_header(out, prefix, number, header);
    // Written in pieces of whole lines, so that a long candidate does not
    // have to be held in memory at once.
    const long piece = 60L * 1024;
    const WrittenSpan span = written_span(r);
    const long from = span.from;
    const long to = span.to;
    for (long done = 0; done <= to - from; done += piece) {
        if (direct) {
            append_sequence_lines(out, genome, from + done, std::min(to, from + done + piece - 1),
                                  false);
        } else {
            // The reverse strand is written from `to` downward: for from 1 and to 100000, the
            // first piece is 38561..100000 and the second 1..38560, each reversed and complemented
            // by append_sequence_lines.
            append_sequence_lines(out, genome, std::max(from, to - done - piece + 1), to - done,
                                  true);
        }
        if (out.size() >= 65536) flush_output(out);
    }
}

void sReportOutside(const std::string& listPath, const std::string& prefix, long number,
                    const CandidateRecord& r, long genomeLength)
{
    std::fprintf(stderr,
                 "pelcor_filter_bis: line %ld of \"%s\": candidate %s%04ld lies outside the "
                 "genome (1..%ld), not written\n",
                 r.listLine, listPath.c_str(), prefix.c_str(), number, genomeLength);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 11) {
        std::fputs(
            "Usage: pelcor_filter_bis <lst_CDSs_filename> <fna_filename> PROBA SURE L_PRO L_SUR "
            "SR_INCLU_SURE1 SR_INCLU_SURE2 SR_CHEV_PRO_SUR SR_TOT_PRO\n",
            stderr);
        return 1;
    }
    const std::string listPath = argv[1];
    const std::string fastaPath = argv[2];
    std::string listText;
    if (!read_file(listPath, listText)) {
        std::fprintf(stderr, "Impossible d'ouvrir le fichier \"%s\"\n", argv[1]);
        return 1;
    }
    std::string genome;
    if (!load_genome_sequence(fastaPath, genome)) {
        std::fprintf(stderr, "Impossible d'ouvrir le fichier \"%s\"\n", argv[2]);
        return 1;
    }
    FilterParams params;
    // parse_float_argument keeps the FilterParams value when an argument holds no number.
    parse_float_argument(argv[3], params.PROBA);
    parse_float_argument(argv[4], params.SURE);
    parse_int_argument(argv[5], params.L_PRO);
    parse_int_argument(argv[6], params.L_SUR);
    parse_float_argument(argv[7], params.SR_INCLU_SURE1);
    parse_float_argument(argv[8], params.SR_INCLU_SURE2);
    parse_float_argument(argv[9], params.SR_CHEV_PRO_SUR);
    parse_float_argument(argv[10], params.SR_TOT_PRO);
    // "dir/genome.fna" gives "genome", so candidate 7 is labelled "genome0007".
    const std::string prefix = label_prefix(fastaPath);

    std::vector<CandidateRecord> sure;
    std::vector<CandidateRecord> probable;
    FilterCounts counts;
    // The list is checked whole before any output, so a bad record leaves standard output empty.
    if (long bad = sLoadCandidates(listText, params, sure, probable, counts)) {
        report_bad_record(listPath, bad);
        return 1;
    }
    // Each removal works on lists sorted by left end, and the probable candidates are checked
    // against the sure ones only after the nested sure ones are gone.
    sort_by_left(probable);
    sort_by_left(sure);
    remove_nested_sure(sure, params);
    remove_probable_in_sure(probable, sure, params);
    compute_cover_ratios(probable);
    remove_dense_runs(probable, params);
    const std::vector<CandidateRecord> retained = merge_retained(sure, probable, counts);

    std::string out;
    long written = 0;
    long writtenSure = 0;
    long writtenProbable = 0;
    long number = 0;
    bool leftOut = false;
    const long genomeLength = static_cast<long>(genome.size());
    // A candidate outside the genome keeps its number, so that the labels of
    // the others do not depend on it.
    for (const CandidateRecord& record : retained) {
        ++number;
        if (!inside_genome(record, genomeLength)) {
            sReportOutside(listPath, prefix, number, record, genomeLength);
            leftOut = true;
            continue;
        }
        ++written;
        // A written gene is counted as sure or probable by its score against SURE here, whichever
        // list it was retained from.
        if (record.score >= params.SURE) {
            ++writtenSure;
        } else {
            ++writtenProbable;
        }
        sAppendGene(out, prefix, number, record, genome);
    }
    // The statistics follow only once all the output has been written; a failed write ends with 1
    // and no statistics.
    flush_output(out);
    if (!finish_output()) return 1;
    std::fprintf(stderr, "total : %ld\n", written);
    std::fprintf(stderr, "sures : %ld\n", writtenSure);
    std::fprintf(stderr, "proba : %ld\n", writtenProbable);
    std::fprintf(stderr, "sures_rm : %ld\n", counts.suresRemoved);
    std::fprintf(stderr, "proba_rm : %ld\n", counts.probaRemoved);
    std::fprintf(stderr, "<L_PRO_rm: %ld\n", counts.probaTooShort);
    // A candidate outside the genome sets the status to 1 only after all the others have been
    // written.
    return leftOut ? 1 : 0;
}
