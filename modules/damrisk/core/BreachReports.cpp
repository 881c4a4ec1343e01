/*
 * Turns the results of a dam-breach run into what the reports receive: lists of name=value strings
 * and in-memory tables. The extended list begins with the brief one, so a variable added there
 * appears in both. The table functions share one pattern: Define lays out the fields and opens the
 * table empty, then each record is appended, set field by field and posted, and First moves back
 * to the start. The names are the link to the reports and often differ from the members they take.
 */
#include "modules/damrisk/core/BreachReports.h"

#include "shared/data/kvMemoryData.h"

#include "platform/data/Field.h"
#include "platform/text/Format.h"

#include <cmath>

namespace damrisk {

namespace {

QString Fixed3(double value)
{
    return FloatToStrF(value, TFloatFormat::ffFixed, 15, 3);
}

double Rounded(double value, int decimals)
{
    // Halves go away from zero. For example, 1.23456 to 4 decimals passes through 12345.6 and
    // 12346 to 1.2346.
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

// A table's fields: every name a float unless listed as integer or Boolean.
struct TTableLayout
{
    // Callers fill the members by position, so their order must stay floats, integers, Booleans.
    QStringList Floats;
    QStringList Integers;
    QStringList Booleans;
};

void Define(TkvMemoryData& table, const TTableLayout& layout)
{
    // The table may still be open with the fields of an earlier report, so it is closed before
    // they are replaced.
    if (table.Active())
        table.Close();
    table.FieldDefs().Clear();
    for (const QString& name : layout.Integers)
        table.FieldDefs().Add(name, ftInteger);
    for (const QString& name : layout.Floats)
        table.FieldDefs().Add(name, ftFloat);
    for (const QString& name : layout.Booleans)
        table.FieldDefs().Add(name, ftBoolean);
    table.Open();
    table.EmptyTable();
}

// Writes to the current record, so Append has to come before it and Post after the last field.
void Set(TkvMemoryData& table, const char* name, const QVariant& value)
{
    table.FieldByName(QString::fromLatin1(name))->SetAsVariant(value);
}

}   // namespace

QStringList BriefReportVariables(const QString& accidentId, const TBreachRun& run)
{
    // The full and the specific outflow are both a member Q, but of different variants: Calc[0]
    // gives the full one, Calc[1] the specific one.
    const TStep2Calc& full = run.Stage2.Calc[0];
    return {QStringLiteral("CrashID=") + accidentId,
            QStringLiteral("МаксПолнРасх=") + FloatToStr(full.Q),
            QStringLiteral("МаксУделРасх=") + FloatToStr(run.Stage2.Calc[1].Q),
            QStringLiteral("МаксШир=") + FloatToStr(full.b1),
            QStringLiteral("ГлПотока=") + FloatToStr(full.h1),
            QStringLiteral("СкПотока=") + FloatToStr(full.u)};
}

QStringList ExtendedReportVariables(const QString& accidentId, const TBreachRun& run, double notk)
{
    QStringList variables = BriefReportVariables(accidentId, run);
    const TStep2& stage = run.Stage2;
    variables << QStringLiteral("Step2_notk=") + Fixed3(notk) << QStringLiteral("Step2_hmax=") + Fixed3(stage.hMax)
              << QStringLiteral("Step2_umax=") + Fixed3(stage.uMax) << QStringLiteral("Step2_bmax=") + Fixed3(stage.bEnd);
    // The variant's number ends the name: h becomes Step2_h1 and Step2_h2, while hmax1 becomes
    // Step2_hmax11 and Step2_hmax12.
    for (int n = 1; n <= 2; ++n) {
        const TStep2Calc& c = stage.Calc[n - 1];
        // The names are those of the report, not of the members: hcr takes hsr, ld0 takes L0 and
        // bmax takes bEnd.
        const std::pair<const char*, double> values[] = {
            {"qmax", c.Q},   {"h", c.h1},     {"b", c.b1},       {"hmax", c.Reserved}, {"hkr", c.hkr},   {"K0", c.K0},
            {"ikr", c.ikr},  {"h0", c.h0},    {"h0f", c.h0f},    {"u", c.u},           {"hcr", c.hsr},   {"hmax1", c.hmax},
            {"hmin1", c.hmin}, {"fi1", c.phi1}, {"fi2", c.phi2}, {"j", c.j},           {"eta1", c.eta1}, {"eta2", c.eta2},
            {"l", c.L},      {"ld0", c.L0},   {"x", c.X},        {"bmax", c.bEnd}};
        for (const auto& [name, value] : values)
            variables << QStringLiteral("Step2_%1%2=").arg(QLatin1String(name)).arg(n) + Fixed3(value);
        variables << QStringLiteral("Step2_ind%1=%2").arg(n).arg(c.StepIndex);
    }
    return variables;
}

void FillStepTable(TkvMemoryData& table, const std::vector<TStep1>& steps)
{
    Define(table, {{"y", "b", "l", "deltab", "deltay", "hsmall", "q", "qsmall", "crp", "n", "k", "d", "de", "u", "u0",
                    "u027", "ukri", "r", "w0", "deltat", "t", "deltaw", "mu", "deltav", "v", "deltah", "f", "vmax",
                    "roj", "h"},
                   {"ind"},
                   {"endcalc"}});
    // Step 0 holds the starting state and gets no row, so ind equals the index in steps. With one
    // step or none the table stays empty.
    for (size_t i = 1; i < steps.size(); ++i) {
        const TStep1& s = steps[i];
        table.Append();
        Set(table, "ind", int(i));
        // Members that differ only in case get distinct names: q is Q and qsmall is q, h is H and
        // hsmall is h. u027 is the velocity bound by which NextStep chooses the formula of mu.
        // Only y, u, u0, u027 and mu are rounded.
        const std::pair<const char*, double> values[] = {
            {"y", Rounded(s.y, 4)}, {"b", s.b},   {"l", s.l},     {"deltab", s.db}, {"deltay", s.dy},
            {"hsmall", s.h},        {"q", s.Q},   {"qsmall", s.q}, {"crp", s.Cgr},  {"n", s.n},
            {"k", s.k},             {"d", s.d},   {"de", s.dE},   {"u", Rounded(s.u, 3)}, {"u0", Rounded(s.u0, 3)},
            {"u027", Rounded(2.7 * s.u0, 3)},     {"ukri", s.ukr}, {"r", s.R},      {"w0", s.W0},
            {"deltat", s.dt},       {"t", s.T},   {"deltaw", s.dW}, {"mu", Rounded(s.mu, 4)}, {"deltav", s.dV},
            {"v", s.V},             {"deltah", s.dH}, {"f", s.F}, {"vmax", s.Reserved1}, {"roj", s.Reserved2},
            {"h", s.H}};
        for (const auto& [name, value] : values)
            Set(table, name, value);
        Set(table, "endcalc", s.End);
        table.Post();
    }
    table.First();
}

void FillSearchTable(TkvMemoryData& table, const TStep2Calc& variant)
{
    Define(table, {{"h", "dh", "omega", "hi", "r", "c", "dk", "kr"}, {"ind"}, {"endcalc"}});
    // Unlike the step table, this one includes the first row; endcalc marks a row whose Found is
    // set.
    for (const TStep2Iteration& row : variant.Rows) {
        table.Append();
        const std::pair<const char*, double> values[] = {{"h", row.h},   {"dh", row.dh}, {"omega", row.omega},
                                                         {"hi", row.chi}, {"r", row.r},   {"c", row.C},
                                                         {"dk", row.dk},  {"kr", row.Kr}};
        for (const auto& [name, value] : values)
            Set(table, name, value);
        Set(table, "endcalc", row.Found);
        table.Post();
    }
    table.First();
}

void FillSectionTable(TkvMemoryData& table, const TStep3& stage)
{
    Define(table, {{"li", "dist", "al", "ar", "ad", "zl", "zr", "zcr", "ii", "ik", "ui", "hi", "bi", "xi", "hkr", "hh",
                    "m", "ci", "ri", "ucp", "ccp", "rcp", "s", "p", "sk", "lismall", "t"},
                   {"nn"},
                   {}});
    // The first section gets no row, though the stage-3 charts draw it. nn is the section's own
    // number, not the loop index.
    for (size_t i = 1; i < stage.Sections.size(); ++i) {
        const TValleySection& s = stage.Sections[i];
        table.Append();
        Set(table, "nn", s.num);
        // Three names are easy to mix up: li takes L, dist takes li and lismall takes l.
        const std::pair<const char*, double> values[] = {
            {"li", s.L},   {"dist", s.li}, {"al", s.AOL}, {"ar", s.AOR}, {"ad", s.AD},   {"zl", s.ZL},  {"zr", s.ZR},
            {"zcr", s.zsr}, {"ii", s.I},   {"ik", s.ik},  {"ui", s.u},   {"hi", s.h},    {"bi", s.b},   {"xi", s.X},
            {"hkr", s.hkr}, {"hh", s.hH},  {"m", s.m},    {"ci", s.C},   {"ri", s.R},    {"ucp", s.usr}, {"ccp", s.Csr},
            {"rcp", s.Rsr}, {"s", s.S},    {"p", s.P},    {"sk", s.Sk},  {"lismall", s.l}, {"t", s.T}};
        for (const auto& [name, value] : values)
            Set(table, name, value);
        table.Post();
    }
    table.First();
}

}   // namespace damrisk
