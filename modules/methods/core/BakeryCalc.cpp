#include "modules/methods/core/BakeryCalc.h"

#include "shared/data/ObFunc.h"

#include <algorithm>

namespace methodbook {

namespace {

struct TBakeryFactor
{
    int Kdzv;
    double Wheat, Rye;
};

}   // namespace

TBakeryResult CalculateBakery(const TInputRow& row)
{
    TBakeryResult out;
    const double dust = row.Int(QStringLiteral("SPOSOB")) == 1 ? 0.024 : 0.043;
    const TBakeryFactor factors[] = {{1061, 1.11, 0.98}, {1317, 0.04, 0.04}, {1555, 0.1, 0.2}, {3721, dust, dust}};
    const auto kinds = [&out](int code) -> TBakeryKinds& {
        auto found = std::find_if(out.Kinds.begin(), out.Kinds.end(), [code](const TBakeryKinds& k) { return k.Kdzv == code; });
        if (found != out.Kinds.end())
            return *found;
        out.Kinds.push_back({});
        out.Kinds.back().Kdzv = code;
        return out.Kinds.back();
    };
    const auto perSecond = [](double q, double hourly) { return RoundDigits(q * hourly * 1000 / 3600, 8); };
    const auto perYear = [](double q, double yearly) { return RoundDigits(q * yearly / 1000, 8); };
    const double pmg = row(QStringLiteral("PMG")), pmt = row(QStringLiteral("PMT"));
    const double rmg = row(QStringLiteral("RMG")), rmt = row(QStringLiteral("RMT"));
    const double cmg = row(QStringLiteral("CMG")), cmt = row(QStringLiteral("CMT"));
    const double wheatShare = row(QStringLiteral("PMPR"));
    if (pmg > 0 && pmt > 0)
        for (const TBakeryFactor& f : factors) {
            TBakeryKinds& k = kinds(f.Kdzv);
            k.MudP = f.Wheat, k.MosP = perSecond(f.Wheat, pmt), k.MogP = perYear(f.Wheat, pmg);
            out.Accumulate(f.Kdzv, k.MosP, k.MogP);
        }
    if (rmg > 0 && rmt > 0)
        for (const TBakeryFactor& f : factors) {
            TBakeryKinds& k = kinds(f.Kdzv);
            k.MudR = f.Rye, k.MosR = perSecond(f.Rye, rmt), k.MogR = perYear(f.Rye, rmg);
            out.Accumulate(f.Kdzv, k.MosR, k.MogR);
        }
    if (cmg > 0 && cmt > 0 && wheatShare > 0)
        for (const TBakeryFactor& f : factors) {
            TBakeryKinds& k = kinds(f.Kdzv);
            k.MudS = RoundDigits((100 - wheatShare) * f.Rye / 100 + wheatShare * f.Wheat / 100, 3);
            k.MosS = perSecond(k.MudS, cmt), k.MogS = perYear(k.MudS, cmg);
            out.Accumulate(f.Kdzv, k.MosS, k.MogS);
        }
    return out;
}

}   // namespace methodbook
