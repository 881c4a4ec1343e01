/*
 * Turns the input rows of one calculation and technology into result rows in TABSV6, and picks the
 * report templates for them. The constructor fixes the mode from the technology and the first
 * process row; Run then reads the process, technology and material rows and sends each material
 * down one of three paths. Each path looks up reference rows, finds or inserts the result row of
 * every pollutant, and updates it with a per-second and a yearly figure. Run commits once at the
 * end and leaves in RowCounter and LastProcess what the template choice depends on.
 */
#include "modules/methods/core/WeldingCalc.h"

#include "platform/db/IBSQL.h"
#include "platform/db/IBSQLParam.h"
#include "platform/db/IBTransaction.h"
#include "platform/db/IBXSQLVAR.h"

#include <QVariantMap>
#include <algorithm>

namespace methodbook {

namespace {

// A reference row with this code names no pollutant of its own: in mode 1 materialPath puts the
// material's NAPL in its place.
constexpr int SurfacingCode = 9999;

// The four placeholders take their values from keyParams in this order, so the two have to change
// together. Conditions appended after it bind their values after these four.
const QString CalcCondition = QStringLiteral("KODP=:KODP AND NIZ=:NIZ AND NUM=:NUM AND IDT=:IDT");

}   // namespace

const QString WeldingTotalsSelect = QStringLiteral(
    "select KDZV,NAMEZV,max(MOS1) MOS,sum(MOG1) MOG  from PRINTZV_SV(:KODP,:NIZ,:NUM,:TEXN) "
    "group by KDZV,NAMEZV order by KDZV");

// A fetched row held apart from its query. An absent column reads as an invalid QVariant, hence 0
// through Int and Num, and names are matched case-sensitively, so a misspelt column goes
// unnoticed.
struct TWeldingCalc::Row
{
    QVariantMap Values;
    QVariant operator[](const char* name) const { return Values.value(QLatin1String(name)); }
    int Int(const char* name) const { return (*this)[name].toInt(); }
    double Num(const char* name) const { return (*this)[name].toDouble(); }
};

int WeldingMode(int technology, int process)
{
    switch (technology) {
    case 10: return 1;
    case 11: return 2;
    case 12: return 3;
    case 14: return process == 55 ? 3 : 0;
    default: return 0;
    }
}

double SteelRest(double manganese, double nickel, double chromium)
{
    // Contents of 2, 10 and 18 leave 70; contents that add up to 110 give 0.
    return std::max(0.0, 100.0 - manganese - nickel - chromium);
}

// Each formula gives Mos by bringing an hourly amount to seconds (3600) and Mog by bringing a
// yearly amount from grams to tonnes (1e6), both reduced by the share that passes the cleaning.
// in.Kol scales Mos in 41, 42, 44 and 55 and enters no Mog.
TWeldingEmission ProcessEmission(int process, int pollutant, double kol, double kolm, const TWeldingInputs& in)
{
    const long double c = in.Passing();
    TWeldingEmission result;
    switch (process) {
    case 41:
    case 42: {
        // Process 41 divides by 75 for every pollutant; 42 divides by 50 for 123 and by 75 for
        // 143.
        long double divisor = 75;
        if (process == 42) {
            if (pollutant == 123)
                divisor = 50;
            else if (pollutant != 143)
                return result;   // no divisor is defined for other pollutants
        }
        // With Kol 2, kol 3, Mokv 150, divisor 75, Vr 1000 and half the emission passing, Mos is 2
        // * 3 * 2 * 0.5 / 3600 = 0.00167 and Mog is 3 * 2 * 1000 * 0.5 / 1e6 = 0.003.
        result.Mos = double(in.Kol * kol * in.Mokv / divisor * c / 3600);
        result.Mog = double(kol * in.Mokv / divisor * in.Vr * c / 1e6L);
        break;
    }
    case 43: {
        // The steel content that belongs to the pollutant; any code not listed keeps 0 and so
        // gives no emission.
        long double p = 0;
        switch (pollutant) {
        case 123: p = in.Proc[3]; break;
        case 143: p = in.Proc[0]; break;
        case 164: p = in.Proc[1]; break;
        case 203: p = in.Proc[2]; break;
        default: break;
        }
        result.Procm = double(p);
        // 360000 is 3600 times 100, because p is in per cent: kolm 36 and p 10 without cleaning
        // give 0.001. The yearly line uses kol instead and divides p by 100 itself.
        result.Mos = double(kolm * p * c / 360000);
        result.Mog = double(kol * p / 100 * in.Vr * c / 1e6L);
        break;
    }
    case 44:
        result.Mos = double(kol * in.Mokv * in.Kol * in.Ksv * c / 3600);
        result.Mog = double(kol * in.Mokv * in.Ksv * in.Vr * c / 1e6L);
        break;
    case 55:
        result.Mos = double(in.Kol * kol * c / 3600);
        result.Mog = double(in.Vr * kol * c / 1e6L);
        break;
    case 60:
        // The hourly consumption goes with kolm and the yearly one with kol; the working time is
        // not needed, since Ra2 already covers the year.
        result.Mos = double(kolm * in.Ra1 * c / 3600);
        result.Mog = double(kol * in.Ra2 * c / 1e6L);
        break;
    default:
        break;
    }
    return result;
}

// The order of the tests decides, as several can hold at once: process 70 under technology 11
// (mode 2) gets SVARKA_F2N and SVARKA_52N, while under technology 20 (mode 0) it gets SVARKA_F6N
// and SVARKA_61N. First stays empty when no test matches, as for process 43 under technology 12.
// rowCounter matters only in the last fallback of Second.
TWeldingTemplates WeldingReportTemplates(int technology, int mode, int process, int rowCounter)
{
    TWeldingTemplates names;
    if (technology < 8 || mode == 1 || mode == 2 || process == 52 || process == 76 || technology == 14)
        names.First = QStringLiteral("SVARKA_F2N.dbr");
    else if (process == 60)
        names.First = QStringLiteral("SVARKA_F3N.dbr");
    else if (process == 41)
        names.First = QStringLiteral("SVARKA_F4N.dbr");
    else if (process == 42)
        names.First = QStringLiteral("SVARKA_F5N.dbr");
    else if (process == 70 || process == 72)
        names.First = QStringLiteral("SVARKA_F6N.dbr");
    else if (process == 71 || process == 73)
        names.First = QStringLiteral("SVARKA_F71N.dbr");

    if (mode == 2)
        names.Second = QStringLiteral("SVARKA_52N.dbr");
    else if (mode == 3)
        names.Second = process == 43   ? QStringLiteral("SVARKA_531N.dbr")
                       : process == 44 ? QStringLiteral("SVARKA_532N.dbr")
                                       : QStringLiteral("SVARKA_53N.dbr");
    else if (technology == 15)
        names.Second = QStringLiteral("SVARKA_533N.dbr");
    else if (technology == 16)
        names.Second = QStringLiteral("SVARKA_534N.dbr");
    else if (process == 70 || process == 72)
        names.Second = QStringLiteral("SVARKA_61N.dbr");
    else if (process == 71 || process == 73)
        names.Second = QStringLiteral("SVARKA_71N.dbr");
    else if (process == 76)
        names.Second = QStringLiteral("SVARKA_62N.dbr");
    else
        names.Second = rowCounter > 1 ? QStringLiteral("SVARKA_1N.dbr") : QStringLiteral("SVARKA_3N.dbr");
    return names;
}

// Queries the database at once, so the connection has to be usable here. Mode is not worked out
// again by Run: if the first process row of technology 14 changes, a new object is needed. Without
// process rows the process counts as 0, which gives technology 14 mode 0.
TWeldingCalc::TWeldingCalc(TIBDatabase* database, TIBTransaction* transaction, const TWeldingKey& key,
                           int technology)
    : database_(database), transaction_(transaction), key_(key), technology_(technology)
{
    const auto processes = select(
        QStringLiteral("select first 1 IDTP from TABSV3 where ") + CalcCondition + QStringLiteral(" order by NAMTP"),
        keyParams());
    Mode = WeldingMode(technology, processes.empty() ? 0 : processes.front().Int("IDTP"));
}

QVariantList TWeldingCalc::keyParams() const
{
    return {key_.Kodp, key_.Niz, key_.Num, technology_};
}

// The SQL has to be set before the parameters are counted and bound. Starting the transaction here
// spares the callers from doing it before each statement.
void TWeldingCalc::run(TIBSQL& statement, const QString& sql, const QVariantList& params)
{
    transaction_->EnsureStarted();
    statement.SetSQL(sql);
    // Surplus values are ignored. Run relies on this when it passes the four key values to the
    // TABSV2 query, which has three placeholders; the technology, being last, drops out.
    for (int i = 0; i < params.size() && i < statement.ParamCount(); ++i)
        statement.Params(i).SetAsVariant(params[i]);
    statement.ExecQuery();
}

// Reads the whole result into memory before returning, so callers can run further statements while
// they loop over the rows.
std::vector<TWeldingCalc::Row> TWeldingCalc::select(const QString& sql, const QVariantList& params)
{
    TIBSQL query(database_, transaction_);
    run(query, sql, params);
    std::vector<Row> rows;
    for (; !query.Eof(); query.Next()) {
        Row row;
        for (int i = 0; i < query.FieldCount(); ++i)
            row.Values.insert(query.Fields(i).Name(), query.Fields(i).AsVariant());
        rows.push_back(std::move(row));
    }
    return rows;
}

void TWeldingCalc::exec(const QString& sql, const QVariantList& params)
{
    TIBSQL statement(database_, transaction_);
    run(statement, sql, params);
}

bool TWeldingCalc::SurfacingComplete()
{
    if (Mode != 1)
        return true;
    // count(*) returns a row even when nothing matches, so front() has one to read; coalesce makes
    // a null NAPL count as missing, like 0.
    const auto missing = select(QStringLiteral("select count(*) N from TABSV4 where ") + CalcCondition +
                                    QStringLiteral(" and IDTP<>25 and coalesce(NAPL,0)=0"),
                                keyParams());
    return missing.front().Int("N") == 0;
}

// The condition's own values follow the key values, in the order its placeholders first appear.
// Callers take 0 as the signal to insert.
qint64 TWeldingCalc::findResult(const QString& condition, const QVariantList& params)
{
    const auto found = select(QStringLiteral("select first 1 ID from TABSV6 where ") + CalcCondition +
                                  QStringLiteral(" and ") + condition,
                              keyParams() + params);
    return found.empty() ? 0 : found.front()["ID"].toLongLong();
}

// Takes the new ID first so that it can be both stored and returned. MOS and MOG are not set here:
// each caller updates the row straight afterwards, using the returned ID.
qint64 TWeldingCalc::insertResult(int process, int material, const QVariant& composition, int pollutant,
                                  const QVariant& surfacing, double udkl, const QVariant& udkl2)
{
    const qint64 id = select(QStringLiteral("select ID from GENID"), {}).front()["ID"].toLongLong();
    exec(QStringLiteral("insert into TABSV6 (ID, KODP, NIZ, NUM, IDT, IDTP, IDMA, SOST, KDZV, NAPL_PR, UDKL, UDKL2) "
                        "values (:ID, :KODP, :NIZ, :NUM, :IDT, :IDTP, :IDMA, :SOST, :KDZV, :NAPL_PR, :UDKL, :UDKL2)"),
         QVariantList{id} + keyParams() +
             QVariantList{process, material, composition, pollutant, surfacing, udkl, udkl2});
    return id;
}

void TWeldingCalc::Run()
{
    const auto processes = select(QStringLiteral("select * from TABSV3 where ") + CalcCondition +
                                      QStringLiteral(" order by NAMTP"),
                                  keyParams());
    // Starts as the number of process rows and becomes 2 when there are several materials or
    // compositions. The template choice only asks whether it exceeds 1.
    RowCounter = int(processes.size());
    const auto technology =
        select(QStringLiteral("select KOL, STEP from TABSV2 where KODP=:KODP AND NIZ=:NIZ AND NUM=:NUM"), keyParams());
    // Without a technology row Kol and Step stay 0: the rates scaled by Kol come out as 0, and
    // nothing is taken off for cleaning.
    TWeldingInputs base;
    if (!technology.empty()) {
        base.Kol = technology.front().Int("KOL");
        base.Step = technology.front().Num("STEP");
    }
    const auto materials = select(QStringLiteral("select * from TABSV4 where ") + CalcCondition +
                                      QStringLiteral(" order by IDTP"),
                                  keyParams());
    // Counts over all materials, not per material, so two materials with one composition each also
    // make 2.
    int compositions = 0;
    for (const Row& material : materials) {
        const int process = material.Int("IDTP");
        // Materials come ordered by IDTP, so the last one in that order remains. With no materials
        // the earlier value stays.
        LastProcess = process;
        // A fresh copy for each material, so that no consumption carries over from the one before.
        TWeldingInputs in = base;
        in.Ra1 = material.Num("RA1");
        in.Ra2 = material.Num("RA2");
        // Mode 2 and technology 20 take precedence over the process. Processes 55 and 60 go by
        // their own formulas even in mode 0; whatever is left uses the plain consumption formula.
        if (Mode == 2 || technology_ == 20)
            compositionPath(material, in, compositions);
        else if (Mode == 3 || process == 55 || process == 60)
            processPath(material, in, processes.empty() ? nullptr : &processes.front());
        else
            materialPath(material, in);
    }
    if (materials.size() > 1)
        RowCounter = 2;
    // The only commit comes after the last material, so an exception on the way leaves the rows
    // written until then uncommitted.
    transaction_->CommitRetaining();
}

// Finds the pollutants by process and material and multiplies the specific emission by the
// consumption. UDKL is refreshed from the reference row on every run, for existing result rows
// too.
void TWeldingCalc::materialPath(const Row& material, const TWeldingInputs& in)
{
    const int process = material.Int("IDTP");
    const int materialCode = material.Int("IDMA");
    const int surfacing = material.Int("NAPL");
    const auto references =
        select(QStringLiteral("select * from METSVAR_ZV where IDTP=:IDTP and IDMA=:IDMA"), {process, materialCode});
    for (const Row& reference : references) {
        int pollutant = reference.Int("KDZV");
        const double udkl = reference.Num("KOL");
        QVariant surfacingOf;
        qint64 id = 0;
        // The surfacing pollutant is also stored in NAPL_PR, which keeps its row apart from an
        // ordinary row of the same pollutant. With NAPL 143 and a reference row for 143, the
        // material gets two result rows. Outside mode 1 the code is handled like any other
        // pollutant.
        if (Mode == 1 && pollutant == SurfacingCode) {
            pollutant = surfacing;
            surfacingOf = surfacing;
            // :Z stands twice but is bound once; one value serves because the pollutant is the
            // surfacing one here.
            id = findResult(QStringLiteral("IDTP=:P AND IDMA=:M AND KDZV=:Z AND NAPL_PR=:Z"),
                            {process, materialCode, pollutant});
        } else {
            id = findResult(QStringLiteral("IDTP=:P AND IDMA=:M AND KDZV=:Z AND NAPL_PR is null"),
                            {process, materialCode, pollutant});
        }
        if (id == 0)
            id = insertResult(process, materialCode, QVariant(), pollutant, surfacingOf, udkl, QVariant());
        // With udkl 10, Ra1 2, Ra2 1000, Kol 3 and Step 50, mos is 10 * 2 * 3 * 0.5 / 3600 =
        // 0.0083 and mog is 10 * 1000 * 1e-6 * 0.5 = 0.005.
        const double c = in.Passing();
        const double mog = in.Ra2 > 0 ? udkl * in.Ra2 * 1e-6 * c : 0;
        const double mos = in.Ra1 > 0 ? udkl * in.Ra1 * in.Kol * c / 3600 : 0;
        exec(QStringLiteral("update TABSV6 set UDKL=:UDKL, MOS=:MOS, MOG=:MOG where ID=:ID"), {udkl, mos, mog, id});
    }
}

// Takes its inputs by value, as it completes them from a process row before passing them to
// ProcessEmission. firstProcess may be null.
void TWeldingCalc::processPath(const Row& material, TWeldingInputs in, const Row* firstProcess)
{
    const int process = material.Int("IDTP");
    const int materialCode = material.Int("IDMA");
    const auto ownProcess = select(QStringLiteral("select * from TABSV3 where ") + CalcCondition +
                                       QStringLiteral(" and IDTP=:IDTP"),
                                   keyParams() + QVariantList{process});
    // 41 and 42 read the first process row, the others the row of their own process; technology 12
    // keeps a single process row, so both are the same there.
    const Row* source = (process == 41 || process == 42) ? firstProcess
                        : ownProcess.empty()              ? nullptr
                                                          : &ownProcess.front();
    // Without a source row Vr, Mokv, Ksv and Proc stay 0; then only process 60, which works from
    // Ra1 and Ra2, and the per-second figure of process 55 can differ from 0.
    if (source) {
        in.Vr = source->Int("VR");
        in.Mokv = source->Num("MOKV");
        in.Ksv = source->Int("KSV");
        const char* steel[] = {"PROC1", "PROC2", "PROC3"};
        for (int i = 0; i < 3; ++i)
            in.Proc[i] = source->Num(steel[i]);
        // Has to follow the loop, as it is derived from the three contents read there.
        in.Proc[3] = SteelRest(in.Proc[0], in.Proc[1], in.Proc[2]);
    }
    // Process 60 has reference rows for each material, picked by ID; the others share one set per
    // process.
    const auto references =
        process == 60 ? select(QStringLiteral("select * from METSVAR_ZV53 where (IDTP=:IDTP) and (ID=:IDMA)"),
                               {process, materialCode})
                      : select(QStringLiteral("select * from METSVAR_ZV53 where IDTP=:IDTP"), {process});
    for (const Row& reference : references) {
        const int pollutant = reference.Int("KDZV");
        const double udkl = reference.Num("KOL");
        const double kolm = reference.Num("KOLM");
        qint64 id = findResult(QStringLiteral("IDTP=:P AND IDMA=:M AND KDZV=:Z"), {process, materialCode, pollutant});
        if (id == 0)
            id = insertResult(process, materialCode, QVariant(), pollutant, QVariant(), udkl, QVariant());
        const TWeldingEmission emission = ProcessEmission(process, pollutant, udkl, kolm, in);
        // Process 43 also keeps the second specific emission and the steel content that its
        // figures were computed from.
        if (process == 43)
            exec(QStringLiteral("update TABSV6 set UDKL=:UDKL, UDKL2=:UDKL2, PROCM=:PROCM, MOS=:MOS, MOG=:MOG where ID=:ID"),
                 {udkl, kolm, emission.Procm, emission.Mos, emission.Mog, id});
        else
            exec(QStringLiteral("update TABSV6 set UDKL=:UDKL, MOS=:MOS, MOG=:MOG where ID=:ID"),
                 {udkl, emission.Mos, emission.Mog, id});
    }
}

// Works through the TABSV5 rows of one material; SOST is part of the result key, so each
// composition has result rows of its own.
void TWeldingCalc::compositionPath(const Row& material, const TWeldingInputs& in, int& compositions)
{
    const int process = material.Int("IDTP");
    const int materialCode = material.Int("IDMA");
    const double c = in.Passing();
    const auto rows = select(QStringLiteral("select * from TABSV5 WHERE IDM=:IDM order by SOST"), {material["ID"]});
    for (const Row& composition : rows) {
        ++compositions;
        const int sost = composition.Int("SOST");
        const auto references =
            select(QStringLiteral("select * from METSVAR_ZV52 where IDTP=:IDTP and IDMA=:IDMA and SOST=:SOST"),
                   {process, materialCode, sost});
        for (const Row& reference : references) {
            const int pollutant = reference.Int("KDZV");
            const double kol = reference.Num("KOL");
            const double kolg = reference.Num("KOLG");
            const QString condition = QStringLiteral("IDTP=:P AND IDMA=:M AND SOST=:S AND KDZV=:Z");
            const QVariantList params{process, materialCode, sost, pollutant};
            // Holds the reference value for a new row and the UDKL already stored for an existing
            // one. A stored value that differs therefore carries into the last branch below, which
            // leaves the column as it is.
            double udkl = kol;
            qint64 id = findResult(condition, params);
            if (id == 0)
                id = insertResult(process, materialCode, sost, pollutant, QVariant(), kol, kolg);
            else
                udkl = select(QStringLiteral("select UDKL from TABSV6 where ID=:ID"), {id}).front().Num("UDKL");
            // The process is tested before the technology, so 70 to 73 keep their own formulas
            // under technology 11 as well. Here kol 2 with DL 90 and DLG 10000, one source and no
            // cleaning, gives 0.05 and 0.02.
            if (process == 70 || process == 72) {
                exec(QStringLiteral("update TABSV6 set UDKL=:UDKL, MOS=:MOS, MOG=:MOG where ID=:ID"),
                     {kol, kol * composition.Num("DL") * in.Kol * c / 3600, kol * composition.Num("DLG") * 1e-6 * c, id});
            } else if (process == 71 || process == 73) {
                // These processes go by KOLG and working time instead of consumption: kolg 36 and
                // VR 500 with one source and no cleaning give 0.01 and 0.018.
                exec(QStringLiteral("update TABSV6 set UDKL2=:UDKL2, MOS=:MOS, MOG=:MOG where ID=:ID"),
                     {kolg, kolg * in.Kol * c / 3600, kolg * composition.Int("VR") * 1e-6 * c, id});
            } else if (process == 76 || technology_ == 11) {
                exec(QStringLiteral("update TABSV6 set MOS=:MOS, MOG=:MOG where ID=:ID"),
                     {udkl * composition.Num("RA1") * in.Kol * c / 3600, kol * composition.Num("RA2") * 1e-6 * c, id});
            } else {
                // Reached by technology 20 on processes other than 70 to 73 and 76. The
                // consumption comes from the material row, not from the composition.
                exec(QStringLiteral("update TABSV6 set MOS=:MOS, MOG=:MOG where ID=:ID"),
                     {in.Ra1 > 0 ? udkl * in.Ra1 * in.Kol * c / 3600 : 0.0, in.Ra2 > 0 ? udkl * in.Ra2 * 1e-6 * c : 0.0,
                      id});
            }
        }
    }
    if (compositions > 1)
        RowCounter = 2;
}

}   // namespace methodbook
