// Frameshifted gene and its repaired protein (see frameshiftGene.h).
#include "frameshiftGene.h"

#include "boundarySignal.h"

namespace {

// Amino acids by codon, letters ordered T C A G.
const char kCode11[] = "FFLLSSSSYY**CC*WLLLLPPPPHHQQRRRRIIIMTTTTNNKKSSRRVVVVAAAADDEEGGGG";

// T C A G give 0..3, the order the table's codons follow.
int sLetterIndex(char c)
{
    switch (c) {
    case 'T': return 0;
    case 'C': return 1;
    case 'A': return 2;
    case 'G': return 3;
    default: return -1;
    }
}

}  // namespace

char TranslateCodon(const char* codon)
{
    int index = 0;
    // index = 16*first + 4*second + third, so "ATG" gives 2*16 + 0*4 + 3 = 35.
    for (int i = 0; i < 3; ++i) {
        const int v = sLetterIndex(codon[i]);
        // Any other letter, lowercase included, gives X.
        if (v < 0) return 'X';
        index = 4 * index + v;
    }
    return kCode11[index];
}

FrameshiftGene MakeFrameshiftGene(const StrandText& strand, const CodingEvidence& ev,
                                  const FramePair& pair, const LocusVerdict& verdict,
                                  double signalWeight)
{
    FrameshiftGene gene;
    gene.site = verdict.site;
    gene.downEnd = pair.down.end;
    gene.direction = verdict.direction;
    // Example: down frame 2 and site 10 give ((2 - 10) % 3 + 3) % 3 = (-2 + 3) % 3 = 1.
    gene.downPhase = static_cast<int>(((pair.down.frame - verdict.site) % 3 + 3) % 3);
    gene.upStart = pair.up.begin;
    // When no start codon is found, upStart stays at the open frame's first letter.
    double best = 0.0;
    bool found = false;
    // Only whole codons that end before the site are tried.
    for (long s = pair.up.begin; s + 3 <= verdict.site; s += 3) {
        if (!IsStartCodon(strand, s)) continue;
        const double v =
            ev.Sum(pair.up.frame, s, verdict.site - 1) + signalWeight * StartOdds(strand, s);
        // The strict comparison keeps the earliest of tied starts.
        if (!found || v > best) {
            best = v;
            gene.upStart = s;
            found = true;
        }
    }
    return gene;
}

std::string RepairedProtein(const StrandText& strand, const FrameshiftGene& gene)
{
    const std::string& text = strand.text;
    // Letters upStart .. site - 1; the text is indexed from 0.
    std::string dna = text.substr(static_cast<size_t>(gene.upStart - 1),
                                  static_cast<size_t>(gene.site - gene.upStart));
    // Direction +1 skips letter `site` and continues from site + 1; direction -1 keeps it and puts
    // an N before it.
    if (gene.direction > 0)
        dna += text.substr(static_cast<size_t>(gene.site),
                           static_cast<size_t>(gene.downEnd - gene.site));
    else
        dna += "N" + text.substr(static_cast<size_t>(gene.site - 1),
                                 static_cast<size_t>(gene.downEnd - gene.site + 1));
    std::string protein;
    // One or two letters left over after the last whole codon are not translated.
    for (size_t i = 0; i + 3 <= dna.size(); i += 3) protein += TranslateCodon(dna.c_str() + i);
    if (!protein.empty() && IsStartCodon(strand, gene.upStart)) protein[0] = 'M';
    if (!protein.empty() && protein.back() == '*') protein.pop_back();
    return protein;
}
