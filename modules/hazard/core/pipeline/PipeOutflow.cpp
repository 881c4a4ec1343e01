/*
 * Computes how gas leaves a ruptured pipeline for three methods, with the method row serving as
 * input, working store and output at once. Results go into columns and later formulas read them
 * back, so the order of the writes is part of the calculation. The two trunk methods share a table
 * of steps, the constants of the two sections' transients and the treatment of the parts cut off
 * by the line valves; the process line does the same work for one section by itself. Calculate has
 * to run before Series, Descriptors and WriteTable, since those read the stored results.
 */
#include "modules/hazard/core/pipeline/PipeOutflow.h"

#include "modules/hazard/core/fire/FireTable.h"
#include "modules/hazard/core/shockwave/WaveTable.h"

#include <cmath>
#include <numbers>
#include <tuple>

namespace heldra {

namespace {

double in(const TMethodRow& row, const char* column)
{
    return row.Value(QLatin1String(column));
}

void put(TMethodRow& row, const char* column, double value)
{
    row.Set(QLatin1String(column), value);
}

// Stores a result that is not a number as 0.
void putOrZero(TMethodRow& row, const char* column, double value)
{
    // The test rejects infinities as well as NaN, so a division by zero also ends as 0 and later
    // steps read a finite number.
    put(row, column, std::isfinite(value) ? value : 0);
}

QStringList columnList(std::initializer_list<const char*> names)
{
    QStringList columns;
    for (const char* name : names)
        columns << QLatin1String(name);
    return columns;
}

// The inputs of a trunk pipeline between two compressor stations and the results both of its
// methods write.
const std::initializer_list<const char*> TrunkColumns = {
    "N",   "D",   "Q0",  "K1",  "V",   "K3",   "GMIN", "WIND_TEMP", "K14", "X",    "P",    "METEO_PPA", "WIND_DEGREE",
    "T",   "QE1", "QE2", "G1_1", "G1_2", "C0",  "TOX",  "Z1",        "Z2",  "XI",   "XJ",   "XT",        "XT1",
    "ZI",  "ZI1", "G",   "K2",  "K4",  "K5",   "G2_1", "G2_2",      "K6",  "K7",   "WIND_SPEED", "K8",  "TVO",
    "TMO", "TVE", "TME", "SF",  "HISP", "K9",  "K10",  "K13",       "K11", "K12",  "K15",  "K16",       "K17", "K18"};

// The lines every outflow method refuses with, in their order, up to the compressibility; the
// trunk's length has its own text. A negative step is refused too: the table would never end.
QStringList outflowCheckLines(const TMethodRow& row, const QString& lengthLine)
{
    // Zero counts as "not given" throughout. The texts also tell what the oddly named columns hold
    // here: D the inner diameter, N the hydraulic resistance coefficient, V the adiabatic
    // exponent, K3 the gas constant, GMIN the compressibility, T the duration and WIND_DEGREE the
    // time step of the table.
    QStringList lines;
    CheckLine(lines, in(row, "T") == 0, QStringLiteral("- не указана продолжительность расчета"));
    CheckLine(lines, in(row, "D") == 0, QStringLiteral("- не указан внутренний диаметр"));
    CheckLine(lines, in(row, "X") == 0, lengthLine);
    CheckLine(lines, in(row, "V") == 0, QStringLiteral("- не указан показатель адиабаты газа"));
    CheckLine(lines, in(row, "V") == 1, QStringLiteral("- показатель адиабаты газа не может быть равен 1"));
    CheckLine(lines, in(row, "N") == 0, QStringLiteral("- не указан коэффициент гидравлического сопротивления"));
    CheckLine(lines, in(row, "WIND_DEGREE") == 0, QStringLiteral("- не указан шаг расчета"));
    CheckLine(lines, in(row, "WIND_DEGREE") < 0, QStringLiteral("- шаг расчета должен быть больше нуля"));
    CheckLine(lines, in(row, "K3") == 0, QStringLiteral("- не указана газовая постоянная"));
    CheckLine(lines, in(row, "GMIN") == 0, QStringLiteral("- не указан коэфф. сжимаемости газа до разрыва"));
    return lines;
}

// The lines the trunk methods refuse with; the zero mean temperatures are refused too, for the time
// constants divide by them.
QStringList trunkCheckLines(const TMethodRow& row)
{
    QStringList lines = outflowCheckLines(row, QStringLiteral("- не указано расстояние между КС"));
    CheckLine(lines, in(row, "WIND_TEMP") == 0, QStringLiteral("- не указана средняя температура газа до разрыва"));
    CheckLine(lines, in(row, "K14") == 0, QStringLiteral("- не указана средняя температура газа на отсеченном участке"));
    CheckLine(lines, in(row, "G1_1") == 0, QStringLiteral("- не указана средняя температура газа на первом участке"));
    CheckLine(lines, in(row, "G1_2") == 0, QStringLiteral("- не указана средняя температура газа на втором участке"));
    CheckLine(lines, in(row, "Z1") == 0, QStringLiteral("- не указано расстояния от места разрыва до КС1"));
    CheckLine(lines, in(row, "Z2") == 0, QStringLiteral("- не указано расстояния от места разрыва до КС2"));
    return lines;
}

// The transients of the two sections from the stored results.
TOutflowTransient firstSection(const TMethodRow& row)
{
    // The order is positional: gas mass, adiabatic outflow mass, time constant, η. The last two
    // come from transientConstants, so a transient built before that call would use whatever the
    // row held earlier.
    return {in(row, "G2_1"), in(row, "K6"), in(row, "TVO"), in(row, "TVE")};
}

TOutflowTransient secondSection(const TMethodRow& row)
{
    return {in(row, "G2_2"), in(row, "K7"), in(row, "TMO"), in(row, "TME")};
}

// Steps 9 to 12 of both trunk methods: the rates when the line valves close, the cut-off parts'
// sound speed and time constants and the gas they release after closing.
void cutOffParts(TMethodRow& row)
{
    const double k = in(row, "V");
    const double lambda = in(row, "N");
    const double d = in(row, "D");
    // Needs TVO, TVE, TMO and TME in place, so transientConstants must have run. The values are
    // stored unfiltered here; both callers turn the non-finite ones into 0 afterwards.
    put(row, "K9", firstSection(row).Flow(in(row, "ZI")));
    put(row, "K10", secondSection(row).Flow(in(row, "ZI1")));
    // The cut-off parts have a mean temperature of their own, K14, so their sound speed differs
    // from the WIND_SPEED of the transient.
    const double ax = GasSoundSpeed(k, in(row, "K3"), in(row, "GMIN"), in(row, "K14"));
    put(row, "K13", ax);
    put(row, "K11", OutflowTimeConstant(in(row, "XI"), ax, k, lambda, d));
    put(row, "K12", OutflowTimeConstant(in(row, "XJ"), ax, k, lambda, d));
    // Rate at closing times time constant is the whole area under an exponentially falling rate:
    // 50 at closing with a constant of 120 gives 6000.
    put(row, "K15", in(row, "K11") * in(row, "K9"));
    put(row, "K16", in(row, "K12") * in(row, "K10"));
}

// Steps 1 to 10 of both trunk methods, each with the name its message gives a result that is not a
// number.
struct TTrunkStep
{
    const char* Column;
    // Reads the row and leaves the writing to the caller, which decides what happens to a result
    // that is not a number.
    double (*Formula)(const TMethodRow& row);
    // Used by the multi-strand method alone; the single pipeline stores 0 and goes on without a
    // message.
    const char* Message;
};

const TTrunkStep TrunkSteps[] = {
    {"G", [](const TMethodRow& r) { return in(r, "K1") * in(r, "Q0") * 1e6 / 86400; }, "Gкс"},
    {"K2",
     [](const TMethodRow& r) {
         // The square of the pressure, not the pressure, falls linearly along the pipe. With P =
         // 7, METEO_PPA = 1 and the rupture halfway, 49 - 48 * 0.5 = 25 gives 5, where a linear
         // fall would give 4.
         const double start = in(r, "P") * in(r, "P");
         return std::sqrt(start - (start - in(r, "METEO_PPA") * in(r, "METEO_PPA")) * in(r, "Z1") / in(r, "X"));
     },
     "Po"},
    {"K4", [](const TMethodRow& r) { return in(r, "G") * in(r, "XT"); }, "Mкс1"},
    {"K5", [](const TMethodRow& r) { return in(r, "G") * in(r, "XT1"); }, "Mкс2"},
    // The first section gains the gas its station delivers until the valve closes, the second loses it.
    {"G2_1",
     [](const TMethodRow& r) {
         return in(r, "K4") + SectionGasMass(in(r, "Z1"), in(r, "D"), in(r, "QE1"), in(r, "K3"), in(r, "GMIN"), in(r, "G1_1"));
     },
     "Мг1"},
    {"G2_2",
     [](const TMethodRow& r) {
         return SectionGasMass(in(r, "Z2"), in(r, "D"), in(r, "QE2"), in(r, "K3"), in(r, "GMIN"), in(r, "G1_2")) - in(r, "K5");
     },
     "Мг2"},
    {"K6", [](const TMethodRow& r) { return AdiabaticOutflowMass(in(r, "G2_1"), in(r, "D"), in(r, "N"), in(r, "Z1"), in(r, "V")); },
     "Мн1"},
    {"K7", [](const TMethodRow& r) { return AdiabaticOutflowMass(in(r, "G2_2"), in(r, "D"), in(r, "N"), in(r, "Z2"), in(r, "V")); },
     "Мн2"},
    {"WIND_SPEED", [](const TMethodRow& r) { return GasSoundSpeed(in(r, "V"), in(r, "K3"), in(r, "GMIN"), in(r, "WIND_TEMP")); }, "aо"},
    {"K8", [](const TMethodRow& r) { return CriticalOutflow(in(r, "K2"), in(r, "D"), in(r, "V"), in(r, "K3"), in(r, "WIND_TEMP")); },
     "Go"},
};

// The time constants of both sections' transients and their η; all 0 without a sound speed.
void transientConstants(TMethodRow& row)
{
    const double a0 = in(row, "WIND_SPEED");
    for (const auto& [epsilon, eta, length, gas] : {std::tuple{"TVO", "TVE", "Z1", "G2_1"}, {"TMO", "TME", "Z2", "G2_2"}}) {
        const double e = a0 != 0 ? OutflowTimeConstant(in(row, length), a0, in(row, "V"), in(row, "N"), in(row, "D")) : 0;
        putOrZero(row, epsilon, e);
        // Uses the gas mass and critical flow that TrunkSteps stored. A mass of 9000 with e = 60
        // and K8 = 100 gives 18000 / 6000 = 3; a zero e or K8 makes the quotient non-finite and is
        // stored as 0.
        putOrZero(row, eta, a0 != 0 ? 2 * in(row, gas) / (e * in(row, "K8")) : 0);
    }
}

std::optional<double> stationaryRate(double flow, double epsilon)
{
    // A time constant of 0 is what a failed result looks like once stored, so it means there is no
    // stationary regime and the series gets no rate for it.
    return std::isfinite(flow) && std::isfinite(epsilon) && epsilon > 0 ? std::optional<double>(flow) : std::nullopt;
}

}   // namespace

// Works from the stored results only, so Calculate has to come first. Old detail rows go before
// new ones are inserted, which keeps a repeated run from piling up a second table under the same
// Id.
int TPipeOutflowMethod::WriteTable(const TMethodRow& row) const
{
    DeleteAddonsRows(row.Id);
    const QList<std::pair<QString, QString>> columns = SeriesColumns();
    const QList<TOutflowRow> table = OutflowTable(Series(row), row.Value(QStringLiteral("WIND_DEGREE")), row.Value(QStringLiteral("T")));
    for (const TOutflowRow& line : table) {
        TAddonsValues values{{QStringLiteral("VAR1"), line.Time}};
        // Flow and CutOff are indexed by the position of the column pair, so SeriesColumns and
        // Series must list the same sections in the same order.
        for (qsizetype i = 0; i < columns.size(); ++i) {
            // A rate that is not finite is written as an empty value, not as 0, so it can't be
            // mistaken for a stopped outflow.
            auto number = [](double v) { return std::isfinite(v) ? QVariant(v) : QVariant(); };
            values.append({columns[i].first, number(line.Flow[i])});
            values.append({columns[i].second, number(line.CutOff[i])});
        }
        InsertAddonsRow(row.Id, values);
    }
    return static_cast<int>(table.size());
}

// ---------------------------------------------------------------------------------------------
// The single pipeline

QStringList TSinglePipeOutflowMethod::Columns() const
{
    return columnList(TrunkColumns);
}

QStringList TSinglePipeOutflowMethod::CheckAllParam(const TMethodRow& row) const
{
    return trunkCheckLines(row);
}

// Never stops early: the returned text is always empty, and a step without a finite result
// continues as 0.
QString TSinglePipeOutflowMethod::Calculate(TMethodRow& row) const
{
    for (const TTrunkStep& step : TrunkSteps)
        putOrZero(row, step.Column, step.Formula(row));
    transientConstants(row);
    // A speed of 0 also stands for one that was not finite. The time constants are then 0 as well,
    // so the masses released before closing are set to 0 instead of being evaluated with them.
    const bool sound = in(row, "WIND_SPEED") != 0;
    putOrZero(row, "SF", sound ? firstSection(row).ReleasedUntil(in(row, "ZI")) : 0);
    putOrZero(row, "HISP", sound ? secondSection(row).ReleasedUntil(in(row, "ZI1")) : 0);
    cutOffParts(row);
    // This pass must precede the totals below. A non-finite K15 becomes 0 first, so K17 still
    // keeps the mass in SF.
    for (const char* column : {"K9", "K10", "K11", "K12", "K13", "K15", "K16"})
        putOrZero(row, column, in(row, column));
    put(row, "K17", in(row, "SF") + in(row, "K15"));
    put(row, "K18", in(row, "HISP") + in(row, "K16"));
    return QString();
}

QList<TOutflowSeries> TSinglePipeOutflowMethod::Series(const TMethodRow& row) const
{
    // This method has no stationary regime, hence the empty rate and its time constant of 0. The
    // rest is the valve's closing time, the rate at that moment and the time constant of the
    // cut-off part.
    return {{firstSection(row), std::nullopt, 0, in(row, "ZI"), in(row, "K9"), in(row, "K11")},
            {secondSection(row), std::nullopt, 0, in(row, "ZI1"), in(row, "K10"), in(row, "K12")}};
}

QList<std::pair<QString, QString>> TSinglePipeOutflowMethod::SeriesColumns() const
{
    return {{QStringLiteral("VAR8"), QStringLiteral("VAR3")}, {QStringLiteral("VAR9"), QStringLiteral("VAR4")}};
}

QList<TDescriptorLine> TSinglePipeOutflowMethod::Descriptors(const TMethodRow& row) const
{
    const QString kg = QStringLiteral("кг.");
    return {{1, QStringLiteral("Масса газа вышедшая из первого участка на первом этапе истечения"), kg, 255, in(row, "SF")},
            {2, QStringLiteral("Масса газа вышедшая из второго участка на первом этапе истечения"), kg, 255, in(row, "HISP")},
            {3, QStringLiteral("Масса газа вышедшая из первого участка на втором этапе истечения"), kg, 255, in(row, "K15")},
            {4, QStringLiteral("Масса газа вышедшая из второго участка на втором этапе истечения"), kg, 255, in(row, "K16")},
            {5, QStringLiteral("Полная масса газа вышедшая из первого участка"), kg, 255, in(row, "K17")},
            {6, QStringLiteral("Полная масса газа вышедшая из второго участка"), kg, 255, in(row, "K18")}};
}

// ---------------------------------------------------------------------------------------------
// The multi-strand pipeline

QStringList TMultistrandOutflowMethod::Columns() const
{
    // Adds what the trunk list lacks: the strand count KATM, which is read, and the columns for
    // the stationary regime, which Calculate fills.
    return columnList(TrunkColumns) + columnList({"KATM", "K19", "K20", "K21", "K22", "DT", "K23", "K24"});
}

QStringList TMultistrandOutflowMethod::CheckAllParam(const TMethodRow& row) const
{
    return trunkCheckLines(row);
}

QString TMultistrandOutflowMethod::Calculate(TMethodRow& row) const
{
    for (const TTrunkStep& step : TrunkSteps) {
        const double value = step.Formula(row);
        // Stopping leaves the earlier steps' results in the row, while the columns of later steps
        // keep what they held before.
        if (std::isnan(value)) {
            put(row, step.Column, 0);
            // The message is Cyrillic and needs UTF-8 decoding, unlike the column names, which are
            // plain ASCII and go through QLatin1String.
            return QStringLiteral("Проверьте данные для расчета ") + QString::fromUtf8(step.Message);
        }
        put(row, step.Column, value);
    }
    const double k = in(row, "V");
    const double lambda = in(row, "N");
    const double d = in(row, "D");
    const double a0 = in(row, "WIND_SPEED");
    put(row, "K19", SubsonicMach(in(row, "XI"), k, lambda, d));
    put(row, "K20", SubsonicMach(in(row, "XJ"), k, lambda, d));
    // Mach number times sound speed: SF and HISP hold gas velocities here, whereas the single
    // pipeline keeps released masses in the same two columns. Code that reads them has to know
    // which method wrote the row.
    put(row, "SF", in(row, "K19") * a0);
    put(row, "HISP", in(row, "K20") * a0);
    transientConstants(row);
    cutOffParts(row);
    // The totals of the sections: the gas released until the line valve closed and after.
    put(row, "K17", firstSection(row).ReleasedUntil(in(row, "ZI")) + in(row, "K15"));
    put(row, "K18", secondSection(row).ReleasedUntil(in(row, "ZI1")) + in(row, "K16"));
    // Gas density p / (R * T), without the compressibility, times the pipe's cross-section;
    // multiplied by a velocity it becomes a mass rate. K2 = 6, K3 = 500 and a temperature of 300
    // give a density of 40, so d = 1 yields about 31.4, and a velocity of 10 about 314.
    const double stationary = in(row, "K2") * 1e6 * std::numbers::pi * d * d / (4 * in(row, "K3") * in(row, "WIND_TEMP"));
    put(row, "K21", stationary * in(row, "SF"));
    put(row, "K22", stationary * in(row, "HISP"));
    // The equivalent pipe has the cross-section of all strands together, so its diameter grows
    // with the root of their number: 4 strands of d = 1 give DT = 2. The count is rounded to a
    // whole number first.
    const double strands = std::round(in(row, "KATM"));
    const double equivalent = d * std::sqrt(strands);
    put(row, "DT", equivalent);
    // The length left between the cut-off part and the station. If the cut-off part is the longer
    // one, the root below has a negative argument, and the NaN ends as 0, which switches the
    // stationary regime off.
    const double lk1 = in(row, "Z1") - in(row, "XI");
    const double lk2 = in(row, "Z2") - in(row, "XJ");
    // With 4 strands, lk1 = 9000, a0 = 400, k = 1.25, lambda = 0.01 and DT = 2 the first factor is
    // 72000 / 1200 = 60 and the root of 56.25 is 7.5, so K23 = 450.
    put(row, "K23", 2 * strands * lk1 / (3 * a0) * std::sqrt(k * lambda * lk1 / equivalent));
    put(row, "K24", 2 * strands * lk2 / (3 * a0) * std::sqrt(k * lambda * lk2 / equivalent));
    // The totals were summed before this pass, so a non-finite part turns its whole total into 0
    // here.
    for (const char* column : {"TVE", "TME", "K9", "K10", "K11", "K12", "K13", "K15", "K16", "K17", "K18", "K21", "K22", "K23", "K24"})
        putOrZero(row, column, in(row, column));
    return QString();
}

QList<TOutflowSeries> TMultistrandOutflowMethod::Series(const TMethodRow& row) const
{
    return {{firstSection(row), stationaryRate(in(row, "K21"), in(row, "K23")), in(row, "K23"), in(row, "ZI"), in(row, "K9"),
             in(row, "K11")},
            {secondSection(row), stationaryRate(in(row, "K22"), in(row, "K24")), in(row, "K24"), in(row, "ZI1"), in(row, "K10"),
             in(row, "K12")}};
}

QList<std::pair<QString, QString>> TMultistrandOutflowMethod::SeriesColumns() const
{
    return {{QStringLiteral("VAR8"), QStringLiteral("VAR3")}, {QStringLiteral("VAR9"), QStringLiteral("VAR4")}};
}

QList<TDescriptorLine> TMultistrandOutflowMethod::Descriptors(const TMethodRow& row) const
{
    const QString kg = QStringLiteral("кг.");
    return {{1, QStringLiteral("Масса газа истекающая в адиабатическом режиме из первого участка на первом этапе истечения"), kg, 255,
             in(row, "K6")},
            {2, QStringLiteral("Масса газа истекающая в адиабатическом режиме из второго участка на первом этапе истечения"), kg, 255,
             in(row, "K7")}};
}

// ---------------------------------------------------------------------------------------------
// The process line

QStringList TTechLineOutflowMethod::Columns() const
{
    // Some columns change roles against the trunk methods: K2, the inlet pressure, and DT, the
    // trunk's diameter, are inputs here, while the multi-strand method computes both.
    return columnList({"N",   "D",   "V",   "K3",  "K1",  "DT",  "ZI",  "Z1",  "GMIN", "WIND_TEMP", "K2",  "X",   "WIND_DEGREE",
                       "T",   "G2_1", "K6", "WIND_SPEED", "K8", "K19", "SF", "TVO", "TVE", "K9", "K11", "K15", "K16", "K17", "K18",
                       "K21", "K23"});
}

QStringList TTechLineOutflowMethod::CheckAllParam(const TMethodRow& row) const
{
    QStringList lines = outflowCheckLines(
        row, QStringLiteral("- не указана длина магистрального газопровода, подводящего газ к площадочному объекту (КС, ГРС или АГНКС)"));
    CheckLine(lines, in(row, "WIND_TEMP") == 0,
              QStringLiteral("- не указана средняя температура газа в МГ на входе площадочного сооружения"));
    CheckLine(lines, in(row, "Z1") == 0,
              QStringLiteral("- не указана длина участка подводящей однородной трубы (с одинаковым диаметром) от узла подключения МГ "
                             "(кранового узла) до труб обвязки оборудования площадочного объекта"));
    // The transient divides by the critical flow of P0, the stationary regime by Dмг.
    CheckLine(lines, in(row, "K2") == 0, QStringLiteral("- не указано давление газа в МГ на входе площадочного сооружения"));
    CheckLine(lines, in(row, "DT") == 0, QStringLiteral("- не указан внутренний диаметр магистрального газопровода"));
    return lines;
}

QString TTechLineOutflowMethod::Calculate(TMethodRow& row) const
{
    const double k = in(row, "V");
    const double lambda = in(row, "N");
    const double d = in(row, "D");
    const double r = in(row, "K3");
    const double t0 = in(row, "WIND_TEMP");
    const double l1 = in(row, "Z1");
    const double p0 = in(row, "K2");
    putOrZero(row, "G2_1", SectionGasMass(l1, d, p0, r, in(row, "GMIN"), t0));
    putOrZero(row, "K6", AdiabaticOutflowMass(in(row, "G2_1"), d, lambda, l1, k));
    putOrZero(row, "WIND_SPEED", GasSoundSpeed(k, r, in(row, "GMIN"), t0));
    // Read back from the row, so a speed that was not finite arrives as 0 and takes the branch
    // that clears the time constant and η.
    const double a0 = in(row, "WIND_SPEED");
    putOrZero(row, "K8", CriticalOutflow(p0, d, k, r, t0));
    put(row, "K19", SubsonicMach(l1, k, lambda, d));
    putOrZero(row, "SF", in(row, "K19") * a0);
    if (a0 != 0) {
        putOrZero(row, "TVO", OutflowTimeConstant(l1, a0, k, lambda, d));
        putOrZero(row, "TVE", 2 * in(row, "G2_1") / (in(row, "TVO") * in(row, "K8")));
    } else {
        for (const char* column : {"TVO", "TVE", "SF"})
            put(row, column, 0);
    }
    const TOutflowTransient transient{in(row, "G2_1"), in(row, "K6"), in(row, "TVO"), in(row, "TVE")};
    putOrZero(row, "K9", transient.Flow(in(row, "ZI")));
    // After closing the feed pipe empties with the transient's own time constant.
    put(row, "K11", in(row, "TVO"));
    putOrZero(row, "K15", in(row, "K11") * in(row, "K9"));
    // The one section's gas released before the valve closed, and in all; K18 stays for the
    // second section this method has not.
    putOrZero(row, "K16", transient.ReleasedUntil(in(row, "ZI")));
    put(row, "K17", in(row, "K16") + in(row, "K15"));
    put(row, "K18", 0);
    // The stationary rate as in the multi-strand method, density times cross-section times
    // velocity, with the feed pipe's diameter and the inlet pressure.
    putOrZero(row, "K21", p0 * 1e6 * std::numbers::pi * d * d * in(row, "SF") / (4 * r * t0));
    // A length below 0.5 passes the check for zero but rounds to 0 here; K23 is then 0 and Series
    // gives no stationary rate.
    const double trunk = std::round(in(row, "X"));
    // Takes the length and diameter of the trunk that feeds the site, not those of the feed pipe.
    // Without a sound speed the division gives no finite value and 0 is stored.
    putOrZero(row, "K23", 2 * trunk / (3 * a0) * std::sqrt(k * lambda * trunk / in(row, "DT")));
    return QString();
}

QList<TOutflowSeries> TTechLineOutflowMethod::Series(const TMethodRow& row) const
{
    // The same four columns from which Calculate built its transient, so the table agrees with the
    // stored K9 and K16.
    return {{{in(row, "G2_1"), in(row, "K6"), in(row, "TVO"), in(row, "TVE")},
             stationaryRate(in(row, "K21"), in(row, "K23")),
             in(row, "K23"),
             in(row, "ZI"),
             in(row, "K9"),
             in(row, "K11")}};
}

QList<std::pair<QString, QString>> TTechLineOutflowMethod::SeriesColumns() const
{
    return {{QStringLiteral("VAR8"), QStringLiteral("VAR3")}};
}

QList<TDescriptorLine> TTechLineOutflowMethod::Descriptors(const TMethodRow& row) const
{
    return {{1, QStringLiteral("Масса газа истекающая в адиабатическом режиме на первом этапе истечения"), QStringLiteral("кг."), 255,
             in(row, "K6")}};
}

}   // namespace heldra
