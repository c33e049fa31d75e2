/*
 * Loads the genome either in place, as a mapped file laid out as equalLinesOf requires, or copied
 * into one in-memory sequence, then writes CDS records from it. loadGenomeSequenceFromFile fills
 * the GENOME fields that RecordWriter reads letters from. printCds writes only CDSs that pass
 * insideGenome. endCleanlyOnLostGenomePages must come after loading, as it installs its handler
 * only when a mapping was kept.
 */
#include "RavomelLoadGenome.h"

#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>

#include "RavomelGenomeInPlace.h"
#include "genomeFasta.h"

namespace dexolin {

namespace {

extern "C" void genomePagesLost(int /*signal*/)
{
    static const char kMessage[] =
        "Error while reading the genome file: it was shortened during the run\n";
    // Only async-signal-safe calls here.
    const ssize_t written = write(STDERR_FILENO, kMessage, sizeof kMessage - 1);
    // The result is dropped: the process ends on the next line whatever write did.
    static_cast<void>(written);
    _exit(1);
}

}  // namespace

void endCleanlyOnLostGenomePages(const GENOME& genome)
{
    if (genome.file) std::signal(SIGBUS, genomePagesLost);
}

bool insideGenome(const GENOME& genome, const CDS& cds)
{
    for (int s = 0; s < cds.nbCds; ++s) {
        const POSITION& segment = cds.pos[static_cast<std::size_t>(s)];
        // For example, begin 0 with end 5 fails here, while begin 5 with end 0 passes, as
        // RecordWriter::write skips that segment.
        if (segment.begin <= segment.end && (segment.begin < 1 || segment.end > genome.length)) {
            return false;
        }
    }
    return true;
}

GENOME& loadGenomeSequenceFromFile(std::FILE* file, GENOME& genome)
{
    orFail("\n erreur de reallocation memoire de la structure genome\n", [&] {
        // The in-place fields are cleared first, so a reloaded genome never keeps pointing into a
        // released mapping.
        genome.file.reset();
        genome.firstLetter = nullptr;
        genome.lineWidth = 0;
        auto mapped = std::make_unique<const common::MappedFile>(file);
        const std::optional<EqualLines> lines =
            mapped->mapped() ? equalLinesOf(mapped->begin(), mapped->end()) : std::nullopt;
        if (lines) {
            genome.sequence.clear();
            genome.length = static_cast<int>(lines->letters);
            genome.firstLetter = mapped->begin() + lines->first;
            genome.lineWidth = lines->width;
            // Ownership moves last, after firstLetter was taken from the mapping, which the
            // pointer stays valid with.
            genome.file = std::move(mapped);
        } else {
            mapped.reset();
            common::readAllRecordsWithoutHeadersOrBlanks(file, genome.sequence);
            genome.length = static_cast<int>(genome.sequence.size());
        }
    });
    return genome;
}

int printCds(const GENOME& genome, const CDS& cds, RecordWriter& writer)
{
    if (!insideGenome(genome, cds)) return 0;
    // Only reached once every segment passed insideGenome; the header is flushed before the error
    // ends the process.
    if (cds.nbCds == 0) {
        writer.writeHeader(cds);
        writer.flush();
        std::fputs("Erreur dans le formatage des donnees\n", stderr);
        std::exit(1);
    }
    writer.write(genome, cds);
    return 1;
}

int printCds(const GENOME& genome, const CDS& cds)
{
    // This writer flushes each record (everyRecord true), since it is gone when the call returns.
    RecordWriter writer(stdout, true);
    return printCds(genome, cds, writer);
}

}  // namespace dexolin
