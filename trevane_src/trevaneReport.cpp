/*
 * Writes a list of frameshift results to standard output, either as raw lines or as an HTML page
 * with a table. Both writers first call filterResults on the list in place. Each element's status
 * prefix then picks one of four kinds, and that kind picks the get*Status function that gives the
 * element's strength. An element with no strength is skipped. Bad starts print a length measured
 * to the right CDS, while every other kind prints the length of its startFS..endFS region. Call
 * reportsWritten after the writers to learn whether standard output took everything.
 */
#include "trevaneReport.h"

#include <cstdio>
#include <optional>
#include <string>

#include "output.h"
#include "trevaneClassify.h"

const char trevaneBlockLetters[] = "@@@@@  @@@@   @@@@@  @   @   @@@   @   @  @@@@@\n"
                                   "  @    @   @  @      @   @  @   @  @@  @  @\n"
                                   "  @    @@@@   @@@@   @   @  @@@@@  @ @ @  @@@@\n"
                                   "  @    @  @   @       @ @   @   @  @  @@  @\n"
                                   "  @    @   @  @@@@@    @    @   @  @   @  @@@@@\n";

const char trevaneContact[] = "trevane-suite@users.noreply.example.org";

namespace {

// Result groups chosen from the status text; anything not matching the first three prefixes is
// treated as onlyPcod.
enum class Kind { badStart, overlapping, compensated, onlyPcod };

bool startsWith(const std::string& text, const char* prefix)
{
    // Only a match at the beginning counts, and a text shorter than the prefix compares unequal,
    // so "BAD" is not a bad start.
    return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

Kind kindOf(const RESelement& e)
{
    // Prefix tests, so a status with more text after the prefix still lands in that kind.
    if (startsWith(e.status, "BADSTART")) return Kind::badStart;
    if (startsWith(e.status, "OVERLAPPING")) return Kind::overlapping;
    if (startsWith(e.status, "COMPENSATED")) return Kind::compensated;
    return Kind::onlyPcod;
}

// An empty result means no strength; both writers then skip the element. Only the onlyPcod test
// reads ftgm.
std::optional<std::string> strengthOf(const RESelement& e, Kind kind, float ftgm)
{
    switch (kind) {
    case Kind::badStart: return getBadstartStatus(e);
    case Kind::overlapping: return getOverlappingStatus(e);
    case Kind::compensated: return getCompensatedStatus(e);
    case Kind::onlyPcod: break;
    }
    return getOnlypcodStatus(e, ftgm);
}

// Length of the stretch from `first` to `last`, both counted; wide enough for
// any pair of coordinates.
long long span(int first, int last) { return static_cast<long long>(last) - first + 1; }

// Distance from a bad start to the start of the CDS on its right, both ends counted.
long long badStartLength(const RESelement& e)
{
    // A right CDS frame above 0 measures rightwards, as startFS 100 and beginCdsR 160 giving 61.
    // Otherwise it measures from the right CDS end, as endCdsR 40 and startFS 100 giving 61.
    return e.frameCdsR > 0 ? span(e.startFS, e.beginCdsR) : span(e.endCdsR, e.startFS);
}

// startFS 10 and endFS 19 give 10.
long long regionLength(const RESelement& e) { return span(e.startFS, e.endFS); }

}  // namespace

// Returns 1 whatever was printed; write failures are only detected later by reportsWritten.
int printRawResult(RES& res, float /*startPercentage*/, float ftgm)
{
    filterResults(res);
    for (int i = 0; i < res.nb; ++i) {
        const RESelement& e = res.n[i];
        const Kind kind = kindOf(e);
        const std::optional<std::string> strength = strengthOf(e, kind, ftgm);
        if (!strength) continue;
        if (kind == Kind::badStart) {
            // Twelve space-separated fields: position, strength, status, length, then the left CDS
            // and the right CDS as label, begin, end and frame.
            std::printf("%d %s %s %lld %s %d %d %d %s %d %d %d\n", e.startFS, strength->c_str(),
                        e.status.c_str(), badStartLength(e), e.labelCdsL.c_str(), e.beginCdsL,
                        e.endCdsL, e.frameCdsL, e.labelCdsR.c_str(), e.beginCdsR, e.endCdsR,
                        e.frameCdsR);
        } else {
            // Same twelve fields, but the right CDS comes before the left one here.
            std::printf("%d %s %s %lld %s %d %d %d %s %d %d %d\n", e.startFS, strength->c_str(),
                        e.status.c_str(), regionLength(e), e.labelCdsR.c_str(), e.beginCdsR,
                        e.endCdsR, e.frameCdsR, e.labelCdsL.c_str(), e.beginCdsL, e.endCdsL,
                        e.frameCdsL);
        }
    }
    return 1;
}

// Writes the page in order: banner, parameters, header row, one row per result with a strength,
// then the row count. fw, fstep and startPercentage only appear in the parameters text.
int printWebResults(RES& res, int fw, int fstep, float ftgm, float startPercentage)
{
    filterResults(res);
    int rows = 0;
    // The banner and parameter lines are printed after the TABLE tag and before its first row.
    std::printf("<HTML><BODY BGCOLOR=\"#000000\" TEXT=\"#FFFFFF\">\n<CENTER>\n<TABLE BORDER=2>\n");
    std::printf("<PRE>\n%s</PRE>", trevaneBlockLetters);
    std::printf("<BR><BR>----------------------------------<BR><|*.*.*.*.Trevane Start.*.*.*.*|>"
                "<BR>Trevane is an Zorvan tool for <BR>detecting FrameShift <BR>coding by %s"
                "<BR>----------------------------------<BR><HR><BR><BR>",
                trevaneContact);
    std::printf("----------------------------------<BR>With Parameters: <BR>\n\ttgm : %f<BR>\tw : "
                "%d<BR>\tstep : %d\n<BR>----------------------------------<BR>Bad Start "
                "Percentage : %f<BR>\n",
                static_cast<double>(ftgm), fw, fstep, static_cast<double>(startPercentage));
    std::printf("<TR><TD>FrameShift Type</TD><TD>FrameShift Status</TD><TD>FrameShift "
                "Position</TD><TD>Length</TD><TD>CDS Left Label</TD><TD>CDS Left Start "
                "Position</TD><TD>CDS Left Length</TD><TD>CDS Left Frame</TD><TD>CDS Right "
                "Label</TD><TD>CDS Right Start Position</TD><TD>CDS Right Length</TD><TD>CDS "
                "Right Frame</TR>\n");
    for (int i = 0; i < res.nb; ++i) {
        const RESelement& e = res.n[i];
        const Kind kind = kindOf(e);
        const std::optional<std::string> strength = strengthOf(e, kind, ftgm);
        if (!strength) continue;
        // Both CDS lengths count both ends, as begin 1 and end 300 giving 300. They are computed
        // for every kind, although bad-start rows only use the right one.
        const long long lengthL = span(e.beginCdsL, e.endCdsL);
        const long long lengthR = span(e.beginCdsR, e.endCdsR);
        if (kind == Kind::badStart) {
            // Bad-start rows fill the four left-CDS cells with "***".
            std::printf("<TR><TD>%s</TD><TD>%s</TD><TD>%d</TD><TD>%lld</TD><TD>***</TD><TD>***</"
                        "TD><TD>***</TD><TD>***</TD><TD>%s</TD><TD>%d</TD><TD>%lld</TD><TD>%d</"
                        "TD></TR>\n",
                        e.status.c_str(), strength->c_str(), e.startFS, badStartLength(e),
                        e.labelCdsR.c_str(), e.beginCdsR, lengthR, e.frameCdsR);
        } else {
            std::printf("<TR><TD>%s</TD><TD>%s</TD><TD>%d</TD><TD>%lld</TD><TD>%s</TD><TD>%d</"
                        "TD><TD>%lld</TD><TD>%d</TD><TD>%s</TD><TD>%d</TD><TD>%lld</TD><TD>%d</"
                        "TD></TR>\n",
                        e.status.c_str(), strength->c_str(), e.startFS, regionLength(e),
                        e.labelCdsL.c_str(), e.beginCdsL, lengthL, e.frameCdsL, e.labelCdsR.c_str(),
                        e.beginCdsR, lengthR, e.frameCdsR);
        }
        // Counts printed rows only, so skipped elements are not in the total and it can be below
        // res.nb.
        ++rows;
    }
    std::printf("<BR><HR><BR>Number Of Results : %d<BR><HR><BR><BR>", rows);
    std::printf("</TABLE></CENTER></BODY></HTML>");
    return 1;
}

// True when common::standardOutputWritten reports success; otherwise it writes one message to
// standard error and returns false.
bool reportsWritten()
{
    if (common::standardOutputWritten()) return true;
    std::fputs("Error while writing the report on standard output\n", stderr);
    return false;
}
