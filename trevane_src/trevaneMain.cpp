// trevane: detects frameshifts from coding-probability curves and two CDS
// lists, and reports them as raw lines or HTML pages (one per curve).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "memoryAllocation.h"
#include "trevaneCodingMap.h"
#include "trevaneLoadFromFile.h"
#include "trevaneReport.h"
#include "trevaneWalk.h"

namespace {

const char separator[] = "--------------------------------------\n";

const char usage[] =
    "\nUsage of  TREVANE:\n"
    "\t-c <curve_file> (this program accept 3 differents curve files trevane\n"
    "\t-l <cds_lst_file> : cds list (find with tamsil_orf for example)\n"
    "\t-f <cds_comb> : filtered cds file (computed by Selvigo for example)\n"
    "\t-w <value> : change the window where the codage probability mean is computed "
    "(maximum value 1.0)\n"
    "\t-t <value> : change threshold (<1.0)\n"
    "\t-r : raw output\n"
    "\t-d : database format output\n"
    "\t-o : web format output\n\n";

[[noreturn]] void argumentError()
{
    std::fputs("Error :\n\tCheck your arguments\n", stderr);
    std::exit(1);
}

void progress(const char* text) { std::fprintf(stderr, "%s\n%s", text, separator); }

// Value of a numeric option; a missing value is an argument error.
const char* numericValue(const char* argument)
{
    if (argument == nullptr) argumentError();
    return argument;
}

int lastPosition(const PK& pk) { return pk.nb >= 0 ? pk.n[pk.nb].posNuc : 0; }

void printReport(RES& res, char display, int fw, int fstep, float ftgm, float startPercentage)
{
    if (display == 'r') {
        printRawResult(res, startPercentage, ftgm);
    } else {
        printWebResults(res, fw, fstep, ftgm, startPercentage);
    }
}

}  // namespace

// Copy of `argument` (the option's value) stored in `filename`.
std::string& getFileName(std::string& filename, const char* argument)
{
    if (argument == nullptr) argumentError();
    allocString(filename, static_cast<int>(std::char_traits<char>::length(argument)) + 1);
    filename = argument;
    return filename;
}

// Stores a copy of `argument` at index `nb` of `filename`, which grows by one.
std::vector<std::string>& getCurveFileName(std::vector<std::string>& filename, const char* argument,
                                           int nb)
{
    if (argument == nullptr) argumentError();
    filename.resize(static_cast<std::size_t>(nb) + 1);
    getFileName(filename[static_cast<std::size_t>(nb)], argument);
    return filename;
}

namespace {

// What the command line asks for.
struct Settings {
    std::vector<std::string> fileNameCurve;
    int nbCurveFile = 0;
    std::string filteredCdsFile;
    std::string cdsFile;
    bool hasFilteredCdsFile = false;
    bool hasCdsFile = false;
    char display = 'w';
    int fw = 0;
    int fstep = 0;
    float ftgm = 0;
    float startPercentage = 5.0f;
};

void printBanner()
{
    std::fprintf(stderr, "\n%s", trevaneBlockLetters);
    std::fprintf(stderr,
                 "\n\n--------------------------------------\n<|*.*.*.*.Trevane Start.*.*.*.*|>\n"
                 "Trevane is an Zorvan tool for \ndetecting FrameShift \ncoding by %s\n"
                 "--------------------------------------\n",
                 trevaneContact);
    std::fputs("01 04 2004 VERSION\n", stderr);
}

// Reads option `arg` and its value; returns how many arguments it took.
int readOption(Settings& set, const char* arg, const char* value)
{
    if (arg[0] != '-') argumentError();
    switch (arg[1]) {
    case 'c':
        getCurveFileName(set.fileNameCurve, value, set.nbCurveFile);
        ++set.nbCurveFile;
        break;
    case 'l':
        getFileName(set.cdsFile, value);
        set.hasCdsFile = true;
        break;
    case 'f':
        getFileName(set.filteredCdsFile, value);
        set.hasFilteredCdsFile = true;
        break;
    case 'w': set.fw = readInteger(numericValue(value)); break;
    case 's': set.fstep = readInteger(numericValue(value)); break;
    case 't': set.ftgm = readDecimal(numericValue(value)); break;
    case 'b': set.startPercentage = static_cast<float>(readInteger(numericValue(value))); break;
    case 'r':
    case 'd': set.display = arg[1]; break;
    case 'o': set.display = 'w'; break;
    default: argumentError();
    }
    return (arg[1] == 'r' || arg[1] == 'd' || arg[1] == 'o') ? 1 : 2;
}

// The settings of the command line, with the defaults of what it leaves out;
// a wrong command line ends the run.
Settings parseArguments(int argc, char** argv)
{
    Settings set;
    std::fprintf(stderr, "Argument number : %d\n%s", argc, separator);
    if (argc < 8 || argc > 15) {
        std::fputs(usage, stderr);
        std::exit(1);
    }
    // argv[argc] is a null pointer: the value of a last option is missing.
    for (int nbArg = 1; nbArg != argc;) nbArg += readOption(set, argv[nbArg], argv[nbArg + 1]);
    // Every run needs its three inputs, and the walk needs a positive step
    // and a positive threshold to move and to stop.
    if (set.nbCurveFile == 0 || !set.hasFilteredCdsFile || !set.hasCdsFile) argumentError();
    if (set.fstep < 0 || set.ftgm < 0) argumentError();

    if (set.ftgm == 0) set.ftgm = 0.5f;
    if (set.fstep == 0) set.fstep = 2;
    if (set.fw == 0) set.fw = 30;
    std::fputs("Arguments Fetched\n", stderr);
    std::fprintf(stderr,
                 "With : \n\tCurve Files: %s\n\tFiltered Cds File: %s\n\tNon Filtered Cds: "
                 "%s\n\tDisplay Type: %c\n\ttgm : %f\n\tw : %d\n\tstep : %d\n\n%s",
                 set.fileNameCurve[0].c_str(), set.filteredCdsFile.c_str(), set.cdsFile.c_str(),
                 set.display, static_cast<double>(set.ftgm), set.fw, set.fstep, separator);
    return set;
}

struct Inputs {
    std::vector<PK> pk;  // curve 1 first
    CDS cds;
    CDSBEFOREFILTER cdsPreFilter;
};

void loadCdsLists(const Settings& set, Inputs& in)
{
    in.cds = loadCdsFile(set.filteredCdsFile);
    progress("Filtered Cds File Loaded");
    in.cdsPreFilter = loadCdsBeforeFilterFile(set.cdsFile);
    progress("Non Filtered Cds File Loaded");
}

// Curve 1 is the last -c name given, curve 2 the one before, curve 3 the one
// before that; at most three curves are analysed. With one curve the CDS
// lists are loaded first, with more the curves are.
Inputs loadInputs(const Settings& set)
{
    Inputs in;
    const int nbCurves = std::min(set.nbCurveFile, 3);
    in.pk.resize(static_cast<std::size_t>(nbCurves));
    const char* const loaded[] = {"Curve Files 1 Loaded", "Curve Files 2 Loaded",
                                  "Curve Files 3 Loaded"};
    if (nbCurves == 1) loadCdsLists(set, in);
    for (int c = 0; c < nbCurves; ++c) {
        in.pk[c] = loadCurveFile(set.fileNameCurve, set.nbCurveFile - 1 - c);
        progress(loaded[c]);
    }
    if (nbCurves > 1) loadCdsLists(set, in);
    return in;
}

// Analyses every curve and writes the reports; returns the exit status.
int run(const Settings& set, const Inputs& in)
{
    progress("Start Computing ...");
    // One map for every curve, long enough for the longest of them.
    int mapEnd = 0;
    for (const PK& curve : in.pk) mapEnd = std::max(mapEnd, lastPosition(curve));
    const BK bk = booleanAffectation(in.cdsPreFilter, mapEnd);
    progress("Boolean Affectation Ended");

    const char* const determined[] = {"Determine Frame Shift 1 Ended",
                                      "Determine Frame Shift 2 Ended",
                                      "Determine Frame Shift 3 Ended"};
    const int nbCurves = static_cast<int>(in.pk.size());
    std::vector<RES> res(in.pk.size());
    for (int c = 0; c < nbCurves; ++c) {
        res[c] =
            determineFrameShift(in.pk[c], bk, in.cdsPreFilter, in.cds, set.fw, set.fstep, set.ftgm);
        progress(nbCurves == 1 ? "Determine Frame Shift Ended" : determined[c]);
    }
    for (RES& result : res) {
        printReport(result, set.display, set.fw, set.fstep, set.ftgm, set.startPercentage);
    }
    return reportsWritten() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    printBanner();
    const Settings settings = parseArguments(argc, argv);
    const Inputs inputs = loadInputs(settings);
    return run(settings, inputs);
}
