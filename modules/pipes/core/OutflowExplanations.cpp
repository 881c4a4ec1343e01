#include "modules/pipes/core/OutflowExplanations.h"

#include "modules/pipes/core/OutflowPrintTexts.h"

#include "modules/pipes/core/PrintTextParts.h"

#include "platform/text/Format.h"

namespace pipes {

namespace {

QString ExplainedMoment(const TOutflowMoment& m)
{
    return m.Date + QStringLiteral(", \\ ") + QString::number(m.Hour) + QStringLiteral(" \\ ч.") + QString::number(m.Minute)
           + QStringLiteral(" \\ м.");
}

// The two µ(Re) lines of page 7 by the range of Re.
QStringList DischargeLines(double re, double mu)
{
    const QString r = FloatToStr(re), m = F(mu);
    if (re < 25)
        return {QStringLiteral("\\mu =Re/48"), QStringLiteral("\\mu = ") + r + QStringLiteral("/48=") + m};
    if (re < 400)
        return {QStringLiteral("\\mu =Re/(1,5+1,4 \\cdot Re)"),
                QStringLiteral("\\mu = ") + r + QStringLiteral("/(1,5+1,4 \\cdot ") + r + QStringLiteral(")=") + m};
    if (re < 10000)
        return {QStringLiteral("\\mu = 0,592 + 0,27 /(^6 \\sqrt Re)"),
                QStringLiteral("\\mu = 0,592 + 0,27 /(^6 \\sqrt ") + r + QStringLiteral(")=") + m};
    if (re <= 300000)
        return {QStringLiteral("\\mu =0,592 + 5,5 / \\sqrt Re"), QStringLiteral("\\mu = 0,592 + 5,5 / \\sqrt ") + r + QStringLiteral(")=") + m};
    return {QString(), QStringLiteral("\\mu = 0,595")};
}

}   // namespace

TOutflowExplanation OutflowExplanation(int page, const TOutflowValues& v, const TOutflowHoleValues& hole,
                                       const TOutflowSegment& segment)
{
    const auto r = [&v](const char* column, int digits = 12, int decimals = 6) { return F(v.R(QString::fromLatin1(column)), digits, decimals); };
    const auto s = [&v](const char* column, int digits = 12, int decimals = 6) { return F(v.S(QString::fromLatin1(column)), digits, decimals); };
    const QString sep = QStringLiteral(";");
    switch (page) {
    case 0:
        if (hole.Kind == 0)
            return {-1, {F(hole.Dekv)}};
        return {0, {F(hole.S), F(hole.Dekv)}};
    case 1:
        return {1,
                {s("GL_FOPRESSURE", 6, 3) + sep + F(v.S(QStringLiteral("GL_FOPRESSURE")) * 1000000, 12, 3) + sep,
                 r("P", 4, 2) + sep + F(v.R(QStringLiteral("P")) * 1000, 6, 2) + sep, s("HT", 4, 2), r("HISP", 12, 3)}};
    case 2:
        return {2,
                {F(hole.Dekv, 12, 3) + QStringLiteral(";2;"), s("GL_FOPRESSURE", 12, 3) + sep + r("P", 12, 3) + sep, r("K5"), F(hole.Re)}};
    case 7: return {7, QStringList{F(hole.Mu), F(hole.Re)} + DischargeLines(hole.Re, hole.Mu)};
    case 8: return {8, {ExplainedMoment(v.Damage), ExplainedMoment(v.Stop), r("T", 7, 2), QString()}};
    case 9: return {9, {r("QE1"), r("T", 7, 2), r("S1"), QString()}};
    case 10: return {10, {ExplainedMoment(v.Stop), ExplainedMoment(v.Close), r("K6", 7, 2), QString()}};
    case 11: {
        switch (PumpFlowRegime(OutflowPump(v))) {
        case 1:
            return {11,
                    {F(v.R(QStringLiteral("QE1")) / 3600) + sep + r("QE1") + sep, r("M") + sep + r("SF") + sep, r("HISP"),
                     QStringLiteral("1")}};
        case 2: return {11, {r("QE1"), r("Q0"), QString(), QStringLiteral("2")}};
        default:
            return {11,
                    {r("K1") + sep + r("K2") + sep + r("P") + sep + s("FGY") + sep,
                     r("K3") + sep + r("Q0") + sep + s("VPR") + sep + r("Z1") + sep,
                     r("Z2") + sep + s("FLENGTH", 12, 3) + sep + r("QE1") + sep, QStringLiteral("3")}};
        }
    }
    case 12: {
        QString volumes;
        for (const TOutflowSegment& g : v.Segments)
            volumes += F(g.V) + sep;
        return {12, {volumes, QString::number(v.Segments.size()), r("S2"), QString()}};
    }
    case 13:
        return {13, {F(segment.B), r("ZM"), s("HT") + sep + r("K4") + sep, F(segment.C)}};
    case 14:
        return {14, {F(v.MaxMu), F(v.MaxArea), F(segment.C), F(segment.QO) + sep + F(segment.QO / 3600) + sep}};
    case 15: return {15, {F(segment.QO), r("K7"), F(segment.V), QString()}};
    case 16:
        return {16, {F(segment.V), s("GL_FDIAMETER") + sep + F(v.Diameter()) + sep, F(segment.S), QString()}};
    case 17: return {17, {F(v.Diameter(), 12, 3), r("G1"), r("QE2"), QString()}};
    case 18: return {18, {r("QE2"), r("K8"), r("CP"), QString()}};
    case 19: return {19, {r("TVE"), r("S1"), r("S2"), r("CP")}};
    case 20: return {20, {r("TVE"), r("GMIN", 12, 3), r("TME"), QString()}};
    case 21: return {21, {r("TVE"), r("CL01", 12, 3), r("TVO"), QString()}};
    case 22: return {22, {r("TVO"), r("P", 12, 3), r("TMO"), QString()}};
    default: return {-2, {}};
    }
}

}   // namespace pipes
