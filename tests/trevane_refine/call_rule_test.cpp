// The call model of a locus: what it reads of the locus's layout, which way
// each piece of evidence pushes, and the gates around it; and the start
// codon's odds the two-gene model weighs.
#include <gtest/gtest.h>

#include <cmath>

#include "boundarySignal.h"
#include "callRule.h"
#include "codonUsage.h"

namespace {

FramePair Pair()
{
    FramePair pair;
    pair.up = {1, 1, 60};     // stop codon at 58..60
    pair.down = {2, 20, 99};  // open from 20
    return pair;
}

TEST(CallRule, FeaturesReadTheLayout)
{
    const struct {
        long site, downStart;
        long toUpStop;
        bool near;
    } cases[] = {
        {40, 40, 18, true},   // start at the site
        {21, 40, 37, true},   // 19 nt after the site: still near
        {20, 40, 38, false},  // 20 nt after: not near
        {43, 40, 15, false},  // start before the site
        {40, 0, 18, false},   // no start
        {59, 0, 0, false},    // site past the stop's first base
    };
    for (const auto& c : cases) {
        LocusVerdict v;
        v.site = c.site;
        v.downStart = c.downStart;
        v.upMargin = 7.0;
        v.downMargin = 5.0;
        const CallFeatures f = LocusCallFeatures(Pair(), v);
        EXPECT_EQ(f.toUpStop, c.toUpStop) << "site " << c.site;
        EXPECT_EQ(f.startNearSite, c.near) << "site " << c.site;
        EXPECT_DOUBLE_EQ(f.margin, 5.0);
    }
}

TEST(CallRule, EvidenceForAFrameshiftRaisesTheOdds)
{
    CallFeatures plain;
    plain.score = 2.0;
    plain.margin = 6.0;
    plain.toUpStop = 10;
    const double odds = FrameshiftLogOdds(plain);
    CallFeatures f = plain;
    f.score = 4.0;
    EXPECT_GT(FrameshiftLogOdds(f), odds) << "higher score";
    f = plain;
    f.margin = 12.0;
    EXPECT_GT(FrameshiftLogOdds(f), odds) << "both parts more clearly in their frames";
    f = plain;
    f.toUpStop = 100;
    EXPECT_GT(FrameshiftLogOdds(f), odds) << "up stop farther from the site";
    f = plain;
    f.startNearSite = true;
    EXPECT_LT(FrameshiftLogOdds(f), odds) << "a start just after the site argues for two genes";
    f = plain;
    f.codonContrast = 5.0;
    EXPECT_LT(FrameshiftLogOdds(f), odds)
        << "parts that use codons differently argue for two genes";
    f = plain;
    f.score = 1e9;
    f.margin = 1e9;
    f.codonContrast = 1e9;
    EXPECT_TRUE(std::isfinite(FrameshiftLogOdds(f))) << "score, margin and contrast are clipped";
}

TEST(CallRule, GatesAroundTheModel)
{
    ModelSettings settings;
    StrandText strand;
    for (int i = 0; i < 40; ++i) strand.text += i % 3 ? "GCA" : "TTC";
    LocusVerdict base;
    base.site = 30;
    base.upMargin = 10.0;
    base.downMargin = 10.0;
    base.score = 2.0;
    base.codonContrast = PartsCodonContrast(strand, Pair(), base.site);
    const double odds = FrameshiftLogOdds(LocusCallFeatures(Pair(), base));
    const double any = -100.0;  // the model lets every locus through
    const struct {
        const char* what;
        double least, score, margin;
        Call call;
    } cases[] = {
        {"odds reached", odds, 2.0, 10.0, Call::kFrameshift},
        {"odds not reached", odds + 0.01, 2.0, 10.0, Call::kUncertain},
        {"score under the least score", any, 0.9, 10.0, Call::kUncertain},
        {"a part without coding evidence", any, 2.0, 3.9, Call::kUncertain},
        {"negative score", any, -0.5, 10.0, Call::kNeighbours},
    };
    for (const auto& c : cases) {
        LocusVerdict v = base;
        v.score = c.score;
        v.downMargin = c.margin;
        settings.callOdds = c.least;
        v.codonContrast = 0.0;  // measured by the call
        DecideCall(strand, Pair(), settings, &v);
        EXPECT_EQ(v.call, c.call) << c.what;
    }
}

TEST(StartSignal, AtgBeforeGtgBeforeTtg)
{
    StrandText strand;
    strand.text = "ATGGTGTTG";
    const double atg = StartCodonOdds(strand, 1), gtg = StartCodonOdds(strand, 4),
                 ttg = StartCodonOdds(strand, 7);
    EXPECT_GT(atg, 0.0);
    EXPECT_LT(gtg, 0.0);
    EXPECT_LT(ttg, gtg);
    EXPECT_DOUBLE_EQ(StartOdds(strand, 4), gtg + StartMotifOdds(strand, 4));
}

}  // namespace
