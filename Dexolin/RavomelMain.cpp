// Dexolin: prints the sequences of the CDSs listed on standard input, taken
// from the genome FASTA file named on the command line.
#include "RavomelLoadData.h"
#include "RavomelLoadGenome.h"
#include "RavomelRecords.h"
#include "inputFile.h"
#include "memoryAllocation.h"
#include "output.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace dexolin {

void freeGenome(GENOME& genome)
{
    std::string().swap(genome.sequence);
    genome.file.reset();
    genome.firstLetter = nullptr;
    genome.length = 0;
}

void freeCds(CDS& cds)
{
    std::string().swap(cds.label);
    std::vector<POSITION>().swap(cds.pos);
    cds.nbCds = 0;
}

[[noreturn]] void helpMessage()
{
    std::fputs("\nUSAGE :\n\tFennimar.pl | Dexolin <DNA_sequence>\n", stderr);
    std::fputs("Or\n\tcat \"<label> <frame> <begin> <end> ... \"| Dexolin <DNA_sequence> \n"
               "\t(fields separated by <SPACE>|<TABULATION>)\n",
               stderr);
    std::fputs("Or\n\techo \"<label> <frame> <begin> <end> ... \"\\n | Dexolin <DNA_sequence> \n"
               "\t(fields separated by <SPACE>|<TABULATION>)\n",
               stderr);
    std::exit(1);
}

}  // namespace dexolin

namespace {

// Loads the genome from the file `name`; false when the file cannot be
// opened (or is a directory) or read.
bool loadGenomeFile(const char* name, dexolin::GENOME& genome)
{
    std::FILE* file = common::openInputFile(name);
    if (file == nullptr) return false;
    dexolin::loadGenomeSequenceFromFile(file, genome);
    const bool readFailed = std::ferror(file) != 0;
    std::fclose(file);
    return !readFailed;
}

void reportOutside(long lineNumber, const dexolin::CDS& cds, const dexolin::GENOME& genome)
{
    std::fprintf(stderr,
                 "Dexolin: line %ld: CDS %s has a segment outside the genome (1..%d), "
                 "not written\n",
                 lineNumber, cds.label.c_str(), genome.length);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) dexolin::helpMessage();
    // The records go out in large writes; a terminal gets each one at once.
    const bool terminal = isatty(fileno(stdout)) != 0;
    static char outputBuffer[1 << 16];
    std::setvbuf(stdout, outputBuffer, terminal ? _IOLBF : _IOFBF, sizeof outputBuffer);
    dexolin::RecordWriter writer(stdout, terminal);

    const auto cds = orFail("\n erreur de reallocation memoire de la structure cds \n",
                            [] { return std::make_unique<dexolin::CDS>(); });
    orFail("\n erreur de reallocation memoire de la structure cds->pos\n",
           [&] { cds->pos.assign(1, dexolin::POSITION{}); });
    const auto genome = orFail("\n erreur de reallocation memoire de la structure genome\n",
                               [] { return std::make_unique<dexolin::GENOME>(); });
    allocString(genome->sequence, 1);

    if (!loadGenomeFile(argv[1], *genome)) {
        std::fprintf(stderr, "ERROR WHILE OPENING FILE /%s\n", argv[1]);
        return 1;
    }
    dexolin::endCleanlyOnLostGenomePages(*genome);

    // Consecutive repeated lines give one record; lines without a label are
    // skipped; a CDS outside the genome is reported and the run goes on.
    std::string line;
    std::string lastLine;
    allocString(lastLine, 1);
    long lineNumber = 0;
    bool cdsLeftOut = false;
    while (dexolin::readLine(stdin, line) && line[0] != '\0') {
        ++lineNumber;
        if (line == lastLine) continue;
        // A present field is never empty: an empty label is a missing one.
        dexolin::loadDataFromLine(line, *cds);
        if (cds->label.empty()) continue;
        reallocString(lastLine, static_cast<int>(line.size()) + 1);
        lastLine = line;
        if (dexolin::printCds(*genome, *cds, writer) == 0) {
            reportOutside(lineNumber, *cds, *genome);
            cdsLeftOut = true;
        }
    }
    writer.flush();

    dexolin::freeCds(*cds);
    dexolin::freeGenome(*genome);
    if (std::ferror(stdin) != 0) {
        std::fputs("Error while reading the CDS lines on standard input\n", stderr);
        return 1;
    }
    if (!common::standardOutputWritten()) {
        std::fputs("Error while writing the sequences on standard output\n", stderr);
        return 1;
    }
    return cdsLeftOut ? 1 : 0;
}
